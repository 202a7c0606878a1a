/*
 * Turns a chat message into pieces a view can lay out and decides the chat's small rules on days,
 * runs of messages, text limits and polling. Text goes through partir, which cuts it into plain
 * runs, mentions and links, and then through piezas, which cuts those into words and line breaks.
 * Message grouping is layered: agrupada asks conSeparador, which asks mismoDia, so a run cannot
 * cross a day label. The functions in bl::chat keep no state between calls, and LogicaChat offers
 * some of them to QML next to a few helpers for names, text width and the clipboard.
 */
#include "logica_chat.h"

#include "models/comentario.h"

#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QJSEngine>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace bl::chat {

bool esFinDeLinea(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar(0x2028) || c == QChar(0x2029);
}

namespace {

// isSpace is also true for line ends; without the second test piezas would take a break as the
// blanks after a word.
bool esBlanco(QChar c)
{
    return c.isSpace() && !esFinDeLinea(c);
}

// How much of a matched link is the address: the punctuation that closes
// a sentence or a quote after it is not, nor a closing bracket that the
// address did not open ("(see https://a.example/x)").
qsizetype largoEnlace(QStringView enlace)
{
    static const QString finales = u".,;:!?'\"\u00BB\u201D\u2019\u2026>"_s;
    static constexpr char16_t pares[3][2] = {{u'(', u')'}, {u'[', u']'}, {u'{', u'}'}};
    // Bracket counts of enlace.left(fin), kept as fin moves back, so that a
    // long run of closing brackets costs one pass and not one per bracket.
    qsizetype abiertos[3] = {}, cerrados[3] = {};
    for (const QChar c : enlace) {
        for (int k = 0; k < 3; ++k) {
            abiertos[k] += c == pares[k][0];
            cerrados[k] += c == pares[k][1];
        }
    }
    qsizetype fin = enlace.size();
    while (fin > 0) {
        const QChar c = enlace[fin - 1];
        if (finales.contains(c)) {
            --fin;
            continue;
        }
        const int k = c == u')' ? 0 : c == u']' ? 1 : c == u'}' ? 2 : -1;
        // A closing bracket goes only while closers outnumber openers: an address ending in
        // "x_(y))" has one opener and two closers, so the last is cut, the counts are then equal
        // and the loop stops at "x_(y)".
        if (k >= 0 && abiertos[k] < cerrados[k]) {
            --cerrados[k];
            --fin;
            continue;
        }
        break;
    }
    return fin;
}

// The address to open, or nothing when the text is not an http or https
// address with a host.
std::optional<QString> direccion(const QString &enlace)
{
    const QUrl url(enlace, QUrl::TolerantMode);
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    if (url.scheme() != u"http" && url.scheme() != u"https")
        return std::nullopt;
    return url.toString(QUrl::FullyEncoded);
}

void anadirTexto(QList<Tramo> &r, QStringView texto)
{
    if (texto.isEmpty())
        return;
    // partir may add a rejected link and its cut-off punctuation one after the other; joining them
    // here keeps adjacent plain text in one run.
    if (!r.isEmpty() && r.last().tipo == Tramo::Tipo::Texto)
        r.last().texto += texto;
    else
        r.append({Tramo::Tipo::Texto, texto.toString(), {}});
}

} // namespace

QList<Tramo> partir(const QString &texto)
{
    // The Unicode option makes \S stop at blanks beyond ASCII too, such as a no-break space, so a
    // link ends there.
    static const QRegularExpression patron(
        u"(@[A-Za-z0-9_]{3,50})|(https?://\\S+)"_s, QRegularExpression::UseUnicodePropertiesOption);
    QList<Tramo> r;
    qsizetype hecho = 0;
    auto coincidencias = patron.globalMatch(texto);
    while (coincidencias.hasNext()) {
        const QRegularExpressionMatch m = coincidencias.next();
        anadirTexto(r, QStringView(texto).mid(hecho, m.capturedStart() - hecho));
        hecho = m.capturedEnd();
        if (m.capturedLength(1) > 0) {
            const QString mencion = m.captured(1);
            r.append({Tramo::Tipo::Mencion, mencion, mencion.mid(1)});
            continue;
        }
        const QStringView entero = m.capturedView(2);
        const qsizetype largo = largoEnlace(entero);
        const QString enlace = entero.left(largo).toString();
        if (const auto destino = direccion(enlace))
            r.append({Tramo::Tipo::Enlace, enlace, *destino});
        else
            anadirTexto(r, entero.left(largo));
        anadirTexto(r, entero.mid(largo));
    }
    // What follows the last match, or the whole text when nothing matched, is still to be added.
    anadirTexto(r, QStringView(texto).mid(hecho));
    return r;
}

bool interactiva(const QList<Tramo> &tramos)
{
    return std::any_of(
        tramos.cbegin(), tramos.cend(), [](const Tramo &t) { return t.tipo != Tramo::Tipo::Texto; });
}

QList<Pieza> piezas(const QList<Tramo> &tramos)
{
    QList<Pieza> r;
    // Lives outside the loop because a line can span several runs. In "a\n\nb" the first break
    // ends a line with a word and is not empty, while the second is.
    bool lineaVacia = true;
    for (const Tramo &t : tramos) {
        if (t.tipo != Tramo::Tipo::Texto) {
            r.append({t.tipo == Tramo::Tipo::Mencion ? Pieza::Tipo::Mencion : Pieza::Tipo::Enlace, t.texto,
                t.destino});
            lineaVacia = false;
            continue;
        }
        const QString &s = t.texto;
        const qsizetype n = s.size();
        qsizetype i = 0;
        while (i < n) {
            if (esFinDeLinea(s[i])) {
                // "\r\n" must count as one break, or each such line end would add an empty line.
                const qsizetype largo = s[i] == u'\r' && i + 1 < n && s[i + 1] == u'\n' ? 2 : 1;
                r.append({Pieza::Tipo::Salto, s.mid(i, largo), {}, lineaVacia});
                lineaVacia = true;
                i += largo;
                continue;
            }
            qsizetype j = i;
            while (j < n && !esBlanco(s[j]) && !esFinDeLinea(s[j]))
                ++j;
            // A word takes the blanks after it, so blanks come first only at the start of a run or
            // after a break. "@ana hola" becomes "@ana", " " and "hola", as the blank cannot join
            // a mention.
            const bool soloBlancos = j == i;
            while (j < n && esBlanco(s[j]))
                ++j;
            if (soloBlancos && !r.isEmpty() && r.last().tipo == Pieza::Tipo::Texto)
                r.last().texto += QStringView(s).mid(i, j - i);
            else
                r.append({Pieza::Tipo::Texto, s.mid(i, j - i), {}});
            lineaVacia = false;
            i = j;
        }
    }
    return r;
}

bool mismoDia(const Fecha &a, const Fecha &b)
{
    return a && b && a->toLocalTime().date() == b->toLocalTime().date();
}

bool conSeparador(const Comentario *previo, const Comentario &m)
{
    return !previo || !mismoDia(previo->createdAt(), m.createdAt());
}

// The time is measured from previo, not from the start of the run: messages at 10:00, 10:04 and
// 10:08 form one run, while a gap of exactly five minutes starts a new one.
bool agrupada(const Comentario *previo, const Comentario &m)
{
    if (conSeparador(previo, m) || previo->user().id() != m.user().id())
        return false;
    // Both dates are present: conSeparador is false only then.
    return previo->createdAt()->msecsTo(*m.createdAt()) < 5 * 60 * 1000;
}

QString etiquetaDia(const Fecha &d, QDate hoy)
{
    if (!d)
        return {};
    static const std::array<QString, 12> meses = {u"enero"_s, u"febrero"_s, u"marzo"_s, u"abril"_s, u"mayo"_s,
        u"junio"_s, u"julio"_s, u"agosto"_s, u"septiembre"_s, u"octubre"_s, u"noviembre"_s, u"diciembre"_s};
    const QDate dia = d->toLocalTime().date();
    // Counts calendar days, not hours: a message from 23:59 is "Ayer" two minutes later. A date
    // after hoy gives a negative count and gets the full date.
    const qint64 n = dia.daysTo(hoy);
    if (n == 0)
        return u"Hoy"_s;
    if (n == 1)
        return u"Ayer"_s;
    QString r = QString::number(dia.day()) + u" de "_s + meses[std::size_t(dia.month() - 1)];
    if (dia.year() != hoy.year())
        r += u" de "_s + QString::number(dia.year());
    return r;
}

QString hora(const Fecha &d)
{
    if (!d)
        return {};
    const QTime t = d->toLocalTime().time();
    return QString::number(t.hour()) + u':' + QString::number(t.minute()).rightJustified(2, u'0');
}

int indiceColorAutor(qint64 id)
{
    // In C++ the remainder keeps the sign of id: -7 % 5 is -2, and adding 5 and taking the
    // remainder again gives 3.
    return int(((id % 5) + 5) % 5);
}

int limiteTexto(const QString &rol)
{
    return rol == u"admin" || rol == u"moderator" ? 0 : largoMaximo;
}

std::optional<std::pair<int, int>> sobrante(const QString &texto, int cursor, int limite)
{
    const int n = int(texto.size());
    if (limite <= 0 || n <= limite)
        return std::nullopt;
    const int exceso = n - limite;
    int fin = std::clamp(cursor, 0, n);
    // With a limit of 10, 13 code units and the cursor at 8, units 5 to 8 go. With the cursor at 2
    // the start would be -1, so the tail from 10 to 13 goes instead.
    int inicio = fin - exceso;
    if (inicio < 0) {
        inicio = limite;
        fin = n;
    }
    // Both ends move outwards to take a split pair whole, so the text may end up shorter than the
    // limit. exceso is at least 1 here, which keeps inicio below n and fin above 0, and so the
    // indexes in range.
    if (inicio > 0 && texto[inicio].isLowSurrogate() && texto[inicio - 1].isHighSurrogate())
        --inicio;
    if (fin < n && texto[fin].isLowSurrogate() && texto[fin - 1].isHighSurrogate())
        ++fin;
    return std::pair {inicio, fin};
}

std::optional<QString> textoAEnviar(const QString &texto)
{
    QString t = texto.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    return t;
}

bool debeSondear(bool activa, int pestana)
{
    return activa && pestana == pestanaComunidad;
}

} // namespace bl::chat

LogicaChat *LogicaChat::create(QQmlEngine *, QJSEngine *)
{
    return new LogicaChat;
}

QVariant LogicaChat::sobrante(const QString &texto, int cursor, int limite)
{
    const auto r = bl::chat::sobrante(texto, cursor, limite);
    // A wrapped nullptr reaches QML as null, where an empty QVariant would arrive as undefined.
    if (!r)
        return QVariant::fromValue(nullptr);
    return QVariantMap {{u"inicio"_s, r->first}, {u"fin"_s, r->second}};
}

QString LogicaChat::inicial(const QString &nombre)
{
    if (nombre.isEmpty())
        return u"?"_s;
    QTextBoundaryFinder grafemas(QTextBoundaryFinder::Grapheme, nombre);
    // A grapheme can span several code units, such as a letter with a combining accent or an
    // emoji, and cutting after the first unit would break it.
    const qsizetype fin = grafemas.toNextBoundary();
    return nombre.left(fin > 0 ? fin : nombre.size()).toUpper();
}

double LogicaChat::anchoNatural(const QString &texto, const QFont &fuente)
{
    const QFontMetricsF medida(fuente);
    double ancho = 0;
    qsizetype desde = 0;
    // i runs one past the last character so that the final line, which has no line end, is
    // measured too. "\r\n" yields an empty line in between, whose zero width leaves the maximum
    // alone.
    for (qsizetype i = 0; i <= texto.size(); ++i) {
        if (i < texto.size() && !bl::chat::esFinDeLinea(texto[i]))
            continue;
        ancho =
            std::max(ancho, medida.horizontalAdvance(QStringView(texto).mid(desde, i - desde).toString()));
        desde = i + 1;
    }
    return ancho;
}

void LogicaChat::copiar(const QString &texto)
{
    if (auto *portapapeles = QGuiApplication::clipboard())
        portapapeles->setText(texto);
}
