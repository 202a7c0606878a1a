#pragma once

class QWindow;

namespace host::windows {
// Applies the title-bar theme to the window now and again whenever the
// system's colourisation changes.
void seguirTemaTitulo(QWindow *ventana);
} // namespace host::windows
