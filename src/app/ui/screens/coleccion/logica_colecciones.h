#pragma once

#include "models/album.h"
#include "models/playlist.h"
#include "puente/registro_qml.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// What the collection screens hand their collection view: labels, info
// texts, share paths and which owner entries a playlist offers.
class LogicaColecciones : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static LogicaColecciones &i();
    static LogicaColecciones *create(QQmlEngine *, QJSEngine *);

    // The side of a header cover: 0.55 of the window width, 160 … 232.
    Q_INVOKABLE [[nodiscard]] static double _tamPortada(double anchoVentana);

    [[nodiscard]] static QString etiquetaPlaylist(const Playlist &p);
    Q_INVOKABLE [[nodiscard]] static QString etiquetaPlaylist(const QVariant &p)
    {
        return bl::qml::conRegistro<Playlist>(p, [&](const Playlist &x) { return etiquetaPlaylist(x); });
    }
    [[nodiscard]] static QString subtituloPlaylist(const Playlist &p);
    Q_INVOKABLE [[nodiscard]] static QString subtituloPlaylist(const QVariant &p)
    {
        return bl::qml::conRegistro<Playlist>(p, [&](const Playlist &x) { return subtituloPlaylist(x); });
    }
    [[nodiscard]] static QString enlacePlaylist(const Playlist &p);
    Q_INVOKABLE [[nodiscard]] static QString enlacePlaylist(const QVariant &p)
    {
        return bl::qml::conRegistro<Playlist>(p, [&](const Playlist &x) { return enlacePlaylist(x); });
    }
    // The keys of the playlist's own "Más opciones" entries, in order:
    // "editar", "duplicar", "perfil", "borrar".
    [[nodiscard]] static QStringList opcionesPlaylist(const Playlist &p, bool conSesion, int canciones);
    Q_INVOKABLE [[nodiscard]] static QStringList opcionesPlaylist(
        const QVariant &p, bool conSesion, int canciones)
    {
        return bl::qml::conRegistro<Playlist>(
            p, [&](const Playlist &x) { return opcionesPlaylist(x, conSesion, canciones); });
    }
    [[nodiscard]] static bool conBotonSeguir(const Playlist &p, bool conSesion);
    Q_INVOKABLE [[nodiscard]] static bool conBotonSeguir(const QVariant &p, bool conSesion)
    {
        return bl::qml::conRegistro<Playlist>(
            p, [&](const Playlist &x) { return conBotonSeguir(x, conSesion); });
    }
    [[nodiscard]] static QString textoDuplicar(const Playlist &p);
    Q_INVOKABLE [[nodiscard]] static QString textoDuplicar(const QVariant &p)
    {
        return bl::qml::conRegistro<Playlist>(p, [&](const Playlist &x) { return textoDuplicar(x); });
    }

    [[nodiscard]] static QString subtituloAlbum(const Album &a);
    Q_INVOKABLE [[nodiscard]] static QString subtituloAlbum(const QVariant &a)
    {
        return bl::qml::conRegistro<Album>(a, [&](const Album &x) { return subtituloAlbum(x); });
    }
    // "Sus 100 más escuchadas de 340" (artist) or "Las … " (work, type),
    // only when fewer songs came than there are.
    Q_INVOKABLE [[nodiscard]] static QString masEscuchadas(bool artista, int recibidas, qint64 total);
    // "Soundtracks", "Openings", … "Otros".
    Q_INVOKABLE [[nodiscard]] static QString tituloTipo(const QString &tipo);
    // The colour mixed a fraction of the way towards the page background.
    Q_INVOKABLE [[nodiscard]] static QColor haciaFondo(const QColor &color, double fraccion);
};
