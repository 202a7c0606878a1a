/*
 * Keeps the sign-in state in memory and in step with the service and the local store. cargarLocal
 * restores it without asking the service, and refrescar then confirms it. A login hands the token
 * to Api, stores it, sets the user and loads the library; a 401 during a refresh ends in _olvidar,
 * which clears everything. Signing in and out raise _epoca, and the refreshes compare it after
 * waiting, so a late answer for an earlier sign-in is dropped. Favourites live in a list and a
 * hash that must change together.
 */
#include "session.h"

#include "almacen/almacen.h"
#include "api/api.h"
#include "models/error_decodificacion.h"
#include "proteccion_token.h"
#include "puente/resultado_qml.h"
#include "session_log.h"

#include <QCoreApplication>
#include <QQmlEngine>

#include <algorithm>
#include <exception>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

const QString kToken = u"token"_s;
const QString kUser = u"user"_s;
const QString kFavs = u"favs"_s;

// The last parse argument turns exceptions off, so bad JSON comes back as discarded. Text that is
// damaged or does not describe a user counts as no user.
std::optional<User> leerUsuario(const QString &texto)
{
    const QByteArray utf8 = texto.toUtf8();
    const nlohmann::json j = nlohmann::json::parse(utf8.cbegin(), utf8.cend(), nullptr, false);
    if (j.is_discarded() || !j.is_object())
        return std::nullopt;
    try {
        return User::fromJson(j);
    } catch (const ErrorDecodificacion &) {
        return std::nullopt;
    }
}

} // namespace

Session::Session(QObject *padre) : QObject(padre)
{
}

// The application object is the parent, so the first call must come after it has been created.
Session &Session::i()
{
    static Session *instancia = new Session(qApp);
    return *instancia;
}

Session *Session::create(QQmlEngine *, QJSEngine *)
{
    Session &s = i();
    // Without this the QML engine could take ownership and delete an object that C++ code still
    // uses.
    QQmlEngine::setObjectOwnership(&s, QQmlEngine::CppOwnership);
    return &s;
}

QCoro::Task<Almacen *> Session::_almacen()
{
    if (!_prefs)
        _prefs = co_await Almacen::abrir();
    co_return _prefs;
}

// Adding one by one drops duplicates and keeps the first place: 7, 9, 7 becomes 7, 9.
void Session::_ponerFavoritas(QList<qint64> ids)
{
    _favoritas.clear();
    _favoritasRapidas.clear();
    for (qint64 id : ids)
        _anadirFavorita(id);
}

// The list keeps the order and the hash answers membership quickly. A song already present stays
// where it is, whatever the position asked for; a negative position or one past the end appends.
void Session::_anadirFavorita(qint64 id, qsizetype posicion)
{
    if (_favoritasRapidas.contains(id))
        return;
    _favoritasRapidas.insert(id, true);
    if (posicion < 0 || posicion > _favoritas.size())
        _favoritas.append(id);
    else
        _favoritas.insert(posicion, id);
}

void Session::_quitarFavorita(qint64 id)
{
    if (_favoritasRapidas.remove(id))
        _favoritas.removeOne(id);
}

QCoro::Task<> Session::_guardarFavoritas()
{
    // The texts are made before the first wait, so what is saved is the list as it was at the
    // call.
    QStringList textos;
    textos.reserve(_favoritas.size());
    for (qint64 id : std::as_const(_favoritas))
        textos.append(QString::number(id));
    Almacen *a = co_await _almacen();
    co_await a->ponerLista(kFavs, textos);
}

QCoro::Task<> Session::_guardarToken(const QString &token)
{
    const auto protegido = co_await ProteccionToken::i().proteger(token);
    Almacen *a = co_await _almacen();
    if (protegido) {
        co_await a->ponerTexto(kToken, *protegido);
    } else {
        // No secret store: the token lives in memory for this run only. An
        // older stored one is kept as it is: it is encrypted, and a later
        // run whose keyring opens may still sign in with it.
        qCInfo(lcSession) << "No secret store: the sign-in is kept for this run only";
        _avisar(avisoSinLlavero);
    }
}

void Session::_guardarUsuario(const User &usuario)
{
    _user = usuario;
    // The `replace` handler puts a substitute character for invalid UTF-8, where dump would
    // otherwise throw.
    const std::string texto =
        usuario.toJson().dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    if (_prefs)
        (void)_prefs->ponerTexto(kUser, QString::fromStdString(texto));
    else
        (void)Almacen::i().ponerTexto(kUser, QString::fromStdString(texto));
    Q_EMIT changed();
}

QCoro::Task<> Session::cargarLocal()
{
    Almacen *a = co_await _almacen();
    const auto guardado = a->leerTexto(kToken);
    if (!guardado)
        co_return;
    // The secret store may take seconds to answer, and a login may finish meanwhile; its token
    // must not be overwritten by the stored one.
    const quint64 epoca = _epoca;
    const auto token = co_await ProteccionToken::i().recuperar(*guardado);
    // Tells an unreachable store from text that cannot be decrypted: only the first gives the user
    // a notice.
    if (!token && ProteccionToken::i().sinAlmacenSecreto()) {
        // The stored token stays: the keyring may open again next time.
        qCInfo(lcSession) << "The secret store did not answer: the stored sign-in is kept but not used";
        _avisar(avisoSinLlavero);
    }
    if (!token || epoca != _epoca)
        co_return;
    Api::i().setToken(*token);

    if (const auto texto = a->leerTexto(kUser))
        _user = leerUsuario(*texto);
    QList<qint64> ids;
    for (const QString &t : a->leerLista(kFavs).value_or(QStringList())) {
        bool ok = false;
        const qint64 id = t.toLongLong(&ok);
        // Entries that are not whole numbers are skipped: "12", "x", "30" restores 12 and 30.
        if (ok)
            ids.append(id);
    }
    _ponerFavoritas(std::move(ids));
    Q_EMIT changed();
}

QCoro::Task<> Session::refrescar()
{
    if (!Api::i().token())
        co_return;
    const quint64 epoca = _epoca;
    bool olvidar = false;
    try {
        const User usuario = co_await Api::i().me();
        if (epoca != _epoca)
            co_return;
        _guardarUsuario(usuario);
        co_await refrescarBiblioteca();
    } catch (const ApiError &e) {
        // Only noted here, because co_await is not allowed inside a catch handler; the sign-out
        // follows below.
        olvidar = e.codigo == 401;
    }
    // A 401 for a token that has since been replaced says nothing of the new one.
    if (olvidar && epoca == _epoca)
        co_await _olvidar();
}

QCoro::Task<> Session::login(QString email, QString password)
{
    // A refusal throws here, before anything has changed. Later, the user must be set before
    // refrescarBiblioteca, which returns at once without one.
    const Api::SesionIniciada s = co_await Api::i().login(std::move(email), std::move(password));
    ++_epoca;
    Api::i().setToken(s.token);
    co_await _guardarToken(s.token);
    _guardarUsuario(s.user);
    co_await refrescarBiblioteca();
}

QCoro::Task<> Session::logout()
{
    // The service is told first, while Api still holds the token that _olvidar removes.
    try {
        co_await Api::i().logout();
    } catch (...) {
        // Signing out works without the service.
    }
    co_await _olvidar();
}

const QString Session::avisoSinLlavero =
    u"No se pudo abrir el llavero del sistema; la sesión se guardará solo mientras la app esté abierta."_s;

// Repeating the pending notice does nothing, and once one has been handed out no other is accepted
// for the rest of the run.
void Session::_avisar(const QString &texto)
{
    if (_avisoDado || _avisoPendiente == texto)
        return;
    _avisoPendiente = texto;
    Q_EMIT avisoPendienteChanged();
}

QString Session::tomarAviso()
{
    if (_avisoPendiente.isEmpty())
        return {};
    _avisoDado = true;
    return std::exchange(_avisoPendiente, QString());
}

QCoro::Task<> Session::_olvidar()
{
    // Raised first, and memory is cleared before the first wait, so answers arriving during the
    // deletions find a newer epoch and are ignored.
    ++_epoca;
    Api::i().setToken(std::nullopt);
    _user.reset();
    _favoritas.clear();
    _favoritasRapidas.clear();
    _mias.clear();
    _seguidas.clear();
    _sinLeer = 0;
    Almacen *a = co_await _almacen();
    co_await a->eliminar(kToken);
    co_await a->eliminar(kUser);
    co_await a->eliminar(kFavs);
    Q_EMIT changed();
}

QCoro::Task<> Session::refrescarBiblioteca()
{
    if (!_user)
        co_return;
    const quint64 epoca = _epoca;
    bool olvidar = false;
    try {
        const QList<Song> favoritas = co_await Api::i().favoritas();
        if (epoca != _epoca)
            co_return;
        // The service's list replaces the local one completely, order included.
        QList<qint64> ids;
        ids.reserve(favoritas.size());
        for (const Song &s : favoritas)
            ids.append(s.id());
        _ponerFavoritas(std::move(ids));
        co_await _guardarFavoritas();

        Api::MisPlaylists listas = co_await Api::i().misPlaylists();
        if (epoca != _epoca)
            co_return;
        _mias = std::move(listas.mias);
        _seguidas = std::move(listas.seguidas);
        Q_EMIT changed();

        co_await refrescarAvisos();
    } catch (const ApiError &e) {
        olvidar = e.codigo == 401;
    }
    if (olvidar && epoca == _epoca)
        co_await _olvidar();
}

QCoro::Task<> Session::refrescarAvisos()
{
    if (!_user)
        co_return;
    const quint64 epoca = _epoca;
    try {
        const Api::Notificaciones n = co_await Api::i().notificaciones();
        if (epoca != _epoca)
            co_return;
        // Brings the 64-bit count into the range of int: -3 becomes 0 and 5000000000 becomes
        // 2147483647.
        const int sinLeer = int(std::clamp<qint64>(n.sinLeer, 0, std::numeric_limits<int>::max()));
        if (sinLeer != _sinLeer) {
            _sinLeer = sinLeer;
            Q_EMIT changed();
        }
    } catch (...) {
        // The count simply stays as it was.
    }
}

void Session::avisosLeidos()
{
    if (_sinLeer == 0)
        return;
    _sinLeer = 0;
    Q_EMIT changed();
}

QCoro::Task<bool> Session::alternarFavorita(Song cancion)
{
    const qint64 id = cancion.id();
    const bool era = esFavorita(id);
    // Taken before the removal, so the song can return to its old place; -1 when it was not a
    // favourite.
    const qsizetype posicion = _favoritas.indexOf(id);
    const quint64 epoca = _epoca;
    if (era)
        _quitarFavorita(id);
    else
        _anadirFavorita(id);
    Q_EMIT changed();

    bool ahora = false;
    std::exception_ptr error;
    try {
        ahora = co_await Api::i().alternarFavorita(id);
        if (epoca == _epoca) {
            // The service's answer decides, even against the optimistic change. If a removed song
            // is still a favourite there, it goes back to its old position.
            if (ahora)
                _anadirFavorita(id, esFavorita(id) ? -1 : (era ? posicion : -1));
            else
                _quitarFavorita(id);
            co_await _guardarFavoritas();
            Q_EMIT changed();
        }
    } catch (...) {
        error = std::current_exception();
    }
    if (error) {
        // Only this song goes back, to where it was: toggles of other songs
        // and refreshes that ended meanwhile keep their results.
        if (epoca == _epoca) {
            // With 5, 8, 9, removing 8 leaves 5, 9; on failure 8 returns at position 1. If the
            // list has become shorter than that position, the song is appended.
            if (era)
                _anadirFavorita(id, posicion);
            else
                _quitarFavorita(id);
            Q_EMIT changed();
        }
        std::rethrow_exception(error);
    }
    // Needs a real change from not favourite to favourite; a song the service merely kept does not
    // count.
    if (ahora && !era && alNuevaFavorita)
        alNuevaFavorita(cancion);
    co_return ahora;
}

QVariant Session::qmlUser() const
{
    return comoVariante(_user);
}

QVariantList Session::qmlFavoritas() const
{
    QVariantList v;
    v.reserve(_favoritas.size());
    for (qint64 id : _favoritas)
        v.append(id);
    return v;
}

QCoro::QmlTask Session::iniciarSesion(const QString &email, const QString &password)
{
    // login takes its strings by value, so the coroutine has its own copies after these references
    // are gone.
    return bl::qml::resultado(login(email, password));
}

QCoro::QmlTask Session::cerrarSesion()
{
    return bl::qml::resultado(logout());
}
