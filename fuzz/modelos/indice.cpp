// The downloads index as the store reads it at start: any bytes.
#include "downloads/downloads.h"
#include "objetivo.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t n)
{
    const Downloads::LecturaIndice l =
        Downloads::leerIndice(QByteArrayView(reinterpret_cast<const char *>(datos), qsizetype(n)));
    // What was read can be written back and read again the same.
    nlohmann::ordered_json lista = nlohmann::ordered_json::array();
    for (const Song &s : l.canciones)
        lista.push_back(s.toJson());
    const std::string texto = lista.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    const Downloads::LecturaIndice otra =
        Downloads::leerIndice(QByteArrayView(texto.data(), qsizetype(texto.size())));
    if (!otra.entero || otra.canciones.size() != l.canciones.size())
        fuzz::romper("an index written from what was read does not read back whole");
    return 0;
}
