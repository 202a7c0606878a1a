/*
 * Holds a decoded listening summary and the small records it is made of, as plain values readable
 * from C++ and QML. Resumen::fromJson fills the totals, lists and optional tops, and the small
 * records get their values through their constructors. For QML, Resumen wraps its lists and
 * optional records in QVariants with the helpers from song.h. Nothing here has a setter, so new
 * data means a new Resumen.
 */
#pragma once

#include "song.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <nlohmann/json.hpp>
#include <optional>

// A most-played song of a summary.
class CancionResumen {
    // Gadgets have no change signals, which is why the properties are CONSTANT and the value is
    // replaced as a whole.
    Q_GADGET
    QML_VALUE_TYPE(cancionResumen)
    Q_PROPERTY(Song song READ song CONSTANT)
    Q_PROPERTY(qint64 times READ times CONSTANT)

public:
    CancionResumen() = default;
    // Takes the song by value and moves it in, so a temporary from Song::fromJson is not copied.
    CancionResumen(Song song, qint64 times) : _song(std::move(song)), _times(times) { }
    [[nodiscard]] const Song &song() const { return _song; }
    [[nodiscard]] qint64 times() const { return _times; }

private:
    Song _song;
    qint64 _times = 0;
};

// A most-played artist of a summary.
class ArtistaResumen {
    Q_GADGET
    QML_VALUE_TYPE(artistaResumen)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(qint64 times READ times CONSTANT)

public:
    ArtistaResumen() = default;
    // The name may be the text "null", which Resumen::fromJson passes on when the key is missing.
    ArtistaResumen(QString name, qint64 times) : _name(std::move(name)), _times(times) { }
    [[nodiscard]] const QString &name() const { return _name; }
    [[nodiscard]] qint64 times() const { return _times; }

private:
    QString _name;
    qint64 _times = 0;
};

// A most-played work of a summary.
class ObraResumen {
    Q_GADGET
    QML_VALUE_TYPE(obraResumen)
    Q_PROPERTY(QString color READ color CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(qint64 times READ times CONSTANT)

public:
    ObraResumen() = default;
    // Both texts have the same type, so swapping color and name would still compile.
    ObraResumen(QString color, QString name, qint64 times)
        : _color(std::move(color)), _name(std::move(name)), _times(times)
    {
    }
    [[nodiscard]] const QString &color() const { return _color; }
    [[nodiscard]] const QString &name() const { return _name; }
    [[nodiscard]] qint64 times() const { return _times; }

private:
    QString _color;
    QString _name;
    qint64 _times = 0;
};

// The song type listened to most.
class TipoResumen {
    Q_GADGET
    QML_VALUE_TYPE(tipoResumen)
    Q_PROPERTY(qint64 times READ times CONSTANT)
    Q_PROPERTY(QString type READ type CONSTANT)

public:
    TipoResumen() = default;
    // The count comes first here, unlike in the records above.
    TipoResumen(qint64 times, QString type) : _times(times), _type(std::move(type)) { }
    [[nodiscard]] qint64 times() const { return _times; }
    [[nodiscard]] const QString &type() const { return _type; }

private:
    qint64 _times = 0;
    QString _type;
};

// The month with most listening.
class MesResumen {
    Q_GADGET
    QML_VALUE_TYPE(mesResumen)
    Q_PROPERTY(qint64 month READ month CONSTANT)
    Q_PROPERTY(qint64 times READ times CONSTANT)
    Q_PROPERTY(qint64 year READ year CONSTANT)

public:
    MesResumen() = default;
    // All three are qint64, so the compiler cannot catch a wrong order: month 3 of 2024 with a
    // count of 50 is (3, 50, 2024).
    MesResumen(qint64 month, qint64 times, qint64 year) : _month(month), _times(times), _year(year) { }
    [[nodiscard]] qint64 month() const { return _month; }
    [[nodiscard]] qint64 times() const { return _times; }
    [[nodiscard]] qint64 year() const { return _year; }

private:
    qint64 _month = 0;
    qint64 _times = 0;
    qint64 _year = 0;
};

// A yearly listening summary.
class Resumen {
    Q_GADGET
    QML_VALUE_TYPE(resumen)
    Q_PROPERTY(QVariantList years READ qmlYears CONSTANT)
    Q_PROPERTY(qint64 plays READ plays CONSTANT)
    Q_PROPERTY(qint64 seconds READ seconds CONSTANT)
    Q_PROPERTY(qint64 distinct READ distinct CONSTANT)
    Q_PROPERTY(qint64 days READ days CONSTANT)
    Q_PROPERTY(qint64 streak READ streak CONSTANT)
    Q_PROPERTY(QVariantList topSongs READ qmlTopSongs CONSTANT)
    Q_PROPERTY(QVariantList topArtists READ qmlTopArtists CONSTANT)
    Q_PROPERTY(QVariantList topWorks READ qmlTopWorks CONSTANT)
    Q_PROPERTY(QVariant topType READ qmlTopType CONSTANT)
    Q_PROPERTY(QVariant topMonth READ qmlTopMonth CONSTANT)

public:
    Resumen() = default;
    // Throws ErrorDecodificacion when "summary" is missing, a year or song is unusable, or a list
    // has the wrong type; missing counts become 0.
    [[nodiscard]] static Resumen fromJson(const nlohmann::json &objeto);

    [[nodiscard]] const QList<qint64> &years() const { return _years; }
    [[nodiscard]] qint64 plays() const { return _plays; }
    [[nodiscard]] qint64 seconds() const { return _seconds; }
    [[nodiscard]] qint64 distinct() const { return _distinct; }
    [[nodiscard]] qint64 days() const { return _days; }
    [[nodiscard]] qint64 streak() const { return _streak; }
    [[nodiscard]] const QList<CancionResumen> &topSongs() const { return _topSongs; }
    [[nodiscard]] const QList<ArtistaResumen> &topArtists() const { return _topArtists; }
    [[nodiscard]] const QList<ObraResumen> &topWorks() const { return _topWorks; }
    // Check for a value before use: the record is absent when the JSON has none or null.
    [[nodiscard]] const std::optional<TipoResumen> &topType() const { return _topType; }
    [[nodiscard]] const std::optional<MesResumen> &topMonth() const { return _topMonth; }

private:
    [[nodiscard]] QVariantList qmlYears() const;
    // Builds a new list on each read, copying the records, so a binding that reads it often
    // repeats that work.
    [[nodiscard]] QVariantList qmlTopSongs() const { return comoVariantes(_topSongs); }
    [[nodiscard]] QVariantList qmlTopArtists() const { return comoVariantes(_topArtists); }
    [[nodiscard]] QVariantList qmlTopWorks() const { return comoVariantes(_topWorks); }
    // Undefined in QML when absent, so a view can test it before reading its fields.
    [[nodiscard]] QVariant qmlTopType() const { return comoVariante(_topType); }
    [[nodiscard]] QVariant qmlTopMonth() const { return comoVariante(_topMonth); }

    QList<qint64> _years;
    // The five totals come from cuenta, so they are at least 0 and unreadable values count as 0.
    qint64 _plays = 0;
    qint64 _seconds = 0;
    qint64 _distinct = 0;
    qint64 _days = 0;
    qint64 _streak = 0;
    // Order is kept from the JSON; nothing here sorts by times.
    QList<CancionResumen> _topSongs;
    QList<ArtistaResumen> _topArtists;
    QList<ObraResumen> _topWorks;
    std::optional<TipoResumen> _topType;
    std::optional<MesResumen> _topMonth;
};
