/*
 * Holds one work as a value for C++ and QML. fromJson fills a default-built object, which is then
 * read through const accessors or CONSTANT properties; there are no setters and no way back to
 * JSON.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <nlohmann/json.hpp>
#include <optional>

// A series or film that songs belong to. Immutable; built by fromJson.
class Work {
    Q_GADGET
    QML_VALUE_TYPE(work)
    Q_PROPERTY(qint64 id READ id CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString color READ color CONSTANT)
    Q_PROPERTY(QString cover READ qmlCover CONSTANT)
    Q_PROPERTY(qint64 songCount READ songCount CONSTANT)

public:
    Work() = default;
    [[nodiscard]] static Work fromJson(const nlohmann::json &objeto);

    [[nodiscard]] qint64 id() const { return _id; }
    [[nodiscard]] const QString &name() const { return _name; }
    [[nodiscard]] const QString &color() const { return _color; }
    [[nodiscard]] const std::optional<QString> &cover() const { return _cover; }
    [[nodiscard]] qint64 songCount() const { return _songCount; }

private:
    // A missing cover reaches QML as "", while cover() keeps it as an empty optional.
    [[nodiscard]] QString qmlCover() const { return _cover.value_or(QString()); }

    qint64 _id = 0;
    QString _name;
    // A default-built Work already has a usable colour; keep it equal to the fallback in fromJson.
    QString _color = QStringLiteral("#1e4d9c");
    std::optional<QString> _cover;
    qint64 _songCount = 0;
};
