// Listening summaries.
#include "models/resumen.h"

#include "objetivo.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t n)
{
    const nlohmann::json j = fuzz::leer(datos, n);
    if (j.is_discarded())
        return 0;
    // The decoded value is dropped: the test is that nothing but ErrorDecodificacion escapes.
    fuzz::probar([&] { (void)Resumen::fromJson(j); });
    return 0;
}
