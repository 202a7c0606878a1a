#include "respuesta.h"

#include "api_error.h"

using namespace Qt::StringLiterals;

namespace bl::api {

nlohmann::json decodificarRespuesta(int estado, QByteArrayView cuerpo)
{
    // The parser rejects ill-formed UTF-8 inside strings, and any byte
    // outside them that is not JSON.
    nlohmann::json objeto = nlohmann::json::parse(cuerpo.begin(), cuerpo.end(), nullptr, false);
    if (objeto.is_discarded() || !objeto.is_object())
        throw ApiError(
            u"Respuesta no válida del servidor ("_s + QString::number(estado) + u")."_s, estado, false);

    const auto ok = objeto.find("ok");
    const bool okFalso = ok != objeto.end() && ok->is_boolean() && !ok->get<bool>();
    if (estado <= 399 && !okFalso)
        return objeto;

    const auto error = objeto.find("error");
    QString mensaje = u"Algo ha fallado."_s;
    // A blank text would leave the error view and the notice empty.
    if (error != objeto.end() && error->is_string()) {
        const QString texto = QString::fromStdString(error->get_ref<const std::string &>()).trimmed();
        if (!texto.isEmpty())
            mensaje = texto;
    }
    throw ApiError(mensaje, estado, false);
}

} // namespace bl::api
