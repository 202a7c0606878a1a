/*
 * Holds a snapshot of what the session, the preferences and the downloads know, together with the
 * user's filter and search text. A change in one of those three sources leads to _releer(), which
 * refills the whole snapshot and emits entradasChanged. The lists are not cached: each getter
 * works them out from the snapshot when QML reads it, so that one signal serves nearly every
 * derived property.
 */
#include "estado_biblioteca.h"

#include "downloads/downloads.h"
#include "prefs/preferencias.h"
#include "session/session.h"

using namespace Qt::StringLiterals;
namespace biblioteca = bl::biblioteca;

namespace {

QVariantList comoLista(const QList<biblioteca::Opcion> &opciones)
{
    QVariantList r;
    for (const auto &o : opciones)
        r << QVariantMap {{u"clave"_s, o.clave}, {u"texto"_s, o.texto}};
    return r;
}

} // namespace

EstadoBiblioteca::EstadoBiblioteca(QObject *padre) : QObject(padre)
{
    connect(&Session::i(), &Session::changed, this, &EstadoBiblioteca::_releer);
    connect(&Preferencias::i(), &Preferencias::changed, this, &EstadoBiblioteca::_releer);
    connect(&Downloads::i(), &Downloads::changed, this, &EstadoBiblioteca::_releer);
    // The signals announce only later changes, so the first snapshot is taken by hand.
    _releer();
}

void EstadoBiblioteca::setFiltro(const QString &filtro)
{
    if (filtro == _filtro)
        return;
    _filtro = filtro;
    Q_EMIT filtroChanged();
    // filtroEfectivo and the entries both depend on the filter and both notify through this
    // signal.
    Q_EMIT entradasChanged();
}

void EstadoBiblioteca::setBusqueda(const QString &busqueda)
{
    if (busqueda == _busqueda)
        return;
    _busqueda = busqueda;
    Q_EMIT busquedaChanged();
    Q_EMIT entradasChanged();
}

QString EstadoBiblioteca::filtroEfectivo() const
{
    return biblioteca::filtroEfectivo(_filtro, biblioteca::chips(_datos));
}

QVariantList EstadoBiblioteca::entradas() const
{
    QVariantList r;
    for (const auto &e :
        biblioteca::entradas(_datos, _filtro, Preferencias::i().ordenBiblioteca(), _busqueda))
        r << e.comoMapa();
    return r;
}

QVariantList EstadoBiblioteca::chips() const
{
    return comoLista(biblioteca::chips(_datos));
}

QString EstadoBiblioteca::textoOrden() const
{
    return biblioteca::textoOrden(Preferencias::i().ordenBiblioteca());
}

QVariantList EstadoBiblioteca::ordenes() const
{
    return comoLista(biblioteca::ordenes());
}

QString EstadoBiblioteca::avatarUsuario() const
{
    return _datos.usuario ? _datos.usuario->avatar().value_or(QString()) : QString();
}

QString EstadoBiblioteca::inicialUsuario() const
{
    // Signed out gives an empty text, while a user with an empty display name gets "?".
    return _datos.usuario ? biblioteca::inicial(_datos.usuario->displayName()) : QString();
}

QVariantMap EstadoBiblioteca::rejilla(double anchoDisponible)
{
    const auto g = biblioteca::rejilla(anchoDisponible);
    return {{u"ancho"_s, g.ancho}, {u"columnas"_s, g.columnas}, {u"anchoCelda"_s, g.anchoCelda},
        {u"altoCelda"_s, g.altoCelda}, {u"ladoImagen"_s, g.ladoImagen}};
}

void EstadoBiblioteca::_releer()
{
    const Session &s = Session::i();
    const Preferencias &p = Preferencias::i();
    _datos.usuario = s.user();
    _datos.mias = s.mias();
    _datos.seguidas = s.seguidas();
    _datos.artistas = p.artistas();
    _datos.historial = p.historial().size();
    _datos.descargas = Downloads::i().canciones().size();
    // Emitted once every field is filled in, because bindings read _datos at once and would
    // otherwise mix old and new data.
    Q_EMIT entradasChanged();
}
