/*
 * Holds a full song list and derives from it the rows a view shows, filtered and sorted. Setting
 * the songs, the filter or the order stores the new value, emits its own signal and then calls
 * recalcular, which rebuilds the rows and announces them. The totals, texts and download state are
 * computed from these rows, so they follow the filter. The full list is never reordered, which is
 * how the list's own order can be restored.
 */
#include "modelo_coleccion.h"

#include "downloads/downloads.h"
#include "models/formato.h"

#include <algorithm>

using namespace Qt::StringLiterals;

ModeloColeccion::ModeloColeccion(QObject *padre) : QAbstractListModel(padre)
{
}

QList<Song> ModeloColeccion::_visibles(
    const QList<Song> &canciones, const QString &filtro, const QString &orden)
{
    QList<Song> r;
    // The filter is trimmed and lowercased once, and a blank one keeps every song.
    const QString f = filtro.trimmed().toLower();
    if (f.isEmpty()) {
        r = canciones;
    } else {
        for (const Song &c : canciones) {
            // The fields are joined with spaces and searched as one text. For the title "Luna" by
            // "Ana", the filter "luna ana" matches, but "ana luna" does not.
            const QString texto =
                (c.title() + u' ' + c.artist() + u' ' + c.work().value_or(QString())).toLower();
            if (texto.contains(f))
                r.append(c);
        }
    }
    // The sorts are stable, so songs with equal keys keep their order from the full list. The key
    // "propio" has no branch and leaves that order untouched.
    if (orden == u"titulo") {
        std::stable_sort(r.begin(), r.end(),
            [](const Song &a, const Song &b) { return a.title().toLower() < b.title().toLower(); });
    } else if (orden == u"artista") {
        std::stable_sort(r.begin(), r.end(),
            [](const Song &a, const Song &b) { return a.subtitle().toLower() < b.subtitle().toLower(); });
    } else if (orden == u"escuchas") {
        std::stable_sort(
            r.begin(), r.end(), [](const Song &a, const Song &b) { return a.plays() > b.plays(); });
    } else if (orden == u"duracion") {
        // A song without a duration counts as 0 and therefore comes first.
        std::stable_sort(r.begin(), r.end(),
            [](const Song &a, const Song &b) { return a.duration().value_or(0) < b.duration().value_or(0); });
    }
    return r;
}

QStringList ModeloColeccion::claves()
{
    // These keys are both the menu's entries, in this order, and the values setOrden accepts. A
    // new one also needs its text in textoOrden and its branch in _visibles.
    return {u"propio"_s, u"titulo"_s, u"artista"_s, u"escuchas"_s, u"duracion"_s};
}

QString ModeloColeccion::textoOrden(const QString &clave)
{
    if (clave == u"propio")
        return u"Orden de la lista"_s;
    if (clave == u"titulo")
        return u"Título (A-Z)"_s;
    if (clave == u"artista")
        return u"Artista (A-Z)"_s;
    if (clave == u"escuchas")
        return u"Más escuchadas"_s;
    if (clave == u"duracion")
        return u"Duración"_s;
    return {};
}

QVariantList ModeloColeccion::opcionesOrden() const
{
    QVariantList r;
    for (const QString &c : claves())
        r.append(QVariantMap {{u"clave"_s, c}, {u"texto"_s, textoOrden(c)}, {u"marcada"_s, c == _orden}});
    return r;
}

void ModeloColeccion::setCanciones(QList<Song> canciones)
{
    _canciones = std::move(canciones);
    // Handlers of this signal still see the old rows. Whatever depends on the visible songs has to
    // wait for visiblesChanged.
    Q_EMIT cancionesChanged();
    recalcular();
}

QVariantList ModeloColeccion::cancionesVisibles() const
{
    return comoVariantes(_visibles_);
}

QVariantList ModeloColeccion::todasLasCanciones() const
{
    return comoVariantes(_canciones);
}

QVariantList ModeloColeccion::qmlCanciones() const
{
    return comoVariantes(_canciones);
}

void ModeloColeccion::setQmlCanciones(const QVariantList &lista)
{
    QList<Song> c;
    c.reserve(lista.size());
    for (const QVariant &v : lista) {
        // Elements that do not hold a song are skipped, so the stored list can be shorter than the
        // given one.
        if (v.canConvert<Song>())
            c.append(v.value<Song>());
    }
    setCanciones(std::move(c));
}

void ModeloColeccion::setFiltro(const QString &f)
{
    if (f == _filtro)
        return;
    _filtro = f;
    Q_EMIT filtroChanged();
    recalcular();
}

void ModeloColeccion::setOrden(const QString &o)
{
    // An unknown key is ignored and the current order stays.
    if (o == _orden || !claves().contains(o))
        return;
    _orden = o;
    Q_EMIT ordenChanged();
    recalcular();
}

void ModeloColeccion::setNumerada(bool n)
{
    if (n == _numerada)
        return;
    _numerada = n;
    Q_EMIT numeradaChanged();
    // The rows stay the same and only their number role is refreshed. An empty list has no last
    // row to build the index range from.
    if (!_visibles_.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(_visibles_.size()) - 1), {NumeroRol});
}

qint64 ModeloColeccion::segundos() const
{
    qint64 s = 0;
    for (const Song &c : _visibles_)
        s += c.duration().value_or(0);
    return s;
}

QString ModeloColeccion::cuerpo() const
{
    if (!_visibles_.isEmpty())
        return u"canciones"_s;
    // Tells an empty collection from a filter that leaves nothing, so that a view can show a
    // different message for each.
    return _filtro.isEmpty() ? u"vacio"_s : u"sinCoincidencias"_s;
}

QString ModeloColeccion::lineaInfo(const QString &subtitulo) const
{
    QStringList partes;
    if (!subtitulo.isEmpty())
        partes << subtitulo;
    const int n = cuenta();
    partes << QString::number(n) + (n == 1 ? u" canción"_s : u" canciones"_s);
    if (const qint64 s = segundos(); s > 0)
        partes << formatoDuracionLarga(s);
    return partes.join(u" · "_s);
}

bool ModeloColeccion::todasDescargadas() const
{
    // all_of is true for an empty range, which would report an empty list as downloaded.
    if (_visibles_.isEmpty())
        return false;
    const Downloads &d = Downloads::i();
    return std::all_of(
        _visibles_.cbegin(), _visibles_.cend(), [&d](const Song &c) { return d.descargada(c.id()); });
}

bool ModeloColeccion::conNumeros() const
{
    // Numbers stand for places in the list's own order, so they disappear as soon as another order
    // or a filter changes what a row position means.
    return _numerada && _orden == u"propio" && _filtro.isEmpty();
}

int ModeloColeccion::rowCount(const QModelIndex &padre) const
{
    // The list is flat: rows exist only under the invalid root index.
    return padre.isValid() ? 0 : int(_visibles_.size());
}

QVariant ModeloColeccion::data(const QModelIndex &indice, int rol) const
{
    // Rejects indexes that are invalid, out of range or from another model, because at() below
    // requires an existing row.
    if (!checkIndex(indice, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Song &c = _visibles_.at(indice.row());
    switch (rol) {
    case CancionRol:
        return QVariant::fromValue(c);
    case NumeroRol:
        // The number counts from 1 while the position role counts from 0. Without numbering, the
        // role gives an invalid variant.
        return conNumeros() ? QVariant(indice.row() + 1) : QVariant();
    case PosicionRol:
        return indice.row();
    case IdRol:
        return c.id();
    default:
        return {};
    }
}

QHash<int, QByteArray> ModeloColeccion::roleNames() const
{
    return {{CancionRol, "cancion"}, {NumeroRol, "numero"}, {PosicionRol, "posicion"}, {IdRol, "idCancion"}};
}

void ModeloColeccion::recalcular()
{
    QList<Song> nuevas = _visibles(_canciones, _filtro, _orden);
    // A reload with the same rows keeps the view (and its scroll position):
    // only the data of the rows changes.
    const bool mismas =
        nuevas.size() == _visibles_.size() && std::equal(nuevas.cbegin(), nuevas.cend(), _visibles_.cbegin());
    // The sizes were compared first because std::equal gets no end for the second list and could
    // read past it.
    if (mismas) {
        _visibles_ = std::move(nuevas);
        if (!_visibles_.isEmpty())
            Q_EMIT dataChanged(index(0), index(int(_visibles_.size()) - 1));
    } else {
        // The rows must be replaced between these two calls, so that views drop their old indexes
        // before they read the new rows.
        beginResetModel();
        _visibles_ = std::move(nuevas);
        endResetModel();
    }
    // Sent in both cases, since totals and texts can change even when the rows compare equal.
    Q_EMIT visiblesChanged();
}
