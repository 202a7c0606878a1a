#pragma once

#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

namespace pruebas {

// The demo service (brisalumen-demo) running for one test: on a free port of
// 127.0.0.1, with its own seed and catalogue size and a temporary audio
// cache, stopped in the destructor (and, on Linux, when the test process
// dies). Every run starts from the same generated state (same seed, same
// catalogue, same accounts).
//
//   pruebas::ServicioDemo demo;                      // seed 1, 300 songs; demo(7, 20000) for others
//   QVERIFY2(demo.enMarcha(), qPrintable(demo.error()));
//   const QUrl home = demo.api(u"home"_s);           // http://127.0.0.1:PORT/api/v1/home
//   const QString token = demo.iniciarSesion();      // the demo account's bearer token
//   QVERIFY(demo.fallar({{u"estado"_s, 502}}));      // every answer: 502 with an HTML body
//   QVERIFY(demo.restablecer());                     // back to normal
//
// Accounts (password "brisalumen" for all three): demo@brisalumen.test (user
// "demo", a listening history over two years, favourites, three playlists of
// which one private and one collaborative, three unread notifications),
// admin@brisalumen.test (role admin), moderacion@brisalumen.test (moderator).
//
// Faults: fallar() posts one order to POST /__control; the keys, all optional:
//   "retraso_ms": N        answer N ms later
//   "estado": S            answer S with an HTML body ("html": the body, optional)
//   "cortar": true         send half the body (Content-Length stays whole), then close
//   "sin_longitud": true   no Content-Length; the body ends when the connection closes
//   "sin_portadas": true   covers, avatars and banners answer 404 (audio unaffected)
//   "sin_fin": true        a 200 answer whose body never ends (JSON text or JPEG bytes, then filler)
//   "ruta": "/api/v1/home" only paths that start with this (default "/", every path)
//   "veces": N             only the next N matching requests, then back to normal
//   "revocar_tokens": true every token issued so far stops working (a one-off action)
//   "version_publicada": "9.9.9"  the version /descargas/version.json announces
//   "reiniciar": true      clear every fault (and the published version) first
//   "olvidar_registro": true  empty the log of requests (below)
// An order replaces the keys it names and keeps the others; a malformed one
// is refused and changes nothing.
// GET /__control also gives "peticiones": {path: requests answered}, which
// peticiones() reads (a count never goes back, even on "reiniciar").
//
// The log: the service also keeps every request but the control ones (the
// last 5000) with its query and arrival time; GET /__control?registro=PREFIX
// lists those whose path starts with PREFIX under "registro", and
// registro() reads that list:
//   QVERIFY(demo.olvidarRegistro());
//   ... the program searches ...
//   const auto p = demo.registro(u"/api/v1/search"_s);   // p[0].consulta == "q=kaze"
class ServicioDemo {
public:
    // versionPublicada empty: the service's default, "1.2.2". `otros` go to
    // the service's command line as they are ({"--mensajes-chat", "2000"}).
    explicit ServicioDemo(quint64 semilla = 1, int canciones = 300, const QString &versionPublicada = {},
        const QStringList &otros = {});
    ~ServicioDemo();
    ServicioDemo(const ServicioDemo &) = delete;
    ServicioDemo &operator=(const ServicioDemo &) = delete;

    // Whether it started; error() says why not.
    [[nodiscard]] bool enMarcha() const { return _origen.isValid(); }
    [[nodiscard]] QString error() const { return _error; }

    [[nodiscard]] QUrl origen() const { return _origen; }
    // The origin followed by a path, which may carry a query: url(u"/media/audio/1.mp3"_s).
    [[nodiscard]] QUrl url(const QString &ruta) const;
    // An endpoint of the JSON API: api(u"songs?limit=5"_s).
    [[nodiscard]] QUrl api(const QString &endpoint) const;
    [[nodiscard]] QString carpetaCache() const { return _cache.path(); }

    // Control of the faults; each gives true when the service accepted the order.
    bool fallar(const QJsonObject &orden);
    bool restablecer();
    bool revocarTokens();

    // One request as the service logged it.
    struct PeticionRecibida {
        QString metodo;
        QString ruta; // percent-encoded, as sent
        QString consulta; // decoded
        qint64 us = 0; // arrival on the monotonic clock (QDeadlineTimer::current(Qt::PreciseTimer))
    };
    // The logged requests whose path starts with `prefijo`, oldest first.
    [[nodiscard]] QList<PeticionRecibida> registro(const QString &prefijo = {});
    bool olvidarRegistro();

    // A blocking GET of a path of the service (no event loop needed), for
    // fixture data: obtener(u"/api/v1/songs/1"_s). Gives the JSON answer, or
    // an empty object when there is none.
    [[nodiscard]] QJsonObject obtener(const QString &ruta, const QString &token = {});
    // A blocking POST with a JSON body, as another client would send it:
    // publicar(u"/api/v1/chat"_s, {{u"message"_s, u"hola"_s}}, tokenDeOtro).
    QJsonObject publicar(const QString &ruta, const QJsonObject &cuerpo, const QString &token = {});
    // How many requests the service has answered at this path (without the
    // query) since it started, whatever their method; -1 when it cannot say.
    [[nodiscard]] int peticiones(const QString &ruta);

    // The shortest song of the catalogue (a 20-45 s cue in the default one),
    // as the service sends it: tests that play real audio use it to stay fast.
    [[nodiscard]] QJsonObject cancionCorta();

    // Signs in and gives the bearer token, or an empty text.
    [[nodiscard]] QString iniciarSesion(const QString &correo = QStringLiteral("demo@brisalumen.test"),
        const QString &contrasena = QStringLiteral("brisalumen"));

private:
    // One blocking request over a plain socket (no event loop needed);
    // gives the decoded JSON answer, or an empty object.
    QJsonObject pedir(
        const QByteArray &metodo, const QString &ruta, const QJsonObject &cuerpo, const QString &token = {});

    QTemporaryDir _cache;
    std::unique_ptr<QProcess> _proceso;
    QUrl _origen;
    QString _error;
};

} // namespace pruebas
