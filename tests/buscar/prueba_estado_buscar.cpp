#include "almacen/almacen.h"
#include "api/api.h"
#include "esperar.h"
#include "servidor_http.h"
#include "ui/screens/buscar/estado_buscar.h"

#include <QDeadlineTimer>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using pruebas::Respuesta;

// The search state machine with the real client against a local server
// whose answers are scripted per query and kind: the delay after typing,
// Enter, the kinds, which answer may change the screen when several are in
// flight, failures and the recent searches in the store.
class PruebaEstadoBuscar : public QObject {
    Q_OBJECT

    pruebas::ServidorHttp _servidor;
    // Per "query/kind": how late, with what status (0: success) and how many songs.
    QHash<QString, int> _retraso;
    QHash<QString, int> _estado;
    QHash<QString, int> _cuantas;
    QHash<QString, bool> _cortar;

    static QString clave(const pruebas::Peticion &p)
    {
        QString q, tipo = u"todo"_s;
        for (const auto &[k, v] : p.parametros()) {
            if (k == u"q")
                q = v;
            else if (k == u"type")
                tipo = v;
        }
        return q + u"/"_s + tipo;
    }

    // Songs titled "query/kind #n", so a test can tell whose answer shows;
    // a typed search for other kinds answers only its own list.
    Respuesta responder(const pruebas::Peticion &p)
    {
        const QString k = clave(p);
        Respuesta r;
        if (const int e = _estado.value(k); e > 0) {
            r = Respuesta::json(e, "{\"ok\":false,\"error\":\"Error del servidor\"}");
        } else {
            QByteArray canciones;
            const int n = _cuantas.value(k, 1);
            for (int i = 0; i < n; ++i) {
                if (i)
                    canciones += ',';
                canciones += "{\"id\":" + QByteArray::number(i + 1) + ",\"title\":\"" + k.toUtf8() + " #"
                    + QByteArray::number(i + 1)
                    + "\",\"artist\":\"A\",\"url\":\"/a.mp3\",\"type\":\"opening\"}";
            }
            const bool todo = k.endsWith(u"/todo");
            QByteArray cuerpo = "{\"ok\":true";
            if (todo || k.endsWith(u"/songs"))
                cuerpo += ",\"songs\":[" + canciones + "]";
            if (todo || k.endsWith(u"/users"))
                cuerpo += ",\"users\":[]";
            cuerpo += "}";
            r = Respuesta::json(200, cuerpo);
            if (_cortar.value(k))
                r.modo = Respuesta::Modo::CortarCuerpo;
        }
        r.retraso = std::chrono::milliseconds(_retraso.value(k));
        return r;
    }

    QList<pruebas::Peticion> busquedas() const
    {
        QList<pruebas::Peticion> r;
        for (const auto &p : _servidor.peticiones()) {
            if (p.ruta == "/api/v1/search")
                r << p;
        }
        return r;
    }

    static QString tituloPrimera(const EstadoBuscar &e)
    {
        const QList<Song> c = e.listaCanciones();
        return c.isEmpty() ? QString() : c.first().title();
    }

    // A state with the delay already waited for.
    static bool esperarAlServidor(const EstadoBuscar &e)
    {
        return QTest::qWaitFor([&] { return !e.esperando() && e.enCurso() == 0; }, 10000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        Api::i().setOrigen(_servidor.origen());
        Api::i().setLimite(5s);
        _servidor.setGuion([this](const pruebas::Peticion &p) {
            if (p.ruta == "/api/v1/search")
                return responder(p);
            return Respuesta::json(404, "{\"ok\":false,\"error\":\"no\"}");
        });
    }

    void init()
    {
        _retraso.clear();
        _estado.clear();
        _cuantas.clear();
        _cortar.clear();
        _servidor.olvidar();
        (void)Almacen::i().eliminar(u"busquedas"_s);
    }

    // Keys typed one after another make one request, for the whole text,
    // and not before the delay has passed since the last one.
    void unaPeticionTrasLaUltimaTecla()
    {
        EstadoBuscar e;
        qint64 llegada = 0;
        QObject mientras; // the connection ends with this case
        connect(&_servidor, &pruebas::ServidorHttp::peticionRecibida, &mientras,
            [&] { llegada = QDeadlineTimer::current(Qt::PreciseTimer).deadlineNSecs(); });
        for (const QString &t : {u"k"_s, u"ka"_s, u"kaz"_s, u"kaze"_s})
            e.escribir(t);
        const qint64 ultima = QDeadlineTimer::current(Qt::PreciseTimer).deadlineNSecs();
        QVERIFY(e.esperando());
        QCOMPARE(e.cuerpo(), u"explorar"_s);
        QTRY_COMPARE_WITH_TIMEOUT(e.cuerpo(), u"resultados"_s, 10000);
        QVERIFY(esperarAlServidor(e));
        QCOMPARE(busquedas().size(), 1);
        QCOMPARE(clave(busquedas().first()), u"kaze/todo"_s);
        QCOMPARE(e.consulta(), u"kaze"_s);
        QCOMPARE(tituloPrimera(e), u"kaze/todo #1"_s);
        QVERIFY2(llegada - ultima >= 280'000'000, qPrintable(u"%1 ns"_s.arg(llegada - ultima)));
        // Typing alone records nothing.
        QVERIFY(e.historial().isEmpty());
    }

    void textoCorto_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::newRow("una letra") << u"k"_s;
        QTest::newRow("solo blancos") << u"     "_s;
        QTest::newRow("una letra entre blancos") << u"  k  "_s;
    }
    // Too short once trimmed: no request, the idle view, no chips.
    void textoCorto()
    {
        QFETCH(QString, texto);
        EstadoBuscar e;
        QSignalSpy espera(&e, &EstadoBuscar::esperandoChanged);
        e.escribir(texto);
        QTRY_VERIFY_WITH_TIMEOUT(!e.esperando(), 10000);
        QVERIFY(esperarAlServidor(e));
        QCOMPARE(e.consulta(), texto.trimmed());
        QCOMPARE(e.cuerpo(), u"explorar"_s);
        QVERIFY(!e.conChips());
        QVERIFY(!e.cargando());
        QVERIFY(busquedas().isEmpty());
        e.enviar(texto);
        QVERIFY(esperarAlServidor(e));
        QVERIFY(busquedas().isEmpty());
        QVERIFY(e.historial().isEmpty());
    }

    // Enter while the delay runs searches at once, only once, and records.
    void enterNoEsperaNiRepite()
    {
        EstadoBuscar e;
        e.escribir(u"ka"_s);
        e.enviar(u"  kaze "_s);
        QVERIFY(!e.esperando());
        QCOMPARE(e.consulta(), u"kaze"_s);
        QCOMPARE(e.cuerpo(), u"progreso"_s);
        QVERIFY(e.cargando());
        QCOMPARE(e.historial(), QStringList {u"kaze"_s});
        QVERIFY(esperarAlServidor(e));
        QCOMPARE(busquedas().size(), 1);
        QCOMPARE(e.cuerpo(), u"resultados"_s);
        QVERIFY(!e.cargando());
        QVERIFY(e.conChips());
        QCOMPARE(e.origen(), u"Búsqueda «kaze»"_s);
    }

    // The clear control: the idle view at once, nothing asked, and a
    // pending delay never fires afterwards.
    void limpiar()
    {
        EstadoBuscar e;
        e.enviar(u"kaze"_s);
        QVERIFY(esperarAlServidor(e));
        e.escribir(u"kazes"_s);
        e.limpiar();
        QVERIFY(!e.esperando());
        QCOMPARE(e.consulta(), QString());
        QCOMPARE(e.cuerpo(), u"explorar"_s);
        QVERIFY(!e.hayResultados());
        QCOMPARE(busquedas().size(), 1);
    }

    void respuestasFueraDeOrden_data()
    {
        // Steps run back to back, so every request is in flight at once;
        // "retrasos" say how late each query/kind answers and "fallan"
        // which answer 500. Then every answer has arrived.
        QTest::addColumn<QStringList>("pasos");
        QTest::addColumn<QStringList>("retrasos");
        QTest::addColumn<QStringList>("fallan");
        QTest::addColumn<QString>("cuerpo");
        QTest::addColumn<QString>("primera");
        QTest::addColumn<bool>("conError");

        QTest::newRow("la nueva llega antes que la vieja")
            << QStringList {u"enviar:ab"_s, u"enviar:abc"_s} << QStringList {u"ab/todo=500"_s}
            << QStringList() << u"resultados"_s << u"abc/todo #1"_s << false;
        QTest::newRow("en orden") << QStringList {u"enviar:ab"_s, u"enviar:abc"_s}
                                  << QStringList {u"abc/todo=300"_s} << QStringList() << u"resultados"_s
                                  << u"abc/todo #1"_s << false;
        QTest::newRow("tipo cambiado con la de todo en vuelo")
            << QStringList {u"enviar:ab"_s, u"tipo:songs"_s} << QStringList {u"ab/todo=500"_s}
            << QStringList() << u"resultados"_s << u"ab/songs #1"_s << false;
        QTest::newRow("tipo cambiado y la tipada llega tarde")
            << QStringList {u"enviar:ab"_s, u"tipo:songs"_s} << QStringList {u"ab/songs=400"_s}
            << QStringList() << u"resultados"_s << u"ab/songs #1"_s << false;
        QTest::newRow("fallo viejo tras un éxito nuevo")
            << QStringList {u"enviar:ab"_s, u"enviar:abc"_s} << QStringList {u"ab/todo=400"_s}
            << QStringList {u"ab/todo"_s} << u"resultados"_s << u"abc/todo #1"_s << false;
        QTest::newRow("éxito viejo tras un fallo nuevo")
            << QStringList {u"enviar:ab"_s, u"enviar:abc"_s} << QStringList {u"ab/todo=400"_s}
            << QStringList {u"abc/todo"_s} << u"error"_s << QString() << true;
        QTest::newRow("acortada a una letra con la búsqueda en vuelo")
            << QStringList {u"enviar:ab"_s, u"enviar:a"_s} << QStringList {u"ab/todo=300"_s} << QStringList()
            << u"explorar"_s << QString() << false;
        QTest::newRow("vaciada con la búsqueda en vuelo")
            << QStringList {u"enviar:ab"_s, u"limpiar"_s} << QStringList {u"ab/todo=300"_s} << QStringList()
            << u"explorar"_s << QString() << false;
        QTest::newRow("de vuelta a la misma tras otra")
            << QStringList {u"enviar:ab"_s, u"enviar:abc"_s, u"usar:ab"_s} << QStringList {u"abc/todo=400"_s}
            << QStringList() << u"resultados"_s << u"ab/todo #1"_s << false;
    }
    void respuestasFueraDeOrden()
    {
        QFETCH(QStringList, pasos);
        QFETCH(QStringList, retrasos);
        QFETCH(QStringList, fallan);
        QFETCH(QString, cuerpo);
        QFETCH(QString, primera);
        QFETCH(bool, conError);
        for (const QString &r : retrasos)
            _retraso[r.section(u'=', 0, 0)] = r.section(u'=', 1).toInt();
        for (const QString &f : fallan)
            _estado[f] = 500;

        EstadoBuscar e;
        QString ultima, tipo = u"todo"_s;
        for (const QString &paso : pasos) {
            const QString orden = paso.section(u':', 0, 0), arg = paso.section(u':', 1);
            if (orden == u"enviar")
                e.enviar(arg);
            else if (orden == u"usar")
                e.usar(arg);
            else if (orden == u"limpiar")
                e.limpiar();
            else
                e.cambiarTipo(tipo = arg);
        }
        QVERIFY(esperarAlServidor(e));
        QCOMPARE(e.cuerpo(), cuerpo);
        QCOMPARE(tituloPrimera(e), primera);
        QCOMPARE(e.error().isValid(), conError);
        QCOMPARE(e.tipo(), tipo);
        QVERIFY(!e.cargando());
    }

    void falloConResultados_data()
    {
        QTest::addColumn<int>("estado");
        QTest::addColumn<bool>("cortar");
        QTest::newRow("500") << 500 << false;
        QTest::newRow("respuesta cortada") << 0 << true;
    }
    // A failure while earlier results show keeps them, undimmed once it
    // has arrived; with nothing shown it is the error view, and retrying
    // searches the same query again.
    void falloConResultados()
    {
        QFETCH(int, estado);
        QFETCH(bool, cortar);
        EstadoBuscar e;
        e.enviar(u"kaze"_s);
        QVERIFY(esperarAlServidor(e));
        QCOMPARE(e.cuerpo(), u"resultados"_s);

        _estado[u"kazes/todo"_s] = estado;
        _cortar[u"kazes/todo"_s] = cortar;
        _estado[u"zz/todo"_s] = estado;
        _cortar[u"zz/todo"_s] = cortar;
        e.enviar(u"kazes"_s);
        QVERIFY(e.cargando());
        QVERIFY(esperarAlServidor(e));
        QCOMPARE(e.cuerpo(), u"resultados"_s);
        QCOMPARE(tituloPrimera(e), u"kaze/todo #1"_s);
        QVERIFY(e.error().isValid());
        QVERIFY(!e.cargando());

        e.limpiar();
        e.enviar(u"zz"_s);
        QVERIFY(esperarAlServidor(e));
        QCOMPARE(e.cuerpo(), u"error"_s);
        QVERIFY(!e.error().toMap().value(u"mensaje"_s).toString().isEmpty());

        _estado.remove(u"zz/todo"_s);
        _cortar.remove(u"zz/todo"_s);
        e.reintentar();
        QCOMPARE(e.cuerpo(), u"progreso"_s);
        QVERIFY(!e.error().isValid());
        QVERIFY(esperarAlServidor(e));
        QCOMPARE(e.cuerpo(), u"resultados"_s);
        QCOMPARE(tituloPrimera(e), u"zz/todo #1"_s);
    }

    void atenuado_data()
    {
        // "antes": a query searched and answered first (none: nothing
        // shown); then "pasos" run back to back; "fallan" answer 500.
        QTest::addColumn<QString>("antes");
        QTest::addColumn<QStringList>("pasos");
        QTest::addColumn<QStringList>("fallan");
        QTest::addColumn<bool>("mientras");
        QTest::newRow("la primera búsqueda")
            << QString() << QStringList {u"enviar:kaze"_s} << QStringList() << false;
        QTest::newRow("otra sobre resultados")
            << u"kaze"_s << QStringList {u"enviar:sora"_s} << QStringList() << true;
        QTest::newRow("otra que falla sobre resultados")
            << u"kaze"_s << QStringList {u"enviar:sora"_s} << QStringList {u"sora/todo"_s} << true;
        QTest::newRow("otro tipo: sin resultados que atenuar")
            << u"kaze"_s << QStringList {u"tipo:songs"_s} << QStringList() << false;
        QTest::newRow("dos seguidas sin nada mostrado")
            << QString() << QStringList {u"enviar:kaze"_s, u"enviar:sora"_s} << QStringList() << false;
        QTest::newRow("acortada a una letra")
            << u"kaze"_s << QStringList {u"enviar:k"_s} << QStringList() << false;
    }
    // Shown results dim while a later search runs and brighten when it
    // ends, however it ends; results coming where none showed are never
    // dimmed, not even between their arrival and the end of the search.
    void atenuado()
    {
        QFETCH(QString, antes);
        QFETCH(QStringList, pasos);
        QFETCH(QStringList, fallan);
        QFETCH(bool, mientras);
        for (const QString &f : fallan)
            _estado[f] = 500;
        EstadoBuscar e;
        if (!antes.isEmpty()) {
            e.enviar(antes);
            QVERIFY(esperarAlServidor(e));
            QVERIFY(!e.atenuado());
        }
        bool alguna = false;
        QObject mientrasDure; // the connection ends with this case
        connect(&e, &EstadoBuscar::atenuadoChanged, &mientrasDure, [&] { alguna = alguna || e.atenuado(); });
        for (const QString &paso : pasos) {
            const QString orden = paso.section(u':', 0, 0), arg = paso.section(u':', 1);
            if (orden == u"enviar")
                e.enviar(arg);
            else
                e.cambiarTipo(arg);
        }
        QCOMPARE(e.atenuado(), mientras);
        QVERIFY(esperarAlServidor(e));
        QVERIFY(!e.atenuado());
        QCOMPARE(alguna, mientras);
    }

    // Another kind drops the shown results (the progress mark until the
    // typed ones arrive) and asks with the active query; choosing the
    // selected kind again changes nothing.
    void cambiarTipo()
    {
        EstadoBuscar e;
        e.enviar(u"kaze"_s);
        QVERIFY(esperarAlServidor(e));
        e.cambiarTipo(u"songs"_s);
        QCOMPARE(e.tipo(), u"songs"_s);
        QCOMPARE(e.cuerpo(), u"progreso"_s);
        QVERIFY(esperarAlServidor(e));
        QCOMPARE(clave(busquedas().last()), u"kaze/songs"_s);
        QCOMPARE(tituloPrimera(e), u"kaze/songs #1"_s);
        e.cambiarTipo(u"songs"_s);
        e.cambiarTipo(u"obras"_s);
        QCOMPARE(e.cuerpo(), u"resultados"_s);
        QCOMPARE(busquedas().size(), 2);
        // The kind stays for the next query.
        e.enviar(u"sora"_s);
        QVERIFY(esperarAlServidor(e));
        QCOMPARE(clave(busquedas().last()), u"sora/songs"_s);
    }

    void resultadosDeTodo_data()
    {
        QTest::addColumn<int>("cuantas");
        QTest::addColumn<int>("primeras");
        QTest::addColumn<bool>("verTodas");
        QTest::addColumn<bool>("vacio");
        QTest::newRow("ninguna: nada que mostrar") << 0 << 0 << false << true;
        QTest::newRow("cinco: sin botón") << 5 << 5 << false << false;
        QTest::newRow("seis: cinco filas y el botón") << 6 << 5 << true << false;
    }
    void resultadosDeTodo()
    {
        QFETCH(int, cuantas);
        QFETCH(int, primeras);
        QFETCH(bool, verTodas);
        QFETCH(bool, vacio);
        _cuantas[u"kaze/todo"_s] = cuantas;
        EstadoBuscar e;
        e.enviar(u"kaze"_s);
        QVERIFY(esperarAlServidor(e));
        QCOMPARE(e.canciones().size(), cuantas);
        QCOMPARE(e.primerasCanciones().size(), primeras);
        QCOMPARE(e.verTodasLasCanciones(), verTodas);
        QCOMPARE(e.vacio(), vacio);
        QCOMPARE(e.cuerpo(), u"resultados"_s);
    }

    // Playing records the search and plays the whole list from the row;
    // shuffling plays it shuffled and records nothing; a recent search
    // used again is searched without being recorded.
    void tocarYMezclar()
    {
        struct Llamada {
            QList<Song> canciones;
            QString origen;
            std::optional<int> inicio;
            bool mezclar = false;
        };
        QList<Llamada> llamadas;
        _cuantas[u"kaze/songs"_s] = 3;
        EstadoBuscar e;
        e.setReproducir([&](const QList<Song> &c, const QString &o, std::optional<int> i, bool m) {
            llamadas.append({c, o, i, m});
        });
        e.cambiarTipo(u"songs"_s);
        e.escribir(u"kaze"_s);
        QTRY_COMPARE_WITH_TIMEOUT(e.cuerpo(), u"resultados"_s, 10000);
        e.mezclar();
        QCOMPARE(llamadas.size(), 1);
        QVERIFY(llamadas[0].mezclar);
        QCOMPARE(llamadas[0].canciones.size(), 3);
        QVERIFY(e.historial().isEmpty());

        e.tocar(2);
        QCOMPARE(llamadas.size(), 2);
        QCOMPARE(llamadas[1].origen, u"Búsqueda «kaze»"_s);
        QCOMPARE(llamadas[1].inicio, std::optional<int>(2));
        QVERIFY(!llamadas[1].mezclar);
        QCOMPARE(llamadas[1].canciones.size(), 3);
        QCOMPARE(e.historial(), QStringList {u"kaze"_s});
        QCOMPARE(Almacen::i().leerLista(u"busquedas"_s), QStringList {u"kaze"_s});

        e.tocar(7);
        QCOMPARE(llamadas.size(), 2);

        e.enviar(u"sora"_s);
        QCOMPARE(e.historial(), (QStringList {u"sora"_s, u"kaze"_s}));
        e.usar(u"kaze"_s);
        QCOMPARE(e.historial(), (QStringList {u"sora"_s, u"kaze"_s}));
        QVERIFY(esperarAlServidor(e));
    }

    // The recent searches live in the store: a new screen reads them, a
    // clearing made elsewhere shows on the next read, "Borrar" empties both.
    void historialEnElAlmacen()
    {
        {
            EstadoBuscar e;
            e.enviar(u"Ending"_s);
            e.enviar(u"kaze"_s);
            e.enviar(u"ending"_s);
            QCOMPARE(e.historial(), (QStringList {u"ending"_s, u"kaze"_s}));
            QVERIFY(esperarAlServidor(e));
        }
        Almacen::i().reiniciar();
        EstadoBuscar otra;
        QTRY_COMPARE(otra.historial(), (QStringList {u"ending"_s, u"kaze"_s}));

        pruebas::esperar(Almacen::i().eliminar(u"busquedas"_s));
        QCOMPARE(otra.historial().size(), 2);
        otra.releerHistorial();
        QVERIFY(otra.historial().isEmpty());

        otra.enviar(u"sora"_s);
        QVERIFY(Almacen::i().leerLista(u"busquedas"_s));
        otra.borrarHistorial();
        QVERIFY(otra.historial().isEmpty());
        QVERIFY(!Almacen::i().leerLista(u"busquedas"_s));
        QVERIFY(esperarAlServidor(otra));
    }

    // A screen closed while its search is in flight: the answer finds
    // nothing to change and nothing breaks.
    void cerradaConLaBusquedaEnVuelo()
    {
        _retraso[u"kaze/todo"_s] = 200;
        _retraso[u"sora/todo"_s] = 400;
        auto e = std::make_unique<EstadoBuscar>();
        e->enviar(u"kaze"_s);
        e->escribir(u"kazes"_s);
        e.reset();
        QTRY_COMPARE_WITH_TIMEOUT(busquedas().size(), 1, 10000);
        EstadoBuscar otra;
        otra.enviar(u"sora"_s);
        QVERIFY(esperarAlServidor(otra));
        QCOMPARE(busquedas().size(), 2);
    }
};

QTEST_GUILESS_MAIN(PruebaEstadoBuscar)
#include "prueba_estado_buscar.moc"
