#pragma once

#include <QString>

namespace pruebas {

// The source tree (for fixtures) and the demo service's executable, both
// given to every suite by CTest.
[[nodiscard]] QString carpetaFuentes();
[[nodiscard]] QString ejecutableDemo();

} // namespace pruebas
