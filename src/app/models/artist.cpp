/*
 * Builds an Artist from JSON; the name goes through textoRequerido because nothing else identifies
 * the artist.
 */
#include "artist.h"

#include "reglas_json.h"

using namespace bl::reglas;

Artist Artist::fromJson(const nlohmann::json &o)
{
    exigirObjeto(o, "artist");
    Artist a;
    a._name = textoRequerido(o, "name");
    a._songCount = cuenta(o, "songCount");
    a._cover = direccionImagen(o, "cover");
    return a;
}
