#pragma once

#include <QString>

namespace pruebas {

// The source tree (for fixtures) and the demo service's executable, both
// given to every suite by CTest.
[[nodiscard]] QString carpetaFuentes();
[[nodiscard]] QString ejecutableDemo();

// Puts the real pointer in the screen's bottom-right corner. Call it before
// showing a window there: a pointer left inside makes the X server send the
// window enter and motion events of its own, which arrive at any time and
// undo the hover that a test's synthetic mouse moves set up.
void apartarPuntero();

} // namespace pruebas
