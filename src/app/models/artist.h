/*
 * Holds an artist as a copyable value, with no setters, for C++ and for views. A missing cover is
 * an empty optional in C++ and "" in QML.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <nlohmann/json.hpp>
#include <optional>

// An artist, known by its name (it has no id). Immutable; built by fromJson.
class Artist {
    Q_GADGET
    QML_VALUE_TYPE(artist)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(qint64 songCount READ songCount CONSTANT)
    Q_PROPERTY(QString cover READ qmlCover CONSTANT)

public:
    Artist() = default;
    [[nodiscard]] static Artist fromJson(const nlohmann::json &objeto);

    [[nodiscard]] const QString &name() const { return _name; }
    [[nodiscard]] qint64 songCount() const { return _songCount; }
    [[nodiscard]] const std::optional<QString> &cover() const { return _cover; }

private:
    [[nodiscard]] QString qmlCover() const { return _cover.value_or(QString()); }

    // Empty only in a default-built Artist or if the decoder lets an empty text through.
    QString _name;
    qint64 _songCount = 0;
    std::optional<QString> _cover;
};
