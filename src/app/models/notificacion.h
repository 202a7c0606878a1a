/*
 * Holds one notification as a value without setters, its texts and read mark copied out of the
 * JSON. The link is the one optional field: C++ can tell a missing link from an empty one, while
 * views see "" for both.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <nlohmann/json.hpp>
#include <optional>

// One notification of the signed-in user. Its object must carry a valid
// id, which is not kept.
class Notificacion {
    Q_GADGET
    QML_VALUE_TYPE(notificacion)
    Q_PROPERTY(QString type READ type CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString body READ body CONSTANT)
    Q_PROPERTY(QString link READ qmlLink CONSTANT)
    Q_PROPERTY(bool read READ read CONSTANT)
    Q_PROPERTY(QString ago READ ago CONSTANT)

public:
    Notificacion() = default;
    [[nodiscard]] static Notificacion fromJson(const nlohmann::json &objeto);

    [[nodiscard]] const QString &type() const { return _type; }
    [[nodiscard]] const QString &title() const { return _title; }
    [[nodiscard]] const QString &body() const { return _body; }
    // A path inside the service's web origin.
    [[nodiscard]] const std::optional<QString> &link() const { return _link; }
    [[nodiscard]] bool read() const { return _read; }
    [[nodiscard]] const QString &ago() const { return _ago; }

private:
    [[nodiscard]] QString qmlLink() const { return _link.value_or(QString()); }

    QString _type;
    QString _title;
    QString _body;
    std::optional<QString> _link;
    // A default-built notification counts as unread. Marking one as read needs a new object, since
    // nothing here changes the field.
    bool _read = false;
    QString _ago;
};
