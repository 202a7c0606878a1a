/*
 * Speaks to the service's JSON interface under /api/v1/. A named operation builds a path with its
 * query or body, passes through get, post or borrar to _pedir, and reads what it needs from the
 * JSON that comes back. _pedir owns the exchange: the time limit, the size limit, redirects, and
 * the sorting of failures into ApiError; decodificarRespuesta receives the status and body of an
 * answer that arrived. The origin and the token are shared state, read whenever a request is
 * built, so replacing them affects later requests.
 */
#include "api.h"

#include "api_log.h"
#include "configuracion.h"
#include "models/reglas_json.h"
#include "respuesta.h"

#include <QCoroNetworkReply>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <cmath>
#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace bl::reglas;
using OJson = nlohmann::ordered_json;

namespace {

// A reply can be let go while its own signal is still being handled, so deletion waits for the
// event loop.
struct BorrarLuego {
    void operator()(QObject *o) const { o->deleteLater(); }
};

QString codificar(const QString &texto)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(texto));
}

// Used only to compare keys. "+" has to become a space before the percent escapes are undone, or
// an encoded plus would turn into a space as well: "a+b%2Bc" gives "a b+c".
QString decodificarClave(QStringView pieza)
{
    QByteArray clave = pieza.toLatin1();
    clave.replace('+', ' ');
    return QUrl::fromPercentEncoding(clave);
}

// No (complete) answer arrived: a failure below HTTP, a broken body, or no
// status at all. Other errors are how the client names an HTTP status
// (404 is ContentNotFoundError, 400 ProtocolInvalidOperationError, ...):
// those answers arrived and their bodies are decoded.
bool falloDeTransporte(QNetworkReply::NetworkError e, bool conEstado)
{
    if (e == QNetworkReply::NoError)
        return false;
    const int n = int(e);
    // Codes below 100 are Qt's connection errors, such as a refused connection. ProtocolFailure
    // has a higher code although it also means a broken exchange, so it is named apart.
    return !conEstado || n < 100 || e == QNetworkReply::ProtocolFailure;
}

// A number of the answer truncated to an integer; 0 when missing or null.
qint64 numeroTruncado(const nlohmann::json &o, std::string_view clave)
{
    const nlohmann::json *v = campo(o, clave);
    if (ausente(v))
        return 0;
    // Integers skip the path through double, which would lose digits above 2^53.
    if (v->is_number_integer())
        return entero(*v).value_or(0);
    if (!v->is_number())
        fallar(clave, "no es un número");
    const double d = std::trunc(v->get<double>());
    // Written as a negation so that NaN is refused too, since comparisons with NaN are false. The
    // bounds lie just inside the range of qint64, which keeps the cast below defined; 3.9 gives 3
    // and -3.9 gives -3.
    if (!(d > -9.2e18 && d < 9.2e18))
        fallar(clave, "está fuera de rango");
    return qint64(d);
}

// A line break inside a value would end the header and begin another. Tabs are refused too, like
// the rest of the characters below 0x20.
bool cabeceraSegura(const QString &valor)
{
    for (const QChar c : valor) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
    }
    return true;
}

} // namespace

Api::Api(QObject *padre) : QObject(padre), _origen(QString::fromUtf8(bl::config::origen))
{
}

Api &Api::i()
{
    // Never destroyed: the network stack must not outlive the application
    // object during static destruction.
    static Api *const instancia = new Api;
    return *instancia;
}

// An empty optional makes later requests go out without an Authorization header.
void Api::setToken(std::optional<QString> token)
{
    _token = std::move(token);
}

void Api::setOrigen(const QUrl &origen)
{
    _origen = origen;
}

QString Api::segmento(const QString &texto)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(texto));
}

// Joins the origin, the fixed prefix, the path and the query. A path may bring its own query:
// "songs?a=1&b=2&a=3" with a=9 in `query` becomes "songs?a=9&b=2", the first "a" replaced where it
// stood and the second removed.
QUrl Api::direccion(const QString &ruta, const Consulta &query) const
{
    QString camino = ruta;
    QStringList piezas;
    if (const qsizetype q = ruta.indexOf(u'?'); q >= 0) {
        camino = ruta.left(q);
        piezas = ruta.mid(q + 1).split(u'&', Qt::SkipEmptyParts);
    }
    // A key of `query` replaces the same key of the path, in its place.
    for (const auto &[clave, valor] : query) {
        // Key and value are encoded here, so callers pass plain text.
        const QString pieza = codificar(clave) + u'=' + codificar(valor);
        bool puesta = false;
        for (qsizetype k = 0; k < piezas.size();) {
            if (decodificarClave(QStringView(piezas[k]).left(piezas[k].indexOf(u'='))) != clave) {
                ++k;
            } else if (!puesta) {
                piezas[k++] = pieza;
                puesta = true;
            } else {
                piezas.removeAt(k);
            }
        }
        // The path did not have the key, so it goes at the end, in the order of `query`.
        if (!puesta)
            piezas.append(pieza);
    }

    QUrl url = _origen;
    QString base = _origen.path(QUrl::FullyEncoded);
    // An origin with a path of its own keeps it: "/x/" leads to "/x/api/v1/home", without a double
    // slash.
    while (base.endsWith(u'/'))
        base.chop(1);
    // Strict mode takes the path as already encoded, so its percent escapes are not encoded a
    // second time. Callers must therefore encode free text themselves, as perfil does with
    // segmento.
    url.setPath(base + u"/api/v1/"_s + camino, QUrl::StrictMode);
    if (!piezas.isEmpty())
        url.setQuery(piezas.join(u'&'), QUrl::StrictMode);
    return url;
}

QCoro::Task<nlohmann::json> Api::get(QString ruta, Consulta query)
{
    co_return co_await _pedir("GET", std::move(ruta), std::nullopt, std::move(query));
}

// Sends an empty object when no body is given, so that a POST declared as JSON has JSON in it.
QCoro::Task<nlohmann::json> Api::post(QString ruta, std::optional<OJson> cuerpo)
{
    // Built outside the co_await: GCC 12 mishandles temporaries of a
    // conditional inside one.
    if (!cuerpo)
        cuerpo = OJson::object();
    co_return co_await _pedir("POST", std::move(ruta), std::move(cuerpo), {});
}

QCoro::Task<nlohmann::json> Api::borrar(QString ruta)
{
    co_return co_await _pedir("DELETE", std::move(ruta), std::nullopt, {});
}

QNetworkRequest Api::_peticion(const QUrl &url, bool conCuerpo) const
{
    QNetworkRequest peticion(url);
    // Qt hands back a 3xx instead of following it, which leaves _pedir to check the origin before
    // the token goes out again.
    peticion.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    peticion.setRawHeader("Accept", "application/json");
    peticion.setRawHeader("User-Agent", "BrisalumenMusicApp/1.0 (windows)");
    if (_token) {
        // A refused token does not stop the request; it goes out without authorization.
        if (cabeceraSegura(*_token))
            peticion.setRawHeader("Authorization", "Bearer " + _token->toUtf8());
        else
            qCWarning(lcApi) << "Token with control characters: not sent";
    }
    if (conCuerpo)
        peticion.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    return peticion;
}

// The arguments are taken by value, because the coroutine goes on using them after it has
// suspended and the caller's own may be gone. Fails with an ApiError when no usable answer came;
// its second argument is the HTTP status, or 0 where none is reported.
QCoro::Task<nlohmann::json> Api::_pedir(
    QByteArray metodo, QString ruta, std::optional<OJson> cuerpo, Consulta query)
{
    QUrl url = direccion(ruta, query);
    QByteArray datos;
    if (cuerpo) {
        // Compact text; the replace handler keeps dump from throwing on invalid UTF-8.
        const std::string texto = cuerpo->dump(-1, ' ', false, OJson::error_handler_t::replace);
        datos = QByteArray(texto.data(), qsizetype(texto.size()));
    }
    // Taken once, so the log lines go on naming the path first asked for after a redirect. It
    // leaves out the query, which can hold what the user typed in a search.
    const QString camino = url.path();

    // Declared before the timer, as is the flag, so the timer is destroyed first and its lambda
    // does not outlive what it refers to.
    std::unique_ptr<QNetworkReply, BorrarLuego> respuesta;
    bool agotado = false;
    // One limit for the whole exchange, redirects included, up to the last
    // byte of the answer.
    QTimer limite;
    limite.setSingleShot(true);
    limite.setTimerType(Qt::PreciseTimer);
    // The lambda looks at the pointer when the time is up, so it aborts whichever hop is then
    // under way.
    QObject::connect(&limite, &QTimer::timeout, &limite, [&agotado, &respuesta] {
        agotado = true;
        if (respuesta)
            respuesta->abort();
    });
    limite.start(_limite);

    // Each turn sends one request. Redirects are followed while saltos is 0 to 4, which makes six
    // requests at most; a further 3xx is decoded as an ordinary answer.
    for (int saltos = 0;; ++saltos) {
        try {
            // Built anew for each hop, because the address and the method may have changed; a POST
            // turned into a GET loses its content type here.
            const QNetworkRequest peticion = _peticion(url, metodo == "POST");
            if (metodo == "POST")
                respuesta.reset(_red.post(peticion, datos));
            else if (metodo == "DELETE")
                respuesta.reset(_red.deleteResource(peticion));
            else
                respuesta.reset(_red.get(peticion));
            // Set before waiting, so the size limit is in place while the body comes in.
            bl::limitarRespuesta(respuesta.get(), _maximoRespuesta);
            co_await respuesta.get();
        } catch (const std::logic_error &) {
            // A logic_error speaks of a mistake in the program and not of the network, so it goes
            // up unchanged instead of being reported as a failed connection.
            throw;
        } catch (const std::exception &e) {
            qCWarning(lcApi).noquote() << metodo << camino << "failed:" << e.what();
            throw ApiError(u"No se pudo conectar con el servidor."_s, 0, true);
        }

        QNetworkReply *r = respuesta.get();
        const auto error = r->error();
        // Asked before the reply's error: abort() leaves an error of its own, which would
        // otherwise be reported as a missing connection.
        if (agotado) {
            qCInfo(lcApi).noquote() << metodo << camino << "timed out";
            throw ApiError(u"El servidor tarda demasiado en responder."_s, 0, true);
        }
        const QVariant estado = r->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        // Also ahead of the transport test, so an oversized answer is reported as invalid, with
        // its status, whatever error the reply carries. The last argument is false here and true
        // for the failures where nothing usable arrived.
        if (bl::excedida(r)) {
            qCWarning(lcApi).noquote()
                << metodo << camino << "answer over" << _maximoRespuesta << "bytes: dropped";
            throw ApiError(
                u"Respuesta no válida del servidor ("_s + QString::number(estado.toInt()) + u")."_s,
                estado.toInt(), false);
        }
        if (falloDeTransporte(error, estado.isValid())) {
            qCInfo(lcApi).noquote() << metodo << camino << "failed:" << error << r->errorString();
            if (error == QNetworkReply::SslHandshakeFailedError)
                throw ApiError(
                    u"No se pudo establecer una conexión segura con el servidor. Revisa la red (o la "
                    u"fecha y hora del dispositivo)."_s,
                    0, true);
            throw ApiError(u"Sin conexión a internet."_s, 0, true);
        }

        // Redirects are followed only within the service's origin, so the
        // token never travels to another host; any other 3xx is decoded
        // like any answer.
        const int codigo = estado.toInt();
        const QByteArray destino = r->rawHeader("Location");
        if ((codigo == 301 || codigo == 302 || codigo == 303 || codigo == 307 || codigo == 308)
            && !destino.isEmpty() && saltos < 5) {
            // Location may be relative; it is resolved against the address of this hop, not the
            // first one.
            const QUrl siguiente = url.resolved(QUrl::fromEncoded(destino));
            // port() is -1 when the address names no port, so one address with ":443" written out
            // and one without it count as different origins, and that redirect is not followed.
            if (siguiente.scheme() == url.scheme() && siguiente.host() == url.host()
                && siguiente.port() == url.port()) {
                qCDebug(lcApi).noquote() << metodo << camino << codigo << "to" << siguiente.path();
                url = siguiente;
                // 303 turns any method into GET, DELETE included, while 301 and 302 do so only for
                // POST. After 307 and 308 the same method and body are sent again, so a DELETE
                // answered with 302 stays a DELETE.
                if (codigo == 303 || (metodo == "POST" && codigo != 307 && codigo != 308)) {
                    metodo = "GET";
                    datos.clear();
                }
                continue;
            }
        }

        const QByteArray cuerpoRespuesta = r->readAll();
        qCDebug(lcApi).noquote() << metodo << camino << codigo;
        co_return bl::api::decodificarRespuesta(codigo, cuerpoRespuesta);
    }
}

// --- Named operations -------------------------------------------------------

QCoro::Task<HomeData> Api::home()
{
    co_return HomeData::fromJson(co_await get(u"home"_s));
}

QCoro::Task<nlohmann::json> Api::buscar(QString texto)
{
    // The text goes in as typed; encoding it here would encode it twice, since direccion does it.
    Consulta q {{u"q"_s, texto}};
    co_return co_await get(u"search"_s, std::move(q));
}

QCoro::Task<nlohmann::json> Api::buscarTipo(QString texto, QString tipo)
{
    Consulta q {{u"q"_s, texto}, {u"type"_s, tipo}};
    co_return co_await get(u"search"_s, std::move(q));
}

QCoro::Task<Api::CancionesTotal> Api::canciones(qint64 limite, FiltroCanciones filtro)
{
    // An absent filter leaves its key out of the query altogether, while order, page and limit are
    // sent with every call.
    Consulta q;
    if (filtro.tipo)
        q.append({u"type"_s, *filtro.tipo});
    if (filtro.obra)
        q.append({u"work"_s, QString::number(*filtro.obra)});
    if (filtro.artista)
        q.append({u"artist"_s, *filtro.artista});
    q.append({u"order"_s, filtro.orden});
    q.append({u"page"_s, QString::number(filtro.pagina)});
    q.append({u"limit"_s, QString::number(limite)});
    const nlohmann::json o = co_await get(u"songs"_s, std::move(q));
    // A missing or null total is given as 0 even when songs came, so it does not tell whether the
    // list is empty.
    co_return CancionesTotal {lista<Song>(o, "songs"), numeroTruncado(o, "total")};
}

QCoro::Task<QList<Song>> Api::relacionadas(qint64 cancion)
{
    const nlohmann::json o = co_await get(u"songs/%1/related"_s.arg(cancion));
    co_return lista<Song>(o, "songs");
}

QCoro::Task<SongDetail> Api::cancion(qint64 cancion)
{
    const nlohmann::json o = co_await get(u"songs/%1"_s.arg(cancion));
    co_return SongDetail::fromJson(objetoRequerido(o, "song"));
}

QCoro::Task<bool> Api::alternarFavorita(qint64 cancion)
{
    const nlohmann::json o = co_await post(u"songs/%1/favorite"_s.arg(cancion));
    // The new state is taken from the answer, so a caller does not have to work it out from what
    // it showed before.
    co_return bandera(o, "isFavorite");
}

QCoro::Task<double> Api::valorar(qint64 cancion, int nota)
{
    // The double braces make an object: an inner list of a string and a value is read as a key
    // with its value.
    OJson cuerpo {{"score", nota}};
    const nlohmann::json o = co_await post(u"songs/%1/rate"_s.arg(cancion), std::move(cuerpo));
    const auto media = real(o, "rating");
    // A missing average is an error and not 0, which would look like a real rating. The line below
    // reads the optional, so fallar must not return.
    if (!media)
        fallar("rating", "falta");
    co_return *media;
}

// Ends normally even when the request fails, so a caller cannot learn from it whether the play was
// counted.
QCoro::Task<> Api::contarEscucha(qint64 cancion)
{
    try {
        co_await post(u"songs/%1/play"_s.arg(cancion));
    } catch (...) {
        // A lost listen report is not worth bothering anyone.
    }
}

QCoro::Task<QList<Comentario>> Api::comentarios(qint64 cancion)
{
    const nlohmann::json o = co_await get(u"songs/%1/comments"_s.arg(cancion));
    co_return listaRequerida<Comentario>(o, "comments");
}

QCoro::Task<Comentario> Api::comentar(qint64 cancion, QString texto, std::optional<qint64> respuestaA)
{
    // The JSON library works with UTF-8, which is what toStdString gives. "parent_id" is added
    // only for a reply; a comment of its own goes without the key.
    OJson cuerpo {{"body", texto.toStdString()}};
    if (respuestaA)
        cuerpo["parent_id"] = *respuestaA;
    const nlohmann::json o = co_await post(u"songs/%1/comments"_s.arg(cancion), std::move(cuerpo));
    co_return Comentario::fromJson(objetoRequerido(o, "comment"));
}

QCoro::Task<QString> Api::denunciarComentario(qint64 comentario, QString motivo)
{
    OJson cuerpo {{"reason", motivo.toStdString()}};
    const nlohmann::json o = co_await post(u"comments/%1/report"_s.arg(comentario), std::move(cuerpo));
    // The report went through; an odd "msg" is no reason to say otherwise.
    const nlohmann::json *msg = campo(o, "msg");
    // A missing "msg" and one of another type both lead to the fixed thanks.
    co_return msg && msg->is_string() ? aTexto(msg->get_ref<const std::string &>())
                                      : u"Gracias por avisar."_s;
}

QCoro::Task<Api::AlbumCanciones> Api::album(qint64 album)
{
    const nlohmann::json o = co_await get(u"albums/%1"_s.arg(album));
    co_return AlbumCanciones {Album::fromJson(objetoRequerido(o, "album")), lista<Song>(o, "songs")};
}

QCoro::Task<QList<Song>> Api::favoritas()
{
    co_return lista<Song>(co_await get(u"me/favorites"_s), "songs");
}

QCoro::Task<QList<Song>> Api::historial()
{
    co_return lista<Song>(co_await get(u"me/history"_s), "songs");
}

QCoro::Task<Api::MisPlaylists> Api::misPlaylists()
{
    const nlohmann::json o = co_await get(u"me/playlists"_s);
    co_return MisPlaylists {lista<Playlist>(o, "own"), lista<Playlist>(o, "followed")};
}

QCoro::Task<Api::Notificaciones> Api::notificaciones()
{
    const nlohmann::json o = co_await get(u"me/notifications"_s);
    co_return Notificaciones {lista<Notificacion>(o, "items"), numeroTruncado(o, "unread")};
}

QCoro::Task<> Api::marcarNotificacionesLeidas()
{
    co_await post(u"me/notifications/read"_s);
}

QCoro::Task<Resumen> Api::resumen(std::optional<int> anio)
{
    Consulta q;
    // Without a year the key is left out and the choice is the server's.
    if (anio)
        q.append({u"year"_s, QString::number(*anio)});
    co_return Resumen::fromJson(co_await get(u"me/summary"_s, std::move(q)));
}

QCoro::Task<PerfilCompleto> Api::perfil(QString usuario)
{
    // "." and ".." would be read as dot segments, whatever their encoding
    // (unreserved characters are always decoded), and climb out of users/.
    if (usuario == u"."_s || usuario == u".."_s)
        throw ApiError(u"Usuario no encontrado."_s, 0, false);
    // segmento encodes "/" as well, so a name like "a/b" is sent as "a%2Fb" and stays one segment
    // under users/.
    co_return PerfilCompleto::fromJson(co_await get(u"users/"_s + segmento(usuario)));
}

QCoro::Task<Api::PlaylistCanciones> Api::playlist(qint64 playlist)
{
    const nlohmann::json o = co_await get(u"playlists/%1"_s.arg(playlist));
    co_return PlaylistCanciones {Playlist::fromJson(objetoRequerido(o, "playlist")), lista<Song>(o, "songs")};
}

QCoro::Task<Playlist> Api::crearPlaylist(QString titulo, bool publica)
{
    OJson cuerpo = OJson::object();
    cuerpo["title"] = titulo.toStdString();
    // Sent as an explicit null, not left out.
    cuerpo["description"] = nullptr;
    cuerpo["is_public"] = publica;
    const nlohmann::json o = co_await post(u"playlists"_s, std::move(cuerpo));
    co_return Playlist::fromJson(objetoRequerido(o, "playlist"));
}

QCoro::Task<Playlist> Api::editarPlaylist(
    qint64 playlist, QString titulo, std::optional<QString> descripcion, bool publica, bool colaborativa)
{
    OJson cuerpo = OJson::object();
    cuerpo["title"] = titulo.toStdString();
    // OJson() is the JSON null, so an absent description is sent as null, while an empty text is
    // sent as "". Both branches must have the same type, hence the explicit OJson around the text.
    cuerpo["description"] = descripcion ? OJson(descripcion->toStdString()) : OJson();
    cuerpo["is_public"] = publica;
    cuerpo["is_collaborative"] = colaborativa;
    // An edit is a POST to the playlist's own path and carries all four fields, so the caller has
    // to pass the current value of those it does not mean to change.
    const nlohmann::json o = co_await post(u"playlists/%1"_s.arg(playlist), std::move(cuerpo));
    co_return Playlist::fromJson(objetoRequerido(o, "playlist"));
}

QCoro::Task<> Api::borrarPlaylist(qint64 playlist)
{
    co_await borrar(u"playlists/%1"_s.arg(playlist));
}

QCoro::Task<Playlist> Api::duplicarPlaylist(qint64 playlist)
{
    const nlohmann::json o = co_await post(u"playlists/%1/clone"_s.arg(playlist));
    co_return Playlist::fromJson(objetoRequerido(o, "playlist"));
}

QCoro::Task<> Api::ordenarPlaylist(qint64 playlist, QList<qint64> canciones)
{
    // Made an array from the start, because a default OJson is null and an empty list of songs
    // would then be sent as null instead of [].
    OJson ids = OJson::array();
    for (qint64 id : canciones)
        ids.push_back(id);
    OJson cuerpo {{"song_ids", std::move(ids)}};
    co_await post(u"playlists/%1/order"_s.arg(playlist), std::move(cuerpo));
}

QCoro::Task<bool> Api::anadirAPlaylist(qint64 playlist, qint64 cancion)
{
    OJson cuerpo {{"song_id", cancion}};
    const nlohmann::json o = co_await post(u"playlists/%1/songs"_s.arg(playlist), std::move(cuerpo));
    // Gives back the answer's "already" flag and not whether the call worked; a failure comes as
    // an exception.
    co_return bandera(o, "already");
}

QCoro::Task<> Api::quitarDePlaylist(qint64 playlist, qint64 cancion)
{
    co_await borrar(u"playlists/%1/songs/%2"_s.arg(playlist).arg(cancion));
}

QCoro::Task<bool> Api::seguirPlaylist(qint64 playlist)
{
    const nlohmann::json o = co_await post(u"playlists/%1/follow"_s.arg(playlist));
    co_return bandera(o, "isFollowing");
}

QCoro::Task<QList<Song>> Api::ranking(QString pestana, std::optional<QString> tipo)
{
    Consulta q;
    q.append({u"tab"_s, pestana});
    if (tipo)
        q.append({u"type"_s, *tipo});
    co_return lista<Song>(co_await get(u"rankings"_s, std::move(q)), "songs");
}

QCoro::Task<QList<Comentario>> Api::chat(qint64 despuesDe)
{
    Consulta q;
    // 0 or a negative number means no starting point, and the key is then not sent.
    if (despuesDe > 0)
        q.append({u"after"_s, QString::number(despuesDe)});
    co_return listaRequerida<Comentario>(co_await get(u"chat"_s, std::move(q)), "messages");
}

QCoro::Task<> Api::enviarChat(QString texto)
{
    OJson cuerpo {{"message", texto.toStdString()}};
    co_await post(u"chat"_s, std::move(cuerpo));
}

QCoro::Task<Api::SesionIniciada> Api::login(QString email, QString password)
{
    OJson cuerpo = OJson::object();
    // Only the address is trimmed. The password is sent exactly as typed, since spaces may be part
    // of it.
    cuerpo["email"] = email.trimmed().toStdString();
    cuerpo["password"] = password.toStdString();
    cuerpo["device"] = "App Windows";
    const nlohmann::json o = co_await post(u"auth/login"_s, std::move(cuerpo));
    // The token is only returned. Later requests carry it once the caller has given it to
    // setToken.
    co_return SesionIniciada {textoRequerido(o, "token"), User::fromJson(objetoRequerido(o, "user"))};
}

QCoro::Task<> Api::logout()
{
    // Speaks to the server only: _token stays set, so dropping it is up to the caller, and after
    // this request, which still needs it.
    co_await post(u"auth/logout"_s);
}

QCoro::Task<User> Api::me()
{
    co_return User::fromJson(objetoRequerido(co_await get(u"me"_s), "user"));
}

QCoro::Task<QList<Playlist>> Api::explorarPlaylists(QString orden, qint64 pagina)
{
    // The page size is fixed at 30, so callers move through the list by page number alone.
    Consulta q {{u"order"_s, orden}, {u"page"_s, QString::number(pagina)}, {u"limit"_s, u"30"_s}};
    const nlohmann::json o = co_await get(u"playlists"_s, std::move(q));
    co_return listaRequerida<Playlist>(o, "playlists");
}
