#pragma once

#include <QDate>
#include <QDateTime>
#include <QFont>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <utility>

class Comentario;
class QQmlEngine;
class QJSEngine;

// The decisions of the community chat: how a message's text splits into
// plain text, mentions and links, how messages group into runs and days,
// the day labels, the compose field's limit and when the chat may poll.
namespace bl::chat {

using Fecha = std::optional<QDateTime>;

// The "Comunidad" tab's index.
inline constexpr int pestanaComunidad = 4;
// Characters a message may have, unless its writer is staff.
inline constexpr int largoMaximo = 1000;

// One run of a message's text, in order. Mentions and links are the only
// runs a user can act on; everything else is plain text.
struct Tramo {
    enum class Tipo { Texto, Mencion, Enlace };
    Tipo tipo = Tipo::Texto;
    QString texto; // as written
    QString destino; // a mention's user name without "@"; a link's address, encoded
    bool operator==(const Tramo &) const = default;
};

// Splits by the pattern "(@[A-Za-z0-9_]{3,50})|(https?://\S+)". A link
// leaves out the punctuation that ends a sentence after it (".,;:!?", quotes,
// and closing brackets it did not open) and stays plain text when it is not
// an http or https address with a host. Adjacent plain text is one run, no
// run is empty, and the runs' texts put together give the text back.
[[nodiscard]] QList<Tramo> partir(const QString &texto);
[[nodiscard]] bool interactiva(const QList<Tramo> &tramos);

// The pieces a text with mentions or links is laid out from, line by line:
// each plain word with the blanks after it, each mention and link whole, and
// a break for each line end ("\r\n", "\n", "\r", U+2028, U+2029).
struct Pieza {
    enum class Tipo { Texto, Mencion, Enlace, Salto };
    Tipo tipo = Tipo::Texto;
    QString texto;
    QString destino;
    // A break that ends an empty line, which still takes a line's height.
    bool vacia = false;
    bool operator==(const Pieza &) const = default;
};
[[nodiscard]] QList<Pieza> piezas(const QList<Tramo> &tramos);

// "\n", "\r", U+2028 and U+2029 end a line.
[[nodiscard]] bool esFinDeLinea(QChar c);

// Both dates are present and fall on the same local year, month and day.
[[nodiscard]] bool mismoDia(const Fecha &a, const Fecha &b);
// A day label stands above `m` when it is the oldest message (no
// `previo`) or the two are not known to be on the same day.
[[nodiscard]] bool conSeparador(const Comentario *previo, const Comentario &m);
// `m` continues the run of `previo`: no label between them, the same
// author, both dated, and `m` written less than five minutes later.
[[nodiscard]] bool agrupada(const Comentario *previo, const Comentario &m);

// "" without a date; "Hoy", "Ayer", else "3 de marzo", with " de 2025"
// when the year is not `hoy`'s.
[[nodiscard]] QString etiquetaDia(const Fecha &d, QDate hoy);
// "9:05" in local time; "" without a date.
[[nodiscard]] QString hora(const Fecha &d);
// Which of the five name colours an author gets: id modulo 5, never negative.
[[nodiscard]] int indiceColorAutor(qint64 id);

// The compose field's limit for a role; 0 for none (admins, moderators).
[[nodiscard]] int limiteTexto(const QString &rol);
// What to remove from a text grown past `limite` so that it fits again:
// the end of what was just typed or pasted (the code units before the
// cursor), else the end of the text; never half a surrogate pair. Nothing
// when it fits or there is no limit.
[[nodiscard]] std::optional<std::pair<int, int>> sobrante(const QString &texto, int cursor, int limite);
// The text a send posts: trimmed; nothing when only blanks are left.
[[nodiscard]] std::optional<QString> textoAEnviar(const QString &texto);

// A poll asks the service only while the program is in the foreground and
// the "Comunidad" tab is selected.
[[nodiscard]] bool debeSondear(bool activa, int pestana);

} // namespace bl::chat

// The same for the chat's views.
class LogicaChat : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static LogicaChat *create(QQmlEngine *, QJSEngine *);

    Q_INVOKABLE [[nodiscard]] static int limiteTexto(const QString &rol)
    {
        return bl::chat::limiteTexto(rol);
    }
    // {inicio, fin} of the code units to remove, or null.
    Q_INVOKABLE [[nodiscard]] static QVariant sobrante(const QString &texto, int cursor, int limite);
    // The first character of a name, upper-cased, or "?".
    Q_INVOKABLE [[nodiscard]] static QString inicial(const QString &nombre);
    // The width of the text's widest line in this font, as a text item lays
    // it out unwrapped: what a wrapping text is sized from without reading
    // its own implicit width (which it changes while it wraps).
    Q_INVOKABLE [[nodiscard]] static double anchoNatural(const QString &texto, const QFont &fuente);
    // Puts a message's text on the clipboard as it is.
    Q_INVOKABLE static void copiar(const QString &texto);

private:
    using QObject::QObject;
};
