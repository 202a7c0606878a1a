/*
 * Builds the song menu as plain data from a state snapshot, and joins the header line. Nine
 * entries are present for every state; album, artist and playlist removal add up to three more at
 * fixed places, so the order stays stable. The view can tell entries apart by `clave`, since the
 * texts vary.
 */
#include "entradas_menu.h"

using namespace Qt::StringLiterals;

namespace bl::menu {

QList<Entrada> entradas(const Estado &e)
{
    const QColor gris(grisIcono);
    QList<Entrada> r;
    if (e.favorita)
        r.append({u"favorita"_s, u"favorite"_s, u"Quitar de favoritas"_s, QColor(rojo)});
    else
        r.append({u"favorita"_s, u"favorite_border"_s, u"Añadir a favoritas"_s, gris});
    r.append({u"playlist"_s, u"playlist_add"_s, u"Añadir a una playlist"_s, gris});
    r.append({u"siguiente"_s, u"queue_play_next"_s, u"Reproducir a continuación"_s, gris});
    r.append({u"cola"_s, u"add_to_queue"_s, u"Añadir a la cola"_s, gris});
    switch (e.descarga) {
    case Descarga::Descargada:
        r.append({u"quitarDescarga"_s, u"download_done"_s, u"Quitar del dispositivo"_s, QColor(verde)});
        break;
    case Descarga::Bajando:
        // A running download keeps the key `descargar` of the idle entry; only the icon and text
        // differ.
        r.append({u"descargar"_s, u"downloading"_s, u"Descargando…"_s, gris});
        break;
    case Descarga::Ninguna:
        r.append({u"descargar"_s, u"download"_s, u"Descargar para escuchar sin conexión"_s, gris});
        break;
    }
    r.append({u"detalles"_s, u"subject"_s, u"Letra y detalles"_s, gris});
    if (e.tieneAlbum)
        r.append({u"album"_s, u"album"_s, u"Ir al álbum"_s, gris});
    if (!e.artista.isEmpty())
        r.append({u"artista"_s, u"person"_s, u"Más de "_s + e.artista, gris});
    r.append({u"radio"_s, u"radio"_s, u"Radio de esta canción"_s, gris});
    if (e.quitableDePlaylist)
        r.append({u"quitarPlaylist"_s, u"playlist_remove"_s, u"Quitar de esta playlist"_s, gris});
    r.append({u"comentarios"_s, u"chat_bubble_outline"_s, u"Comentarios"_s, gris});
    r.append({u"compartir"_s, u"share"_s, u"Compartir"_s, gris});
    return r;
}

QString lineaCabecera(const QString &subtitulo, const QString &duracion)
{
    // Joining a list puts the separator only between parts that exist: "Ana" and "3:05" give "Ana
    // · 3:05", "Ana" alone stays "Ana", and two empty parts give an empty line.
    QStringList partes;
    if (!subtitulo.isEmpty())
        partes << subtitulo;
    if (!duracion.isEmpty())
        partes << duracion;
    return partes.join(u" · "_s);
}

} // namespace bl::menu
