/*
 * Decodes a Work from a JSON object that carries its id, name, colour, cover and song count.
 */
#include "work.h"

#include "reglas_json.h"

using namespace Qt::StringLiterals;
using namespace bl::reglas;

Work Work::fromJson(const nlohmann::json &o)
{
    exigirObjeto(o, "work");
    Work w;
    w._id = identificador(o, "id");
    w._name = texto(o, "name");
    // The fallback repeats the initial value of _color in the header.
    w._color = texto(o, "color", u"#1e4d9c"_s);
    w._cover = direccionImagen(o, "cover");
    w._songCount = cuenta(o, "songCount");
    return w;
}
