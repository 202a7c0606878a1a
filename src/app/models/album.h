/*
 * Holds one album as a small value for both C++ and QML. C++ callers see missing fields as empty
 * optionals, while views read the same fields through the qml getters, which replace a missing
 * text with "". The object has no setters, so a changed album means building another one.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <nlohmann/json.hpp>
#include <optional>

// An album of the catalogue. Immutable; built by fromJson.
class Album {
    // A gadget is copied by value and has no signals, which suits properties declared CONSTANT.
    Q_GADGET
    QML_VALUE_TYPE(album)
    Q_PROPERTY(qint64 id READ id CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString cover READ qmlCover CONSTANT)
    Q_PROPERTY(QVariant year READ qmlYear CONSTANT)
    Q_PROPERTY(QString work READ qmlWork CONSTANT)
    Q_PROPERTY(QString color READ qmlColor CONSTANT)
    Q_PROPERTY(qint64 songCount READ songCount CONSTANT)
    Q_PROPERTY(QString description READ qmlDescription CONSTANT)

public:
    Album() = default;
    [[nodiscard]] static Album fromJson(const nlohmann::json &objeto);

    [[nodiscard]] qint64 id() const { return _id; }
    [[nodiscard]] const QString &title() const { return _title; }
    [[nodiscard]] const std::optional<QString> &cover() const { return _cover; }
    [[nodiscard]] std::optional<qint64> year() const { return _year; }
    [[nodiscard]] const std::optional<QString> &work() const { return _work; }
    [[nodiscard]] const std::optional<QString> &color() const { return _color; }
    [[nodiscard]] qint64 songCount() const { return _songCount; }
    [[nodiscard]] const std::optional<QString> &description() const { return _description; }

private:
    // The qml getters can stay private because the code moc generates for the properties belongs
    // to the class.
    [[nodiscard]] QString qmlCover() const { return _cover.value_or(QString()); }
    [[nodiscard]] QVariant qmlYear() const;
    [[nodiscard]] QString qmlWork() const { return _work.value_or(QString()); }
    [[nodiscard]] QString qmlColor() const { return _color.value_or(QString()); }
    [[nodiscard]] QString qmlDescription() const { return _description.value_or(QString()); }

    // 0 is also what a default-built Album reports, before any JSON is read.
    qint64 _id = 0;
    QString _title;
    std::optional<QString> _cover;
    std::optional<qint64> _year;
    std::optional<QString> _work;
    std::optional<QString> _color;
    qint64 _songCount = 0;
    std::optional<QString> _description;
};
