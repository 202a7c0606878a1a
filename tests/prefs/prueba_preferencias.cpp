/*
 * Checks how Preferencias keeps settings, followed artists and the listening history, in memory
 * and in the Almacen store, and what is left after a restart. Both are singletons that outlive
 * each slot, so init() empties the store, deletes its file and loads again before every test. A
 * slot then changes something, reads it back through Preferencias or straight from the store, and
 * often calls reiniciar() to imitate a new run in the same process. main() has to select the test
 * locations before any slot runs.
 */
#include "almacen/almacen.h"
#include "datos_prueba.h"
#include "esperar.h"
#include "prefs/preferencias.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <functional>
#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

// The title follows from the id, so cancion(101) is "Canción 101"; historialOrdenYLimite() relies
// on that and on the 200 duration after a restart.
Song cancion(qint64 id)
{
    return Song::fromJson({{"id", id}, {"title", "Canción " + std::to_string(id)}, {"artist", "Aimer"},
        {"duration", 200}, {"type", "opening"}});
}

// What a new run sees: the file read again, the preferences loaded again.
void reiniciar()
{
    // The store goes first: loading the preferences before it would take the values it still held
    // in memory.
    Almacen::i().reiniciar();
    pruebas::esperar(Preferencias::i().cargar());
}

// Every setter with its key and the value it stores.
struct Setter {
    const char *nombre;
    std::function<void(Preferencias &)> llamar;
    QString clave;
    // The type counts as well as the value, which is why the tab is written as qint64(2).
    Almacen::Valor guardado;
};

const QList<Setter> &setters()
{
    // Every value here differs from the default checked in instalacionNueva(), so a setter that
    // did nothing could not pass by luck. Keep that true when adding an entry. The list is built
    // once and lives until the program ends, so references to its entries stay valid.
    static const QList<Setter> todos = {
        {"pestaña", [](Preferencias &p) { p.cambiarPestanaInicial(2); }, u"pestana_inicial"_s, qint64(2)},
        {"reanudar", [](Preferencias &p) { p.cambiarReanudar(true); }, u"reanudar"_s, true},
        {"fondo", [](Preferencias &p) { p.cambiarFondoAnimado(false); }, u"fondo_animado"_s, false},
        {"barra", [](Preferencias &p) { p.cambiarBarraCompacta(true); }, u"barra_compacta"_s, true},
        {"maximizada", [](Preferencias &p) { p.cambiarAbrirMaximizada(false); }, u"abrir_maximizada"_s,
            false},
        {"descargar", [](Preferencias &p) { p.cambiarDescargarFavoritas(true); }, u"descargar_favoritas"_s,
            true},
        {"restante", [](Preferencias &p) { p.cambiarTiempoRestante(true); }, u"tiempo_restante"_s, true},
        {"rejilla", [](Preferencias &p) { p.cambiarBibliotecaEnRejilla(true); }, u"biblioteca_rejilla"_s,
            true},
        {"orden", [](Preferencias &p) { p.cambiarOrdenBiblioteca(u"cualquiera"_s); }, u"orden_biblioteca"_s,
            u"cualquiera"_s},
        {"escala", [](Preferencias &p) { p.cambiarEscalaLetra(1.25); }, u"escala_letra"_s, 1.25},
        {"versión", [](Preferencias &p) { p.marcarVersionVista(u"1.2.2"_s); }, u"version_vista"_s,
            u"1.2.2"_s},
        {"artista", [](Preferencias &p) { p.alternarArtista(u"LiSA"_s); }, u"artistas"_s,
            QStringList {u"LiSA"_s}},
    };
    return todos;
}

} // namespace

// Qt Test calls initTestCase() once, before the first init(). Only there is Preferencias still
// unloaded, so its checks would fail in an ordinary slot, which runs after init() has loaded
// everything.
class PruebaPreferencias : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Before cargar: memory changes and is announced, the store is untouched.
    void initTestCase()
    {
        Preferencias &p = Preferencias::i();
        QSignalSpy cambios(&p, &Preferencias::changed);
        p.cambiarReanudar(true);
        // The limit applies even before loading: 9 becomes 1.8.
        p.cambiarEscalaLetra(9);
        QVERIFY(p.reanudar());
        QCOMPARE(p.escalaLetra(), 1.8);
        QCOMPARE(cambios.size(), 2);
        QVERIFY(Almacen::i().claves().isEmpty());
    }

    // The reload at the end matters as much as the cleaning: without it Preferencias would keep
    // the previous slot's values in memory, and primeraVez() would not start out true.
    void init()
    {
        Almacen::i().vaciar();
        QFile::remove(*Almacen::rutaArchivo());
        reiniciar();
    }

    void instalacionNueva()
    {
        Preferencias &p = Preferencias::i();
        // The spy is attached after init() has already loaded, so it counts only the load below.
        // That one announces itself once, not once per value, even though nothing differs.
        QSignalSpy cambios(&p, &Preferencias::changed);
        pruebas::esperar(p.cargar());
        QCOMPARE(cambios.size(), 1);
        QVERIFY(p.primeraVez());
        QCOMPARE(p.pestanaInicial(), 0);
        QCOMPARE(p.reanudar(), false);
        QCOMPARE(p.fondoAnimado(), true);
        QCOMPARE(p.barraCompacta(), false);
        QCOMPARE(p.abrirMaximizada(), true);
        QCOMPARE(p.descargarFavoritas(), false);
        QCOMPARE(p.tiempoRestante(), false);
        QCOMPARE(p.bibliotecaEnRejilla(), false);
        QCOMPARE(p.ordenBiblioteca(), u"recientes"_s);
        QCOMPARE(p.escalaLetra(), 1.0);
        QCOMPARE(p.versionVista(), std::nullopt);
        QVERIFY(p.artistas().isEmpty());
        QVERIFY(p.historial().isEmpty());
    }

    void cadaSetterGuardaSuClave_data()
    {
        QTest::addColumn<int>("indice");
        // A row carries just an index; the test slot looks the entry up again in the same static
        // list.
        for (int n = 0; n < setters().size(); ++n)
            QTest::newRow(setters().at(n).nombre) << n;
    }

    void cadaSetterGuardaSuClave()
    {
        QFETCH(int, indice);
        const Setter &s = setters().at(indice);
        s.llamar(Preferencias::i());
        QVERIFY(Almacen::i().leer(s.clave) == s.guardado);
        // Storing a value does not end the first run. primeraVez() turns false only at the next
        // load, which finds a key in the store.
        QVERIFY(Preferencias::i().primeraVez());
        reiniciar();
        QVERIFY(Almacen::i().leer(s.clave) == s.guardado);
        QVERIFY(!Preferencias::i().primeraVez());
    }

    void valoresTrasReinicio()
    {
        // All the setters run before a single restart, so one that wrote over another's key would
        // show in the getters below.
        for (const Setter &s : setters())
            s.llamar(Preferencias::i());
        reiniciar();
        const Preferencias &p = Preferencias::i();
        QCOMPARE(p.pestanaInicial(), 2);
        QCOMPARE(p.reanudar(), true);
        QCOMPARE(p.fondoAnimado(), false);
        QCOMPARE(p.abrirMaximizada(), false);
        QCOMPARE(p.ordenBiblioteca(), u"cualquiera"_s);
        QCOMPARE(p.escalaLetra(), 1.25);
        QCOMPARE(p.versionVista(), u"1.2.2"_s);
        QCOMPARE(p.artistas(), QStringList {u"LiSA"_s});
    }

    void limitesAlCambiar_data()
    {
        QTest::addColumn<int>("pestana");
        QTest::addColumn<double>("escala");
        QTest::addColumn<qint64>("pestanaGuardada");
        QTest::addColumn<double>("escalaGuardada");
        // The tab is kept within 0 to 4 and the letter scale within 0.7 to 1.8, so 9 and 2.5 end
        // as 4 and 1.8.
        QTest::newRow("por encima") << 9 << 2.5 << qint64(4) << 1.8;
        QTest::newRow("por debajo") << -3 << 0.5 << qint64(0) << 0.7;
        QTest::newRow("dentro") << 3 << 0.9 << qint64(3) << 0.9;
    }

    void limitesAlCambiar()
    {
        QFETCH(int, pestana);
        QFETCH(double, escala);
        QFETCH(qint64, pestanaGuardada);
        QFETCH(double, escalaGuardada);
        Preferencias &p = Preferencias::i();
        p.cambiarPestanaInicial(pestana);
        p.cambiarEscalaLetra(escala);
        QCOMPARE(p.pestanaInicial(), pestanaGuardada);
        QCOMPARE(p.escalaLetra(), escalaGuardada);
        // The store must receive the limited value, not the argument: asking for tab -3 stores 0.
        QCOMPARE(Almacen::i().leerEntero(u"pestana_inicial"_s), pestanaGuardada);
        QCOMPARE(Almacen::i().leerReal(u"escala_letra"_s), escalaGuardada);
    }

    void limitesAlCargar_data()
    {
        QTest::addColumn<qint64>("pestanaGuardada");
        QTest::addColumn<double>("escalaGuardada");
        QTest::addColumn<int>("pestana");
        QTest::addColumn<double>("escala");
        QTest::newRow("negativos") << qint64(-3) << 0.5 << 0 << 0.7;
        QTest::newRow("grandes") << qint64(7) << 2.5 << 4 << 1.8;
        // The tab has to be limited while it is still 64 bits wide. Cutting the largest qint64
        // down to 32 bits first would give -1, which the limits would turn into 0 instead of 4.
        QTest::newRow("enormes") << std::numeric_limits<qint64>::max() << 1e300 << 4 << 1.8;
    }

    // The values go straight into the store, past the setters and their limits, so it is up to
    // cargar() to bring them into range.
    void limitesAlCargar()
    {
        QFETCH(qint64, pestanaGuardada);
        QFETCH(double, escalaGuardada);
        QFETCH(int, pestana);
        QFETCH(double, escala);
        (void)Almacen::i().ponerEntero(u"pestana_inicial"_s, pestanaGuardada);
        (void)Almacen::i().ponerReal(u"escala_letra"_s, escalaGuardada);
        reiniciar();
        QCOMPARE(Preferencias::i().pestanaInicial(), pestana);
        QCOMPARE(Preferencias::i().escalaLetra(), escala);
    }

    void valorDeOtroTipoCuentaComoAusente()
    {
        (void)Almacen::i().ponerTexto(u"abrir_maximizada"_s, u"no"_s);
        (void)Almacen::i().ponerBool(u"orden_biblioteca"_s, true);
        (void)Almacen::i().ponerTexto(u"artistas"_s, u"LiSA"_s);
        reiniciar();
        // Nothing is converted between types: the text "no" is not read as false, true does not
        // become an order name, and a lone text is not taken as a list of one. Each falls back to
        // its default.
        QCOMPARE(Preferencias::i().abrirMaximizada(), true);
        QCOMPARE(Preferencias::i().ordenBiblioteca(), u"recientes"_s);
        QVERIFY(Preferencias::i().artistas().isEmpty());
        // The keys exist, and that is enough for this not to count as a first run, even though
        // none of their values could be used.
        QVERIFY(!Preferencias::i().primeraVez());
    }

    void artistasSinDistinguirMayusculas()
    {
        Preferencias &p = Preferencias::i();
        // The result tells whether the artist is followed after the call, so adding gives true and
        // removing gives false.
        QVERIFY(p.alternarArtista(u"Aimer"_s));
        QVERIFY(p.alternarArtista(u"LiSA"_s));
        // The latest artist followed comes first.
        QCOMPARE(p.artistas(), QStringList({u"LiSA"_s, u"Aimer"_s}));
        QVERIFY(p.sigueA(u"AIMER"_s));
        QVERIFY(p.sigueA(u"lisa"_s));
        // Names match whole, not by prefix.
        QVERIFY(!p.sigueA(u"Aime"_s));
        QCOMPARE(p.alternarArtista(u"aIMER"_s), false);
        QCOMPARE(p.artistas(), QStringList {u"LiSA"_s});
        QVERIFY(!p.sigueA(u"Aimer"_s));
        // Differently cased copies leave together.
        (void)Almacen::i().ponerLista(u"artistas"_s, {u"Ёлка"_s, u"ReoNa"_s, u"ёлка"_s});
        reiniciar();
        // Case is ignored beyond ASCII as well. "ЁЛКА" is spelled like neither stored copy, yet it
        // finds both, and one call removes them.
        QVERIFY(p.sigueA(u"ЁЛКА"_s));
        QCOMPARE(p.alternarArtista(u"ЁЛКА"_s), false);
        QCOMPARE(p.artistas(), QStringList {u"ReoNa"_s});
        QCOMPARE(Almacen::i().leerLista(u"artistas"_s), QStringList {u"ReoNa"_s});
    }

    void historialOrdenYLimite()
    {
        Preferencias &p = Preferencias::i();
        QSignalSpy cambios(&p, &Preferencias::changed);
        p.apuntarEscucha(cancion(1));
        p.apuntarEscucha(cancion(2));
        p.apuntarEscucha(cancion(3));
        // A repeated song moves to the front instead of appearing twice, turning 3, 2, 1 into 2,
        // 3, 1. It still announces a change, hence four signals for four calls.
        p.apuntarEscucha(cancion(2));
        QCOMPARE(pruebas::ids(p.historial()), QList<qint64>({2, 3, 1}));
        QCOMPARE(cambios.size(), 4);

        // These 98 songs join the three already there, one more than the limit of 100. Song 1 was
        // at the end and drops out, which leaves 3 as the last.
        for (qint64 id = 4; id <= 101; ++id)
            p.apuntarEscucha(cancion(id));
        QCOMPARE(p.historial().size(), 100);
        QCOMPARE(p.historial().first().id(), 101);
        // The 101st distinct song pushed out the oldest one.
        QCOMPARE(p.historial().last().id(), 3);
        QVERIFY(!pruebas::ids(p.historial()).contains(1));

        reiniciar();
        QCOMPARE(p.historial().size(), 100);
        QCOMPARE(p.historial().first().id(), 101);
        QCOMPARE(p.historial().first().title(), u"Canción 101"_s);
        QCOMPARE(p.historial().first().duration(), 200);
        const auto texto = Almacen::i().leerTexto(u"historial_local"_s);
        // The stored text is compact JSON, newest song first, with id ahead of title. A plain
        // nlohmann::json object sorts its keys and would begin with artist, so the writer must
        // keep its own order.
        QVERIFY(texto && texto->startsWith(u"[{\"id\":101,\"title\""_s));

        p.borrarHistorial();
        QVERIFY(p.historial().isEmpty());
        // Clearing removes the key itself; no empty list stays behind.
        QVERIFY(!Almacen::i().contiene(u"historial_local"_s));
    }

    void historialIlegibleCargaVacio_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::newRow("no es JSON") << u"[{\"id\": 1"_s;
        QTest::newRow("objeto") << u"{\"id\": 1}"_s;
        // One bad element discards the whole list: the valid song before it is not kept either.
        QTest::newRow("canción sin id") << u"[{\"id\": 1}, {\"title\": \"x\"}]"_s;
        // A fractional id is rejected, not cut down to 1.
        QTest::newRow("id no entero") << u"[{\"id\": 1.5}]"_s;
        QTest::newRow("elemento que no es objeto") << u"[{\"id\": 1}, 7]"_s;
    }

    void historialIlegibleCargaVacio()
    {
        QFETCH(QString, texto);
        (void)Almacen::i().ponerTexto(u"historial_local"_s, texto);
        reiniciar();
        QVERIFY(Preferencias::i().historial().isEmpty());
        // The stored text stays until the next write.
        QCOMPARE(Almacen::i().leerTexto(u"historial_local"_s), texto);
        // The next listen replaces the unreadable text with a list of just that song, and the
        // restart shows that it can be read again.
        Preferencias::i().apuntarEscucha(cancion(5));
        reiniciar();
        QCOMPARE(pruebas::ids(Preferencias::i().historial()), QList<qint64> {5});
    }

    // Marking a version as seen is stored like any other value but emits no changed signal, so
    // listeners cannot count on one.
    void versionVistaNoAnuncia()
    {
        Preferencias &p = Preferencias::i();
        QSignalSpy cambios(&p, &Preferencias::changed);
        p.marcarVersionVista(u"1.3.0"_s);
        QCOMPARE(p.versionVista(), u"1.3.0"_s);
        QCOMPARE(cambios.size(), 0);
        QCOMPARE(Almacen::i().leerTexto(u"version_vista"_s), u"1.3.0"_s);
    }

    void borrarBusquedas()
    {
        // Waiting for this write makes sure the key is in place before borrarBusquedas() has to
        // remove it.
        QVERIFY(pruebas::esperar(Almacen::i().ponerLista(u"busquedas"_s, {u"lisa"_s, u"aimer"_s})));
        Preferencias &p = Preferencias::i();
        QSignalSpy cambios(&p, &Preferencias::changed);
        pruebas::esperar(p.borrarBusquedas());
        QVERIFY(!Almacen::i().contiene(u"busquedas"_s));
        QCOMPARE(cambios.size(), 0);
        // Only the store is read again, to show that the removal reached the file and not just
        // memory.
        Almacen::i().reiniciar();
        QVERIFY(!Almacen::i().contiene(u"busquedas"_s));
    }
};

// The test mode and the names are set before qExec() because QStandardPaths builds its locations
// from them, and init() deletes the store's file. With the mode on, those locations are separate
// from the user's own. The number of failed tests becomes the exit code, so zero means success.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(u"Brisalumen"_s);
    QCoreApplication::setApplicationName(u"Brisalumen Music"_s);
    PruebaPreferencias prueba;
    return QTest::qExec(&prueba, argc, argv);
}

#include "prueba_preferencias.moc"
