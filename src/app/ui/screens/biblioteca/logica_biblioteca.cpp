/*
 * Works out what a library screen shows, purely from the arguments it is given. entradas() is the
 * main path: it settles the filter in force, adds the fixed rows, gathers and sorts playlists and
 * artists, turns them into entries and applies the search last. The filter choices come from
 * chips(), which entradas() consults as well, so a filter that is not on offer cannot empty the
 * list. The rest supplies labels, initials and the measures of a grid.
 */
#include "logica_biblioteca.h"

#include "theme/constantes_tema.h"

#include <QColor>
#include <QVariant>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace bl::biblioteca {

namespace {

// A colour as the entries carry it: "#RRGGBB".
QString hex(QRgb c)
{
    return QColor(c).name().toUpper();
}

QString canciones(qint64 n)
{
    return QString::number(n) + u" canciones"_s;
}

bool esDelUsuario(const Playlist &p, const std::optional<User> &usuario)
{
    // Either sign is enough: the playlist's own flag, or an owner id equal to the user's. Without
    // a user or an owner id only the flag decides.
    return p.isOwner() || (usuario && p.ownerId() && *p.ownerId() == usuario->id());
}

Entrada entradaPlaylist(const Playlist &p, const std::optional<User> &usuario)
{
    const QString duenio = esDelUsuario(p, usuario) ? u"Tuya"_s : p.owner().value_or(QString());
    Entrada e;
    e.tipo = u"playlist"_s;
    e.titulo = p.title();
    e.subtitulo = u"Playlist · "_s + duenio + u" · "_s + canciones(p.songCount());
    e.playlist = p;
    return e;
}

Entrada entradaArtista(const QString &nombre)
{
    Entrada e;
    e.tipo = u"artista"_s;
    e.titulo = nombre;
    e.subtitulo = u"Artista"_s;
    e.redonda = true;
    e.inicial = inicial(nombre);
    return e;
}

Entrada fija(QString tipo, QString titulo, QString subtitulo, QStringList colores, QString icono)
{
    Entrada e;
    e.tipo = std::move(tipo);
    e.titulo = std::move(titulo);
    e.subtitulo = std::move(subtitulo);
    e.colores = std::move(colores);
    e.icono = std::move(icono);
    return e;
}

} // namespace

QVariantMap Entrada::comoMapa() const
{
    QVariantMap m {{u"tipo"_s, tipo}, {u"titulo"_s, titulo}, {u"subtitulo"_s, subtitulo},
        {u"redonda"_s, redonda}, {u"colores"_s, colores}, {u"icono"_s, icono}, {u"inicial"_s, inicial}};
    // The key is present in every map; for rows that are not playlists it holds an invalid
    // variant, which QML sees as undefined.
    m[u"playlist"_s] = playlist ? QVariant::fromValue(*playlist) : QVariant();
    return m;
}

QList<Opcion> chips(const Datos &d)
{
    QList<Opcion> r {{u"todo"_s, u"Todo"_s}};
    if (d.usuario) {
        r.append({u"mias"_s, u"Creadas por ti"_s});
        r.append({u"seguidas"_s, u"Seguidas"_s});
    }
    if (!d.artistas.isEmpty())
        r.append({u"artistas"_s, u"Artistas"_s});
    return r;
}

QString filtroEfectivo(const QString &filtro, const QList<Opcion> &chips)
{
    const bool ofrecido =
        std::any_of(chips.cbegin(), chips.cend(), [&](const Opcion &o) { return o.clave == filtro; });
    return ofrecido ? filtro : u"todo"_s;
}

const QList<Opcion> &ordenes()
{
    static const QList<Opcion> lista {
        {u"recientes"_s, u"Recientes"_s},
        {u"nombre"_s, u"Nombre (A-Z)"_s},
        {u"canciones"_s, u"Número de canciones"_s},
    };
    return lista;
}

QString textoOrden(const QString &orden)
{
    for (const Opcion &o : ordenes()) {
        if (o.clave == orden)
            return o.texto;
    }
    // An unknown order is labelled "Recientes", which matches entradas(): it does not sort for a
    // key it does not know.
    return ordenes().constFirst().texto;
}

QList<Entrada> entradas(
    const Datos &d, const QString &filtroPedido, const QString &orden, const QString &busqueda)
{
    const QString filtro = filtroEfectivo(filtroPedido, chips(d));
    const bool todo = filtro == u"todo";
    QList<Entrada> r;

    if (todo) {
        if (d.usuario) {
            r.append(
                fija(u"favoritas"_s, u"Tus favoritas"_s, u"Playlist · "_s + canciones(d.usuario->favorites()),
                    {hex(bl::tema::acento), hex(bl::tema::violeta)}, u"favorite"_s));
            r.append(fija(u"resumen"_s, u"Tu resumen"_s, u"Tus minutos, artistas y canción número 1"_s,
                {hex(bl::tema::acento), hex(bl::tema::violeta), hex(bl::tema::secundario)},
                u"auto_awesome"_s));
        }
        // A guest sees this row only once something has been played on the device; a signed-in
        // user sees it regardless, with a text in place of the count.
        if (d.usuario || d.historial > 0) {
            const QString sub =
                d.usuario ? u"Tu historial"_s : canciones(d.historial) + u" en este dispositivo"_s;
            r.append(fija(u"historial"_s, u"Escuchado recientemente"_s, sub,
                {hex(bl::tema::secundario), hex(bl::tema::violeta)}, u"history"_s));
        }
        r.append(fija(u"descargas"_s, u"Descargas"_s, canciones(d.descargas) + u" en este dispositivo"_s,
            {hex(bl::tema::verde), hex(bl::tema::secundario)}, u"download_done"_s));
    }

    QList<Playlist> playlists;
    if (todo || filtro == u"mias")
        playlists << d.mias;
    if (todo || filtro == u"seguidas")
        playlists << d.seguidas;
    QStringList artistas;
    if (todo || filtro == u"artistas")
        artistas = d.artistas;

    // "recientes" has no branch: the lists stay in the order they came in, the user's own
    // playlists before the followed ones. The sorts are stable, so equal titles or counts keep
    // that order too.
    if (orden == u"nombre") {
        std::stable_sort(playlists.begin(), playlists.end(),
            [](const Playlist &a, const Playlist &b) { return a.title().toLower() < b.title().toLower(); });
        std::stable_sort(artistas.begin(), artistas.end(),
            [](const QString &a, const QString &b) { return a.toLower() < b.toLower(); });
    } else if (orden == u"canciones") {
        // Artists carry no song count, so this order leaves them as they came.
        std::stable_sort(playlists.begin(), playlists.end(),
            [](const Playlist &a, const Playlist &b) { return a.songCount() > b.songCount(); });
    }
    // Playlists and artists are sorted apart and joined here, so an artist does not land among the
    // playlists even when ordering by name.
    for (const Playlist &p : std::as_const(playlists))
        r.append(entradaPlaylist(p, d.usuario));
    for (const QString &a : std::as_const(artistas))
        r.append(entradaArtista(a));

    const QString aguja = busqueda.trimmed().toLower();
    // Only titles are searched, ignoring case, and the fixed rows are filtered too: "fav" keeps
    // "Tus favoritas" and drops "Descargas". A search of spaces alone filters nothing.
    if (!aguja.isEmpty())
        r.removeIf([&](const Entrada &e) { return !e.titulo.toLower().contains(aguja); });
    return r;
}

QString textoVacio(const QString &busqueda)
{
    // Uses the same trimming as entradas(), so spaces alone do not claim that a search failed. The
    // text is quoted as typed.
    if (!busqueda.trimmed().isEmpty())
        return u"Nada coincide con «"_s + busqueda + u"»."_s;
    return u"Aquí no hay nada todavía."_s;
}

Rejilla rejilla(double anchoDisponible)
{
    Rejilla g;
    // For a width of 360: 344 usable, 344 / 150 gives 2 columns, cells 172 wide and 230 high,
    // pictures of 156. A third column appears at 466, where 450 are usable.
    g.ancho = std::max(0.0, anchoDisponible - 16);
    // At least two columns, even on a very narrow screen; this also keeps the division below from
    // dividing by zero when the width is still 0.
    g.columnas = std::max(2, int(std::floor(g.ancho / 150)));
    g.anchoCelda = g.ancho / g.columnas;
    g.altoCelda = g.anchoCelda + 58;
    g.ladoImagen = std::max(0.0, g.anchoCelda - 16);
    return g;
}

QString inicial(const QString &nombre)
{
    if (nombre.isEmpty())
        return u"?"_s;
    // A character stored as a surrogate pair takes two units, and cutting it in half would leave
    // nothing that can be drawn.
    const qsizetype largo = nombre.at(0).isHighSurrogate() && nombre.size() > 1 ? 2 : 1;
    return nombre.left(largo).toUpper();
}

} // namespace bl::biblioteca
