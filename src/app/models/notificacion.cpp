/*
 * Builds a Notificacion, calling identificador only for its check on the id and discarding the
 * number it returns.
 */
#include "notificacion.h"

#include "reglas_json.h"

using namespace bl::reglas;

Notificacion Notificacion::fromJson(const nlohmann::json &o)
{
    exigirObjeto(o, "notification");
    (void)identificador(o, "id");
    Notificacion n;
    n._type = texto(o, "type");
    n._title = texto(o, "title");
    n._body = texto(o, "body");
    n._link = textoOpcional(o, "link");
    n._read = bandera(o, "read");
    n._ago = texto(o, "ago");
    return n;
}
