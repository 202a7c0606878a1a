#include "comun.h"

#include <QtGlobal>

namespace pruebas {

QString carpetaFuentes()
{
    return qEnvironmentVariable("BRISALUMEN_FUENTES");
}

QString ejecutableDemo()
{
    return qEnvironmentVariable("BRISALUMEN_DEMO");
}

} // namespace pruebas
