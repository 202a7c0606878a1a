#pragma once

#include "models/song.h"

#include <QList>

namespace pruebas {

// The songs' ids, in order: what queue and list checks compare.
[[nodiscard]] QList<qint64> ids(const QList<Song> &canciones);

// Deletes every key of the key-value store, so that a case starts from
// nothing stored.
void vaciarAlmacen();

} // namespace pruebas
