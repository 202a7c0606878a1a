/*
 * Reduces songs to their ids and empties the store key by key, waiting for each deletion before
 * starting the next.
 */
#include "datos_prueba.h"

#include "almacen/almacen.h"
#include "esperar.h"

namespace pruebas {

QList<qint64> ids(const QList<Song> &canciones)
{
    QList<qint64> r;
    r.reserve(canciones.size());
    for (const Song &c : canciones)
        r.append(c.id());
    return r;
}

void vaciarAlmacen()
{
    for (const QString &k : Almacen::i().claves())
        esperar(Almacen::i().eliminar(k));
}

} // namespace pruebas
