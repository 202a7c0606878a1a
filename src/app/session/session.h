#pragma once

#include "models/playlist.h"
#include "models/song.h"
#include "models/user.h"

#include <QCoroQmlTask>
#include <QCoroTask>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class Almacen;
class QQmlEngine;
class QJSEngine;

// The signed-in user's state: the account, the token (held by Api), the
// favourite songs, the user's own and followed playlists and the unread
// notifications. Survives restarts through the keys "token" (encrypted),
// "user" and "favs" of the key-value store. Signed in means `user` is
// present; a token without a readable user is the in-between state that
// the next refresh settles. Every change is announced with changed().
class Session : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool conectado READ conectado NOTIFY changed)
    // The User, or undefined when signed out.
    Q_PROPERTY(QVariant user READ qmlUser NOTIFY changed)
    Q_PROPERTY(QVariantList favoritas READ qmlFavoritas NOTIFY changed)
    Q_PROPERTY(QVariantList mias READ qmlMias NOTIFY changed)
    Q_PROPERTY(QVariantList seguidas READ qmlSeguidas NOTIFY changed)
    Q_PROPERTY(int sinLeer READ sinLeer NOTIFY changed)

public:
    // The program uses the one instance i(); tests make their own. No
    // default constructor: QML would build an empty one of its own from it
    // instead of asking create() for i().
    explicit Session(QObject *padre);
    static Session &i();
    static Session *create(QQmlEngine *motor, QJSEngine *);

    [[nodiscard]] const std::optional<User> &user() const { return _user; }
    [[nodiscard]] bool conectado() const { return _user.has_value(); }
    // In the order they were added.
    [[nodiscard]] const QList<qint64> &favoritas() const { return _favoritas; }
    [[nodiscard]] const QList<Playlist> &mias() const { return _mias; }
    [[nodiscard]] const QList<Playlist> &seguidas() const { return _seguidas; }
    [[nodiscard]] int sinLeer() const { return _sinLeer; }

    // Reads the stored sign-in; once, before anything else.
    QCoro::Task<> cargarLocal();
    // Checks the stored sign-in with the service; a 401 signs out, any other
    // failure of the service is ignored.
    QCoro::Task<> refrescar();
    // Throws ApiError when the service refuses; nothing changes then.
    QCoro::Task<> login(QString email, QString password);
    // Signs out locally whatever the service answers.
    QCoro::Task<> logout();
    QCoro::Task<> refrescarBiblioteca();
    QCoro::Task<> refrescarAvisos();
    Q_INVOKABLE void avisosLeidos();

    // A notice for the user that start-up could not show yet (why the stored
    // sign-in was not restored); handed out once, then "".
    Q_INVOKABLE QString tomarAviso();
    static const QString avisoSinLlavero;

    // Optimistic: the heart changes at once and goes back when the service
    // fails, whose error then reaches the caller. Gives the new state.
    QCoro::Task<bool> alternarFavorita(Song cancion);
    Q_INVOKABLE bool esFavorita(qint64 cancion) const { return _favoritasRapidas.contains(cancion); }

    // Called with a song that has just become a favourite.
    std::function<void(const Song &)> alNuevaFavorita;

    // For views: settle with {ok} or {ok: false, mensaje} (resultado_qml.h).
    Q_INVOKABLE QCoro::QmlTask iniciarSesion(const QString &email, const QString &password);
    Q_INVOKABLE QCoro::QmlTask cerrarSesion();

Q_SIGNALS:
    void changed();
    // tomarAviso has a notice to give.
    void avisoPendienteChanged();

private:
    void _avisar(const QString &texto);
    QString _avisoPendiente;
    bool _avisoDado = false;
    QCoro::Task<Almacen *> _almacen();
    QCoro::Task<> _olvidar();
    void _guardarUsuario(const User &usuario);
    QCoro::Task<> _guardarToken(const QString &token);
    QCoro::Task<> _guardarFavoritas();
    void _ponerFavoritas(QList<qint64> ids);
    void _anadirFavorita(qint64 id, qsizetype posicion = -1);
    void _quitarFavorita(qint64 id);

    [[nodiscard]] QVariant qmlUser() const;
    [[nodiscard]] QVariantList qmlFavoritas() const;
    [[nodiscard]] QVariantList qmlMias() const { return comoVariantes(_mias); }
    [[nodiscard]] QVariantList qmlSeguidas() const { return comoVariantes(_seguidas); }

    Almacen *_prefs = nullptr;
    std::optional<User> _user;
    QList<qint64> _favoritas;
    QHash<qint64, bool> _favoritasRapidas;
    QList<Playlist> _mias;
    QList<Playlist> _seguidas;
    int _sinLeer = 0;
    // Counts sign-ins and sign-outs, so an answer for an earlier sign-in
    // changes nothing of the present one.
    quint64 _epoca = 0;
};
