// How a chat message splits into plain text, mentions and links, and the
// pieces it is laid out from: any bytes, read as UTF-8 the way the
// service's text reaches the views.
#include "api/enlace_servicio.h"
#include "objetivo.h"
#include "ui/screens/comunidad/logica_chat.h"

#include <QRegularExpression>
#include <QString>
#include <QUrl>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t n)
{
    using namespace bl::chat;
    const QString texto = QString::fromUtf8(reinterpret_cast<const char *>(datos), qsizetype(n));
    // Static, so the pattern is compiled once for the process and not again for each input.
    static const QRegularExpression mencion(QStringLiteral("^@[A-Za-z0-9_]{3,50}$"));

    const QList<Tramo> tramos = partir(texto);
    QString junto;
    for (qsizetype i = 0; i < tramos.size(); ++i) {
        const Tramo &t = tramos[i];
        if (t.texto.isEmpty())
            fuzz::romper("an empty run");
        // Neighbouring plain text must come merged into one run; only a mention or a link may
        // separate two of them.
        if (i > 0 && t.tipo == Tramo::Tipo::Texto && tramos[i - 1].tipo == Tramo::Tipo::Texto)
            fuzz::romper("two plain runs side by side");
        // The target is the name without its sign: "@ana_1" must carry "ana_1".
        if (t.tipo == Tramo::Tipo::Mencion
            && (!mencion.match(t.texto).hasMatch() || t.destino != t.texto.mid(1)))
            fuzz::romper("a mention that is not @ and 3 to 50 name characters");
        if (t.tipo == Tramo::Tipo::Enlace) {
            if (!t.texto.startsWith(QLatin1String("http://"))
                && !t.texto.startsWith(QLatin1String("https://")))
                fuzz::romper("a link that is not http or https");
            // StrictMode keeps QUrl from repairing a malformed address, so the target has to be
            // valid exactly as partir gives it.
            if (!EnlaceServicio::abribleEnNavegador(QUrl(t.destino, QUrl::StrictMode)))
                fuzz::romper("a link whose address the browser would refuse");
        }
        junto += t.texto;
    }
    // Splitting must lose and add nothing. The comparison is with the decoded text, so bytes that
    // were invalid UTF-8 count as their replacement characters.
    if (junto != texto)
        fuzz::romper("the runs do not give the text back");

    QString piezasJuntas;
    // The same rule holds one stage later: cutting runs into layout pieces may move boundaries but
    // not change a character.
    for (const Pieza &p : piezas(tramos))
        piezasJuntas += p.texto;
    if (piezasJuntas != texto)
        fuzz::romper("the pieces do not give the text back");
    return 0;
}
