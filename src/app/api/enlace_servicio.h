#pragma once

#include <QString>
#include <QUrl>

// A link of the service and what it opens inside the program: a song, a
// playlist, an album or a user, or nothing (a page, another site). Plain
// C++ below the playback handler, the media session and the views, which
// all read links through it.
struct EnlaceServicio {
    enum class Tipo { Ninguno, Cancion, Playlist, Album, Usuario };
    Tipo tipo = Tipo::Ninguno;
    int id = 0;
    QString usuario;

    // The service's web origin, without a trailing slash.
    [[nodiscard]] static QString origen();

    // What a link opens: the origin is taken off, then the song, playlist,
    // album and user patterns are tried in that order.
    [[nodiscard]] static EnlaceServicio reconocer(const QString &enlace, const QString &origen);
    // Where an unrecognised link goes in the browser: a text that does not
    // begin with "http" is put after the origin.
    [[nodiscard]] static QUrl direccionNavegador(const QString &enlace, const QString &origen);
    // Only http and https addresses are handed to the system browser.
    [[nodiscard]] static bool abribleEnNavegador(const QUrl &url);
};
