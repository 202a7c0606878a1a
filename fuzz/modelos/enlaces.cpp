// Links opened inside the program: any text, against the service's origin.
#include "api/enlace_servicio.h"
#include "objetivo.h"

#include <QString>
#include <QUrl>

// Feeds one text to both recognition and browser-address building, against a fixed origin. Text
// that matches nothing is a normal outcome; the run aborts only when a result breaks one of the
// rules below.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t n)
{
    const QString enlace = QString::fromUtf8(reinterpret_cast<const char *>(datos), qsizetype(n));
    const QString origen = QStringLiteral("https://music.example.org");
    const EnlaceServicio d = EnlaceServicio::reconocer(enlace, origen);
    using Tipo = EnlaceServicio::Tipo;
    // Zero passes here; only a negative id aborts, and only for the three types named.
    if ((d.tipo == Tipo::Cancion || d.tipo == Tipo::Playlist || d.tipo == Tipo::Album) && d.id < 0)
        fuzz::romper("a song, playlist or album link with a negative id");
    if (d.tipo == Tipo::Usuario && d.usuario.isEmpty())
        fuzz::romper("a user link without a name");
    if (d.tipo == Tipo::Usuario && d.usuario.contains(QLatin1Char('/')))
        fuzz::romper("a user name that is more than one path segment");
    const QUrl fuera = EnlaceServicio::direccionNavegador(enlace, origen);
    // A refused address is fine, so the scheme is checked only after abribleEnNavegador accepts
    // it, which puts that function under test too.
    if (fuera.isValid() && !fuera.isEmpty() && EnlaceServicio::abribleEnNavegador(fuera)) {
        const QString esquema = fuera.scheme().toLower();
        if (esquema != QLatin1String("http") && esquema != QLatin1String("https"))
            fuzz::romper("an address for the browser that is not http or https");
    }
    return 0;
}
