#pragma once

#include <QCoroQmlTask>
#include <QCoroTask>
#include <QObject>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The requests of the collection screens, for their loaders and actions.
// Each gives a QmlTask that settles with {ok, valor, mensaje, sinConexion}.
class CargasColeccion : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static CargasColeccion &i();
    static CargasColeccion *create(QQmlEngine *, QJSEngine *);

    // valor: {detalle, parecidas}; fails when either request fails.
    Q_INVOKABLE QCoro::QmlTask cancion(qint64 id);
    // valor: {playlist, songs}.
    Q_INVOKABLE QCoro::QmlTask playlist(qint64 id);
    // valor: {album, songs}.
    Q_INVOKABLE QCoro::QmlTask album(qint64 id);
    // valor: {songs, total}; the 100 most played of an artist, work or type.
    Q_INVOKABLE QCoro::QmlTask artista(const QString &nombre);
    // A work given as a record, an id or a name; valor also holds the
    // work as {id, name, color, cover}, what was not given found in the
    // home feed's works or in the songs.
    Q_INVOKABLE QCoro::QmlTask obra(const QVariant &obra);
    Q_INVOKABLE QCoro::QmlTask tipo(const QString &tipo);
    // valor: the favourite songs.
    Q_INVOKABLE QCoro::QmlTask favoritas();
    // valor: {canciones, local}. Signed out, or signed in without a
    // connection and with a local history: the local history.
    Q_INVOKABLE QCoro::QmlTask historial(bool conSesion);

    Q_INVOKABLE QCoro::QmlTask ordenarPlaylist(qint64 id, const QVariantList &ids);
    // valor: the new copy.
    Q_INVOKABLE QCoro::QmlTask duplicarPlaylist(qint64 id);
    Q_INVOKABLE QCoro::QmlTask borrarPlaylist(qint64 id);
    // valor: whether the user follows it now.
    Q_INVOKABLE QCoro::QmlTask seguirPlaylist(qint64 id);
    // valor: the updated playlist.
    Q_INVOKABLE QCoro::QmlTask editarPlaylist(
        qint64 id, const QString &titulo, const QString &descripcion, bool publica, bool colaborativa);

private:
    static QCoro::Task<QVariant> _cancion(qint64 id);
    static QCoro::Task<QVariant> _playlist(qint64 id);
    static QCoro::Task<QVariant> _album(qint64 id);
    static QCoro::Task<QVariant> _canciones(QString artista, qint64 obra, QString tipo);
    static QCoro::Task<QVariant> _obra(QVariant obra);
    static QCoro::Task<QVariant> _favoritas();
    static QCoro::Task<QVariant> _historial(bool conSesion);
    static QCoro::Task<QVariant> _ordenar(qint64 id, QList<qint64> ids);
    static QCoro::Task<QVariant> _duplicar(qint64 id);
    static QCoro::Task<QVariant> _borrar(qint64 id);
    static QCoro::Task<QVariant> _seguir(qint64 id);
    static QCoro::Task<QVariant> _editar(
        qint64 id, QString titulo, QString descripcion, bool publica, bool colaborativa);
};
