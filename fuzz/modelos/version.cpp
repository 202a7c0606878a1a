// The published update file: any bytes.
#include "actualizaciones/actualizaciones.h"
#include "objetivo.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t n)
{
    const QString origen = QStringLiteral("https://music.example.org");
    const auto a = bl::leerArchivoVersion(
        QByteArrayView(reinterpret_cast<const char *>(datos), qsizetype(n)), QStringLiteral("1.2.2"), origen);
    // A rejected file is a normal outcome; the rules below bind only an update that is offered.
    if (!a)
        return 0;
    if (!bl::esMasNueva(a->version(), QStringLiteral("1.2.2")))
        fuzz::romper("an update that is not newer");
    const QString prefijo = origen + QStringLiteral("/descargas/");
    // The rest after the prefix must be a single path segment: "a.exe" passes, "x/a.exe" aborts.
    if (!a->url().startsWith(prefijo) || a->url().mid(prefijo.size()).contains(QLatin1Char('/')))
        fuzz::romper("an installer address outside the origin's downloads folder");
    return 0;
}
