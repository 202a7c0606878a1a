/*
 * Groups the records of the home feed into one value: an optional featured song, titled song rows,
 * and lists of playlists, albums and works. HomeSection comes first because HomeData holds
 * sections by value. C++ reads the typed lists directly; views get variant lists made by the
 * private getters.
 */
#pragma once

#include "album.h"
#include "playlist.h"
#include "song.h"
#include "work.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <nlohmann/json.hpp>
#include <optional>

// A titled row of songs of the home feed.
class HomeSection {
    // The id is text here, unlike the numeric id of an Album.
    Q_GADGET
    QML_VALUE_TYPE(homeSection)
    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QVariantList songs READ qmlSongs CONSTANT)

public:
    HomeSection() = default;
    [[nodiscard]] static HomeSection fromJson(const nlohmann::json &objeto);

    [[nodiscard]] const QString &id() const { return _id; }
    [[nodiscard]] const QString &title() const { return _title; }
    // The reference is good only while this section lives, so do not keep one taken from a
    // temporary.
    [[nodiscard]] const QList<Song> &songs() const { return _songs; }

private:
    [[nodiscard]] QVariantList qmlSongs() const { return comoVariantes(_songs); }

    QString _id;
    QString _title;
    QList<Song> _songs;
};

// The home feed.
class HomeData {
    Q_GADGET
    QML_VALUE_TYPE(homeData)
    Q_PROPERTY(QVariant songOfWeek READ qmlSongOfWeek CONSTANT)
    Q_PROPERTY(QVariantList sections READ qmlSections CONSTANT)
    Q_PROPERTY(QVariantList playlists READ qmlPlaylists CONSTANT)
    Q_PROPERTY(QVariantList albums READ qmlAlbums CONSTANT)
    Q_PROPERTY(QVariantList works READ qmlWorks CONSTANT)

public:
    HomeData() = default;
    [[nodiscard]] static HomeData fromJson(const nlohmann::json &objeto);

    [[nodiscard]] const std::optional<Song> &songOfWeek() const { return _songOfWeek; }
    [[nodiscard]] const QList<HomeSection> &sections() const { return _sections; }
    [[nodiscard]] const QList<Playlist> &playlists() const { return _playlists; }
    [[nodiscard]] const QList<Album> &albums() const { return _albums; }
    [[nodiscard]] const QList<Work> &works() const { return _works; }

private:
    // Passed as a variant because the song may be absent.
    [[nodiscard]] QVariant qmlSongOfWeek() const { return comoVariante(_songOfWeek); }
    // Each read converts the list again, so a view that uses it repeatedly does better to keep the
    // result.
    [[nodiscard]] QVariantList qmlSections() const { return comoVariantes(_sections); }
    [[nodiscard]] QVariantList qmlPlaylists() const { return comoVariantes(_playlists); }
    [[nodiscard]] QVariantList qmlAlbums() const { return comoVariantes(_albums); }
    [[nodiscard]] QVariantList qmlWorks() const { return comoVariantes(_works); }

    // Empty means no featured song; the lists below have no such state and are simply empty.
    std::optional<Song> _songOfWeek;
    QList<HomeSection> _sections;
    QList<Playlist> _playlists;
    QList<Album> _albums;
    QList<Work> _works;
};
