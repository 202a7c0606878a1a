#pragma once

class QQuickWindow;

namespace brisalumen {

// With BRISALUMEN_PRIMER_CUADRO set, the window's first frame prints
// "primer-cuadro <monotonic clock in microseconds>" on stdout, and the value
// "salir" then ends the program: the start-up benchmark times it. Off by
// default. Needs Qt Quick alone, so the bare window it is measured against
// reports the same way.
void avisarPrimerCuadro(QQuickWindow &ventana);

} // namespace brisalumen
