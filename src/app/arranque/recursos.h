#pragma once

#include <QString>

namespace bl {

// The bundle's assets folder: "assets" beside the app library, which itself
// sits in data/ beside the executable. Found from the library's own file, so
// the program, an installed tree and the tests all find the same files.
[[nodiscard]] QString carpetaAssets();

// The path of one asset, e.g. rutaAsset(u"logo.png").
[[nodiscard]] QString rutaAsset(QStringView nombre);

// Loads the bundled UI and icon fonts into the application's font database
// and makes the UI font the default. Returns false when a font is missing.
bool cargarFuentes();
// The two halves of it: adding the fonts may run on any thread (start-up
// does it on a worker); the default font is set on the GUI thread after.
bool registrarFuentes();
void usarFuenteBase();

} // namespace bl
