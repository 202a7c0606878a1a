/*
 * Holds a comment as a value that contains its author and its replies, each reply being a
 * Comentario of the same kind. C++ walks the tree through replies(), while views get the same
 * level as a list of variants. The public fromJson starts the private recursive decoder at depth
 * 0.
 */
#pragma once

#include "perfil.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <nlohmann/json.hpp>
#include <optional>

// A comment on a song, or a message of the community chat, with its replies.
class Comentario {
    Q_GADGET
    QML_VALUE_TYPE(comentario)
    Q_PROPERTY(qint64 id READ id CONSTANT)
    Q_PROPERTY(QString body READ body CONSTANT)
    Q_PROPERTY(Perfil user READ user CONSTANT)
    Q_PROPERTY(QString ago READ ago CONSTANT)
    Q_PROPERTY(QDateTime createdAt READ qmlCreatedAt CONSTANT)
    Q_PROPERTY(bool mine READ mine CONSTANT)
    Q_PROPERTY(QVariantList replies READ qmlReplies CONSTANT)

public:
    Comentario() = default;
    [[nodiscard]] static Comentario fromJson(const nlohmann::json &objeto);

    [[nodiscard]] qint64 id() const { return _id; }
    [[nodiscard]] const QString &body() const { return _body; }
    [[nodiscard]] const Perfil &user() const { return _user; }
    [[nodiscard]] const QString &ago() const { return _ago; }
    [[nodiscard]] const std::optional<QDateTime> &createdAt() const { return _createdAt; }
    [[nodiscard]] bool mine() const { return _mine; }
    [[nodiscard]] const QList<Comentario> &replies() const { return _replies; }

    // "2024-05-01 10:20:00" reads as local time, a trailing Z as UTC;
    // nothing when the text is not a date and time.
    [[nodiscard]] static std::optional<QDateTime> leerFecha(const QString &texto);

private:
    // The depth is a parameter, not a field, because it matters only while decoding.
    [[nodiscard]] static Comentario decodificar(const nlohmann::json &objeto, int nivel);
    // A missing date reaches views as an invalid QDateTime.
    [[nodiscard]] QDateTime qmlCreatedAt() const { return _createdAt.value_or(QDateTime()); }
    [[nodiscard]] QVariantList qmlReplies() const { return comoVariantes(_replies); }

    qint64 _id = 0;
    QString _body;
    Perfil _user;
    QString _ago;
    std::optional<QDateTime> _createdAt;
    bool _mine = false;
    // A class can hold a list of itself because QList keeps its elements in separate storage.
    QList<Comentario> _replies;
};
