#pragma once

namespace host {

// Before the Qt application exists: on Windows attach to the parent's
// console (or open one under a debugger) and initialise COM. Nothing to do
// elsewhere.
void prepararProceso();
void terminarProceso();

} // namespace host

class QWindow;
namespace host {
// Applies the system's dark or light title bar now and whenever the user
// changes it (Windows only; elsewhere the window manager decides).
void seguirTemaTitulo(QWindow *ventana);
} // namespace host
