#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace bl {

// Replaces the file at `ruta` with `datos` only once the new content is
// known to be on disk whole: written without a buffer (so a full disk is
// seen at the write that hits it), synced, read back and compared, then
// renamed over the old file. On any failure the old file stays as it was,
// nothing is left behind, and the reason is returned.
//
// QSaveFile is not enough: on a full disk under Qt 6.4 its writes report the
// full size and commit() succeeds while the target is replaced by an empty
// file.
[[nodiscard]] std::optional<QString> escribirSeguro(const QString &ruta, QByteArrayView datos);

} // namespace bl
