/*
 * Describes users at two levels of detail. Perfil is the compact identity that other records, such
 * as comments, embed by value; PerfilCompleto wraps one and adds the profile's texts, counters,
 * links and lists. Both are filled by their fromJson and have no setters. Optional texts stay
 * optional in C++ and become "" for views, and typed lists become variant lists.
 */
#pragma once

#include "playlist.h"
#include "song.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <nlohmann/json.hpp>
#include <optional>

// The public face of a user: beside comments, in search results, on
// profiles. Immutable; built by fromJson.
class Perfil {
    // esStaff and inicial are computed from the fields on each read, so they cannot drift from the
    // role or the display name.
    Q_GADGET
    QML_VALUE_TYPE(perfil)
    Q_PROPERTY(qint64 id READ id CONSTANT)
    Q_PROPERTY(QString username READ username CONSTANT)
    Q_PROPERTY(QString displayName READ displayName CONSTANT)
    Q_PROPERTY(QString avatar READ qmlAvatar CONSTANT)
    Q_PROPERTY(QString role READ role CONSTANT)
    Q_PROPERTY(bool esStaff READ esStaff CONSTANT)
    Q_PROPERTY(QString inicial READ inicial CONSTANT)

public:
    Perfil() = default;
    [[nodiscard]] static Perfil fromJson(const nlohmann::json &objeto);

    [[nodiscard]] qint64 id() const { return _id; }
    [[nodiscard]] const QString &username() const { return _username; }
    // Falls back to the username when the JSON gives no display name.
    [[nodiscard]] const QString &displayName() const { return _displayName; }
    [[nodiscard]] const std::optional<QString> &avatar() const { return _avatar; }
    [[nodiscard]] const QString &role() const { return _role; }

    // An admin or a moderator.
    [[nodiscard]] bool esStaff() const;
    // The first user-perceived character of the display name, upper-cased,
    // or "?" when it is empty; drawn in place of a missing avatar.
    [[nodiscard]] QString inicial() const;

private:
    // Views test for "" to know that there is no avatar and can then draw inicial.
    [[nodiscard]] QString qmlAvatar() const { return _avatar.value_or(QString()); }

    qint64 _id = 0;
    QString _username;
    QString _displayName;
    std::optional<QString> _avatar;
    // The same default the decoder uses, so a default-built Perfil is an ordinary user and not
    // staff.
    QString _role = QStringLiteral("user");
};

// One link on a public profile.
class EnlacePerfil {
    Q_GADGET
    QML_VALUE_TYPE(enlacePerfil)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString type READ type CONSTANT)
    Q_PROPERTY(QString value READ value CONSTANT)

public:
    EnlacePerfil() = default;
    // Takes the texts by value and moves them in, so temporaries are not copied. The value is
    // stored as given, with no check that it is an address.
    EnlacePerfil(QString name, QString type, QString value)
        : _name(std::move(name)), _type(std::move(type)), _value(std::move(value))
    {
    }

    [[nodiscard]] const QString &name() const { return _name; }
    [[nodiscard]] const QString &type() const { return _type; }
    [[nodiscard]] const QString &value() const { return _value; }

private:
    QString _name;
    QString _type;
    QString _value;
};

// A full public profile with its song and playlist lists.
class PerfilCompleto {
    Q_GADGET
    QML_VALUE_TYPE(perfilCompleto)
    Q_PROPERTY(Perfil user READ user CONSTANT)
    Q_PROPERTY(QString bio READ qmlBio CONSTANT)
    Q_PROPERTY(QString banner READ qmlBanner CONSTANT)
    Q_PROPERTY(bool isMe READ isMe CONSTANT)
    Q_PROPERTY(QVariantMap stats READ qmlStats CONSTANT)
    Q_PROPERTY(QVariantList links READ qmlLinks CONSTANT)
    Q_PROPERTY(QVariantList top READ qmlTop CONSTANT)
    Q_PROPERTY(QVariantList recent READ qmlRecent CONSTANT)
    Q_PROPERTY(QVariantList favorites READ qmlFavorites CONSTANT)
    Q_PROPERTY(QVariantList playlists READ qmlPlaylists CONSTANT)

public:
    PerfilCompleto() = default;
    [[nodiscard]] static PerfilCompleto fromJson(const nlohmann::json &objeto);

    // The nested identity; bio, banner and the other extras are not part of it, even though the
    // JSON keeps them in the same object.
    [[nodiscard]] const Perfil &user() const { return _user; }
    [[nodiscard]] const std::optional<QString> &bio() const { return _bio; }
    [[nodiscard]] const std::optional<QString> &banner() const { return _banner; }
    [[nodiscard]] bool isMe() const { return _isMe; }
    // Keyed by the names the service sends, so a new counter appears without a change here. Look
    // names up with a default, as none is guaranteed to be present.
    [[nodiscard]] const QMap<QString, qint64> &stats() const { return _stats; }
    [[nodiscard]] const QList<EnlacePerfil> &links() const { return _links; }
    [[nodiscard]] const QList<Song> &top() const { return _top; }
    [[nodiscard]] const QList<Song> &recent() const { return _recent; }
    [[nodiscard]] const QList<Song> &favorites() const { return _favorites; }
    [[nodiscard]] const QList<Playlist> &playlists() const { return _playlists; }

private:
    [[nodiscard]] QString qmlBio() const { return _bio.value_or(QString()); }
    [[nodiscard]] QString qmlBanner() const { return _banner.value_or(QString()); }
    // QML cannot use a QMap of qint64 as an object, so the entries are copied into a QVariantMap
    // under the same keys.
    [[nodiscard]] QVariantMap qmlStats() const;
    // These getters convert on each read; C++ code should use the typed accessors above.
    [[nodiscard]] QVariantList qmlLinks() const { return comoVariantes(_links); }
    [[nodiscard]] QVariantList qmlTop() const { return comoVariantes(_top); }
    [[nodiscard]] QVariantList qmlRecent() const { return comoVariantes(_recent); }
    [[nodiscard]] QVariantList qmlFavorites() const { return comoVariantes(_favorites); }
    [[nodiscard]] QVariantList qmlPlaylists() const { return comoVariantes(_playlists); }

    // Held by value, so the profile does not depend on another object's lifetime.
    Perfil _user;
    std::optional<QString> _bio;
    std::optional<QString> _banner;
    // False unless the JSON says otherwise, so a default-built profile is treated as someone
    // else's.
    bool _isMe = false;
    // A QMap keeps its keys sorted, so the counters are walked in name order and not in the order
    // they were sent.
    QMap<QString, qint64> _stats;
    QList<EnlacePerfil> _links;
    QList<Song> _top;
    QList<Song> _recent;
    QList<Song> _favorites;
    QList<Playlist> _playlists;
};
