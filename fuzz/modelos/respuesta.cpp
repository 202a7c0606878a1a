// The client's reading of an answer: the first two bytes choose the HTTP
// status, the rest is the body.
#include "api/respuesta.h"

#include "api/api_error.h"
#include "objetivo.h"

#include <QByteArrayView>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t n)
{
    if (n < 2)
        return 0;
    const int estado = 100 + (datos[0] << 8 | datos[1]) % 500;
    try {
        const nlohmann::json o = bl::api::decodificarRespuesta(
            estado, QByteArrayView(reinterpret_cast<const char *>(datos + 2), qsizetype(n - 2)));
        if (!o.is_object() || estado > 399)
            fuzz::romper("an answer that should fail was taken");
    } catch (const ApiError &e) {
        if (e.mensaje.isEmpty() || e.codigo != estado || e.sinConexion)
            fuzz::romper("a failed answer has the wrong fields");
    }
    return 0;
}
