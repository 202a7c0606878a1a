#pragma once

#include <QHash>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>

// One playable song. Immutable; built by fromJson. Two songs are equal when
// their ids are equal, whatever their other fields (hashing follows).
//
// From QML the optional texts read as "" when absent and the optional
// numbers as undefined.
class Song {
    Q_GADGET
    QML_VALUE_TYPE(song)
    Q_PROPERTY(qint64 id READ id CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString artist READ artist CONSTANT)
    Q_PROPERTY(QString cover READ qmlCover CONSTANT)
    Q_PROPERTY(QString url READ url CONSTANT)
    Q_PROPERTY(QVariant duration READ qmlDuration CONSTANT)
    Q_PROPERTY(QString type READ type CONSTANT)
    Q_PROPERTY(QVariant year READ qmlYear CONSTANT)
    Q_PROPERTY(QString episode READ qmlEpisode CONSTANT)
    Q_PROPERTY(QString work READ qmlWork CONSTANT)
    Q_PROPERTY(QVariant workId READ qmlWorkId CONSTANT)
    Q_PROPERTY(QString color READ qmlColor CONSTANT)
    Q_PROPERTY(QVariant albumId READ qmlAlbumId CONSTANT)
    Q_PROPERTY(qint64 plays READ plays CONSTANT)
    Q_PROPERTY(qint64 favorites READ favorites CONSTANT)
    Q_PROPERTY(QVariant score READ qmlScore CONSTANT)
    Q_PROPERTY(bool canRemove READ canRemove CONSTANT)
    Q_PROPERTY(QString subtitle READ subtitle CONSTANT)

public:
    Song() = default;

    // Fails with ErrorDecodificacion when the object breaks a rule.
    [[nodiscard]] static Song fromJson(const nlohmann::json &objeto);
    // The local-storage form: 15 keys in a fixed order, absent values as
    // null; score and canRemove are not written.
    [[nodiscard]] nlohmann::ordered_json toJson() const;

    [[nodiscard]] qint64 id() const { return _id; }
    [[nodiscard]] const QString &title() const { return _title; }
    [[nodiscard]] const QString &artist() const { return _artist; }
    [[nodiscard]] const std::optional<QString> &cover() const { return _cover; }
    [[nodiscard]] const QString &url() const { return _url; }
    [[nodiscard]] std::optional<qint64> duration() const { return _duration; }
    [[nodiscard]] const QString &type() const { return _type; }
    [[nodiscard]] std::optional<qint64> year() const { return _year; }
    [[nodiscard]] const std::optional<QString> &episode() const { return _episode; }
    [[nodiscard]] const std::optional<QString> &work() const { return _work; }
    [[nodiscard]] std::optional<qint64> workId() const { return _workId; }
    [[nodiscard]] const std::optional<QString> &color() const { return _color; }
    [[nodiscard]] std::optional<qint64> albumId() const { return _albumId; }
    [[nodiscard]] qint64 plays() const { return _plays; }
    [[nodiscard]] qint64 favorites() const { return _favorites; }
    [[nodiscard]] std::optional<double> score() const { return _score; }
    [[nodiscard]] bool canRemove() const { return _canRemove; }

    // The artist, else the work, else "".
    [[nodiscard]] QString subtitle() const;

    friend bool operator==(const Song &a, const Song &b) { return a._id == b._id; }

private:
    [[nodiscard]] QString qmlCover() const { return _cover.value_or(QString()); }
    [[nodiscard]] QVariant qmlDuration() const;
    [[nodiscard]] QVariant qmlYear() const;
    [[nodiscard]] QString qmlEpisode() const { return _episode.value_or(QString()); }
    [[nodiscard]] QString qmlWork() const { return _work.value_or(QString()); }
    [[nodiscard]] QVariant qmlWorkId() const;
    [[nodiscard]] QString qmlColor() const { return _color.value_or(QString()); }
    [[nodiscard]] QVariant qmlAlbumId() const;
    [[nodiscard]] QVariant qmlScore() const;

    qint64 _id = 0;
    QString _title;
    QString _artist;
    std::optional<QString> _cover;
    QString _url;
    std::optional<qint64> _duration;
    QString _type = QStringLiteral("other");
    std::optional<qint64> _year;
    std::optional<QString> _episode;
    std::optional<QString> _work;
    std::optional<qint64> _workId;
    std::optional<QString> _color;
    std::optional<qint64> _albumId;
    qint64 _plays = 0;
    qint64 _favorites = 0;
    std::optional<double> _score;
    bool _canRemove = false;
};

[[nodiscard]] inline size_t qHash(const Song &cancion, size_t semilla = 0) noexcept
{
    return qHash(cancion.id(), semilla);
}

template<>
struct std::hash<Song> {
    size_t operator()(const Song &cancion) const noexcept { return std::hash<qint64> {}(cancion.id()); }
};

// A list of songs from any JSON value: null gives an empty list, an array
// is decoded item by item (one bad item fails the whole list), anything
// else fails.
[[nodiscard]] QList<Song> songsFrom(const nlohmann::json &valor);

// For QML properties that carry lists of records.
template<typename R>
[[nodiscard]] QVariantList comoVariantes(const QList<R> &lista)
{
    QVariantList v;
    v.reserve(lista.size());
    for (const R &r : lista)
        v.append(QVariant::fromValue(r));
    return v;
}

// Optional values as QML sees them: undefined when absent.
template<typename T>
[[nodiscard]] QVariant comoVariante(const std::optional<T> &valor)
{
    return valor ? QVariant::fromValue(*valor) : QVariant();
}
