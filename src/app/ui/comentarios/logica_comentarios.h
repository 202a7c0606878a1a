#pragma once

#include "models/comentario.h"
#include "puente/registro_qml.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <utility>

class QQmlEngine;
class QJSEngine;

// The decisions of a song's comment thread: how long a comment may be,
// what a send posts, and which rows and actions the thread shows.
namespace bl::comentarios {

// The service takes comments of 2 to 2000 characters (UTF-16 units, as it
// counts them) once their surrounding blanks are removed.
inline constexpr qsizetype kLargoMaximo = 2000;
inline constexpr qsizetype kLargoMinimo = 2;

// What a send posts: the text without its surrounding blanks, or nothing
// when that is shorter than the minimum.
[[nodiscard]] std::optional<QString> textoAEnviar(const QString &texto);

// A field's text that has grown past `maximo` after an insertion ending at
// `cursor`: the span [desde, hasta) to remove so the text fits, taken from
// what was just inserted (just before the cursor), never splitting a
// surrogate pair. Nothing when the text fits.
[[nodiscard]] std::optional<std::pair<qsizetype, qsizetype>> sobrante(
    const QString &texto, qsizetype cursor, qsizetype maximo = kLargoMaximo);

// One row of a thread as shown.
struct Fila {
    Comentario comentario;
    // Drawn indented under its comment.
    bool respuesta = false;
    // "Responder": only top-level comments can be answered.
    bool conResponder = false;
    // "Denunciar": anybody's but one's own.
    bool conDenunciar = false;
};

// The rows of a thread in the service's order: each comment, then its
// replies one level deep. Replies of replies (the service never nests
// them) are shown at that same level after the reply they answer, so
// nothing sent is hidden.
[[nodiscard]] QList<Fila> filas(const QList<Comentario> &comentarios);

} // namespace bl::comentarios

// The same for the views, with the texts the thread shows.
class LogicaComentarios : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int largoMaximo READ largoMaximo CONSTANT)

public:
    static LogicaComentarios &i();
    static LogicaComentarios *create(QQmlEngine *, QJSEngine *);

    [[nodiscard]] static int largoMaximo() { return int(bl::comentarios::kLargoMaximo); }

    // {desde, hasta} of what to remove, or an empty map when the text fits.
    Q_INVOKABLE [[nodiscard]] static QVariantMap sobrante(const QString &texto, int cursor);
    // Whether a send of this text would post anything.
    Q_INVOKABLE [[nodiscard]] static bool enviable(const QString &texto);

    Q_INVOKABLE [[nodiscard]] static QString pista(bool conSesion);
    [[nodiscard]] static QString respondiendoA(const Comentario &c);
    Q_INVOKABLE [[nodiscard]] static QString respondiendoA(const QVariant &c)
    {
        return bl::qml::conRegistro<Comentario>(c, [&](const Comentario &x) { return respondiendoA(x); });
    }
    // Accessible names that say what each control acts on.
    [[nodiscard]] static QString nombreFila(const Comentario &c, bool respuesta);
    Q_INVOKABLE [[nodiscard]] static QString nombreFila(const QVariant &c, bool respuesta)
    {
        return bl::qml::conRegistro<Comentario>(
            c, [&](const Comentario &x) { return nombreFila(x, respuesta); });
    }
    [[nodiscard]] static QString nombrePerfil(const Comentario &c);
    Q_INVOKABLE [[nodiscard]] static QString nombrePerfil(const QVariant &c)
    {
        return bl::qml::conRegistro<Comentario>(c, [&](const Comentario &x) { return nombrePerfil(x); });
    }
    [[nodiscard]] static QString nombreResponder(const Comentario &c);
    Q_INVOKABLE [[nodiscard]] static QString nombreResponder(const QVariant &c)
    {
        return bl::qml::conRegistro<Comentario>(c, [&](const Comentario &x) { return nombreResponder(x); });
    }
    [[nodiscard]] static QString nombreDenunciar(const Comentario &c);
    Q_INVOKABLE [[nodiscard]] static QString nombreDenunciar(const QVariant &c)
    {
        return bl::qml::conRegistro<Comentario>(c, [&](const Comentario &x) { return nombreDenunciar(x); });
    }
    Q_INVOKABLE [[nodiscard]] static QString nombreEnviar(bool respondiendo, const QString &autor);
    // "Comentarios de «title»", the sheet's title.
    Q_INVOKABLE [[nodiscard]] static QString tituloHoja(const QString &titulo);
    // The reasons offered when reporting, in order.
    Q_INVOKABLE [[nodiscard]] static QStringList motivosDenuncia();

private:
    LogicaComentarios() = default;
};
