#pragma once

#include "models/comentario.h"
#include "puente/registro_qml.h"

#include <QCoroQmlTask>
#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

// What the writing area of a comment thread sends: a comment, or a reply to
// the comment being answered. A send goes in two steps so the view can ask
// for a sign-in in between: `empezar` takes the text (and refuses a short
// one, or any while a send is under way), `enviar` posts it, or `abandonar`
// drops it. One send at a time: a second press changes nothing.
class RedaccionComentario : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qint64 cancion READ cancion WRITE setCancion NOTIFY cancionChanged)
    Q_PROPERTY(QVariant respondiendoA READ qmlRespondiendoA NOTIFY respondiendoAChanged)
    Q_PROPERTY(bool respondiendo READ respondiendo NOTIFY respondiendoAChanged)
    Q_PROPERTY(QString autorRespondido READ autorRespondido NOTIFY respondiendoAChanged)
    Q_PROPERTY(bool enviando READ enviando NOTIFY enviandoChanged)
    Q_PROPERTY(bool ocupada READ ocupada NOTIFY enviandoChanged)

public:
    explicit RedaccionComentario(QObject *padre = nullptr);

    [[nodiscard]] qint64 cancion() const { return _cancion; }
    void setCancion(qint64 c);

    [[nodiscard]] const std::optional<Comentario> &comentarioRespondido() const { return _respondiendoA; }
    [[nodiscard]] bool respondiendo() const { return _respondiendoA.has_value(); }
    [[nodiscard]] QString autorRespondido() const;
    // The flag the send button shows: the request is under way.
    [[nodiscard]] bool enviando() const { return _enviando; }
    // A text has been taken: waiting for the sign-in or for the answer.
    [[nodiscard]] bool ocupada() const { return _enviando || _pendiente.has_value(); }

    // The next send answers this comment.
    void responder(const Comentario &c);
    Q_INVOKABLE void responder(const QVariant &c)
    {
        return bl::qml::conRegistro<Comentario>(c, [&](const Comentario &x) { return responder(x); });
    }
    Q_INVOKABLE void dejarDeResponder();

    // Takes the text to send: false (and nothing taken) when it is too
    // short once trimmed or a send is under way.
    Q_INVOKABLE bool empezar(const QString &texto);
    Q_INVOKABLE void abandonar();
    // Posts the text taken. {ok, valor: the new Comentario}: the answered
    // comment is cleared; or the failure, and everything stays as it was.
    Q_INVOKABLE QCoro::QmlTask enviar();
    QCoro::Task<QVariant> _enviar();

Q_SIGNALS:
    void cancionChanged();
    void respondiendoAChanged();
    void enviandoChanged();

private:
    [[nodiscard]] QVariant qmlRespondiendoA() const;
    void setEnviando(bool e);

    qint64 _cancion = 0;
    std::optional<Comentario> _respondiendoA;
    std::optional<QString> _pendiente;
    bool _enviando = false;
};
