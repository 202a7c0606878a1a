/*
 * Holds one account as a value that both C++ and QML can read. fromJson fills the private fields
 * of a default-built object, and from then on the const accessors and the CONSTANT properties
 * expose them. There are no setters, so new account data means decoding another User and replacing
 * the old one.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <nlohmann/json.hpp>
#include <optional>

// The signed-in account. Immutable; built by fromJson, stored with toJson.
class User {
    // A gadget has no signals, so a binding is refreshed by whoever holds the User, not by the
    // User itself.
    Q_GADGET
    QML_VALUE_TYPE(user)
    Q_PROPERTY(qint64 id READ id CONSTANT)
    Q_PROPERTY(QString username READ username CONSTANT)
    Q_PROPERTY(QString displayName READ displayName CONSTANT)
    Q_PROPERTY(QString email READ email CONSTANT)
    Q_PROPERTY(QString avatar READ qmlAvatar CONSTANT)
    Q_PROPERTY(QString banner READ qmlBanner CONSTANT)
    Q_PROPERTY(QString role READ role CONSTANT)
    Q_PROPERTY(qint64 favorites READ favorites CONSTANT)
    Q_PROPERTY(qint64 playlists READ playlists CONSTANT)
    Q_PROPERTY(qint64 plays READ plays CONSTANT)

public:
    User() = default;
    [[nodiscard]] static User fromJson(const nlohmann::json &objeto);
    // The stored form, which fromJson reads back unchanged.
    [[nodiscard]] nlohmann::ordered_json toJson() const;

    [[nodiscard]] qint64 id() const { return _id; }
    [[nodiscard]] const QString &username() const { return _username; }
    [[nodiscard]] const QString &displayName() const { return _displayName; }
    [[nodiscard]] const QString &email() const { return _email; }
    // C++ callers can tell a missing picture from a text; QML goes through qmlAvatar and qmlBanner
    // instead.
    [[nodiscard]] const std::optional<QString> &avatar() const { return _avatar; }
    [[nodiscard]] const std::optional<QString> &banner() const { return _banner; }
    [[nodiscard]] const QString &role() const { return _role; }
    [[nodiscard]] qint64 favorites() const { return _favorites; }
    [[nodiscard]] qint64 playlists() const { return _playlists; }
    [[nodiscard]] qint64 plays() const { return _plays; }

private:
    // QML gets "" when there is no picture, so a view tests for an empty string, not for null.
    [[nodiscard]] QString qmlAvatar() const { return _avatar.value_or(QString()); }
    [[nodiscard]] QString qmlBanner() const { return _banner.value_or(QString()); }

    qint64 _id = 0;
    QString _username;
    QString _displayName;
    QString _email;
    std::optional<QString> _avatar;
    std::optional<QString> _banner;
    // Matches the fallback that fromJson passes for role; change both together.
    QString _role = QStringLiteral("user");
    qint64 _favorites = 0;
    qint64 _playlists = 0;
    qint64 _plays = 0;
};
