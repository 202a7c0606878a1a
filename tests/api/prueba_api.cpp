// The service client against a real HTTP server on 127.0.0.1: headers,
// addresses, every named operation, and every way a request can fail.
#include "prueba_api.h"

#include "api/api.h"
#include "api/portada_inicio.h"
#include "esperar.h"
#include "servidor_http.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using pruebas::Respuesta;
using pruebas::ServidorHttp;

namespace {

using pruebas::esperar;

// The ApiError a task ends with; a default one (codigo -1) when it succeeds.
template<typename T>
ApiError falloDe(QCoro::Task<T> &&tarea)
{
    // Waits for the task to end. Just ApiError is caught, so another exception, such as
    // ErrorDecodificacion, passes on to the caller instead of being mistaken for a request
    // failure.
    try {
        esperar(std::move(tarea));
    } catch (const ApiError &e) {
        // Returned by value, so the copy outlives the exception being handled.
        return e;
    }
    // The success rows of fallo_data() expect exactly this text, the -1 and the false, so a change
    // here has to be made there too.
    return ApiError(u"sin fallo"_s, -1, false);
}

// Puts the ids in list order with commas between them, so one string checks both content and
// order: songs 1 and 3 give "1,3". An empty list gives "", which is why "historial" expects an
// empty result.
QString lista(const QList<Song> &canciones)
{
    QStringList ids;
    for (const Song &s : canciones)
        ids << QString::number(s.id());
    return ids.join(u',');
}

// Turns a flag into text, since the results in the table are compared as QString.
QString verdad(bool b)
{
    return b ? u"true"_s : u"false"_s;
}

// One named operation: how to call it, what must reach the server, what
// the server answers and what the caller gets.
struct Operacion {
    const char *nombre;
    // Makes the call when invoked, not when the table is built, so operacion() can prepare the
    // server first. The lambdas capture nothing; a capture would live in the closure and not in
    // the coroutine, and the closure would then have to outlive the task.
    std::function<QCoro::Task<QString>()> llamar;
    // Also decides the header check in operacion(): a Content-Type is expected for POST and for no
    // other method.
    QByteArray metodo;
    // The path as it travels, still percent-encoded, with the /api/v1 prefix the client puts in
    // front.
    QByteArray ruta;
    // The encoded query without its question mark; the order of the parameters counts. Empty means
    // that none may be sent.
    QByteArray consulta;
    // The exact text of the body, key order included. A POST with nothing to say still sends "{}",
    // while GET and DELETE send nothing.
    QByteArray cuerpo;
    // Sent with status 200; failing answers belong to fallo_data().
    QByteArray respuesta;
    // What the lambda makes of the returned value, often several fields joined with a bar.
    QString resultado;
};

// Built on the first call and kept until the program ends. That lets operacion_data() pass a bare
// index and operacion() hold a reference to a row.
const QList<Operacion> &operaciones()
{
    static const QList<Operacion> tabla = {
        {"home",
            []() -> QCoro::Task<QString> {
                const HomeData h = co_await Api::i().home();
                // Joins the song of the week, the section's id and its songs: 2, "s" and 1,3
                // become "2|s:1,3".
                co_return QString::number(h.songOfWeek()->id()) + u'|' + h.sections()[0].id() + u':'
                    + lista(h.sections()[0].songs());
            },
            "GET", "/api/v1/home", "", "",
            R"({"songOfWeek":{"id":2},"sections":[{"id":"s","title":"T","songs":[{"id":1},{"id":3}]}]})",
            u"2|s:1,3"_s},
        {"buscar",
            []() -> QCoro::Task<QString> {
                const auto o = co_await Api::i().buscar(u"hola mundo"_s);
                // dump() without an indent writes compact JSON, so the expected text has no
                // blanks.
                co_return QString::fromStdString(o.dump());
            },
            "GET", "/api/v1/search", "q=hola%20mundo", "", R"({"songs":[{"id":1}]})",
            uR"({"songs":[{"id":1}]})"_s},
        {"buscarTipo",
            []() -> QCoro::Task<QString> {
                const auto o = co_await Api::i().buscarTipo(u"x"_s, u"users"_s);
                co_return QString::fromStdString(o.dump());
            },
            "GET", "/api/v1/search", "q=x&type=users", "", R"({"users":[]})", uR"({"users":[]})"_s},
        {"canciones mínima",
            []() -> QCoro::Task<QString> {
                // With no filter the client itself fills in order=plays and page=1. The total of
                // 12.7 in the answer checks that a fractional number is cut to 12 and not refused.
                const auto r = co_await Api::i().canciones(1);
                co_return lista(r.songs) + u'|' + QString::number(r.total);
            },
            "GET", "/api/v1/songs", "order=plays&page=1&limit=1", "", R"({"songs":[{"id":4}],"total":12.7})",
            u"4|12"_s},
        {"canciones completa",
            []() -> QCoro::Task<QString> {
                // Sets several filter fields at once to fix their order in the query: type, work,
                // artist, order, page, limit. The artist holds a blank and an ampersand, which
                // must arrive as %20 and %26 or the value would split into two parameters.
                FiltroCanciones filtro {.artista = u"Aimer & co"_s,
                    .obra = 3,
                    .orden = u"recent"_s,
                    .pagina = 2,
                    .tipo = u"ost"_s};
                const auto r = co_await Api::i().canciones(20, std::move(filtro));
                // The answer is an empty object: missing songs read as an empty list and a missing
                // total as 0, hence "|0".
                co_return lista(r.songs) + u'|' + QString::number(r.total);
            },
            "GET", "/api/v1/songs", "type=ost&work=3&artist=Aimer%20%26%20co&order=recent&page=2&limit=20",
            "", R"({})", u"|0"_s},
        {"relacionadas", []() -> QCoro::Task<QString> { co_return lista(co_await Api::i().relacionadas(5)); },
            "GET", "/api/v1/songs/5/related", "", "", R"({"songs":[{"id":6},{"id":7}]})", u"6,7"_s},
        {"cancion",
            []() -> QCoro::Task<QString> {
                const SongDetail d = co_await Api::i().cancion(5);
                // The lyrics come as an object keyed by language and are read as a list, so the
                // key "es" becomes the idioma of its first entry. value(0) gives a default entry
                // on an empty list, which fails the comparison instead of reading out of range.
                co_return QString::number(d.song().id()) + u'|' + d.lyrics().value(0).idioma();
            },
            "GET", "/api/v1/songs/5", "", "", R"({"song":{"id":5,"lyrics":{"es":"hola"}}})", u"5|es"_s},
        {"alternarFavorita",
            []() -> QCoro::Task<QString> { co_return verdad(co_await Api::i().alternarFavorita(5)); }, "POST",
            "/api/v1/songs/5/favorite", "", "{}", R"({"isFavorite":true})", u"true"_s},
        {"valorar",
            []() -> QCoro::Task<QString> { co_return QString::number(co_await Api::i().valorar(5, 4)); },
            "POST", "/api/v1/songs/5/rate", "", R"({"score":4})", R"({"rating":4.5})", u"4.5"_s},
        {"contarEscucha",
            []() -> QCoro::Task<QString> {
                co_await Api::i().contarEscucha(5);
                // The call returns nothing, so a fixed text marks that it ended without throwing.
                // What this row really checks is the request.
                co_return u"hecho"_s;
            },
            "POST", "/api/v1/songs/5/play", "", "{}", R"({})", u"hecho"_s},
        {"comentarios",
            []() -> QCoro::Task<QString> {
                const auto c = co_await Api::i().comentarios(5);
                // Reading c[0] needs at least one comment, which the row's answer supplies.
                co_return QString::number(c.size()) + u'|' + c[0].user().username();
            },
            "GET", "/api/v1/songs/5/comments", "", "",
            R"({"comments":[{"id":1,"user":{"id":2,"username":"u"}}]})", u"1|u"_s},
        {"comentar",
            []() -> QCoro::Task<QString> { co_return (co_await Api::i().comentar(5, u"¡hola!"_s)).body(); },
            "POST", "/api/v1/songs/5/comments", "", R"({"body":"¡hola!"})",
            R"({"comment":{"id":1,"body":"¡hola!","user":{"id":2,"username":"u"}}})", u"¡hola!"_s},
        {"comentar respuesta",
            []() -> QCoro::Task<QString> {
                // The third argument is the comment being answered and adds parent_id to the body;
                // the row before this one leaves it out, and then the key is not sent at all.
                co_return QString::number((co_await Api::i().comentar(5, u"sí"_s, 9)).id());
            },
            "POST", "/api/v1/songs/5/comments", "", R"({"body":"sí","parent_id":9})",
            R"({"comment":{"id":10,"user":{"id":2,"username":"u"}}})", u"10"_s},
        {"denunciarComentario",
            []() -> QCoro::Task<QString> { co_return co_await Api::i().denunciarComentario(9, u"spam"_s); },
            "POST", "/api/v1/comments/9/report", "", R"({"reason":"spam"})", R"({})",
            u"Gracias por avisar."_s},
        {"denunciarComentario msg",
            []() -> QCoro::Task<QString> { co_return co_await Api::i().denunciarComentario(9, u"spam"_s); },
            "POST", "/api/v1/comments/9/report", "", R"({"reason":"spam"})", R"({"msg":"Recibido"})",
            u"Recibido"_s},
        {"album",
            []() -> QCoro::Task<QString> {
                const auto r = co_await Api::i().album(3);
                // The album and its songs sit side by side in the answer, so both are put in the
                // result.
                co_return r.album.title() + u'|' + lista(r.songs);
            },
            "GET", "/api/v1/albums/3", "", "", R"({"album":{"id":3,"title":"A"},"songs":[{"id":1}]})",
            u"A|1"_s},
        {"favoritas", []() -> QCoro::Task<QString> { co_return lista(co_await Api::i().favoritas()); }, "GET",
            "/api/v1/me/favorites", "", "", R"({"songs":[{"id":8}]})", u"8"_s},
        {"historial", []() -> QCoro::Task<QString> { co_return lista(co_await Api::i().historial()); }, "GET",
            "/api/v1/me/history", "", "", R"({})", u""_s},
        {"misPlaylists",
            []() -> QCoro::Task<QString> {
                const auto r = co_await Api::i().misPlaylists();
                // One own and two followed playlists: the different counts would show the two
                // lists being swapped.
                co_return QString::number(r.mias.size()) + u'|' + QString::number(r.seguidas.size());
            },
            "GET", "/api/v1/me/playlists", "", "", R"({"own":[{"id":1}],"followed":[{"id":2},{"id":3}]})",
            u"1|2"_s},
        {"notificaciones",
            []() -> QCoro::Task<QString> {
                const auto r = co_await Api::i().notificaciones();
                // The unread count arrives as 3.0 and must still read as the whole number 3.
                co_return r.items[0].title() + u'|' + QString::number(r.sinLeer);
            },
            "GET", "/api/v1/me/notifications", "", "", R"({"items":[{"id":1,"title":"t"}],"unread":3.0})",
            u"t|3"_s},
        {"marcarNotificacionesLeidas",
            []() -> QCoro::Task<QString> {
                co_await Api::i().marcarNotificacionesLeidas();
                co_return u"hecho"_s;
            },
            "POST", "/api/v1/me/notifications/read", "", "{}", R"({"ok":true})", u"hecho"_s},
        {"resumen",
            []() -> QCoro::Task<QString> {
                // The plays arrive as the text "40", which must be read as the number 40.
                co_return QString::number((co_await Api::i().resumen()).plays());
            },
            "GET", "/api/v1/me/summary", "", "", R"({"summary":{"plays":"40"}})", u"40"_s},
        {"resumen año",
            []() -> QCoro::Task<QString> {
                // Giving a year adds year=2024 to the query; the row above sends no query. The
                // years are read from beside the summary, which may itself be empty.
                co_return QString::number((co_await Api::i().resumen(2024)).years().size());
            },
            "GET", "/api/v1/me/summary", "year=2024", "", R"({"years":[2024,2025],"summary":{}})", u"2"_s},
        {"perfil",
            []() -> QCoro::Task<QString> {
                // The answer has no displayName, so the username takes its place. In the path the
                // blank becomes %20 and the í its two UTF-8 bytes, %C3%AD.
                co_return (co_await Api::i().perfil(u"ana maría"_s)).user().displayName();
            },
            "GET", "/api/v1/users/ana%20mar%C3%ADa", "", "", R"({"user":{"id":1,"username":"ana maría"}})",
            u"ana maría"_s},
        {"playlist",
            []() -> QCoro::Task<QString> {
                const auto r = co_await Api::i().playlist(7);
                co_return QString::number(r.playlist.id()) + u'|' + lista(r.songs);
            },
            "GET", "/api/v1/playlists/7", "", "", R"({"playlist":{"id":7},"songs":[{"id":1},{"id":2}]})",
            u"7|1,2"_s},
        {"crearPlaylist",
            []() -> QCoro::Task<QString> {
                // The description is not given here and goes out as null. The false in the answer
                // differs from the result of an ignored isPublic that defaulted to true.
                co_return verdad((co_await Api::i().crearPlaylist(u"Mía"_s, false)).isPublic());
            },
            "POST", "/api/v1/playlists", "", R"({"title":"Mía","description":null,"is_public":false})",
            R"({"playlist":{"id":9,"isPublic":false}})", u"false"_s},
        {"editarPlaylist",
            []() -> QCoro::Task<QString> {
                // std::nullopt is sent as an explicit null; the key stays in the body. The next
                // row sends a text in the same place.
                co_return (co_await Api::i().editarPlaylist(7, u"T"_s, std::nullopt, true, true)).title();
            },
            "POST", "/api/v1/playlists/7", "",
            R"({"title":"T","description":null,"is_public":true,"is_collaborative":true})",
            R"({"playlist":{"id":7,"title":"T"}})", u"T"_s},
        {"editarPlaylist descripción",
            []() -> QCoro::Task<QString> {
                co_return (co_await Api::i().editarPlaylist(7, u"T"_s, u"D"_s, false, false)).title();
            },
            "POST", "/api/v1/playlists/7", "",
            R"({"title":"T","description":"D","is_public":false,"is_collaborative":false})",
            R"({"playlist":{"id":7,"title":"T"}})", u"T"_s},
        {"borrarPlaylist",
            []() -> QCoro::Task<QString> {
                co_await Api::i().borrarPlaylist(7);
                co_return u"hecho"_s;
            },
            "DELETE", "/api/v1/playlists/7", "", "", R"({})", u"hecho"_s},
        {"duplicarPlaylist",
            []() -> QCoro::Task<QString> {
                // The copy has an id of its own, 70, so returning the id that was asked for, 7,
                // would fail.
                co_return QString::number((co_await Api::i().duplicarPlaylist(7)).id());
            },
            "POST", "/api/v1/playlists/7/clone", "", "{}", R"({"playlist":{"id":70}})", u"70"_s},
        {"ordenarPlaylist",
            []() -> QCoro::Task<QString> {
                // Deliberately unsorted values: the body must keep the caller's order, 3, 1, 2.
                QList<qint64> orden {3, 1, 2};
                co_await Api::i().ordenarPlaylist(7, std::move(orden));
                co_return u"hecho"_s;
            },
            "POST", "/api/v1/playlists/7/order", "", R"({"song_ids":[3,1,2]})", R"({})", u"hecho"_s},
        {"anadirAPlaylist",
            []() -> QCoro::Task<QString> { co_return verdad(co_await Api::i().anadirAPlaylist(7, 3)); },
            "POST", "/api/v1/playlists/7/songs", "", R"({"song_id":3})", R"({"already":true})", u"true"_s},
        {"quitarDePlaylist",
            []() -> QCoro::Task<QString> {
                // The song's id goes in the path and no body is sent, unlike adding a song, which
                // puts it in the body as song_id.
                co_await Api::i().quitarDePlaylist(7, 3);
                co_return u"hecho"_s;
            },
            "DELETE", "/api/v1/playlists/7/songs/3", "", "", R"({})", u"hecho"_s},
        {"seguirPlaylist",
            []() -> QCoro::Task<QString> { co_return verdad(co_await Api::i().seguirPlaylist(7)); }, "POST",
            "/api/v1/playlists/7/follow", "", "{}", R"({"isFollowing":"true"})", u"false"_s},
        {"ranking", []() -> QCoro::Task<QString> { co_return lista(co_await Api::i().ranking(u"week"_s)); },
            "GET", "/api/v1/rankings", "tab=week", "", R"({"songs":[{"id":1}]})", u"1"_s},
        {"ranking tipo",
            []() -> QCoro::Task<QString> {
                // The second argument adds the type after the tab; without it the query holds the
                // tab alone.
                co_return lista(co_await Api::i().ranking(u"plays"_s, u"ost"_s));
            },
            "GET", "/api/v1/rankings", "tab=plays&type=ost", "", R"({"songs":[]})", u""_s},
        {"chat",
            []() -> QCoro::Task<QString> { co_return QString::number((co_await Api::i().chat()).size()); },
            "GET", "/api/v1/chat", "", "", R"({"messages":[]})", u"0"_s},
        {"chat después",
            []() -> QCoro::Task<QString> { co_return QString::number((co_await Api::i().chat(40)).size()); },
            "GET", "/api/v1/chat", "after=40", "",
            R"({"messages":[{"id":41,"user":{"id":1,"username":"u"}}]})", u"1"_s},
        {"enviarChat",
            []() -> QCoro::Task<QString> {
                // The quotes in the message must be escaped in the JSON body, or the text would
                // end at the first of them.
                co_await Api::i().enviarChat(u"hola \"todos\""_s);
                co_return u"hecho"_s;
            },
            "POST", "/api/v1/chat", "", R"({"message":"hola \"todos\""})", R"({})", u"hecho"_s},
        {"login",
            []() -> QCoro::Task<QString> {
                // Blanks and the line break around the address are trimmed, while the password
                // keeps its own: " clave " goes out with both blanks, since they may be part of
                // it.
                const auto r = co_await Api::i().login(u"  demo@brisalumen.test \n"_s, u" clave "_s);
                co_return r.token + u'|' + r.user.username();
            },
            "POST", "/api/v1/auth/login", "",
            R"({"email":"demo@brisalumen.test","password":" clave ","device":"App Windows"})",
            R"({"token":"abc","user":{"id":1,"username":"demo"}})", u"abc|demo"_s},
        {"logout",
            []() -> QCoro::Task<QString> {
                co_await Api::i().logout();
                co_return u"hecho"_s;
            },
            "POST", "/api/v1/auth/logout", "", "{}", R"({})", u"hecho"_s},
        {"me", []() -> QCoro::Task<QString> { co_return (co_await Api::i().me()).displayName(); }, "GET",
            "/api/v1/me", "", "", R"({"user":{"id":1,"username":"demo","displayName":"Demo"}})", u"Demo"_s},
        {"explorarPlaylists",
            []() -> QCoro::Task<QString> {
                // The page size of 30 is the client's own; the caller gives just the order and the
                // page.
                co_return QString::number((co_await Api::i().explorarPlaylists(u"recent"_s, 2)).size());
            },
            "GET", "/api/v1/playlists", "order=recent&page=2&limit=30", "",
            R"({"playlists":[{"id":1},{"id":2}]})", u"2"_s},
    };
    return tabla;
}

} // namespace

// Qt Test runs this before every test function and again before every data row. Api::i() is one
// shared object, so the settings that tests change are put back here; a 200 ms limit left by one
// row would otherwise spoil the next.
void PruebaApi::init()
{
    // A fresh server starts with no recorded requests and no queued answers, which the checks on
    // the number of requests rely on. It must exist before its origin is read on the next line.
    _servidor = std::make_unique<ServidorHttp>();
    Api::i().setOrigen(_servidor->origen());
    Api::i().setToken(std::nullopt);
    Api::i().setLimite(10s);
    Api::i().setMaximoRespuesta(64LL * 1024 * 1024);
}

void PruebaApi::cabeceras_data()
{
    // An invalid QVariant stands for having no token, which an empty text could not tell apart
    // from an empty token.
    QTest::addColumn<QVariant>("token");
    QTest::addColumn<bool>("post");
    QTest::newRow("sin token, GET") << QVariant() << false;
    QTest::newRow("sin token, POST") << QVariant() << true;
    QTest::newRow("con token, GET") << QVariant(u"tok-123"_s) << false;
    QTest::newRow("con token, POST") << QVariant(u"tok-123"_s) << true;
}

// Sends the simplest request of each kind and reads back what reached the server, with the token
// and the method varied independently.
void PruebaApi::cabeceras()
{
    QFETCH(QVariant, token);
    QFETCH(bool, post);
    // The invalid QVariant becomes std::nullopt, which is how the client is told that nobody is
    // logged in.
    Api::i().setToken(token.isValid() ? std::optional<QString>(token.toString()) : std::nullopt);
    // The answer is queued before the request is made, so that it is ready when the request
    // arrives.
    _servidor->encolar(Respuesta::json(200, "{}"));
    if (post)
        esperar(Api::i().post(u"x"_s));
    else
        esperar(Api::i().get(u"x"_s));

    const pruebas::Peticion p = _servidor->ultima();
    QCOMPARE(p.metodo, post ? "POST" : "GET");
    QCOMPARE(p.cabecera("Accept"), "application/json");
    QCOMPARE(p.cabecera("User-Agent"), "BrisalumenMusicApp/1.0 (windows)");
    // Without a token the header must be absent altogether: cabecera() gives std::nullopt for
    // that, which differs from an empty value.
    if (token.isValid())
        QCOMPARE(p.cabecera("Authorization"), "Bearer tok-123");
    else
        QCOMPARE(p.cabecera("Authorization"), std::nullopt);
    // No body was given, yet the POST carries "{}" and says it is JSON. A GET must have neither
    // the header nor a body.
    if (post) {
        QCOMPARE(p.cabecera("Content-Type"), "application/json");
        QCOMPARE(p.cuerpo, "{}");
    } else {
        QCOMPARE(p.cabecera("Content-Type"), std::nullopt);
        QCOMPARE(p.cuerpo, QByteArray());
    }
}

// Checks how parameters given in the call combine with those already in the path: the call's value
// wins, and each name ends up in the query once.
void PruebaApi::consultaSeMezcla()
{
    _servidor->encolar(Respuesta::json(200, "{}"));
    // The path brings q twice and x once. The given q replaces both in the place of the first, x
    // changes from 1 to 2 where it stands, and z, new to the path, goes last: q, x, z, although
    // the call lists z before x.
    esperar(Api::i().get(
        u"search?q=viejo&x=1&q=otro"_s, {{u"q"_s, u"a+b &c=d/é?"_s}, {u"z"_s, u"1"_s}, {u"x"_s, u"2"_s}}));
    const pruebas::Peticion p = _servidor->ultima();
    QCOMPARE(p.ruta, "/api/v1/search");
    // Reserved characters inside a value are escaped: + as %2B, & as %26, = as %3D, / as %2F and ?
    // as %3F. A bare + could be read as a blank, and a bare & would start another parameter.
    QCOMPARE(p.consulta, "q=a%2Bb%20%26c%3Dd%2F%C3%A9%3F&x=2&z=1");
    // Decoding must give back the original texts, so nothing was escaped twice or lost.
    QCOMPARE(p.parametros(),
        (QList<std::pair<QString, QString>> {
            {u"q"_s, u"a+b &c=d/é?"_s}, {u"x"_s, u"2"_s}, {u"z"_s, u"1"_s}}));

    // No query given: the path's own is kept as it is.
    _servidor->encolar(Respuesta::json(200, "{}"));
    esperar(Api::i().get(u"songs?page=2"_s));
    QCOMPARE(_servidor->ultima().consulta, "page=2");
}

// Each row pairs a user name with the encoded path it must produce; whatever the name holds, it
// has to stay one segment.
void PruebaApi::nombreEnUnSegmento_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QByteArray>("ruta");
    QTest::newRow("blanco") << u"ana maría"_s << QByteArray("/api/v1/users/ana%20mar%C3%ADa");
    QTest::newRow("barra") << u"a/b"_s << QByteArray("/api/v1/users/a%2Fb");
    // The dots stay as they are but the slashes become %2F, so "../../admin" is one odd name and
    // not two steps up the path.
    QTest::newRow("subir") << u"../../admin"_s << QByteArray("/api/v1/users/..%2F..%2Fadmin");
    // A dot at the start is ordinary text. The names made of dots alone are the special ones,
    // covered by nombreDePuntos().
    QTest::newRow("punto inicial") << u".ana"_s << QByteArray("/api/v1/users/.ana");
    // Unescaped, the ? would begin a query and the # would cut off the rest as a fragment that is
    // not sent.
    QTest::newRow("consulta") << u"x?y=1#z"_s << QByteArray("/api/v1/users/x%3Fy%3D1%23z");
    // The percent sign itself becomes %25; left bare it would look like the start of an escape.
    QTest::newRow("por ciento") << u"100%"_s << QByteArray("/api/v1/users/100%25");
}

void PruebaApi::nombreEnUnSegmento()
{
    QFETCH(QString, nombre);
    QFETCH(QByteArray, ruta);
    // A complete user is sent back because perfil() decodes the answer, and this test is about the
    // address.
    _servidor->encolar(Respuesta::json(200, R"({"user":{"id":1,"username":"u"}})"));
    esperar(Api::i().perfil(nombre));
    QCOMPARE(_servidor->ultima().ruta, ruta);
    // An empty query shows that no part of the name leaked out of the path.
    QCOMPARE(_servidor->ultima().consulta, QByteArray());
    // Decoded once, the path must give the very name that was passed in, which also rules out
    // escaping it twice.
    QCOMPARE(_servidor->ultima().rutaDecodificada(), u"/api/v1/users/"_s + nombre);
}

void PruebaApi::nombreDePuntos()
{
    // A dot segment cannot be escaped in an address: such a name is never sent.
    for (const QString &nombre : {u"."_s, u".."_s}) {
        // No answer is queued. Had the call succeeded, falloDe() would return "sin fallo" and the
        // comparison of the message would fail.
        const ApiError e = falloDe(Api::i().perfil(nombre));
        QCOMPARE(e.mensaje, u"Usuario no encontrado."_s);
        // The refusal is presented as an unknown user and not as a network problem.
        QCOMPARE(e.sinConexion, false);
    }
    // Checked after the loop, so it covers both names.
    QVERIFY(_servidor->peticiones().isEmpty());
}

// One row per named operation. Its index is all that travels to operacion(), which finds the entry
// again in the same static table.
void PruebaApi::operacion_data()
{
    QTest::addColumn<int>("caso");
    for (int k = 0; k < operaciones().size(); ++k)
        QTest::newRow(operaciones()[k].nombre) << k;
}

// Runs one entry of the table: answers with its JSON, calls the client, then compares the result
// and every part of the request that arrived.
void PruebaApi::operacion()
{
    QFETCH(int, caso);
    const Operacion &op = operaciones()[caso];
    Api::i().setToken(u"t"_s);
    _servidor->encolar(Respuesta::json(200, op.respuesta));
    // Waits for the call to end, so the request has been recorded by the time it is examined
    // below.
    QCOMPARE(esperar(op.llamar()), op.resultado);
    // An operation sends a single request: no probing, no repeat.
    QCOMPARE(_servidor->peticiones().size(), 1);
    const pruebas::Peticion p = _servidor->ultima();
    QCOMPARE(p.metodo, op.metodo);
    QCOMPARE(p.ruta, op.ruta);
    QCOMPARE(p.consulta, op.consulta);
    // Compared as text and not as bytes so that a mismatch with accents prints legibly.
    QCOMPARE(QString::fromUtf8(p.cuerpo), QString::fromUtf8(op.cuerpo));
    QCOMPARE(p.cabecera("Content-Type").has_value(), op.metodo == "POST");
}

// Each answer here has status 200 and is a JSON object, so it passes the general checks and fails
// later, when the operation builds its result.
void PruebaApi::registroMalFormado()
{
    // A well-formed answer whose record breaks a rule: a decoding error,
    // not a request failure.
    _servidor->encolar(Respuesta::json(200, R"({"ok":true})"));
    // The answer lacks the song, and a detail without its song cannot be built.
    QVERIFY_THROWS_EXCEPTION(ErrorDecodificacion, esperar(Api::i().cancion(1)));
    _servidor->encolar(Respuesta::json(200, R"({"songs":[{"id":"x"}]})"));
    // The text "x" is not a number, so one bad id makes the whole list fail; the record is not
    // skipped.
    QVERIFY_THROWS_EXCEPTION(ErrorDecodificacion, esperar(Api::i().favoritas()));
    // Not every list is optional: comentarios() insists on having its own, while historial() takes
    // the same empty object as no songs.
    _servidor->encolar(Respuesta::json(200, R"({})"));
    QVERIFY_THROWS_EXCEPTION(ErrorDecodificacion, esperar(Api::i().comentarios(1)));
    // A numeric token is refused and not turned into the text "5".
    _servidor->encolar(Respuesta::json(200, R"({"token":5,"user":{"id":1,"username":"u"}})"));
    QVERIFY_THROWS_EXCEPTION(ErrorDecodificacion, esperar(Api::i().login(u"a"_s, u"b"_s)));
}

// Each row says how the server behaves and which ApiError must come out. Losing the connection
// gives codigo 0 and sinConexion true; an answer that arrived but is unusable gives its HTTP
// status and false.
void PruebaApi::fallo_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QByteArray>("respuesta");
    QTest::addColumn<int>("estado");
    QTest::addColumn<QString>("mensaje");
    QTest::addColumn<int>("codigo");
    QTest::addColumn<bool>("sinConexion");

    // These names exist only inside this function: fallo() switches on the plain numbers, from
    // Normal = 0 to EnormeSinLongitud = 8. Adding a name in the middle shifts the rest, and the
    // cases there must follow.
    enum { Normal, NoResponde, Rechaza, Reinicia, Corta, CierraSinResponder, Tls, Enorme, EnormeSinLongitud };
    const QString sinRed = u"Sin conexión a internet."_s;
    // A status of 0 marks a row in which no answer is ever completed.
    QTest::newRow("nunca responde") << int(NoResponde) << QByteArray() << 0
                                    << u"El servidor tarda demasiado en responder."_s << 0 << true;
    QTest::newRow("conexión rechazada") << int(Rechaza) << QByteArray() << 0 << sinRed << 0 << true;
    // The status of 200 does not count once the body is broken off: the failure is still reported
    // as a lost connection, with code 0.
    QTest::newRow("reinicio a media respuesta")
        << int(Reinicia) << QByteArray(R"({"songs":[1,2,3,4,5,6]})") << 200 << sinRed << 0 << true;
    QTest::newRow("cuerpo cortado") << int(Corta) << QByteArray(R"({"songs":[1,2,3,4,5,6]})") << 200 << sinRed
                                    << 0 << true;
    QTest::newRow("cierra sin responder")
        << int(CierraSinResponder) << QByteArray() << 0 << sinRed << 0 << true;
    // The server speaks plain HTTP, so the TLS handshake fails. That has a message of its own, as
    // a wrong clock on the device can be the cause.
    QTest::newRow("https a un puerto sin TLS")
        << int(Tls) << QByteArray() << 0
        << u"No se pudo establecer una conexión segura con el servidor. Revisa la red (o la fecha y hora del "
           u"dispositivo)."_s
        << 0 << true;
    // An answer that is not JSON puts its status both in the message and in codigo.
    QTest::newRow("500 en HTML") << int(Normal) << QByteArray("<html><body>Error</body></html>") << 500
                                 << u"Respuesta no válida del servidor (500)."_s << 500 << false;
    QTest::newRow("502 vacío") << int(Normal) << QByteArray() << 502
                               << u"Respuesta no válida del servidor (502)."_s << 502 << false;
    // The byte E9 is é in Latin-1, but in UTF-8 it opens a three-byte sequence, and a quote
    // follows it here. The answer is refused despite its status of 200.
    QTest::newRow("UTF-8 inválido") << int(Normal) << QByteArray("{\"title\":\"caf\xe9\"}") << 200
                                    << u"Respuesta no válida del servidor (200)."_s << 200 << false;
    // Valid JSON is not enough: the top level must be an object, so a list, or the bare text of
    // the next row, is refused.
    QTest::newRow("lista") << int(Normal) << QByteArray("[{\"id\":1}]") << 200
                           << u"Respuesta no válida del servidor (200)."_s << 200 << false;
    QTest::newRow("valor suelto") << int(Normal) << QByteArray("\"hola\"") << 200
                                  << u"Respuesta no válida del servidor (200)."_s << 200 << false;
    // "ok": false turns even a 200 into a failure; with no error text to show, the generic message
    // is used.
    QTest::newRow("ok false sin error")
        << int(Normal) << QByteArray(R"({"ok":false})") << 200 << u"Algo ha fallado."_s << 200 << false;
    QTest::newRow("ok false con error") << int(Normal) << QByteArray(R"({"ok":false,"error":"No puedes."})")
                                        << 200 << u"No puedes."_s << 200 << false;
    // A status of 404 is a failure by itself, with no "ok" in the body.
    QTest::newRow("404 con error") << int(Normal) << QByteArray(R"({"error":"No existe"})") << 404
                                   << u"No existe"_s << 404 << false;
    // The status outranks the body: "ok": true does not save a 401.
    QTest::newRow("401 sin error") << int(Normal) << QByteArray(R"({"ok":true})") << 401
                                   << u"Algo ha fallado."_s << 401 << false;
    QTest::newRow("error vacío") << int(Normal) << QByteArray(R"({"@k":false,"error":""})") << 500
                                 << u"Algo ha fallado."_s << 500 << false;
    // In this raw string \n and \t are JSON escapes, so they become real blanks after decoding;
    // once trimmed nothing is left, and the generic message is used.
    QTest::newRow("error en blanco") << int(Normal) << QByteArray(R"({"ok":false,"error":" \n\t "})") << 200
                                     << u"Algo ha fallado."_s << 200 << false;
    QTest::newRow("error con espacios")
        << int(Normal) << QByteArray(R"({"error":"  No existe\n"})") << 404 << u"No existe"_s << 404 << false;
    // An error that is an object is not shown to the user in any form; it counts as having no
    // text.
    QTest::newRow("error no textual")
        << int(Normal) << QByteArray(R"({"error":{"x":1}})") << 400 << u"Algo ha fallado."_s << 400 << false;
    // Over the cap on answers (set to 64 KiB here), announced or not.
    const QByteArray enorme = QByteArray(R"({"relleno":")") + QByteArray(1 << 20, 'x') + "\"}";
    // The body is a little over 1 MiB against a cap of 65,536 bytes. It is reported like an
    // unreadable answer, not as a lost connection.
    QTest::newRow("respuesta enorme")
        << int(Enorme) << enorme << 200 << u"Respuesta no válida del servidor (200)."_s << 200 << false;
    // With no length announced, the client cannot refuse at the headers and has to count what
    // arrives. In pieces of 16 KiB the cap is passed at the fifth.
    QTest::newRow("respuesta enorme sin longitud")
        << int(EnormeSinLongitud) << enorme << 200 << u"Respuesta no válida del servidor (200)."_s << 200
        << false;
    // Successes of the same rules, for contrast.
    QTest::newRow("200 sin ok") << int(Normal) << QByteArray(R"({"a":1})") << 200 << u"sin fallo"_s << -1
                                << false;
    // The boolean false alone means failure; the text "false" does not.
    QTest::newRow("ok texto false") << int(Normal) << QByteArray(R"({"ok":"false"})") << 200 << u"sin fallo"_s
                                    << -1 << false;
    // fallo() adds no Location, so there is nothing to follow and the object is handed over as a
    // success.
    QTest::newRow("3xx con objeto") << int(Normal) << QByteArray(R"({"moved":false})") << 302
                                    << u"sin fallo"_s << -1 << false;
}

// Turns a row into a server behaviour or a client setting, makes one plain GET and compares the
// error that comes out.
void PruebaApi::fallo()
{
    QFETCH(int, tipo);
    QFETCH(QByteArray, respuesta);
    QFETCH(int, estado);
    QFETCH(QString, mensaje);
    QFETCH(int, codigo);
    QFETCH(bool, sinConexion);
    using Modo = Respuesta::Modo;

    Respuesta r = Respuesta::json(estado, respuesta);
    // The numbers are those of the enum in fallo_data(); rows of type 0 go to default and send the
    // answer unchanged.
    switch (tipo) {
    case 1:
        // Keeps the row short; init() puts the 10 s back before the next one.
        Api::i().setLimite(200ms);
        r.modo = Modo::NuncaResponder;
        break;
    case 2:
        // Nothing listens on that port, so the connection is refused and the server of this test
        // sees no request.
        Api::i().setOrigen(QUrl(u"http://127.0.0.1:%1"_s.arg(ServidorHttp::puertoCerrado())));
        break;
    case 3:
        r.modo = Modo::Reiniciar;
        break;
    case 4:
        r.modo = Modo::CortarCuerpo;
        break;
    case 5:
        r.modo = Modo::CerrarSinResponder;
        break;
    case 6:
        Api::i().setOrigen(_servidor->origenHttps());
        break;
    // Placed before case 7 on purpose: it sets up the unannounced length and falls through to set
    // the same cap.
    case 8:
        r.sinLongitud = true;
        r.trozo = 16 * 1024;
        Q_FALLTHROUGH();
    case 7:
        Api::i().setMaximoRespuesta(64 * 1024);
        break;
    default:
        break;
    }
    // The client may retry a dropped request once on a fresh connection:
    // every request gets the same answer.
    _servidor->setGuion([r](const pruebas::Peticion &) { return r; });

    const ApiError e = falloDe(Api::i().get(u"songs"_s));
    QCOMPARE(e.mensaje, mensaje);
    QCOMPARE(e.codigo, codigo);
    QCOMPARE(e.sinConexion, sinConexion);
}

void PruebaApi::limiteCubreTodoElIntercambio()
{
    // A body that keeps trickling in never stalls long, yet the whole
    // exchange outlasts the limit.
    Api::i().setLimite(300ms);
    Respuesta lenta = Respuesta::json(200, QByteArray(R"({"relleno":")") + QByteArray(40, 'x') + "\"}");
    // The body is 54 bytes, so pieces of 2 make 27 of them; at 40 ms apart they take about a
    // second. No single gap comes near the 300 ms, so a timer that restarted with each piece would
    // never fire.
    lenta.trozo = 2;
    lenta.pausa = 40ms;
    _servidor->encolar(lenta);
    const ApiError e = falloDe(Api::i().get(u"home"_s));
    QCOMPARE(e.mensaje, u"El servidor tarda demasiado en responder."_s);
    QCOMPARE(e.sinConexion, true);
}

// A redirect within the same origin is followed; one that leads to another origin must never reach
// it.
void PruebaApi::redireccionSoloMismoOrigen()
{
    // With a token set, a request that followed the redirect elsewhere could carry the
    // Authorization header along.
    Api::i().setToken(u"secreto"_s);

    Respuesta aqui = Respuesta::json(302, "{}");
    aqui.cabecera("Location", "/api/v1/home2");
    // The queue is served in order: first the redirect, then the answer for the address it leads
    // to.
    _servidor->encolar(aqui);
    _servidor->encolar(Respuesta::json(200, R"({"sitio":"home2"})"));
    QCOMPARE(esperar(Api::i().get(u"home"_s)).value("sitio", ""), "home2");
    QCOMPARE(_servidor->ultima().ruta, "/api/v1/home2");

    // A second server on the same machine has another port, and that alone makes it another
    // origin.
    ServidorHttp otro;
    otro.setGuion([](const pruebas::Peticion &) { return Respuesta::json(200, R"({"robado":true})"); });
    Respuesta fuera = Respuesta::json(302, "{}");
    fuera.cabecera("Location", otro.origen().toEncoded() + "/robar");
    _servidor->encolar(fuera);
    // The client may either fail or hand over the redirect's own object; both are accepted. What
    // may not happen is that the other server's content comes back.
    try {
        const auto o = esperar(Api::i().get(u"home"_s));
        QVERIFY(!o.contains("robado"));
    } catch (const ApiError &) {
    }
    // The decisive check, whichever way the call ended: not one request arrived there.
    QVERIFY(otro.peticiones().isEmpty());
}

// Counting a play happens in the background of listening, so its failures stay inside the call.
// Here an exception leaving esperar() would fail the test.
void PruebaApi::contarEscuchaNuncaFalla()
{
    // Both the status and the body are bad, which makes a plain get() throw an ApiError.
    _servidor->setGuion([](const pruebas::Peticion &) { return Respuesta::json(500, "<html>"); });
    esperar(Api::i().contarEscucha(1));
    // The failed count is not sent again.
    QCOMPARE(_servidor->peticiones().size(), 1);

    // A short limit, so that waiting for the silent server ends quickly.
    Api::i().setLimite(100ms);
    _servidor->setGuion(
        [](const pruebas::Peticion &) { return Respuesta::modoEspecial(Respuesta::Modo::NuncaResponder); });
    esperar(Api::i().contarEscucha(2));

    Api::i().setOrigen(QUrl(u"http://127.0.0.1:%1"_s.arg(ServidorHttp::puertoCerrado())));
    esperar(Api::i().contarEscucha(3));
}

// Runs three requests together and checks that each caller gets the answer to its own, whatever
// the order in which they end.
void PruebaApi::variasALaVez()
{
    _servidor->setGuion([](const pruebas::Peticion &p) {
        // Echoes the id asked for: "/api/v1/songs/1/related" split at the slashes starts with an
        // empty part, so the id is at index 4.
        Respuesta r = Respuesta::json(200, R"({"songs":[{"id":)" + p.ruta.split('/').value(4) + "}]}");
        // Only the first is held back, so the answers cannot arrive in the order of the requests.
        r.retraso = p.ruta.endsWith("/1/related") ? 150ms : 0ms;
        return r;
    });
    // A QCoro task starts running when it is created, so the three requests are under way before
    // the first wait.
    auto primera = Api::i().relacionadas(1);
    auto segunda = Api::i().relacionadas(2);
    auto tercera = Api::i().relacionadas(3);
    // Waited for in reverse order: a task that has already ended keeps its result until it is
    // asked for.
    QCOMPARE(lista(esperar(std::move(tercera))), u"3"_s);
    QCOMPARE(lista(esperar(std::move(segunda))), u"2"_s);
    QCOMPARE(lista(esperar(std::move(primera))), u"1"_s);
}

void PruebaApi::portada()
{
    // One shared object that init() does not reset, so what it holds passes from one test to the
    // next. Its signals are therefore counted with a spy made here.
    Portada &p = Portada::i();
    QSignalSpy cambios(&p, &Portada::changed);

    _servidor->encolar(Respuesta::json(200, R"({"sections":[{"id":"a","title":"A"}]})"));
    esperar(p.cargar());
    // One signal for each load that ends, whether it succeeded or not; the counts below grow by
    // one each time.
    QCOMPARE(cambios.size(), 1);
    QVERIFY(p.datos());
    QCOMPARE(p.datos()->sections()[0].title(), u"A"_s);
    QVERIFY(!p.error());
    // Views read the error as text through the property, where having none is an empty text.
    QCOMPARE(p.property("error").toString(), QString());
    QVERIFY(p.property("datos").canConvert<HomeData>());

    // A failure keeps the feed it had and says why.
    _servidor->encolar(Respuesta::json(503, R"({"error":"En mantenimiento"})"));
    // cargar() does not throw: the failure is kept in the object, to be read through error() and
    // mensajeError().
    esperar(p.cargar());
    QCOMPARE(cambios.size(), 2);
    QVERIFY(p.datos());
    QVERIFY(p.error());
    QCOMPARE(p.mensajeError(), u"En mantenimiento"_s);
    QCOMPARE(p.property("error").toString(), u"En mantenimiento"_s);

    // So does a feed that does not decode.
    _servidor->encolar(Respuesta::json(200, R"({"sections":[{"id":1}]})"));
    // The section's id is a number where a text is required, so the answer is fine as JSON but the
    // feed cannot be built.
    esperar(p.cargar());
    QCOMPARE(cambios.size(), 3);
    // error() holds the exception itself, so throwing it again shows that its type was kept.
    QVERIFY_THROWS_EXCEPTION(ErrorDecodificacion, std::rethrow_exception(p.error()));
    QCOMPARE(p.datos()->sections()[0].id(), u"a"_s);

    // The retry control of a view, not waited for.
    _servidor->encolar(Respuesta::json(200, R"({"sections":[]})"));
    // Called by name, as a view would do. The name is looked up at run time, so renaming the
    // method breaks this line without any compile error.
    QMetaObject::invokeMethod(&p, "recargar");
    // Keeps the event loop running until the fourth signal arrives, or fails after 5 seconds.
    QTRY_COMPARE_WITH_TIMEOUT(cambios.size(), 4, 5000);
    QVERIFY(!p.error());
    QVERIFY(p.datos()->sections().isEmpty());
}

// Loads that overlap (the start screen stops waiting before a slow request
// ends, then the user retries): an older answer never undoes a newer one,
// and the retry control sends nothing more while a load runs.
void PruebaApi::portadaSolapada()
{
    Portada &p = Portada::i();
    // Counts changes of the loading flag: two overlapping loads must give just two, one on and one
    // off.
    QSignalSpy cargando(&p, &Portada::cargandoChanged);
    // The scripts hold this counter by reference, so setting it to 0 makes the next request the
    // first again. That is done below only when no load is pending.
    int numero = 0;
    // The first request fails late, the second brings a feed at once.
    _servidor->setGuion([&](const pruebas::Peticion &) {
        // The counter goes up in this condition, before the line that sets the delay reads it:
        // request 1 gets the 503 and 300 ms, request 2 the feed at once.
        Respuesta r = ++numero == 1 ? Respuesta::json(503, R"({"error":"Tarde"})")
                                    : Respuesta::json(200, R"({"sections":[{"id":"nueva","title":"N"}]})");
        r.retraso = numero == 1 ? 300ms : 0ms;
        return r;
    });
    // The load starts here without being waited for, so the flag is already on in the next line.
    auto lenta = p.cargar();
    QVERIFY(p.cargando());
    // Must do nothing, as a load is running. The count of requests further down proves it: with
    // this one there would be three.
    QMetaObject::invokeMethod(&p, "recargar");
    // Calling cargar() directly does send a second request, even while the first is pending.
    esperar(p.cargar());
    QCOMPARE(p.datos()->sections()[0].id(), u"nueva"_s);
    // The second load has ended but the first has not, and the flag covers both.
    QVERIFY(p.cargando());
    // The older load now ends with its 503, after a newer one has succeeded.
    esperar(std::move(lenta));
    QVERIFY(!p.cargando());
    QCOMPARE(cargando.size(), 2);
    QCOMPARE(_servidor->peticiones().size(), 2);
    // The late failure is dropped: it belongs to a request older than the feed on show.
    QVERIFY(!p.error());
    QCOMPARE(p.datos()->sections()[0].id(), u"nueva"_s);

    // A late feed does not replace a newer one; a newer failure stands.
    numero = 0;
    _servidor->setGuion([&](const pruebas::Peticion &) {
        Respuesta r = ++numero == 1 ? Respuesta::json(200, R"({"sections":[{"id":"vieja","title":"V"}]})")
                                    : Respuesta::json(200, R"({"sections":[{"id":"otra","title":"O"}]})");
        r.retraso = numero == 1 ? 300ms : 0ms;
        return r;
    });
    auto vieja = p.cargar();
    esperar(p.cargar());
    esperar(std::move(vieja));
    // Both loads succeeded, and the one started later wins although the other ended after it.
    QCOMPARE(p.datos()->sections()[0].id(), u"otra"_s);

    numero = 0;
    _servidor->setGuion([&](const pruebas::Peticion &) {
        Respuesta r = ++numero == 1 ? Respuesta::json(200, R"({"sections":[{"id":"tarde","title":"T"}]})")
                                    : Respuesta::json(500, R"({"error":"Roto"})");
        r.retraso = numero == 1 ? 300ms : 0ms;
        return r;
    });
    // Started before the load that fails, yet it ends after it.
    auto tarde = p.cargar();
    esperar(p.cargar());
    QCOMPARE(p.mensajeError(), u"Roto"_s);
    esperar(std::move(tarde));
    // The late feed is still newer than what was shown, but the newer failure stays.
    QCOMPARE(p.datos()->sections()[0].id(), u"tarde"_s);
    // Feed and error are judged separately. The late feed was requested after "otra", so it
    // replaces it; the failure came from a request made later still, so this success does not
    // clear it.
    QCOMPARE(p.mensajeError(), u"Roto"_s);
}

// Runs the tests with an event loop but no graphical interface, which is all that the network and
// the timers need.
QTEST_GUILESS_MAIN(PruebaApi)
