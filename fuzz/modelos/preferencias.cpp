// The preferences file as the store reads it at start: any bytes.
#include "almacen/almacen.h"
#include "objetivo.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t n)
{
    const auto contenido =
        Almacen::leerContenido(QByteArrayView(reinterpret_cast<const char *>(datos), qsizetype(n)));
    if (!contenido)
        return 0;
    for (auto it = contenido->cbegin(); it != contenido->cend(); ++it) {
        if (it.key().isEmpty())
            fuzz::romper("a value kept under an empty key");
    }
    return 0;
}
