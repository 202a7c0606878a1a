#pragma once

#include <QCoroQmlTask>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// Opens the screens that songs, collections and links lead to, on the
// current tab; each call settles with what the page gives back when it
// closes. A screen that is not part of this build is skipped with a
// warning and settles at once. (C++ rather than a QML singleton: one that
// imports its own module makes Qt report a cyclic dependency.)
class Pantallas : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static Pantallas &i();
    static Pantallas *create(QQmlEngine *, QJSEngine *);

    // The screen of the module named `nombre` with its inputs.
    Q_INVOKABLE QCoro::QmlTask abrir(const QString &nombre, const QVariantMap &propiedades = {});

    // Callers hand over what they hold: a number, a text or a record (a
    // map or a catalogue value) for each screen's input. A screen whose
    // input names nothing still opens and shows its error view.
    Q_INVOKABLE QCoro::QmlTask abrirCancion(const QVariant &cancion);
    Q_INVOKABLE QCoro::QmlTask abrirPlaylist(const QVariant &playlist);
    Q_INVOKABLE QCoro::QmlTask abrirAlbum(const QVariant &album);
    Q_INVOKABLE QCoro::QmlTask abrirArtista(const QVariant &artista);
    // A Work, its id, or its name.
    Q_INVOKABLE QCoro::QmlTask abrirObra(const QVariant &obra);
    Q_INVOKABLE QCoro::QmlTask abrirTipo(const QVariant &tipo);
    Q_INVOKABLE QCoro::QmlTask abrirLista(
        const QString &titulo, const QVariant &canciones, const QVariant &color);
    Q_INVOKABLE QCoro::QmlTask abrirPerfil(const QVariant &usuario);
    Q_INVOKABLE QCoro::QmlTask abrirFavoritas();
    Q_INVOKABLE QCoro::QmlTask abrirHistorial();
    Q_INVOKABLE QCoro::QmlTask abrirDescargas();
    Q_INVOKABLE QCoro::QmlTask abrirNotificaciones();
    Q_INVOKABLE QCoro::QmlTask abrirExplorarPlaylists();
    // The listening summary, full screen on the root stack above the shell;
    // settles when it closes. While one is open, asking again does nothing.
    Q_INVOKABLE QCoro::QmlTask abrirResumen();

    // A link of the service opens its song, playlist, album or user inside
    // the program; anything else goes to the system browser.
    Q_INVOKABLE QCoro::QmlTask abrirEnlace(const QString &enlace);

    // The id in a number, a text of digits, or a record's "id"; 0 when
    // there is none.
    [[nodiscard]] static qint64 idDe(const QVariant &v);
    // A text itself, a number written out, or the first non-empty field of
    // a record among `campos`; "" when there is none.
    [[nodiscard]] static QString textoDe(const QVariant &v, const QStringList &campos);
    // A field of a record (a map or a catalogue value); invalid when absent.
    [[nodiscard]] static QVariant campo(const QVariant &registro, const QString &nombre);

private:
    Pantallas() = default;
};
