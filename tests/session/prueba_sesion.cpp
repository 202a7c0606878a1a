/*
 * Runs Session against a local demo service and follows its state through sign-in, restart,
 * refresh, sign-out and favourite changes. Session works together with two process-wide objects,
 * Api for the token and the requests and Almacen for the stored entries, so init() puts both back
 * before each test. A restart is imitated by restarting Almacen and creating a new Session, where
 * cargarLocal() restores what was stored and refrescar() then asks the service. With
 * BRISALUMEN_SIN_BUS one test replaces all of these and covers a run without a secret store.
 */
#include "almacen/almacen.h"
#include "api/api.h"
#include "esperar.h"
#include "servicio_demo.h"
#include "servidor_http.h"
#include "session/proteccion_token.h"
#include "session/session.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QString correo = u"demo@brisalumen.test"_s;
const QString clave = u"brisalumen"_s;

QByteArray archivoAlmacen()
{
    // Runs before the file is read. The entries survive it: entrarReiniciarYSalir still finds the
    // token's entry in the file afterwards.
    Almacen::i().vaciar();
    QFile f(*Almacen::rutaArchivo());
    // A file that cannot be opened gives an empty array, in which nothing is ever found. That is
    // why entrarReiniciarYSalir first checks that the token's entry is there, and only then that
    // the token itself is not.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Runs a task and gives the ApiError it threw, if any.
template<typename T>
std::optional<ApiError> fallo(QCoro::Task<T> tarea)
{
    try {
        pruebas::esperar(std::move(tarea));
    } catch (const ApiError &e) {
        // Only ApiError becomes a result; any other exception goes on to the caller. The value of
        // a task that succeeds is dropped.
        return e;
    }
    return std::nullopt;
}

// A song of the catalogue that is not among the session's favourites.
[[maybe_unused]] Song otraCancion(const Session &s)
{
    // Looks at no more than 50 songs. If all of them are favourites a default Song comes back,
    // which favoritaOptimista rules out by checking for an id above 0. No test calls this in the
    // BRISALUMEN_SIN_BUS build.
    const auto [canciones, total] = pruebas::esperar(Api::i().canciones(50));
    Q_UNUSED(total);
    for (const Song &c : canciones) {
        if (!s.esFavorita(c.id()))
            return c;
    }
    return {};
}

} // namespace

class PruebaSesion : public QObject {
    Q_OBJECT

    std::unique_ptr<pruebas::ServicioDemo> _demo;

private Q_SLOTS:
    void initTestCase()
    {
        _demo = std::make_unique<pruebas::ServicioDemo>(1, 120);
        QVERIFY2(_demo->enMarcha(), qPrintable(_demo->error()));
        Api::i().setLimite(5s);
    }

    // Runs before each test. Earlier tests may leave Api pointing at a closed port, a token set or
    // entries stored, and any of these would change how the next one starts.
    void init()
    {
        QVERIFY(_demo->restablecer());
        Api::i().setOrigen(_demo->origen());
        Api::i().setToken(std::nullopt);
        for (const QString &k : {u"token"_s, u"user"_s, u"favs"_s})
            pruebas::esperar(Almacen::i().eliminar(k));
    }

#ifndef BRISALUMEN_SIN_BUS
    void entrarReiniciarYSalir()
    {
        Session s(nullptr);
        QSignalSpy cambios(&s, &Session::changed);
        // Blanks and a line break around the address do not spoil the sign-in. When the task ends,
        // the user, favourites, playlists and unread count are already in place.
        pruebas::esperar(s.login(u"  "_s + correo + u"\n"_s, clave));
        QVERIFY(s.conectado());
        QCOMPARE(s.user()->username(), u"demo"_s);
        QVERIFY(!s.favoritas().isEmpty());
        QVERIFY(!s.mias().isEmpty());
        QCOMPARE(s.sinLeer(), 3);
        QVERIFY(cambios.size() >= 2);

        // The token is stored, but never as itself.
        const QString token = *Api::i().token();
        // Makes sure that the first 12 characters, searched for below, are a real fragment of the
        // token and not the whole of it.
        QVERIFY(token.size() >= 16);
        const auto guardado = Almacen::i().leerTexto(u"token"_s);
        QVERIFY(guardado && !guardado->contains(token));
        const QByteArray archivo = archivoAlmacen();
        QVERIFY(archivo.contains("brisalumen.token"));
        QVERIFY(!archivo.contains(token.toUtf8()));
        QVERIFY(!archivo.contains(token.left(12).toUtf8()));

        // The next start finds the same user and favourites.
        const QList<qint64> favoritas = s.favoritas();
        // Api outlives any Session, so its token is cleared by hand. Otherwise the comparison
        // after cargarLocal() would pass without anything having been restored.
        Api::i().setToken(std::nullopt);
        Almacen::i().reiniciar();
        Session otra(nullptr);
        QSignalSpy cambiosOtra(&otra, &Session::changed);
        pruebas::esperar(otra.cargarLocal());
        // The whole restore is announced once, not once per restored entry.
        QCOMPARE(cambiosOtra.size(), 1);
        QCOMPARE(Api::i().token(), token);
        QVERIFY(otra.conectado());
        QCOMPARE(otra.user()->id(), s.user()->id());
        QCOMPARE(otra.favoritas(), favoritas);
        QVERIFY(otra.mias().isEmpty()); // playlists are not kept locally
        pruebas::esperar(otra.refrescar());
        QCOMPARE(otra.mias().size(), s.mias().size());

        otra.avisosLeidos();
        QCOMPARE(otra.sinLeer(), 0);
        // The count is already 0, so the second call has nothing to change and must stay silent.
        cambiosOtra.clear();
        otra.avisosLeidos();
        QCOMPARE(cambiosOtra.size(), 0);

        pruebas::esperar(otra.logout());
        QVERIFY(!otra.conectado());
        QVERIFY(otra.favoritas().isEmpty());
        QVERIFY(otra.mias().isEmpty());
        QCOMPARE(Api::i().token(), std::nullopt);
        for (const QString &k : {u"token"_s, u"user"_s, u"favs"_s})
            QVERIFY(!Almacen::i().contiene(k));
        // The service forgot the token too.
        Api::i().setToken(token);
        // The old token is put back by hand so that the request carries it. A 401 shows that
        // signing out also ended it at the service, not just on this side.
        QCOMPARE(fallo(Api::i().me())->codigo, 401);
        Api::i().setToken(std::nullopt);
    }

    // A rejected password leaves no trace: no signal, no token in Api and none stored. The caller
    // gets the error, with a message in it.
    void entradaRechazada()
    {
        Session s(nullptr);
        QSignalSpy cambios(&s, &Session::changed);
        const auto e = fallo(s.login(correo, u"otra"_s));
        QVERIFY(e);
        QVERIFY(!e->mensaje.isEmpty());
        QVERIFY(!s.conectado());
        QCOMPARE(cambios.size(), 0);
        QCOMPARE(Api::i().token(), std::nullopt);
        QVERIFY(!Almacen::i().contiene(u"token"_s));
    }

    // Signing out must work without the service. The request goes to a closed port, yet logout()
    // ends without throwing and the local token is gone.
    void salirSinRed()
    {
        Session s(nullptr);
        pruebas::esperar(s.login(correo, clave));
        Api::i().setOrigen(QUrl(u"http://127.0.0.1:%1"_s.arg(pruebas::ServidorHttp::puertoCerrado())));
        pruebas::esperar(s.logout());
        QVERIFY(!s.conectado());
        QVERIFY(!Almacen::i().contiene(u"token"_s));
    }

    // A restart with a token the service no longer accepts. Compare sinRedConUsuarioGuardado,
    // where the failure says nothing about the token and the user stays signed in.
    void tokenRevocadoAlArrancar()
    {
        {
            Session antes(nullptr);
            pruebas::esperar(antes.login(correo, clave));
        }
        QVERIFY(_demo->revocarTokens());
        Almacen::i().reiniciar();
        Session s(nullptr);
        pruebas::esperar(s.cargarLocal());
        // cargarLocal() trusts what is stored and does not notice the revocation, so the session
        // looks signed in until refrescar() is refused.
        QVERIFY(s.conectado());
        // Created after cargarLocal(), so it counts only the signals of the refresh.
        QSignalSpy cambios(&s, &Session::changed);
        pruebas::esperar(s.refrescar());
        QVERIFY(!s.conectado());
        QVERIFY(s.favoritas().isEmpty());
        QCOMPARE(Api::i().token(), std::nullopt);
        QVERIFY(cambios.size() >= 1);
        for (const QString &k : {u"token"_s, u"user"_s, u"favs"_s})
            QVERIFY(!Almacen::i().contiene(k));
    }

    void sinRedConUsuarioGuardado()
    {
        QList<qint64> favoritas;
        {
            Session antes(nullptr);
            pruebas::esperar(antes.login(correo, clave));
            favoritas = antes.favoritas();
        }
        Api::i().setToken(std::nullopt);
        Almacen::i().reiniciar();
        Api::i().setOrigen(QUrl(u"http://127.0.0.1:%1"_s.arg(pruebas::ServidorHttp::puertoCerrado())));
        Session s(nullptr);
        pruebas::esperar(s.cargarLocal());
        // Finishes without throwing although nothing listens on that port; the stored user and
        // favourites stay in use.
        pruebas::esperar(s.refrescar());
        QVERIFY(s.conectado());
        QCOMPARE(s.user()->username(), u"demo"_s);
        QCOMPARE(s.favoritas(), favoritas);
        QVERIFY(s.esFavorita(favoritas.first()));
        // The service's other failures are silent too.
        Api::i().setOrigen(_demo->origen());
        QVERIFY(_demo->fallar({{ u"estado"_s, 502 }}));
        pruebas::esperar(s.refrescar());
        QVERIFY(s.conectado());
        QCOMPARE(s.favoritas(), favoritas);
    }

    void usuarioGuardadoIlegible()
    {
        {
            Session antes(nullptr);
            pruebas::esperar(antes.login(correo, clave));
        }
        // Overwrites only the user, whose id is now text instead of a number. The token stored by
        // the sign-in stays good, and the refresh below relies on it to fetch the user again.
        pruebas::esperar(Almacen::i().ponerTexto(u"user"_s, u"{\"id\": \"x\"}"_s));
        Api::i().setToken(std::nullopt);
        Session s(nullptr);
        pruebas::esperar(s.cargarLocal());
        // Token only: not signed in until the service answers.
        QVERIFY(!s.conectado());
        QVERIFY(Api::i().token());
        pruebas::esperar(s.refrescar());
        QVERIFY(s.conectado());
        QCOMPARE(s.user()->username(), u"demo"_s);
    }

    // The reverse of usuarioGuardadoIlegible: here the user can be read and the token cannot. A
    // user without a token does not count as signed in, and since nothing was restored no signal
    // is sent.
    void tokenIlegibleCuentaComoAusente()
    {
        pruebas::esperar(Almacen::i().ponerTexto(u"token"_s, u"v1:AAAAAAAA"_s));
        pruebas::esperar(Almacen::i().ponerTexto(u"user"_s, u"{\"id\": 1, \"username\": \"x\"}"_s));
        Session s(nullptr);
        QSignalSpy cambios(&s, &Session::changed);
        pruebas::esperar(s.cargarLocal());
        QVERIFY(!s.conectado());
        QCOMPARE(Api::i().token(), std::nullopt);
        QCOMPARE(cambios.size(), 0);
    }

    void favoritaOptimista()
    {
        Session s(nullptr);
        pruebas::esperar(s.login(correo, clave));
        const Song c = otraCancion(s);
        QVERIFY(c.id() > 0);
        QList<qint64> nuevas;
        s.alNuevaFavorita = [&](const Song &song) { nuevas.append(song.id()); };

        QSignalSpy cambios(&s, &Session::changed);
        // A QCoro task starts running at the call and returns at its first wait. The local change
        // is therefore already made here, before esperar() lets the answer in.
        auto tarea = s.alternarFavorita(c);
        // The heart changes before the service answers.
        QVERIFY(s.esFavorita(c.id()));
        QCOMPARE(cambios.size(), 1);
        // The result is the state after the change: true for a favourite, false once removed.
        QCOMPARE(pruebas::esperar(std::move(tarea)), true);
        QCOMPARE(nuevas, QList<qint64> {c.id()});
        QCOMPARE(s.favoritas().last(), c.id());
        // The stored list keeps ids as text and is already up to date when the task ends.
        QVERIFY(Almacen::i().leerLista(u"favs"_s)->contains(QString::number(c.id())));

        QCOMPARE(pruebas::esperar(s.alternarFavorita(c)), false);
        QVERIFY(!s.esFavorita(c.id()));
        // Still 1: the callback is for additions, and this second call was a removal.
        QCOMPARE(nuevas.size(), 1);
        QVERIFY(!Almacen::i().leerLista(u"favs"_s)->contains(QString::number(c.id())));
    }

    // The service flips whatever state it has, so its answer can differ from what this session
    // expected. Here the session sets out to remove the song, but the service no longer has it,
    // adds it and answers true. The session follows the answer: the song stays in its old place,
    // and the callback is not called because it was never new here.
    void favoritaQueYaLoEra()
    {
        Session s(nullptr);
        pruebas::esperar(s.login(correo, clave));
        const qint64 id = s.favoritas().first();
        const QList<qint64> antes = s.favoritas();
        int llamadas = 0;
        s.alNuevaFavorita = [&](const Song &) { ++llamadas; };
        // Another device removed it; this one still shows it as a favourite.
        QCOMPARE(pruebas::esperar(Api::i().alternarFavorita(id)), false);
        const Song c = Song::fromJson({{ "id", id }});
        QCOMPARE(pruebas::esperar(s.alternarFavorita(c)), true);
        QVERIFY(s.esFavorita(id));
        QCOMPARE(s.favoritas(), antes);
        QCOMPARE(llamadas, 0);
    }

    void favoritaFallidaSeDeshace()
    {
        Session s(nullptr);
        pruebas::esperar(s.login(correo, clave));
        const QList<qint64> antes = s.favoritas();
        // Taken from the middle so that a wrong restore shows: with five favourites it is index 2,
        // and adding it back at the end would change the order.
        const qint64 quitada = antes.at(antes.size() / 2);
        // Picked before the failures are set up, since finding it needs a working answer from the
        // service.
        const Song nueva = otraCancion(s);
        int llamadas = 0;
        s.alNuevaFavorita = [&](const Song &) { ++llamadas; };
        QVERIFY(_demo->fallar({{u"estado"_s, 500}, { u"ruta"_s, u"/api/v1/songs/"_s }}));

        QSignalSpy cambios(&s, &Session::changed);
        const auto e1 = fallo(s.alternarFavorita(nueva));
        QVERIFY(e1);
        QCOMPARE(e1->codigo, 500);
        QVERIFY(!s.esFavorita(nueva.id()));
        // One signal for the early change and one for undoing it.
        QCOMPARE(cambios.size(), 2);

        const auto e2 = fallo(s.alternarFavorita(Song::fromJson({{ "id", quitada }})));
        QVERIFY(e2);
        // Back where it was, not at the end.
        QCOMPARE(s.favoritas(), antes);
        QCOMPARE(llamadas, 0);
        // A 500 undoes the change but does not sign the user out.
        QVERIFY(s.conectado());
    }

    void respuestaTardiaTrasSalir()
    {
        Session s(nullptr);
        pruebas::esperar(s.login(correo, clave));
        // The delay keeps the favourites request open long enough for the sign-out to finish
        // first.
        QVERIFY(_demo->fallar({{u"retraso_ms"_s, 400}, { u"ruta"_s, u"/api/v1/me/favorites"_s }}));
        auto refresco = s.refrescarBiblioteca();
        pruebas::esperar(s.logout());
        // The pending refresh is awaited before checking, so its late answer has been dealt with
        // while the session still exists. Checking earlier would prove nothing.
        pruebas::esperar(std::move(refresco));
        // The late answer belongs to the signed-out user: nothing comes back.
        QVERIFY(!s.conectado());
        QVERIFY(s.favoritas().isEmpty());
        QVERIFY(!Almacen::i().contiene(u"favs"_s));
    }
#else
    // No secret store at all: the sign-in lasts for the run, nothing of the
    // new token is written, the user is told why once, and the encrypted
    // token of an earlier run stays for a later run whose keyring opens.
    void sinAlmacenSecreto()
    {
        ProteccionToken::i().setLimite(300ms);
        // Its content does not matter, only that it is still there, unchanged, at every later
        // step.
        const QString anterior = u"v1:de-una-sesion-anterior"_s;
        pruebas::esperar(Almacen::i().ponerTexto(u"token"_s, anterior));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"Secret store unavailable"_s));
        Session s(nullptr);
        QSignalSpy avisos(&s, &Session::avisoPendienteChanged);
        pruebas::esperar(s.cargarLocal());
        QVERIFY(!s.conectado());
        QCOMPARE(avisos.count(), 1);
        QCOMPARE(s.tomarAviso(), Session::avisoSinLlavero);
        // Taking the notice also clears it, so a second call gives an empty string.
        QCOMPARE(s.tomarAviso(), QString());
        QCOMPARE(Almacen::i().leerTexto(u"token"_s), anterior);

        pruebas::esperar(s.login(correo, clave));
        QVERIFY(s.conectado());
        QVERIFY(Api::i().token());
        // Told once per run, not again at the sign-in.
        QCOMPARE(avisos.count(), 1);
        // The sign-in neither replaces the older stored token with the new one nor deletes it.
        QCOMPARE(Almacen::i().leerTexto(u"token"_s), anterior);
        QVERIFY(!archivoAlmacen().contains(Api::i().token()->toUtf8()));
        pruebas::esperar(s.refrescar());
        QVERIFY(s.conectado());

        // Imitates a restart. The token of the last sign-in lived only in memory, so the new
        // session starts signed out, and it gets the notice afresh.
        Api::i().setToken(std::nullopt);
        Almacen::i().reiniciar();
        Session otra(nullptr);
        pruebas::esperar(otra.cargarLocal());
        QVERIFY(!otra.conectado());
        QCOMPARE(Api::i().token(), std::nullopt);
        QCOMPARE(otra.tomarAviso(), Session::avisoSinLlavero);
        QCOMPARE(Almacen::i().leerTexto(u"token"_s), anterior);
    }
#endif

    void cleanupTestCase()
    {
        // The test object lives until main() ends, so the service is let go here, as soon as the
        // last test is done.
        _demo.reset();
    }
};

int main(int argc, char **argv)
{
#ifdef BRISALUMEN_SIN_BUS
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/brisalumen-bus");
#endif
    QCoreApplication app(argc, argv);
    // Moves the locations given by QStandardPaths to test folders, away from the user's own data.
    // This and the two names, which form part of such paths, are set before any test touches the
    // store.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(u"Brisalumen"_s);
    QCoreApplication::setApplicationName(u"Brisalumen Music"_s);
    PruebaSesion prueba;
    return QTest::qExec(&prueba, argc, argv);
}

#include "prueba_sesion.moc"
