/*
 * Builds a playlist from a JSON object using the shared field rules, and supplies the picture and
 * owner id that views read.
 */
#include "playlist.h"

#include "reglas_json.h"
#include "song.h"

using namespace bl::reglas;

Playlist Playlist::fromJson(const nlohmann::json &o)
{
    exigirObjeto(o, "playlist");
    Playlist p;
    p._id = identificador(o, "id");
    p._title = texto(o, "title");
    p._description = textoOpcional(o, "description");
    p._cover = direccionImagen(o, "cover");
    // Only an explicit false makes a playlist private.
    const Json *publica = campo(o, "isPublic");
    // A missing key, null, 0 or the text "false" all leave the playlist public.
    p._isPublic = !(publica && publica->is_boolean() && !publica->get<bool>());
    p._collaborative = bandera(o, "collaborative");
    p._owner = textoOpcional(o, "owner");
    p._ownerId = enteroOpcional(o, "ownerId");
    p._ownerUsername = textoOpcional(o, "ownerUsername");
    p._songCount = cuenta(o, "songCount");
    p._followers = cuenta(o, "followers");
    // Unusable entries are dropped one by one rather than failing the playlist: [7, "cover.png"]
    // leaves the mosaic empty, as 7 is no text and "cover.png" has no scheme. A mosaic that is not
    // a list still fails.
    if (const Json *mosaico = arreglo(o, "mosaic")) {
        for (const Json &item : *mosaico) {
            if (!item.is_string())
                continue;
            const QString direccion = aTexto(item.get_ref<const std::string &>());
            if (esDireccionWeb(direccion))
                p._mosaic.append(direccion);
        }
    }
    p._isOwner = bandera(o, "isOwner");
    p._isFollowing = bandera(o, "isFollowing");
    return p;
}

std::optional<QString> Playlist::image() const
{
    if (_cover)
        return _cover;
    if (!_mosaic.isEmpty())
        return _mosaic.first();
    return std::nullopt;
}

QVariant Playlist::qmlOwnerId() const
{
    return comoVariante(_ownerId);
}
