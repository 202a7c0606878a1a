#pragma once

#include "song.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <nlohmann/json.hpp>
#include <optional>

// The lyrics of a song in one language.
class Letra {
    Q_GADGET
    QML_VALUE_TYPE(letra)
    Q_PROPERTY(QString idioma READ idioma CONSTANT)
    Q_PROPERTY(QString texto READ texto CONSTANT)

public:
    Letra() = default;
    Letra(QString idioma, QString texto) : _idioma(std::move(idioma)), _texto(std::move(texto)) { }

    // "ja", "romaji", "es" or "en".
    [[nodiscard]] const QString &idioma() const { return _idioma; }
    [[nodiscard]] const QString &texto() const { return _texto; }

    friend bool operator==(const Letra &, const Letra &) = default;

private:
    QString _idioma;
    QString _texto;
};

// Everything the song screen shows, decoded from one object that is at the
// same time a song.
class SongDetail {
    Q_GADGET
    QML_VALUE_TYPE(songDetail)
    Q_PROPERTY(Song song READ song CONSTANT)
    Q_PROPERTY(QString album READ qmlAlbum CONSTANT)
    Q_PROPERTY(double rating READ rating CONSTANT)
    Q_PROPERTY(qint64 ratingCount READ ratingCount CONSTANT)
    Q_PROPERTY(QVariant myRating READ qmlMyRating CONSTANT)
    Q_PROPERTY(QVariantList lyrics READ qmlLyrics CONSTANT)

public:
    SongDetail() = default;
    [[nodiscard]] static SongDetail fromJson(const nlohmann::json &objeto);

    [[nodiscard]] const Song &song() const { return _song; }
    [[nodiscard]] const std::optional<QString> &album() const { return _album; }
    [[nodiscard]] double rating() const { return _rating; }
    [[nodiscard]] qint64 ratingCount() const { return _ratingCount; }
    [[nodiscard]] std::optional<qint64> myRating() const { return _myRating; }
    // In the order ja, romaji, es, en; only the languages with text.
    [[nodiscard]] const QList<Letra> &lyrics() const { return _lyrics; }

private:
    [[nodiscard]] QString qmlAlbum() const { return _album.value_or(QString()); }
    [[nodiscard]] QVariant qmlMyRating() const { return comoVariante(_myRating); }
    [[nodiscard]] QVariantList qmlLyrics() const { return comoVariantes(_lyrics); }

    Song _song;
    std::optional<QString> _album;
    double _rating = 0.0;
    qint64 _ratingCount = 0;
    std::optional<qint64> _myRating;
    QList<Letra> _lyrics;
};
