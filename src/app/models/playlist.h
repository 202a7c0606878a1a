/*
 * Holds one decoded playlist as a plain value that both C++ and QML read. C++ callers get the
 * optional fields as std::optional, while QML goes through the private qml getters, which turn an
 * absent text into "" and an absent owner id into undefined. With no setters, a changed playlist
 * has to be decoded again and assigned over the old one.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <nlohmann/json.hpp>
#include <optional>

// A playlist, the user's own or someone else's. Immutable; built by fromJson.
class Playlist {
    // A gadget has properties but no signals, so a view sees new data only when the whole value is
    // replaced.
    Q_GADGET
    QML_VALUE_TYPE(playlist)
    Q_PROPERTY(qint64 id READ id CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString description READ qmlDescription CONSTANT)
    Q_PROPERTY(QString cover READ qmlCover CONSTANT)
    Q_PROPERTY(bool isPublic READ isPublic CONSTANT)
    Q_PROPERTY(bool collaborative READ collaborative CONSTANT)
    Q_PROPERTY(QString owner READ qmlOwner CONSTANT)
    Q_PROPERTY(QVariant ownerId READ qmlOwnerId CONSTANT)
    // "" when absent.
    Q_PROPERTY(QString ownerUsername READ qmlOwnerUsername CONSTANT)
    Q_PROPERTY(qint64 songCount READ songCount CONSTANT)
    Q_PROPERTY(qint64 followers READ followers CONSTANT)
    Q_PROPERTY(QStringList mosaic READ mosaic CONSTANT)
    Q_PROPERTY(bool isOwner READ isOwner CONSTANT)
    Q_PROPERTY(bool isFollowing READ isFollowing CONSTANT)
    Q_PROPERTY(QString image READ qmlImage CONSTANT)

public:
    Playlist() = default;
    // Throws ErrorDecodificacion when `objeto` is not an object, has no usable id, or has a text
    // or the mosaic of the wrong type.
    [[nodiscard]] static Playlist fromJson(const nlohmann::json &objeto);

    [[nodiscard]] qint64 id() const { return _id; }
    [[nodiscard]] const QString &title() const { return _title; }
    [[nodiscard]] const std::optional<QString> &description() const { return _description; }
    [[nodiscard]] const std::optional<QString> &cover() const { return _cover; }
    [[nodiscard]] bool isPublic() const { return _isPublic; }
    [[nodiscard]] bool collaborative() const { return _collaborative; }
    [[nodiscard]] const std::optional<QString> &owner() const { return _owner; }
    [[nodiscard]] std::optional<qint64> ownerId() const { return _ownerId; }
    // The owner's user name, which their profile is found by (`owner` is the
    // display name).
    [[nodiscard]] const std::optional<QString> &ownerUsername() const { return _ownerUsername; }
    [[nodiscard]] qint64 songCount() const { return _songCount; }
    [[nodiscard]] qint64 followers() const { return _followers; }
    [[nodiscard]] const QStringList &mosaic() const { return _mosaic; }
    [[nodiscard]] bool isOwner() const { return _isOwner; }
    [[nodiscard]] bool isFollowing() const { return _isFollowing; }

    // The cover, else the first mosaic picture, else nothing.
    [[nodiscard]] std::optional<QString> image() const;

private:
    [[nodiscard]] QString qmlDescription() const { return _description.value_or(QString()); }
    [[nodiscard]] QString qmlCover() const { return _cover.value_or(QString()); }
    [[nodiscard]] QString qmlOwner() const { return _owner.value_or(QString()); }
    [[nodiscard]] QVariant qmlOwnerId() const;
    [[nodiscard]] QString qmlOwnerUsername() const { return _ownerUsername.value_or(QString()); }
    // Goes through image(), so "" means there is neither a cover nor a mosaic picture.
    [[nodiscard]] QString qmlImage() const { return image().value_or(QString()); }

    qint64 _id = 0;
    QString _title;
    std::optional<QString> _description;
    std::optional<QString> _cover;
    // Matches what fromJson gives when the key is missing.
    bool _isPublic = true;
    bool _collaborative = false;
    std::optional<QString> _owner;
    // Absent also when the value cannot be read as an integer, since a bad owner id does not fail
    // the decoding.
    std::optional<qint64> _ownerId;
    std::optional<QString> _ownerUsername;
    // Counts read as 0 when missing, unreadable or negative.
    qint64 _songCount = 0;
    qint64 _followers = 0;
    // Holds only http and https addresses, in the order received.
    QStringList _mosaic;
    bool _isOwner = false;
    bool _isFollowing = false;
};
