/*
 * Builds one run of the service: the generated data first, then the routes that answer from it.
 */
#include "servicio.h"

#include <QDateTime>

// Members are built in the order the class declares them, so catalogo is ready when estado takes
// it.
Servicio::Servicio(const Opciones &o)
    : catalogo(o.semilla, o.canciones), estado(catalogo, ahora(), o.mensajesChat, o.playlists),
      medios(o.cache), versionPublicada(o.versionPublicada), versionInicial(o.versionPublicada),
      chatUltimos(o.chatUltimos)
{
    if (!o.hostil.empty())
        catalogo.contaminar(o.hostil);
    rutasCatalogo(rutas, *this);
    rutasCuenta(rutas, *this);
    rutasPlaylists(rutas, *this);
    rutasComunidad(rutas, *this);
    rutasWeb(rutas, *this);
    rutasMedios(rutas, *this);
}

std::int64_t Servicio::ahora()
{
    return QDateTime::currentSecsSinceEpoch();
}
