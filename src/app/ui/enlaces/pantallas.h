#pragma once

#include <QCoroQmlTask>
#include <QObject>
#include <QString>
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
class Pantallas : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static Pantallas &i();
    static Pantallas *create(QQmlEngine *, QJSEngine *);

    // The screen of the module named `nombre` with its inputs.
    Q_INVOKABLE QCoro::QmlTask _abrir(const QString &nombre, const QVariantMap &propiedades = {});

    Q_INVOKABLE QCoro::QmlTask abrirCancion(qint64 id);
    Q_INVOKABLE QCoro::QmlTask abrirPlaylist(qint64 id);
    Q_INVOKABLE QCoro::QmlTask abrirAlbum(qint64 id);
    Q_INVOKABLE QCoro::QmlTask abrirArtista(const QString &nombre);
    Q_INVOKABLE QCoro::QmlTask abrirObra(const QString &obra);
    Q_INVOKABLE QCoro::QmlTask abrirTipo(const QString &tipo);
    Q_INVOKABLE QCoro::QmlTask abrirLista(const QString &titulo, const QVariant &canciones, const QVariant &color);
    Q_INVOKABLE QCoro::QmlTask abrirPerfil(const QString &usuario);
    Q_INVOKABLE QCoro::QmlTask abrirFavoritas();
    Q_INVOKABLE QCoro::QmlTask abrirHistorial();
    Q_INVOKABLE QCoro::QmlTask abrirDescargas();

    // A link of the service opens its song, playlist, album or user inside
    // the program; anything else goes to the system browser.
    Q_INVOKABLE QCoro::QmlTask abrirEnlace(const QString &enlace);

private:
    Pantallas() = default;
};
