/*
 * Computes what the search screen needs without a request, in plain functions, and then offers the
 * same rules to QML through a singleton that repacks their structs as maps and lists. The grid
 * functions share one column rule and differ in the width they measure and the shape of their
 * cells. The category tiles are the one part that reads outside state: each call takes the home
 * feed as it is at that moment.
 */
#include "logica_buscar.h"

#include "api/portada_inicio.h"
#include "models/bl.h"
#include "models/formato.h"
#include "theme/constantes_tema.h"

#include <QQmlEngine>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace bl::buscar {

QStringList recordar(const QStringList &historial, const QString &consulta)
{
    if (consulta.size() < minimoConsulta)
        return historial;
    const QString clave = consulta.toLower();
    // Starting from the new query makes a repeat move to the front: recording "naruto" over
    // {"Naruto", "bleach"} gives {"naruto", "bleach"}, with the new spelling kept.
    QStringList nueva {consulta};
    for (const QString &h : historial) {
        // The new query counts towards the limit, so a full history of ten different entries loses
        // its last one.
        if (nueva.size() >= limiteHistorial)
            break;
        if (h.toLower() != clave)
            nueva.append(h);
    }
    return nueva;
}

QStringList historialGuardado(const std::optional<QStringList> &guardado)
{
    if (!guardado)
        return {};
    return guardado->mid(0, limiteHistorial);
}

const QList<Tipo> &tipos()
{
    static const QList<Tipo> lista {
        {u"todo"_s, u"Todo"_s},
        {u"songs"_s, u"Canciones"_s},
        {u"playlists"_s, u"Playlists"_s},
        {u"albums"_s, u"Álbumes"_s},
        {u"artists"_s, u"Artistas"_s},
        {u"users"_s, u"Usuarios"_s},
    };
    return lista;
}

bool esTipo(const QString &clave)
{
    const auto &t = tipos();
    return std::any_of(t.cbegin(), t.cend(), [&](const Tipo &x) { return x.clave == clave; });
}

QString origen(const QString &consulta)
{
    return u"Búsqueda «"_s + consulta + u"»"_s;
}

QString sinResultados(const QString &consulta)
{
    return u"No hay nada que coincida con «"_s + consulta + u"».\nPrueba con otras palabras."_s;
}

QString cuentaCanciones(qint64 n)
{
    return QString::number(n) + u" canciones"_s;
}

QString subtituloPlaylist(const Playlist &p)
{
    // An absent owner and an empty one are treated alike.
    const QString duenio = p.owner().value_or(QString());
    return (duenio.isEmpty() ? u"alguien"_s : duenio) + u" · "_s + cuentaCanciones(p.songCount());
}

QString subtituloAlbum(const Album &a)
{
    // Collecting the parts first means a missing year or work leaves no stray separator; with
    // neither, the subtitle is empty.
    QStringList partes;
    if (a.year())
        partes << QString::number(*a.year());
    if (const QString obra = a.work().value_or(QString()); !obra.isEmpty())
        partes << obra;
    return partes.join(u" · "_s);
}

QString subtituloArtista(const Artist &a)
{
    return cuentaCanciones(a.songCount());
}

namespace {

int columnas(double ancho, double porColumna)
{
    // Written as a negation so that NaN is caught as well as zero and negative widths, before the
    // conversion to int.
    if (!(ancho > 0))
        return 2;
    return std::max(2, int(std::floor(ancho / porColumna)));
}

} // namespace

int columnasRejilla(double ancho)
{
    return columnas(ancho, 176);
}

int columnasCategorias(double anchoVentana)
{
    return columnas(anchoVentana, 190);
}

Celdas rejillaTarjetas(double ancho)
{
    Celdas c;
    c.columnas = columnasRejilla(ancho);
    // A width of 704 gives 4 columns of 176, each about 238 high. The column count is at least
    // two, so the division is always defined.
    c.ancho = std::max(0.0, ancho) / c.columnas;
    c.alto = c.ancho / 0.74;
    return c;
}

Celdas rejillaCategorias(double anchoVentana, double anchoDisponible)
{
    Celdas c;
    c.columnas = columnasCategorias(anchoVentana);
    // Columns come from the window but tile widths from the space available. A window of 800 gives
    // 4 columns; with 768 available, the 3 gaps take 36 and each tile is 183 wide and about 108
    // high.
    c.ancho = std::max(0.0, anchoDisponible - espacioCategorias * (c.columnas - 1)) / c.columnas;
    c.alto = c.ancho / 1.7;
    return c;
}

bool ladoALado(double anchoVentana)
{
    return anchoVentana > bl::tema::anchoAmplio;
}

QList<Categoria> categorias(const QList<Work> &obras)
{
    QList<Categoria> r;
    // The order of these keys is the order of the tiles. A type tile carries its key and no work;
    // a work tile does the opposite, which lets the view tell them apart.
    for (const QString &t : {u"opening"_s, u"ending"_s, u"ost"_s, u"character_song"_s, u"special_theme"_s})
        r.append({BL::nombreTipo(t) + u"s"_s, BL::tipo(t), {}, t, std::nullopt});
    for (const Work &w : obras)
        r.append({w.name(), colorHex(w.color()).value_or(QColor(0xFF4D7CFF)), w.cover().value_or(QString()),
            {}, w});
    return r;
}

} // namespace bl::buscar

LogicaBuscar &LogicaBuscar::i()
{
    static LogicaBuscar instancia;
    return instancia;
}

LogicaBuscar *LogicaBuscar::create(QQmlEngine *, QJSEngine *)
{
    // The instance is a function-local static, so the QML engine must not take ownership and try
    // to delete it.
    QJSEngine::setObjectOwnership(&i(), QJSEngine::CppOwnership);
    return &i();
}

QString LogicaBuscar::claseDe(const QVariant &registro)
{
    // Exact type comparison: an invalid variant or any other record type falls through to the
    // empty string.
    const QMetaType tipo = registro.metaType();
    if (tipo == QMetaType::fromType<Playlist>())
        return u"playlist"_s;
    if (tipo == QMetaType::fromType<Album>())
        return u"album"_s;
    if (tipo == QMetaType::fromType<Artist>())
        return u"artista"_s;
    return {};
}

QVariantList LogicaBuscar::tipos() const
{
    QVariantList r;
    for (const auto &t : bl::buscar::tipos())
        r << QVariantMap {{u"clave"_s, t.clave}, {u"texto"_s, t.texto}};
    return r;
}

namespace {

QVariantMap comoMapa(const bl::buscar::Celdas &c)
{
    return {{u"columnas"_s, c.columnas}, {u"anchoCelda"_s, c.ancho}, {u"altoCelda"_s, c.alto}};
}

} // namespace

QVariantMap LogicaBuscar::rejillaTarjetas(double ancho)
{
    return comoMapa(bl::buscar::rejillaTarjetas(ancho));
}

QVariantMap LogicaBuscar::rejillaCategorias(double anchoVentana, double anchoDisponible)
{
    return comoMapa(bl::buscar::rejillaCategorias(anchoVentana, anchoDisponible));
}

QVariantList LogicaBuscar::categorias() const
{
    // Without a feed only the five song types are returned. This is a call and not a property, so
    // a view has to ask again to see a newer feed.
    const auto &feed = Portada::i().datos();
    QVariantList r;
    for (const auto &c : bl::buscar::categorias(feed ? feed->works() : QList<Work>())) {
        r << QVariantMap {{u"titulo"_s, c.titulo}, {u"color"_s, c.color}, {u"portada"_s, c.portada},
            {u"tipo"_s, c.tipo}, {u"obra"_s, c.obra ? QVariant::fromValue(*c.obra) : QVariant()}};
    }
    return r;
}
