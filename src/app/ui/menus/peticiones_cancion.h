#pragma once

#include "models/song.h"
#include "puente/registro_qml.h"

#include <QCoroQmlTask>
#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The service requests of the song menu and the playlist dialogs. Each
// gives a QmlTask that settles with {ok, valor, mensaje}: a failed request
// is an ordinary result there, with the service's message.
class PeticionesCancion : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static PeticionesCancion &i();
    static PeticionesCancion *create(QQmlEngine *, QJSEngine *);

    // "Radio de esta canción": the song, then its related songs.
    QCoro::QmlTask radio(const Song &cancion);
    Q_INVOKABLE QCoro::QmlTask radio(const QVariant &cancion)
    {
        return bl::qml::conRegistro<Song>(cancion, [&](const Song &x) { return radio(x); });
    }
    Q_INVOKABLE QCoro::QmlTask quitarDePlaylist(qint64 playlist, qint64 cancion);
    // valor: the new Playlist.
    Q_INVOKABLE QCoro::QmlTask crearPlaylist(const QString &nombre, bool publica);
    // valor: whether the song was already there.
    Q_INVOKABLE QCoro::QmlTask anadirAPlaylist(qint64 playlist, qint64 cancion);

private:
    static QCoro::Task<QVariant> _radio(Song cancion);
    static QCoro::Task<QVariant> _quitarDePlaylist(qint64 playlist, qint64 cancion);
    static QCoro::Task<QVariant> _crearPlaylist(QString nombre, bool publica);
    static QCoro::Task<QVariant> _anadirAPlaylist(qint64 playlist, qint64 cancion);
};
