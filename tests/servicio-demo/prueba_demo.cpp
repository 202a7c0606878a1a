// The demo service through real HTTP: one representative request per
// endpoint family, the account rules, paging, byte ranges, media and every
// fault mode of the control endpoint.
#include "models/models.h"
#include "servicio_demo.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A plain copy of a finished reply, so tests can compare several answers after the network objects
// behind them are gone. Fields keep their defaults where the reply had nothing to give: a
// connection that got no HTTP answer leaves estado at 0, and a body that is not a JSON object
// leaves json empty.
struct Resultado {
    int estado = 0;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QByteArray cuerpo;
    QJsonObject json;
    QHash<QByteArray, QByteArray> cabeceras; // lower-case names

    // Reads the text the service puts under "error" in a refused answer. If the key is absent the
    // result is an empty string, so a comparison with the expected text fails cleanly.
    [[nodiscard]] QString mensaje() const { return json.value(u"error"_s).toString(); }
    // A missing key or a value of another type comes back as an empty array, so loops over the
    // result run zero times.
    [[nodiscard]] QJsonArray lista(const QString &clave) const { return json.value(clave).toArray(); }
};

} // namespace

// Holds one running service, one network manager and one cached token, shared by the test slots.
// Qt Test runs the private slots in the order they are declared, calls initTestCase() first, feeds
// familias() and rankings() from their _data() slots, and calls cleanup() after each test function
// and each data row.
class PruebaDemo : public QObject {
    Q_OBJECT

private:
    // Turns an asynchronous request into a blocking call: it sends, spins the event loop until
    // finished arrives, then copies the reply into a Resultado. A null cuerpo means no body and no
    // content type. limiteMs of 0 sets no transfer limit, while a positive value makes the client
    // give up by itself.
    Resultado pedir(const QByteArray &metodo, const QUrl &url, const QJsonObject *cuerpo = nullptr,
        const QString &token = {}, const QList<QPair<QByteArray, QByteArray>> &extra = {}, int limiteMs = 0)
    {
        QNetworkRequest r(url);
        r.setRawHeader("Accept", "application/json");
        r.setRawHeader("User-Agent", "BrisalumenMusicApp/1.0 (windows)");
        if (!token.isEmpty())
            r.setRawHeader("Authorization", "Bearer " + token.toUtf8());
        // These go in last, and setRawHeader() replaces a header of the same name, so a caller can
        // override the defaults above as well as add a Range.
        for (const auto &[k, v] : extra)
            r.setRawHeader(k, v);
        if (limiteMs > 0)
            r.setTransferTimeout(limiteMs);
        QByteArray datos;
        // The pointer tells "no body" from "empty object": GET and DELETE pass null, while a
        // post() without fields still sends {} with its content type.
        if (cuerpo) {
            r.setHeader(QNetworkRequest::ContentTypeHeader, u"application/json"_s);
            datos = QJsonDocument(*cuerpo).toJson(QJsonDocument::Compact);
        }
        // The caller owns what sendCustomRequest() returns, hence the unique_ptr. Using it for GET
        // too lets one path serve every method the tests need.
        std::unique_ptr<QNetworkReply> reply(
            cuerpo ? _red.sendCustomRequest(r, metodo, datos) : _red.sendCustomRequest(r, metodo));
        // The finished state is checked before waiting, because a signal that had already been
        // emitted would not come again and the wait would run for its full 15 seconds.
        QSignalSpy fin(reply.get(), &QNetworkReply::finished);
        if (!reply->isFinished())
            fin.wait(15000);
        // After the 15 second limit the reply is read as it stands, so everything below must cope
        // with a reply that has no status or body yet.
        Resultado res;
        res.estado = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        res.error = reply->error();
        // An aborted reply is closed, and reading a closed device only produces a warning. The
        // body then stays empty.
        if (reply->isOpen())
            res.cuerpo = reply->readAll();
        // Parsing HTML or audio bytes gives a null document, whose object() is empty, so this
        // needs no check of the content type.
        res.json = QJsonDocument::fromJson(res.cuerpo).object();
        // Header names are case-insensitive in HTTP. Storing them in lower case lets the tests
        // look up literals such as "content-type" whatever spelling the service used.
        for (const auto &[k, v] : reply->rawHeaderPairs())
            res.cabeceras.insert(k.toLower(), v);
        return res;
    }

    // Goes through api(), so callers give only the part after the API prefix, query included. An
    // empty token sends no Authorization header and asks as a guest.
    Resultado get(const QString &endpoint, const QString &token = {})
    {
        return pedir("GET", _demo->api(endpoint), nullptr, token);
    }

    Resultado post(const QString &endpoint, const QJsonObject &cuerpo = {}, const QString &token = {})
    {
        return pedir("POST", _demo->api(endpoint), &cuerpo, token);
    }

    // Signs in on first use and hands out the same token afterwards. Code that invalidates it must
    // clear _token, as fallos() does after revoking, or the next caller gets the dead one.
    QString token()
    {
        if (_token.isEmpty())
            _token = _demo->iniciarSesion();
        return _token;
    }

    // Declared before _red so that it is destroyed after it: members go in reverse order, and the
    // network manager is gone before the service it talks to.
    std::unique_ptr<pruebas::ServicioDemo> _demo;
    QNetworkAccessManager _red;
    QString _token;

private Q_SLOTS:
    // A failed check here makes Qt Test skip the remaining tests, so a service that did not start
    // is reported once with its own error text. The 150 is the catalogue size that paginas()
    // expects, and the pair (3, 150) is repeated in catalogoDeterminista().
    void initTestCase()
    {
        _demo = std::make_unique<pruebas::ServicioDemo>(3, 150);
        QVERIFY2(_demo->enMarcha(), qPrintable(_demo->error()));
        // The service must listen on the loopback address only by name of its origin; the record
        // URLs checked later start with this same origin.
        QCOMPARE(_demo->origen().host(), u"127.0.0.1"_s);
        QVERIFY(!token().isEmpty());
    }

    // Runs after each test and each data row, so a fault mode set by one test does not leak into
    // the next. web() depends on this, as it leaves its published version in place. The cached
    // token has to survive the call, since later tests go on using it.
    void cleanup() { QVERIFY(_demo->restablecer()); }

    // One request per family; each answer follows the "ok" convention and
    // carries the keys the client decodes.
    void familias_data()
    {
        // Each row gives an endpoint with its query, whether it needs an account, and the
        // top-level keys its answer must have. A new endpoint needs only a new row.
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<bool>("cuenta");
        QTest::addColumn<QStringList>("claves");
        QTest::newRow("home") << u"home"_s << false
                              << QStringList {
                                     u"songOfWeek"_s, u"sections"_s, u"playlists"_s, u"albums"_s, u"works"_s};
        QTest::newRow("songs") << u"songs?limit=5&order=recent"_s << false
                               << QStringList {u"songs"_s, u"total"_s};
        QTest::newRow("song") << u"songs/1"_s << false << QStringList {u"song"_s};
        QTest::newRow("related") << u"songs/1/related"_s << false << QStringList {u"songs"_s};
        QTest::newRow("comments") << u"songs/1/comments"_s << false << QStringList {u"comments"_s};
        QTest::newRow("album") << u"albums/1"_s << false << QStringList {u"album"_s, u"songs"_s};
        QTest::newRow("search") << u"search?q=orvel"_s << false
                                << QStringList {
                                       u"songs"_s, u"artists"_s, u"albums"_s, u"playlists"_s, u"users"_s};
        QTest::newRow("rankings") << u"rankings?tab=plays"_s << false << QStringList {u"songs"_s};
        QTest::newRow("chat") << u"chat"_s << false << QStringList {u"messages"_s};
        QTest::newRow("users") << u"users/demo"_s << false
                               << QStringList {
                                      u"user"_s, u"top"_s, u"recent"_s, u"favorites"_s, u"playlists"_s};
        QTest::newRow("playlists") << u"playlists?order=plays&page=1&limit=30"_s << false
                                   << QStringList {u"playlists"_s};
        QTest::newRow("playlist") << u"playlists/1"_s << false << QStringList {u"playlist"_s, u"songs"_s};
        QTest::newRow("me") << u"me"_s << true << QStringList {u"user"_s};
        QTest::newRow("favorites") << u"me/favorites"_s << true << QStringList {u"songs"_s};
        QTest::newRow("history") << u"me/history"_s << true << QStringList {u"songs"_s};
        QTest::newRow("me/playlists") << u"me/playlists"_s << true << QStringList {u"own"_s, u"followed"_s};
        QTest::newRow("notifications")
            << u"me/notifications"_s << true << QStringList {u"items"_s, u"unread"_s};
        QTest::newRow("summary") << u"me/summary"_s << true << QStringList {u"years"_s, u"summary"_s};
    }

    void familias()
    {
        QFETCH(QString, endpoint);
        QFETCH(bool, cuenta);
        QFETCH(QStringList, claves);
        // Public rows are asked without a token, which also proves that guests are let in; a token
        // sent to all rows would hide an endpoint that had become private.
        const Resultado r = get(endpoint, cuenta ? token() : QString());
        QCOMPARE(r.estado, 200);
        QVERIFY(r.cabeceras.value("content-type").startsWith("application/json"));
        QCOMPARE(r.json.value(u"ok"_s), QJsonValue(true));
        for (const auto &c : claves)
            QVERIFY2(r.json.contains(c), qPrintable(c));
        // Account endpoints are asked a second time as a guest. The refusal has to keep the JSON
        // form with "ok" false and a readable message, not just the 401 status.
        if (cuenta) {
            const Resultado sin = get(endpoint);
            QCOMPARE(sin.estado, 401);
            QCOMPARE(sin.json.value(u"ok"_s), QJsonValue(false));
            QCOMPARE(sin.mensaje(), u"Inicia sesión para continuar."_s);
        }
    }

    void formaDeLosRegistros()
    {
        // Checks the inside of the records, where familias() stops at the top-level keys.
        const Resultado home = get(u"home"_s);
        QStringList ids;
        for (const auto &s : home.lista(u"sections"_s))
            ids << s.toObject().value(u"id"_s).toString();
        // Compared as a list, so a section in the wrong place fails as much as a missing one.
        QCOMPARE(ids, (QStringList {u"forYou"_s, u"recent"_s, u"opening"_s, u"ending"_s, u"ost"_s}));
        const QJsonObject cancion = home.json.value(u"songOfWeek"_s).toObject();
        for (const auto &k : {u"id"_s, u"title"_s, u"artist"_s, u"cover"_s, u"url"_s, u"duration"_s,
                 u"type"_s, u"year"_s, u"work"_s, u"workId"_s, u"color"_s, u"plays"_s, u"favorites"_s})
            QVERIFY2(cancion.contains(k), qPrintable(k));
        // The audio link must be absolute and point at this very service, because audioConRangos()
        // and fallos() request it exactly as given.
        QVERIFY(cancion.value(u"url"_s).toString().startsWith(_demo->origen().toString()));
        // Six lower-case hexadecimal digits after the hash: "#1a2b3c" passes, "#1A2B3C" and "#abc"
        // do not.
        QVERIFY(
            QRegularExpression(u"^#[0-9a-f]{6}$"_s).match(cancion.value(u"color"_s).toString()).hasMatch());

        const QJsonObject pl = home.lista(u"playlists"_s).first().toObject();
        QVERIFY(!pl.value(u"mosaic"_s).toArray().isEmpty());
        QVERIFY(pl.contains(u"isPublic"_s) && pl.contains(u"ownerId"_s) && pl.contains(u"followers"_s));

        // Asked with a token, as myRating belongs to the account that asks. Only the presence of
        // the rating keys matters here; accionesSobreCanciones() checks their values.
        const Resultado detalle = get(u"songs/1"_s, token());
        const QJsonObject song = detalle.json.value(u"song"_s).toObject();
        QCOMPARE(song.value(u"id"_s).toInt(), 1);
        QVERIFY(
            song.contains(u"rating"_s) && song.contains(u"ratingCount"_s) && song.contains(u"myRating"_s));
        QVERIFY(song.value(u"lyrics"_s).isObject());

        // Lyrics in several languages across the catalogue, in the client's order.
        QSet<QString> idiomas;
        // Collects the union over songs 1 to 40, so a single song may have few languages or none,
        // as long as the forty together cover all four. A language key with blank text fails at
        // once instead of counting as covered.
        for (int id = 1; id <= 40; ++id) {
            const auto letras =
                get(u"songs/%1"_s.arg(id)).json.value(u"song"_s).toObject().value(u"lyrics"_s).toObject();
            for (auto it = letras.begin(); it != letras.end(); ++it) {
                QVERIFY(!it.value().toString().trimmed().isEmpty());
                idiomas.insert(it.key());
            }
        }
        QCOMPARE(idiomas, (QSet<QString> {u"ja"_s, u"romaji"_s, u"es"_s, u"en"_s}));

        // All five types are in the catalogue.
        QSet<QString> tipos;
        // 500 is well above the 150 songs of this service, so one request is meant to bring them
        // all. Sets are compared for equality, so an unknown sixth type would fail too.
        for (const auto &c : get(u"songs?limit=500"_s).lista(u"songs"_s))
            tipos.insert(c.toObject().value(u"type"_s).toString());
        QCOMPARE(tipos,
            (QSet<QString> {u"opening"_s, u"ending"_s, u"ost"_s, u"character_song"_s, u"special_theme"_s}));
    }

    // The client's own records decode every answer without failing.
    void elClienteLoDecodifica()
    {
        // The client's records decode from nlohmann::json, not from Qt's JSON classes, so the raw
        // bytes are parsed again here. The end pointer comes from the size of the body, so the
        // parser does not depend on a terminating zero.
        auto json = [&](const QString &endpoint, const QString &t = {}) {
            const Resultado r = get(endpoint, t);
            return nlohmann::json::parse(r.cuerpo.constData(), r.cuerpo.constData() + r.cuerpo.size());
        };
        const QString t = token();
        // A record that does not fit throws ErrorDecodificacion. Catching it turns the exception
        // into a test failure that carries the decoder's message.
        try {
            const HomeData home = HomeData::fromJson(json(u"home"_s, t));
            // The five sections are the ones whose ids formaDeLosRegistros() lists.
            QCOMPARE(home.sections().size(), 5);
            QVERIFY(home.songOfWeek().has_value());
            // value_or() folds a missing image into an empty string, so both an absent and an
            // empty image fail the same check.
            QVERIFY(!home.playlists().first().image().value_or(QString()).isEmpty());
            QVERIFY(!home.works().isEmpty() && !home.albums().isEmpty());

            const SongDetail detalle = SongDetail::fromJson(json(u"songs/1"_s, t)["song"]);
            QCOMPARE(detalle.song().id(), 1);
            QCOMPARE(songsFrom(json(u"songs/1/related"_s)["songs"]).size(), 20);
            QVERIFY(!songsFrom(json(u"songs?limit=100"_s)["songs"]).isEmpty());

            const PerfilCompleto perfil = PerfilCompleto::fromJson(json(u"users/demo"_s, t));
            // True only because the profile was asked for with the demo account's own token;
            // notificacionesYResumen() shows the guest's view of it.
            QVERIFY(perfil.isMe());
            QCOMPARE(perfil.user().username(), u"demo"_s);
            QVERIFY(perfil.stats().contains(u"plays"_s));

            const Resumen resumen = Resumen::fromJson(json(u"me/summary"_s, t));
            // Two years are the least that lets notificacionesYResumen() find a year with fewer
            // plays than the whole.
            QVERIFY(resumen.years().size() >= 2);

            const User yo = User::fromJson(json(u"me"_s, t)["user"]);
            QCOMPARE(yo.email(), u"demo@brisalumen.test"_s);

            const auto pl = json(u"playlists/1"_s, t);
            QCOMPARE(Playlist::fromJson(pl["playlist"]).id(), 1);
            QVERIFY(!songsFrom(pl["songs"]).isEmpty());
            // The parsed answer is kept in a variable because operator[] returns a reference into
            // it. Looping directly over json(...)["own"] would leave that reference dangling, as
            // the temporary dies before the first iteration. The other loops below do the same.
            const auto respuesta1 = json(u"me/playlists"_s, t);
            // The decoded value is thrown away on purpose: the check is that fromJson() does not
            // throw.
            for (const auto &p : respuesta1["own"])
                (void)Playlist::fromJson(p);
            (void)Album::fromJson(json(u"albums/1"_s)["album"]);
            const auto respuesta2 = json(u"songs/1/comments"_s, t);
            for (const auto &c : respuesta2["comments"])
                (void)Comentario::fromJson(c);
            const auto respuesta3 = json(u"chat"_s, t);
            // Stronger than plain decoding: an absent date leaves the optional empty, so it has to
            // be asked for.
            for (const auto &c : respuesta3["messages"])
                QVERIFY(Comentario::fromJson(c).createdAt().has_value());
            const auto respuesta4 = json(u"me/notifications"_s, t);
            for (const auto &n : respuesta4["items"])
                (void)Notificacion::fromJson(n);
            const auto busqueda = json(u"search?q=ilario"_s);
            for (const auto &a : busqueda["artists"])
                (void)Artist::fromJson(a);
            const auto respuesta5 = json(u"search?q=demo&type=users"_s);
            for (const auto &u : respuesta5["users"])
                (void)Perfil::fromJson(u);
            // The score is optional in a Song, so its presence in a ranking is checked on each
            // entry.
            const auto respuesta6 = json(u"rankings?tab=rating"_s);
            for (const auto &c : respuesta6["songs"])
                QVERIFY(Song::fromJson(c).score().has_value());
        } catch (const ErrorDecodificacion &e) {
            QFAIL(qPrintable(e.mensaje()));
        }
    }

    void cuentas()
    {
        // The right address with a wrong password. The next check sends the opposite case, an
        // unknown address, and expects the same text, so the answer does not tell which of the two
        // was wrong.
        const Resultado mal =
            post(u"auth/login"_s, {{u"email"_s, u"demo@brisalumen.test"_s}, {u"password"_s, u"otra"_s}});
        QCOMPARE(mal.estado, 401);
        QCOMPARE(mal.mensaje(), u"Credenciales incorrectas."_s);
        QCOMPARE(post(u"auth/login"_s,
                     {{u"email"_s, u"nadie@brisalumen.test"_s}, {u"password"_s, u"brisalumen"_s}})
                     .mensaje(),
            u"Credenciales incorrectas."_s);
        // Empty fields are a validation error, 422, and not a failed sign-in, 401.
        QCOMPARE(post(u"auth/login"_s, {{u"email"_s, u""_s}, {u"password"_s, u""_s}}).estado, 422);

        // The address is trimmed and its case ignored, as the client sends it.
        const Resultado bien = post(u"auth/login"_s,
            {{u"email"_s, u"  Demo@Brisalumen.test "_s}, {u"password"_s, u"brisalumen"_s},
                {u"device"_s, u"App Windows"_s}});
        QCOMPARE(bien.estado, 200);
        const QString t = bien.json.value(u"token"_s).toString();
        // Only a minimum length is required; the format of the token is left open.
        QVERIFY(t.size() >= 32);
        // Each sign-in must give a token of its own. If the service handed back the shared one,
        // the logout below would revoke it for all the tests that follow.
        QVERIFY(t != token());
        const QJsonObject user = bien.json.value(u"user"_s).toObject();
        QCOMPARE(user.value(u"username"_s).toString(), u"demo"_s);
        QCOMPARE(user.value(u"email"_s).toString(), u"demo@brisalumen.test"_s);
        QVERIFY(user.value(u"stats"_s).toObject().contains(u"plays"_s));

        QCOMPARE(get(u"me"_s, t).estado, 200);
        // obtener() is given the full path with its /api/v1 prefix, unlike get(), which adds it
        // through api(). Both must see the same account.
        QCOMPARE(
            _demo->obtener(u"/api/v1/me"_s, t).value(u"user"_s).toObject().value(u"username"_s).toString(),
            u"demo"_s);
        QCOMPARE(post(u"auth/logout"_s, {}, t).estado, 200);
        // A token that was valid once gets a different message from no token at all, which
        // familias() checks, so the client can tell an ended session from a guest.
        const Resultado revocado = get(u"me"_s, t);
        QCOMPARE(revocado.estado, 401);
        QCOMPARE(revocado.mensaje(), u"Tu sesión ha caducado. Vuelve a iniciar sesión."_s);
        QCOMPARE(get(u"me"_s, token()).estado, 200); // other tokens stay valid

        // iniciarSesion() without an argument gives the demo account; with an address it signs in
        // that one. The role is then read back through me.
        const QString admin = _demo->iniciarSesion(u"admin@brisalumen.test"_s);
        QCOMPARE(
            get(u"me"_s, admin).json.value(u"user"_s).toObject().value(u"role"_s).toString(), u"admin"_s);
        const QString moderadora = _demo->iniciarSesion(u"moderacion@brisalumen.test"_s);
        QCOMPARE(get(u"me"_s, moderadora).json.value(u"user"_s).toObject().value(u"role"_s).toString(),
            u"moderator"_s);
    }

    void paginas()
    {
        const Resultado primera = get(u"songs?limit=40&page=1"_s);
        // total counts all the matching songs, not those on the page: 150 here, although the page
        // holds at most 40.
        const int total = primera.json.value(u"total"_s).toInt();
        QCOMPARE(total, 150);
        QSet<int> vistas;
        int paginas = 0;
        // Starts above any real play count so that the first comparison passes.
        double anterior = 1e18;
        // Has no upper bound and ends at the first empty page. With 150 songs and 40 a page the
        // sizes are 40, 40, 40 and 30; page 5 is empty and breaks the loop, leaving paginas at 4.
        for (int p = 1;; ++p) {
            const Resultado r = get(u"songs?limit=40&page=%1"_s.arg(p));
            QCOMPARE(r.json.value(u"total"_s).toInt(), total);
            const auto canciones = r.lista(u"songs"_s);
            if (canciones.isEmpty())
                break;
            ++paginas;
            QVERIFY(canciones.size() <= 40);
            for (const auto &c : canciones) {
                // An id seen twice would mean that pages overlap, for example when songs with
                // equal plays change places between requests. Together with the final size check
                // this proves that no song is repeated or skipped.
                QVERIFY(!vistas.contains(c.toObject().value(u"id"_s).toInt()));
                vistas.insert(c.toObject().value(u"id"_s).toInt());
                const double plays = c.toObject().value(u"plays"_s).toDouble();
                QVERIFY(plays <= anterior); // most played first
                anterior = plays;
            }
        }
        QCOMPARE(paginas, 4);
        QCOMPARE(vistas.size(), total);

        // Both filters must hold at the same time for each song.
        const Resultado openings = get(u"songs?type=opening&work=1&limit=100"_s);
        for (const auto &c : openings.lista(u"songs"_s)) {
            QCOMPARE(c.toObject().value(u"type"_s).toString(), u"opening"_s);
            QCOMPARE(c.toObject().value(u"workId"_s).toInt(), 1);
        }
        // With filters on, total counts the filtered songs. It can equal the length of the list
        // because the limit of 100 leaves room for them all on one page.
        QCOMPARE(openings.json.value(u"total"_s).toInt(), openings.lista(u"songs"_s).size());

        // The artist is taken from the data, so the test does not depend on generated names. It is
        // percent-encoded because a space, an accent or an ampersand would otherwise change the
        // query.
        const QString artista = primera.lista(u"songs"_s).first().toObject().value(u"artist"_s).toString();
        const Resultado suyas = get(u"songs?artist="_s + QString::fromUtf8(QUrl::toPercentEncoding(artista)));
        QVERIFY(!suyas.lista(u"songs"_s).isEmpty());
        for (const auto &c : suyas.lista(u"songs"_s))
            QCOMPARE(c.toObject().value(u"artist"_s).toString(), artista);

        // Pages count from 1, and a bad page or order is refused instead of being replaced by a
        // default.
        QCOMPARE(get(u"songs?page=0"_s).estado, 422);
        QCOMPARE(get(u"songs?order=alfabetico"_s).estado, 422);
    }

    void busqueda()
    {
        // Upper case on purpose; the query of familias() sends the same word in lower case.
        const Resultado todo = get(u"search?q=ORVEL"_s);
        QVERIFY(!todo.lista(u"songs"_s).isEmpty());
        QVERIFY(!todo.lista(u"albums"_s).isEmpty());
        // Accents and case do not matter.
        QVERIFY(!get(u"search?q=kaito%20lumiere"_s).lista(u"songs"_s).isEmpty());
        const Resultado usuarios = get(u"search?q=demo&type=users"_s);
        QCOMPARE(usuarios.lista(u"users"_s).first().toObject().value(u"username"_s).toString(), u"demo"_s);
        // A search narrowed with type leaves the other keys out altogether instead of sending them
        // empty.
        QVERIFY(!usuarios.json.contains(u"songs"_s));
        QVERIFY(!get(u"search?q=ilario&type=artists"_s).lista(u"artists"_s).isEmpty());
        QVERIFY(!get(u"search?q=para&type=playlists"_s).lista(u"playlists"_s).isEmpty());
        QVERIFY(get(u"search?q=o"_s).lista(u"songs"_s).isEmpty()); // under two characters
        // An unsupported type is refused, although works do appear as records in home.
        QCOMPARE(get(u"search?q=orvel&type=works"_s).estado, 422);
    }

    void rankings_data()
    {
        // An empty tipo means the ranking over all types; rankings() then leaves the parameter out
        // of the query.
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("tipo");
        QTest::newRow("week") << u"week"_s << QString();
        QTest::newRow("plays/opening") << u"plays"_s << u"opening"_s;
        QTest::newRow("rating/ending") << u"rating"_s << u"ending"_s;
        QTest::newRow("favorites/ost") << u"favorites"_s << u"ost"_s;
        QTest::newRow("week/character_song") << u"week"_s << u"character_song"_s;
    }

    void rankings()
    {
        QFETCH(QString, tab);
        QFETCH(QString, tipo);
        const Resultado r = get(u"rankings?tab="_s + tab + (tipo.isEmpty() ? QString() : u"&type="_s + tipo));
        QCOMPARE(r.estado, 200);
        const auto canciones = r.lista(u"songs"_s);
        QVERIFY(!canciones.isEmpty());
        double anterior = 1e18;
        for (const auto &c : canciones) {
            const QJsonObject o = c.toObject();
            QVERIFY(o.contains(u"score"_s));
            // Scores must not rise from one entry to the next, and ties are allowed.
            QVERIFY(o.value(u"score"_s).toDouble() <= anterior);
            anterior = o.value(u"score"_s).toDouble();
            if (!tipo.isEmpty())
                QCOMPARE(o.value(u"type"_s).toString(), tipo);
            // anterior already holds this song's own score here, so the range check applies to the
            // current entry and not to the one before it.
            if (tab == u"rating"_s)
                QVERIFY(anterior >= 1.0 && anterior <= 10.0);
        }
    }

    void accionesSobreCanciones()
    {
        // The count is read first because the catalogue gives each song its own starting plays;
        // only the difference can be checked.
        const double antes = get(u"songs/5"_s).json.value(u"song"_s).toObject().value(u"plays"_s).toDouble();
        QCOMPARE(post(u"songs/5/play"_s).estado, 200); // guests count too
        QCOMPARE(post(u"songs/5/play"_s, {}, token()).estado, 200);
        QCOMPARE(get(u"songs/5"_s).json.value(u"song"_s).toObject().value(u"plays"_s).toDouble(), antes + 2);
        // The history is newest first, so the song just played heads the list.
        QCOMPARE(
            get(u"me/history"_s, token()).lista(u"songs"_s).first().toObject().value(u"id"_s).toInt(), 5);

        // The current state is read instead of assumed. The endpoint toggles: the first call must
        // give the opposite of era and the second must give era back, which also leaves the
        // favourite as it was found.
        const bool era =
            get(u"songs/5"_s, token()).json.value(u"song"_s).toObject().value(u"isFavorite"_s).toBool();
        const Resultado f = post(u"songs/5/favorite"_s, {}, token());
        QCOMPARE(f.json.value(u"isFavorite"_s).toBool(), !era);
        QCOMPARE(post(u"songs/5/favorite"_s, {}, token()).json.value(u"isFavorite"_s).toBool(), era);
        QCOMPARE(post(u"songs/5/favorite"_s).estado, 401);

        // 4294967305 is 2^32 + 9. Cut down to 32 bits it would become 9, a valid score, so the
        // service has to check the range before narrowing the number.
        QCOMPARE(post(u"songs/5/rate"_s, {{u"score"_s, 4294967305.0}}, token()).estado, 422);
        // A fractional or whole average both count as a JSON number, so only isDouble() is asked.
        // The same average must then come back when the song is read again.
        const Resultado nota = post(u"songs/5/rate"_s, {{u"score"_s, 9}}, token());
        QCOMPARE(nota.estado, 200);
        QVERIFY(nota.json.value(u"rating"_s).isDouble());
        const QJsonObject song = get(u"songs/5"_s, token()).json.value(u"song"_s).toObject();
        QCOMPARE(song.value(u"myRating"_s).toInt(), 9);
        QCOMPARE(song.value(u"rating"_s).toDouble(), nota.json.value(u"rating"_s).toDouble());
        QCOMPARE(post(u"songs/5/rate"_s, {{u"score"_s, 11}}, token()).estado, 422);
        QCOMPARE(
            post(u"songs/999999/rate"_s, {{u"score"_s, 5}}, token()).mensaje(), u"Canción no encontrada."_s);

        // A song is not related to itself, and the list is still a full 20 without it.
        const auto relacionadas = get(u"songs/5/related"_s).lista(u"songs"_s);
        QCOMPARE(relacionadas.size(), 20);
        for (const auto &c : relacionadas)
            QVERIFY(c.toObject().value(u"id"_s).toInt() != 5);
    }

    void playlists()
    {
        // Two accounts play the parts of this test: yo owns the playlist and otra is first a
        // stranger, then a collaborator, then a follower. The steps build on one another, so their
        // order matters.
        const QString yo = token();
        const QString otra = _demo->iniciarSesion(u"admin@brisalumen.test"_s);

        // The title is trimmed before it is stored, and a null description is accepted.
        const Resultado creada = post(u"playlists"_s,
            {{u"title"_s, u"  Prueba  "_s}, {u"description"_s, QJsonValue::Null}, {u"is_public"_s, true}},
            yo);
        // Any status under 400 counts as success, so the test does not fix whether creation
        // answers 200 or 201. The message is shown when it fails.
        QVERIFY2(creada.estado < 400, qPrintable(creada.mensaje()));
        const QJsonObject pl = creada.json.value(u"playlist"_s).toObject();
        QCOMPARE(pl.value(u"title"_s).toString(), u"Prueba"_s);
        QVERIFY(pl.value(u"isOwner"_s).toBool());
        const QString id = QString::number(pl.value(u"id"_s).toInt());
        // Trimming comes before the check for an empty title, so three spaces are refused.
        QCOMPARE(post(u"playlists"_s, {{u"title"_s, u"   "_s}, {u"is_public"_s, true}}, yo).estado, 422);

        // Adding the same song twice is not an error: the second answer only says that it was
        // already there, and the list keeps one copy.
        QCOMPARE(
            post(u"playlists/%1/songs"_s.arg(id), {{u"song_id"_s, 3}}, yo).json.value(u"already"_s).toBool(),
            false);
        QCOMPARE(
            post(u"playlists/%1/songs"_s.arg(id), {{u"song_id"_s, 3}}, yo).json.value(u"already"_s).toBool(),
            true);
        QCOMPARE(post(u"playlists/%1/songs"_s.arg(id), {{u"song_id"_s, 4}}, yo).estado, 200);
        // Another account may not add to a playlist that is not collaborative.
        QCOMPARE(post(u"playlists/%1/songs"_s.arg(id), {{u"song_id"_s, 6}}, otra).estado, 403);

        // Posting to the playlist itself edits it. The request field is is_collaborative while the
        // record answers with collaborative.
        QVERIFY(post(u"playlists/%1"_s.arg(id),
            {{u"title"_s, u"Prueba colaborativa"_s}, {u"description"_s, u"Para todos"_s},
                {u"is_public"_s, true}, {u"is_collaborative"_s, true}},
            yo)
                    .json.value(u"playlist"_s)
                    .toObject()
                    .value(u"collaborative"_s)
                    .toBool());
        // Being a collaborator covers adding songs, not editing the playlist: the new title is
        // refused and the next line's song is accepted, both from the same account.
        QCOMPARE(post(u"playlists/%1"_s.arg(id), {{u"title"_s, u"Mía"_s}}, otra).estado, 403);
        QCOMPARE(post(u"playlists/%1/songs"_s.arg(id), {{u"song_id"_s, 6}}, otra).estado, 200);

        // canRemove: the owner may remove all; a collaborator only their own.
        auto quitables = [&](const QString &t) {
            // Maps each song id to its canRemove flag as seen with the given token; an empty token
            // asks as a guest.
            QMap<int, bool> m;
            for (const auto &c : get(u"playlists/"_s + id, t).lista(u"songs"_s))
                m[c.toObject().value(u"id"_s).toInt()] = c.toObject().value(u"canRemove"_s).toBool();
            return m;
        };
        // Songs 3 and 4 were added by the owner and 6 by the collaborator. The owner may remove
        // all three, the collaborator only 6, and a guest none.
        QCOMPARE(quitables(yo), (QMap<int, bool> {{3, true}, {4, true}, {6, true}}));
        QCOMPARE(quitables(otra), (QMap<int, bool> {{3, false}, {4, false}, {6, true}}));
        QCOMPARE(quitables(QString()), (QMap<int, bool> {{3, false}, {4, false}, {6, false}}));
        // The service must enforce what canRemove announces: the collaborator is refused song 3
        // and may delete 6. Songs 3 and 4 remain for the steps below.
        QCOMPARE(pedir("DELETE", _demo->api(u"playlists/%1/songs/3"_s.arg(id)), nullptr, otra).estado, 403);
        QCOMPARE(pedir("DELETE", _demo->api(u"playlists/%1/songs/6"_s.arg(id)), nullptr, otra).estado, 200);

        // A new order must name all the songs of the playlist. With 3 and 4 in it, [4, 3] is
        // accepted and [4] alone is refused with 422. Only the owner may reorder, so the
        // collaborator gets 403 even for a complete list.
        QCOMPARE(post(u"playlists/%1/order"_s.arg(id), {{u"song_ids"_s, QJsonArray {4, 3}}}, yo).estado, 200);
        QCOMPARE(get(u"playlists/"_s + id).lista(u"songs"_s).first().toObject().value(u"id"_s).toInt(), 4);
        QCOMPARE(post(u"playlists/%1/order"_s.arg(id), {{u"song_ids"_s, QJsonArray {4}}}, yo).estado, 422);
        QCOMPARE(
            post(u"playlists/%1/order"_s.arg(id), {{u"song_ids"_s, QJsonArray {3, 4}}}, otra).estado, 403);

        // Another account may follow the playlist; its owner may not, and gets 422.
        QCOMPARE(
            post(u"playlists/%1/follow"_s.arg(id), {}, otra).json.value(u"isFollowing"_s).toBool(), true);
        QCOMPARE(post(u"playlists/%1/follow"_s.arg(id), {}, yo).estado, 422);
        // The account may follow other playlists too, so the whole list is searched instead of its
        // first entry.
        bool seguida = false;
        for (const auto &p : get(u"me/playlists"_s, otra).lista(u"followed"_s))
            seguida |= p.toObject().value(u"id"_s).toInt() == id.toInt();
        QVERIFY(seguida);

        // The copy belongs to whoever made it. Its two songs are 3 and 4, since 6 was removed
        // earlier.
        const Resultado copia = post(u"playlists/%1/clone"_s.arg(id), {}, otra);
        QVERIFY(copia.estado < 400);
        const QJsonObject c = copia.json.value(u"playlist"_s).toObject();
        QVERIFY(c.value(u"isOwner"_s).toBool());
        QCOMPARE(c.value(u"songCount"_s).toInt(), 2);

        // A private playlist is invisible to others.
        QVERIFY(post(u"playlists/%1"_s.arg(id),
                    {{u"title"_s, u"Privada"_s}, {u"is_public"_s, false}, {u"is_collaborative"_s, false}}, yo)
                    .estado
            < 400);
        // Others get 404 and not 403, so the answer does not even admit that the private playlist
        // exists. Deletion follows the same rule, and the owner can still delete it.
        QCOMPARE(get(u"playlists/"_s + id, otra).estado, 404);
        QCOMPARE(pedir("DELETE", _demo->api(u"playlists/"_s + id), nullptr, otra).estado, 404);
        QCOMPARE(pedir("DELETE", _demo->api(u"playlists/"_s + id), nullptr, yo).estado, 200);
        QCOMPARE(get(u"playlists/"_s + id, yo).mensaje(), u"Playlist no encontrada."_s);

        // The public listing must fill its page of five with public playlists only.
        const auto recientes = get(u"playlists?order=recent&page=1&limit=5"_s).lista(u"playlists"_s);
        QCOMPARE(recientes.size(), 5);
        for (const auto &p : recientes)
            QVERIFY(p.toObject().value(u"isPublic"_s).toBool());
    }

    void comentarios()
    {
        const QString yo = token();
        // The text is trimmed before storing, as playlist titles are.
        const Resultado nuevo = post(u"songs/2/comments"_s, {{u"body"_s, u"  Qué buena  "_s}}, yo);
        QVERIFY(nuevo.estado < 400);
        const QJsonObject c = nuevo.json.value(u"comment"_s).toObject();
        QCOMPARE(c.value(u"body"_s).toString(), u"Qué buena"_s);
        QVERIFY(c.value(u"mine"_s).toBool());
        QCOMPARE(c.value(u"user"_s).toObject().value(u"username"_s).toString(), u"demo"_s);
        // One character is too short for a comment; with no token the answer is 401 instead.
        QCOMPARE(post(u"songs/2/comments"_s, {{u"body"_s, u"x"_s}}, yo).estado, 422);
        QCOMPARE(post(u"songs/2/comments"_s, {{u"body"_s, u"Sin cuenta"_s}}).estado, 401);

        // The reply and the report need a second account: nobody may report their own comment, and
        // the notification checked at the end goes to the author of the comment replied to.
        const QString admin = _demo->iniciarSesion(u"admin@brisalumen.test"_s);
        const Resultado respuesta = post(u"songs/2/comments"_s,
            {{u"body"_s, u"Respuesta"_s}, {u"parent_id"_s, c.value(u"id"_s).toInt()}}, admin);
        QVERIFY(respuesta.estado < 400);
        // Comments are listed newest first, so the one just written heads the list. The reply does
        // not stand beside it but inside its replies.
        const QJsonObject lista = get(u"songs/2/comments"_s, yo).lista(u"comments"_s).first().toObject();
        QCOMPARE(lista.value(u"id"_s), c.value(u"id"_s));
        QCOMPARE(lista.value(u"replies"_s).toArray().first().toObject().value(u"body"_s).toString(),
            u"Respuesta"_s);
        // One level of replies only.
        QCOMPARE(
            post(u"songs/2/comments"_s,
                {{u"body"_s, u"Más hondo"_s},
                    {u"parent_id"_s, respuesta.json.value(u"comment"_s).toObject().value(u"id"_s).toInt()}},
                yo)
                .estado,
            422);

        const QString cid = QString::number(c.value(u"id"_s).toInt());
        QCOMPARE(post(u"comments/%1/report"_s.arg(cid), {{u"reason"_s, u"Spam"_s}}, yo).estado,
            422); // own comment
        // A report answers with a text for the user under "msg", while refusals use "error".
        const Resultado denuncia = post(u"comments/%1/report"_s.arg(cid), {{u"reason"_s, u"Spam"_s}}, admin);
        QCOMPARE(denuncia.estado, 200);
        QVERIFY(!denuncia.json.value(u"msg"_s).toString().isEmpty());
        QCOMPARE(post(u"comments/999999999/report"_s, {{u"reason"_s, u"Spam"_s}}, admin).estado, 404);

        // The reply reached the author's notifications.
        const auto avisos = get(u"me/notifications"_s, yo).lista(u"items"_s);
        // Notifications are newest first, so the reply made above is the first item.
        QCOMPARE(avisos.first().toObject().value(u"type"_s).toString(), u"comment_reply"_s);
    }

    void chat()
    {
        const auto mensajes = get(u"chat"_s).lista(u"messages"_s);
        QVERIFY(!mensajes.isEmpty());
        // The last message carries the highest id and serves as a cursor: asking for what comes
        // after it gives nothing yet, and later only what this test has posted.
        const int ultimo = mensajes.last().toObject().value(u"id"_s).toInt();
        QVERIFY(get(u"chat?after=%1"_s.arg(ultimo)).lista(u"messages"_s).isEmpty());
        QCOMPARE(post(u"chat"_s, {{u"message"_s, u"Hola, comunidad"_s}}, token()).estado, 201);
        QCOMPARE(post(u"chat"_s, {{u"message"_s, u"   "_s}}, token()).estado, 422);
        // The length limit depends on the role: 1001 characters are too many for the demo account,
        // while 1500 are accepted from the moderator below.
        QCOMPARE(post(u"chat"_s, {{u"message"_s, QString(1001, u'a')}}, token()).mensaje(),
            u"El mensaje es demasiado largo."_s);
        const QString moderadora = _demo->iniciarSesion(u"moderacion@brisalumen.test"_s);
        QCOMPARE(post(u"chat"_s, {{u"message"_s, QString(1500, u'a')}}, moderadora).estado, 201);
        const auto nuevos = get(u"chat?after=%1"_s.arg(ultimo), token()).lista(u"messages"_s);
        // Exactly two, the accepted ones; the blank and the overlong messages must have left
        // nothing behind.
        QCOMPARE(nuevos.size(), 2);
        QCOMPARE(nuevos.first().toObject().value(u"body"_s).toString(), u"Hola, comunidad"_s);
        // mine is worked out for the account that asks. Read with the demo token, its own message
        // is marked and the moderator's is not.
        QVERIFY(nuevos.first().toObject().value(u"mine"_s).toBool());
        QVERIFY(!nuevos.last().toObject().value(u"mine"_s).toBool());
        QVERIFY(!nuevos.first().toObject().value(u"createdAt"_s).toString().isEmpty());
    }

    void notificacionesYResumen()
    {
        // A session of its own for the same demo account; the state it reads and changes belongs
        // to the account, not to the token.
        const QString t = _demo->iniciarSesion();
        const Resultado n = get(u"me/notifications"_s, t);
        QVERIFY(n.json.value(u"unread"_s).toInt() >= 3);
        // Marks everything as read in one call. Both the counter and the flag of each item have to
        // change, so both are checked.
        QCOMPARE(post(u"me/notifications/read"_s, {}, t).estado, 200);
        const Resultado leidas = get(u"me/notifications"_s, t);
        QCOMPARE(leidas.json.value(u"unread"_s).toInt(), 0);
        for (const auto &i : leidas.lista(u"items"_s))
            QVERIFY(i.toObject().value(u"read"_s).toBool());

        const Resultado todo = get(u"me/summary"_s, t);
        const auto anios = todo.lista(u"years"_s);
        QVERIFY(anios.size() >= 2);
        // One of the listed years is then asked for alone, so the test does not depend on the
        // calendar.
        const int ultimo = anios.last().toInt();
        const Resultado uno = get(u"me/summary?year=%1"_s.arg(ultimo), t);
        const QJsonObject s = uno.json.value(u"summary"_s).toObject();
        QVERIFY(s.value(u"plays"_s).toInt() > 0);
        // Strictly fewer: with plays in at least two years, a single year cannot reach the total.
        // Equal numbers would mean that the year filter was ignored.
        QVERIFY(
            s.value(u"plays"_s).toInt() < todo.json.value(u"summary"_s).toObject().value(u"plays"_s).toInt());
        // A streak cannot be longer than the number of days counted, and with some plays it is at
        // least 1.
        QVERIFY(
            s.value(u"streak"_s).toInt() >= 1 && s.value(u"streak"_s).toInt() <= s.value(u"days"_s).toInt());
        QVERIFY(s.value(u"topSongs"_s).toArray().first().toObject().contains(u"times"_s));
        // The month in the summary names its own year, which must be the one asked for.
        QCOMPARE(s.value(u"month"_s).toObject().value(u"year"_s).toInt(), ultimo);
        const int mes = s.value(u"month"_s).toObject().value(u"month"_s).toInt();
        QVERIFY(mes >= 1 && mes <= 12);
        QVERIFY(s.contains(u"type"_s) && !s.value(u"topWorks"_s).toArray().isEmpty());

        const Resultado perfil = get(u"users/demo"_s, t);
        const QJsonObject user = perfil.json.value(u"user"_s).toObject();
        QVERIFY(user.value(u"isMe"_s).toBool());
        QVERIFY(!user.value(u"links"_s).toArray().isEmpty());
        QVERIFY(user.value(u"stats"_s).toObject().contains(u"comments"_s));
        // The same profile asked for by a guest, so isMe follows the token and not the profile.
        QVERIFY(!get(u"users/demo"_s).json.value(u"user"_s).toObject().value(u"isMe"_s).toBool());
        // %2F is an encoded slash and must stay inside the user name. The expected text is the one
        // for an unknown user, not the "No encontrado." that web() gets for an unknown route.
        QCOMPARE(get(u"users/nadie%2Fmas"_s).mensaje(), u"Usuario no encontrado."_s);
    }

    // Must run before fallos(), which fetches the audio of song 1: the check of the cache folder
    // expects a single file, made for the one song requested here.
    void audioConRangos()
    {
        // The shortest song keeps the test quick.
        const QJsonObject corta = _demo->cancionCorta();
        QVERIFY(corta.value(u"duration"_s).toInt() <= 45);
        const QUrl url(corta.value(u"url"_s).toString());
        // Sent without a token, so audio links work for guests and for players that send no
        // Authorization header.
        const Resultado entero = pedir("GET", url);
        QCOMPARE(entero.estado, 200);
        QCOMPARE(entero.cabeceras.value("content-type"), QByteArray("audio/mpeg"));
        QCOMPARE(entero.cabeceras.value("accept-ranges"), QByteArray("bytes"));
        // Reference size for the ranges below. At 32000 bits per second, 160000 bytes would last
        // 160000 * 8 / 32000 = 40 seconds.
        const qint64 total = entero.cuerpo.size();
        QCOMPARE(entero.cabeceras.value("content-length").toLongLong(), total);
        // A frame header starts with eleven set bits: the whole first byte, 0xFF, and the top
        // three bits of the second, which the mask 0xE0 picks out.
        QCOMPARE(quint8(entero.cuerpo[0]), quint8(0xFF)); // an MPEG frame header
        QCOMPARE(quint8(entero.cuerpo[1]) & 0xE0, 0xE0);
        // 32 kbit/s constant rate: the size gives the length.
        QVERIFY(qAbs(double(total) * 8 / 32000 - corta.value(u"duration"_s).toInt()) < 1.5);

        // Both ends of a range are inclusive, so 1000-1999 is 1000 bytes, the same as mid(1000,
        // 1000).
        const Resultado trozo = pedir("GET", url, nullptr, {}, {{"Range", "bytes=1000-1999"}});
        QCOMPARE(trozo.estado, 206);
        QCOMPARE(trozo.cabeceras.value("content-range"), "bytes 1000-1999/" + QByteArray::number(total));
        QCOMPARE(trozo.cuerpo, entero.cuerpo.mid(1000, 1000));
        // Without a first position the number is a length counted from the end: the last 300
        // bytes, not bytes 0 to 300.
        const Resultado cola = pedir("GET", url, nullptr, {}, {{"Range", "bytes=-300"}});
        QCOMPARE(cola.estado, 206);
        QCOMPARE(cola.cuerpo, entero.cuerpo.right(300));
        // Without a last position the range runs to the end: starting at total - 10 leaves 10
        // bytes.
        const Resultado abierto =
            pedir("GET", url, nullptr, {}, {{"Range", "bytes=" + QByteArray::number(total - 10) + '-'}});
        QCOMPARE(abierto.cuerpo, entero.cuerpo.right(10));
        // Offsets run from 0 to total - 1, so total is the first one out of range. The 416 answer
        // still gives the real size, with an asterisk in place of the range.
        const Resultado fuera =
            pedir("GET", url, nullptr, {}, {{"Range", "bytes=" + QByteArray::number(total) + '-'}});
        QCOMPARE(fuera.estado, 416);
        QCOMPARE(fuera.cabeceras.value("content-range"), "bytes */" + QByteArray::number(total));

        // Made once, then served from the cache folder.
        QCOMPARE(QDir(_demo->carpetaCache() + u"/audio"_s).entryList(QDir::Files).size(), 1);
        QCOMPARE(pedir("GET", _demo->url(u"/media/audio/999999.mp3"_s)).estado, 404);
    }

    void imagenes()
    {
        const auto albumes = get(u"home"_s).lista(u"albums"_s);
        QVERIFY(albumes.size() >= 2);
        QList<QRgb> colores;
        for (int i = 0; i < 2; ++i) {
            const Resultado r = pedir("GET", QUrl(albumes[i].toObject().value(u"cover"_s).toString()));
            QCOMPARE(r.estado, 200);
            // fromData() returns a null image for bytes it cannot decode, so this proves that the
            // answer is a real picture and not just a 200.
            const QImage img = QImage::fromData(r.cuerpo);
            QVERIFY(!img.isNull());
            QVERIFY(img.width() >= 300 && img.width() <= 600);
            // Smooth scaling to a single pixel gives roughly the average colour of the cover. Two
            // albums must differ in it, so one shared picture for all of them would fail.
            colores << img.scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).pixel(0, 0);
        }
        QVERIFY(colores[0] != colores[1]);
        const QString avatar =
            get(u"users/demo"_s).json.value(u"user"_s).toObject().value(u"avatar"_s).toString();
        QVERIFY(!QImage::fromData(pedir("GET", QUrl(avatar)).cuerpo).isNull());
        const QString obra = get(u"home"_s).lista(u"works"_s).first().toObject().value(u"cover"_s).toString();
        QVERIFY(!QImage::fromData(pedir("GET", QUrl(obra)).cuerpo).isNull());
    }

    void web()
    {
        // Uses url() and not api(), as the downloads and pages lie outside the API prefix.
        const Resultado v = pedir("GET", _demo->url(u"/descargas/version.json"_s));
        QCOMPARE(v.estado, 200);
        const QJsonObject windows = v.json.value(u"archivos"_s).toObject().value(u"windows"_s).toObject();
        QCOMPARE(windows.value(u"version"_s).toString(), u"1.2.2"_s);
        QVERIFY(!windows.value(u"nombre"_s).toString().isEmpty());
        // The file name comes from the JSON and is percent-encoded, since it becomes part of a
        // path. The announced file must really be there to download.
        QCOMPARE(pedir("GET",
                     _demo->url(u"/descargas/"_s
                         + QString::fromUtf8(QUrl::toPercentEncoding(windows.value(u"nombre"_s).toString()))))
                     .estado,
            200);

        // Changes the version that the service announces, as an update would. It is not undone
        // here; cleanup() does that.
        QVERIFY(_demo->fallar({{u"version_publicada"_s, u"9.0.0"_s}}));
        QCOMPARE(pedir("GET", _demo->url(u"/descargas/version.json"_s))
                     .json.value(u"archivos"_s)
                     .toObject()
                     .value(u"windows"_s)
                     .toObject()
                     .value(u"version"_s)
                     .toString(),
            u"9.0.0"_s);

        // Pages a client may open in a browser, including old-style .php addresses. Each must be
        // an HTML page, and a failure names the path that broke.
        for (const auto &ruta : {u"/"_s, u"/perfil"_s, u"/podcast"_s, u"/register.php"_s,
                 u"/forgot-password.php"_s, u"/pages/resumen.php"_s, u"/song/1"_s, u"/album/1"_s,
                 u"/playlist/1"_s, u"/u/demo"_s, u"/pages/song.php?id=1"_s}) {
            const Resultado r = pedir("GET", _demo->url(ruta));
            QVERIFY2(r.estado == 200, qPrintable(ruta));
            QVERIFY(r.cabeceras.value("content-type").startsWith("text/html"));
            QVERIFY(r.cuerpo.startsWith("<!DOCTYPE html>"));
        }
        QCOMPARE(pedir("GET", _demo->url(u"/song/999999"_s)).estado, 404);
        // An unknown API path still answers in JSON with a message the client can show.
        const Resultado nada = get(u"no/existe"_s);
        QCOMPARE(nada.estado, 404);
        QCOMPARE(nada.mensaje(), u"No encontrado."_s);
        // The path exists but not with this method, so the answer is 405 and not 404.
        QCOMPARE(pedir("DELETE", _demo->api(u"home"_s)).estado, 405);
    }

    void fallos()
    {
        // A status with an HTML body, once.
        QVERIFY(_demo->fallar({{u"estado"_s, 502}, {u"veces"_s, 1}}));
        const Resultado html = get(u"home"_s);
        QCOMPARE(html.estado, 502);
        QVERIFY(html.cabeceras.value("content-type").startsWith("text/html"));
        QVERIFY(html.cuerpo.startsWith("<!DOCTYPE html>"));
        QCOMPARE(get(u"home"_s).estado, 200);

        // Only the given path.
        QVERIFY(_demo->fallar({{u"estado"_s, 500}, {u"ruta"_s, u"/api/v1/chat"_s}}));
        // With ruta set, home keeps working while chat fails. No veces is given here, so the test
        // lifts the fault with restablecer().
        QCOMPARE(get(u"chat"_s).estado, 500);
        QCOMPARE(get(u"home"_s).estado, 200);
        QVERIFY(_demo->restablecer());
        QCOMPARE(get(u"chat"_s).estado, 200);

        // A delayed answer: a client with a short limit gives up, a patient one gets it.
        QVERIFY(_demo->fallar({{u"retraso_ms"_s, 2000}, {u"veces"_s, 1}}));
        // The client's limit of 200 ms runs out long before the 2000 ms delay ends. Either error
        // code is accepted as giving up, since both describe a transfer that ran out of time.
        const Resultado impaciente = pedir("GET", _demo->api(u"home"_s), nullptr, {}, {}, 200);
        QVERIFY2(impaciente.error == QNetworkReply::OperationCanceledError
                || impaciente.error == QNetworkReply::TimeoutError,
            qPrintable(QString::number(impaciente.error)));
        // 150 ms is far below the 15 seconds that pedir() waits, so the answer arrives late but
        // whole.
        QVERIFY(_demo->fallar({{u"retraso_ms"_s, 150}, {u"veces"_s, 1}}));
        QCOMPARE(get(u"home"_s).estado, 200);

        // Cut mid-body: fewer bytes than announced, then the connection closes.
        QVERIFY(_demo->fallar({{u"cortar"_s, true}, {u"ruta"_s, u"/api/v1/home"_s}}));
        // The error is what tells a cut answer from a complete one; the status line arrived before
        // the cut and cannot show it.
        const Resultado cortada = get(u"home"_s);
        QCOMPARE(cortada.error, QNetworkReply::RemoteHostClosedError);
        QVERIFY(_demo->restablecer());

        // No Content-Length: the body ends with the connection and is whole.
        QVERIFY(_demo->fallar({{u"sin_longitud"_s, true}, {u"ruta"_s, u"/api/v1/home"_s}}));
        // Without a length, the closing of the connection marks the end, which HTTP allows. The
        // same close that is an error above must count as success here, with a body that still
        // parses.
        const Resultado sinLongitud = get(u"home"_s);
        QCOMPARE(sinLongitud.error, QNetworkReply::NoError);
        QVERIFY(!sinLongitud.cabeceras.contains("content-length"));
        QCOMPARE(sinLongitud.json.value(u"ok"_s), QJsonValue(true));
        QVERIFY(_demo->restablecer());

        // A body that never ends: far more than any answer, still coming.
        QVERIFY(_demo->fallar({{u"sin_fin"_s, true}, {u"ruta"_s, u"/api/v1/home"_s}}));
        {
            // Sent directly and not through pedir(), which waits for finished; a body without an
            // end does not get there.
            QNetworkReply *r = _red.get(QNetworkRequest(_demo->api(u"home"_s)));
            qint64 leidos = 0;
            QByteArray inicio;
            // Reading on each readyRead empties the reply's buffer, so the bytes are counted and
            // not piled up in memory.
            QObject::connect(r, &QNetworkReply::readyRead, r, [&] {
                const QByteArray b = r->readAll();
                // Keeps only the start of the body. The text compared below has 13 characters, so
                // 16 are enough even when they arrive in small pieces.
                if (inicio.size() < 16)
                    inicio += b.left(16);
                leidos += b.size();
            });
            // Spins the event loop, which lets the lambda above run, until more than 8 MiB
            // (8388608 bytes) have come in or 20 seconds have passed.
            QTRY_VERIFY_WITH_TIMEOUT(leidos > 8 * 1024 * 1024, 20000);
            QVERIFY(!r->isFinished());
            QCOMPARE(r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
            QVERIFY(inicio.startsWith("{\"relleno\":\"x"));
            // Ends the stream while leidos and inicio, which the lambda holds by reference, still
            // exist. deleteLater() then frees the reply from the event loop.
            r->abort();
            r->deleteLater();
        }
        QVERIFY(_demo->restablecer());
        QCOMPARE(get(u"home"_s).estado, 200);

        // Covers refused, audio and the API untouched.
        QVERIFY(_demo->fallar({{u"sin_portadas"_s, true}}));
        // Read while the fault is active, which shows that the API still answers and still gives
        // the cover link; only fetching the picture fails.
        const QJsonObject cancion = get(u"songs/1"_s).json.value(u"song"_s).toObject();
        QCOMPARE(pedir("GET", QUrl(cancion.value(u"cover"_s).toString())).estado, 404);
        QCOMPARE(
            pedir("GET", QUrl(cancion.value(u"url"_s).toString()), nullptr, {}, {{"Range", "bytes=0-99"}})
                .estado,
            206);
        QVERIFY(_demo->restablecer());
        // The same link works again once the fault is lifted.
        QCOMPARE(pedir("GET", QUrl(cancion.value(u"cover"_s).toString())).estado, 200);

        // Revoked tokens: every account must sign in again.
        QCOMPARE(get(u"me"_s, token()).estado, 200);
        QVERIFY(_demo->revocarTokens());
        // token() still returns the cached text, which the service no longer accepts. Clearing
        // _token makes the next call sign in again and gives the later checks a valid session.
        QCOMPARE(get(u"me"_s, token()).estado, 401);
        _token.clear();
        QCOMPARE(get(u"me"_s, token()).estado, 200);

        // A malformed order is refused and changes nothing.
        QVERIFY(!_demo->fallar({{u"retraso_ms"_s, u"mucho"_s}}));
        // An unknown key is refused, not ignored, so a misspelt fault name shows up in the test
        // that uses it.
        QVERIFY(!_demo->fallar({{u"romper"_s, true}}));
        QVERIFY(!_demo->fallar({{u"reiniciar"_s, u"si"_s}}));
        // A whole number, but far beyond what a 32-bit int can hold (2147483647), so it is refused
        // instead of wrapping round.
        QVERIFY(!_demo->fallar({{u"veces"_s, 1e12}}));
        QCOMPARE(get(u"home"_s).estado, 200);
    }

    void catalogoDeterminista()
    {
        // Further services run beside _demo in the same process. This one repeats the arguments of
        // initTestCase(), and the next changes only the first of them.
        pruebas::ServicioDemo igual(3, 150);
        pruebas::ServicioDemo otra(4, 150);
        QVERIFY(igual.enMarcha() && otra.enMarcha());
        // Sums up a catalogue as "title|plays" for its 30 most recent songs. It calls pedir() with
        // the api() of the given service, because get() is tied to _demo.
        auto titulos = [&](const pruebas::ServicioDemo &d) {
            QStringList t;
            for (const auto &c : pedir("GET", d.api(u"songs?order=recent&limit=30"_s)).lista(u"songs"_s))
                t << c.toObject().value(u"title"_s).toString() + u'|'
                        + QString::number(c.toObject().value(u"plays"_s).toDouble());
            return t;
        };
        QCOMPARE(titulos(igual), titulos(*_demo));
        // The first argument must really change the content; otherwise the equality above would
        // prove nothing.
        QVERIFY(titulos(otra) != titulos(*_demo));

        // A large catalogue has to start in time and count all its songs; limit=1 keeps the answer
        // itself small.
        pruebas::ServicioDemo grande(1, 20000);
        QVERIFY2(grande.enMarcha(), qPrintable(grande.error()));
        QCOMPARE(pedir("GET", grande.api(u"songs?limit=1"_s)).json.value(u"total"_s).toInt(), 20000);

        // A catalogue of one song still gives every feed.
        pruebas::ServicioDemo minimo(1, 1);
        QVERIFY2(minimo.enMarcha(), qPrintable(minimo.error()));
        // Tokens belong to the service that issued them, so this one signs in for itself instead
        // of using token().
        const QString t = minimo.iniciarSesion();
        // With one song there is nothing else to relate it to and little to rank or sum up. Only
        // the 200 is checked, as the lists may be short or empty.
        for (const auto &e :
            {u"home"_s, u"songs/1/related"_s, u"rankings?tab=rating"_s, u"me/summary"_s, u"users/demo"_s})
            QCOMPARE(pedir("GET", minimo.api(e), nullptr, t).estado, 200);
    }
};

// Starts a QCoreApplication without a GUI, which is enough for the network and for QImage, so the
// test needs no display. The .moc include below is required because the Q_OBJECT class is defined
// in a source file and not in a header.
QTEST_GUILESS_MAIN(PruebaDemo)
#include "prueba_demo.moc"
