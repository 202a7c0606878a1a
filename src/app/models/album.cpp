/*
 * Builds an Album field by field, with the reglas_json helper called for a field deciding whether
 * it is plain, optional or a count.
 */
#include "album.h"

#include "reglas_json.h"
#include "song.h"

using namespace bl::reglas;

Album Album::fromJson(const nlohmann::json &o)
{
    exigirObjeto(o, "album");
    Album a;
    a._id = identificador(o, "id");
    a._title = texto(o, "title");
    a._cover = direccionImagen(o, "cover");
    a._year = enteroOpcional(o, "year");
    a._work = textoOpcional(o, "work");
    a._color = textoOpcional(o, "color");
    a._songCount = cuenta(o, "songCount");
    a._description = textoOpcional(o, "description");
    return a;
}

QVariant Album::qmlYear() const
{
    // Unlike the text fields, a missing year has no spare value to stand for it.
    return comoVariante(_year);
}
