#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// Links of the service: what a link opens inside the program, what goes to
// the system browser, and the share links copied to the clipboard.
class Enlaces : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    struct Destino {
        enum class Tipo { Ninguno, Cancion, Playlist, Album, Usuario };
        Tipo tipo = Tipo::Ninguno;
        int id = 0;
        QString usuario;
    };

    static Enlaces &i();
    static Enlaces *create(QQmlEngine *, QJSEngine *);

    // The service's web origin, without a trailing slash.
    [[nodiscard]] static QString origen();

    // The screen a link opens: the origin is taken off, then the song,
    // playlist, album and user patterns are tried in that order.
    [[nodiscard]] static Destino reconocer(const QString &enlace, const QString &origen);
    // Where an unrecognised link goes in the browser: a text that does not
    // begin with "http" is put after the origin.
    [[nodiscard]] static QUrl direccionNavegador(const QString &enlace, const QString &origen);
    // Only http and https addresses are handed to the system browser.
    [[nodiscard]] static bool abribleEnNavegador(const QUrl &url);

    // For the views: {tipo: "cancion"|"playlist"|"album"|"usuario"|"", id, usuario}.
    Q_INVOKABLE [[nodiscard]] QVariantMap destino(const QString &enlace) const;
    // Opens an unrecognised link (or a path of the origin, "/podcast") in
    // the browser; false when it was refused.
    Q_INVOKABLE bool abrirFuera(const QString &enlace) const;
    // Puts origin + path on the clipboard and gives the full link.
    Q_INVOKABLE QString copiarEnlace(const QString &ruta) const;
    Q_INVOKABLE [[nodiscard]] QString enlaceCompleto(const QString &ruta) const { return origen() + ruta; }

private:
    // Only i(): QML would otherwise build its own instead of asking create().
    Enlaces() = default;
};
