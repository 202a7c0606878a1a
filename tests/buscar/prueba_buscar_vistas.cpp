#include "almacen/almacen.h"
#include "api/api.h"
#include "api/portada_inicio.h"
#include "audio/handler/music_handler.h"
#include "captura.h"
#include "esperar.h"
#include "prefs/preferencias.h"
#include "raiz_prueba.h"
#include "servicio_demo.h"
#include "ui/intro/preparacion_intro.h"
#include "ui/nav/app_nav.h"
#include "ui/screens/buscar/estado_buscar.h"
#include "ui/screens/buscar/logica_buscar.h"
#include "vistas_prueba.h"

#include <QDeadlineTimer>
#include <QJsonArray>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using pruebas::conPropiedad;
using pruebas::porNombre;
using pruebas::porNombreAccesible;
using pruebas::RaizPrueba;

// The search tab through the real window against the demo service: typing
// a query, the kinds, playing a result and finding it among the recent
// searches, opening a card, the idle view, and failures of the service.
class PruebaBuscarVistas : public QObject {
    Q_OBJECT
    std::unique_ptr<pruebas::ServicioDemo> _demo;
    // One window and engine for the suite: a search may settle after its case.
    std::unique_ptr<RaizPrueba> _raiz;
    // Two words of titles of the catalogue (plain letters), each found by a search.
    QString _palabra;
    QString _otra;

    QQuickWindow *ventana() { return &_raiz->vista(); }
    QQuickItem *pantalla() { return porNombre(_raiz->raiz(), u"pantallaBuscar"_s); }
    EstadoBuscar *estado()
    {
        return pantalla() ? pantalla()->property("estado").value<EstadoBuscar *>() : nullptr;
    }
    QQuickItem *campo() { return porNombre(_raiz->raiz(), u"campoBuscar"_s); }

    QList<pruebas::ServicioDemo::PeticionRecibida> busquedas()
    {
        return _demo->registro(u"/api/v1/search"_s);
    }

    // Ctrl+F, as a user starts a search from anywhere.
    bool atajoBuscar()
    {
        QTest::keyClick(ventana(), Qt::Key_F, Qt::ControlModifier);
        return QTest::qWaitFor([&] { return campo() && campo()->hasActiveFocus(); }, 10000);
    }
    // A click into the field.
    bool enfocarBuscador()
    {
        if (!pulsar(campo()))
            return false;
        return QTest::qWaitFor([&] { return campo()->hasActiveFocus(); }, 10000);
    }

    // Types the query and Enter, then waits until its answer shows.
    bool buscar(const QString &texto)
    {
        if (!enfocarBuscador())
            return false;
        QTest::keyClick(ventana(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(ventana(), Qt::Key_Backspace);
        pruebas::teclear(ventana(), texto.toLatin1().constData());
        QTest::keyClick(ventana(), Qt::Key_Return);
        return QTest::qWaitFor(
            [&] { return estado() && !estado()->cargando() && estado()->enCurso() == 0; }, 10000);
    }

    bool pulsar(QQuickItem *i) { return pruebas::pulsarALaVista(i, ventana()); }

private Q_SLOTS:
    void initTestCase()
    {
        _demo = std::make_unique<pruebas::ServicioDemo>();
        QVERIFY2(_demo->enMarcha(), qPrintable(_demo->error()));
        QStandardPaths::setTestModeEnabled(true);
        PreparacionIntro::setTiemposPorDefecto({0ms, 12s});
        Api::i().setOrigen(_demo->origen());
        pruebas::esperar(Preferencias::i().cargar());
        RaizPrueba::crearObjetosCompartidos();
        pruebas::esperar(Portada::i().cargar());
        QVERIFY(Portada::i().datos());

        const QRegularExpression palabra(u"^[a-z]{4,}$"_s);
        for (const auto &v : _demo->obtener(u"/api/v1/songs?limit=100"_s)[u"songs"_s].toArray()) {
            for (const QString &w : v[u"title"_s].toString().toLower().split(u' ')) {
                if (!palabra.match(w).hasMatch())
                    continue;
                if (_palabra.isEmpty())
                    _palabra = w;
                else if (w != _palabra && _otra.isEmpty() && !w.contains(_palabra) && !_palabra.contains(w))
                    _otra = w;
            }
        }
        QVERIFY2(!_otra.isEmpty(), "no two plain words in the catalogue's titles");

        _raiz = std::make_unique<RaizPrueba>(QSize(1280, 820));
        QVERIFY(_raiz->esperarShell());
        QVERIFY(_raiz->activa());
    }

    void init()
    {
        QVERIFY(_demo->restablecer());
        AppNav::i().cambiarPestana(1);
        QTRY_VERIFY(pantalla());
        AppNav::desapilarHastaRaiz(AppNav::i().actual());
        QTRY_COMPARE(AppNav::profundidad(AppNav::i().actual()), 1);
        QTRY_VERIFY(!AppNav::i().actual()->property("busy").toBool());
        // Every case starts on the all-results kind.
        estado()->cambiarTipo(u"todo"_s);
        QTRY_VERIFY(!estado()->cargando());
    }

    // A query typed key by key is asked once, for the whole text, at least
    // the delay after the last key; the all-results page then shows it.
    void teclearPideUnaVez()
    {
        QVERIFY(atajoBuscar());
        QCOMPARE(pruebas::rolAccesible(campo()), QAccessible::EditableText);
        QVERIFY(!pruebas::nombreAccesible(campo()).isEmpty());
        QVERIFY(_demo->olvidarRegistro());
        // Taken before the last key is sent: the delay starts after it,
        // however late a loaded machine delivers it.
        const QByteArray palabra = _palabra.toLatin1();
        pruebas::teclear(ventana(), palabra.left(palabra.size() - 1).constData());
        const qint64 ultima = QDeadlineTimer::current(Qt::PreciseTimer).deadlineNSecs() / 1000;
        pruebas::teclear(ventana(), palabra.right(1).constData());
        QCOMPARE(campo()->property("text").toString(), _palabra);

        QQuickItem *todo = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((todo = porNombre(pantalla(), u"todoBuscar"_s)) != nullptr, 10000);
        QTRY_VERIFY(!estado()->cargando());
        // The first results show at full strength at once, never faded in
        // from dimmed.
        QCOMPARE(porNombre(pantalla(), u"resultadosBuscar"_s)->opacity(), 1.0);
        const auto p = busquedas();
        QCOMPARE(p.size(), 1);
        QCOMPARE(p[0].consulta, u"q="_s + _palabra);
        QVERIFY2(
            p[0].us - ultima >= 280'000, qPrintable(u"%1 µs after the last key"_s.arg(p[0].us - ultima)));
        QVERIFY(porNombre(todo, u"mejorResultado"_s));
        QTRY_COMPARE(porNombre(pantalla(), u"resultadosBuscar"_s)->opacity(), 1.0);
        pruebas::capturar(ventana(), u"buscar-todo"_s);
        // The kind chips, read as check boxes; "Todo" is the checked one.
        QQuickItem *chipTodo = porNombreAccesible(pantalla(), u"Todo"_s);
        QVERIFY(chipTodo);
        QCOMPARE(pruebas::rolAccesible(chipTodo), QAccessible::CheckBox);
        QVERIFY(QAccessible::queryAccessibleInterface(chipTodo)->state().checked);
        // Typing alone recorded nothing.
        QVERIFY(!estado()->historial().contains(_palabra));
    }

    // A chip asks again with the same query in its kind; the songs-only
    // list counts them; a screen reader can switch kinds too.
    void cambiarDeTipo()
    {
        QVERIFY(buscar(_palabra));
        QVERIFY(_demo->olvidarRegistro());
        QVERIFY(pulsar(porNombreAccesible(pantalla(), u"Canciones"_s)));
        QTRY_VERIFY_WITH_TIMEOUT(porNombre(pantalla(), u"cancionesBuscar"_s), 10000);
        QTRY_VERIFY(!estado()->cargando());
        QCOMPARE(busquedas().size(), 1);
        QCOMPARE(busquedas()[0].consulta, u"q="_s + _palabra + u"&type=songs"_s);
        const int n = int(estado()->listaCanciones().size());
        QVERIFY(n > 0);
        QTRY_VERIFY(conPropiedad(pantalla(), "text", QString(QString::number(n) + u" canciones"_s)));
        pruebas::capturar(ventana(), u"buscar-canciones"_s);

        QVERIFY(pruebas::pulsarAccesible(porNombreAccesible(pantalla(), u"Artistas"_s)));
        QCOMPARE(estado()->tipo(), u"artists"_s);
        QTRY_VERIFY(!estado()->cargando());
        QTRY_VERIFY(porNombre(pantalla(), u"rejillaBuscar"_s) || porNombre(pantalla(), u"sinResultados"_s));
        QCOMPARE(busquedas().last().consulta, u"q="_s + _palabra + u"&type=artists"_s);
        QVERIFY(pulsar(porNombreAccesible(pantalla(), u"Todo"_s)));
        QTRY_VERIFY_WITH_TIMEOUT(porNombre(pantalla(), u"todoBuscar"_s), 10000);
    }

    // The keyboard alone: Tab from the field to a song row, Enter plays
    // the result list from it under the search's label and records the
    // search, which a new screen finds after the store is read again.
    void tocarRecuerdaLaBusqueda()
    {
        QVERIFY(buscar(_palabra));
        estado()->cambiarTipo(u"songs"_s);
        QTRY_VERIFY(!estado()->cargando());
        QQuickItem *lista = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((lista = porNombre(pantalla(), u"cancionesBuscar"_s)) != nullptr, 10000);
        QVERIFY(enfocarBuscador());
        QQuickItem *fila = nullptr;
        for (int k = 0; k < 20 && !fila; ++k) {
            QTest::keyClick(ventana(), Qt::Key_Tab);
            QQuickItem *f = ventana()->activeFocusItem();
            if (f && f->property("cancion").isValid() && f->inherits("QQuickItemDelegate"))
                fila = f;
        }
        QVERIFY2(fila, "Tab never reached a song row");
        const Song cancion = fila->property("cancion").value<Song>();
        const QList<Song> resultados = estado()->listaCanciones();
        QTest::keyClick(ventana(), Qt::Key_Return);
        QTRY_COMPARE(MusicHandler::i().cola(), resultados);
        QCOMPARE(MusicHandler::i().origen(), u"Búsqueda «"_s + _palabra + u"»"_s);
        QTRY_COMPARE(MusicHandler::i().actual(), std::optional<Song>(cancion));
        QCOMPARE(estado()->historial().value(0), _palabra);

        // After a restart of the store, a screen drawn anew reads it back.
        Almacen::i().reiniciar();
        QQmlComponent c(_raiz->vista().engine(), QUrl(u"qrc:/Brisalumen/PantallaBuscar.qml"_s));
        QVERIFY2(c.isReady(), qPrintable(c.errorString()));
        std::unique_ptr<QObject> otra(c.create());
        QVERIFY(otra);
        auto *suyo = otra->property("estado").value<EstadoBuscar *>();
        QTRY_COMPARE(suyo->historial().value(0), _palabra);
    }

    // The idle view: the recent searches (a chip searches its text at once,
    // without the delay and without recording), "Borrar", a clearing made
    // elsewhere, the community card and the category tiles.
    void vistaDeExplorar()
    {
        QVERIFY(buscar(_otra));
        QVERIFY(buscar(_palabra));
        QCOMPARE(estado()->historial().mid(0, 2), (QStringList {_palabra, _otra}));
        QVERIFY(pulsar(porNombreAccesible(pantalla(), u"Borrar la búsqueda"_s)));
        QCOMPARE(campo()->property("text").toString(), QString());
        QQuickItem *explorar = nullptr;
        QTRY_VERIFY((explorar = porNombre(pantalla(), u"explorarBuscar"_s)) != nullptr);
        QVERIFY(conPropiedad(explorar, "text", u"Búsquedas recientes"_s));
        QVERIFY(porNombre(explorar, u"tarjetaComunidad"_s));
        QQuickItem *tiles = porNombre(explorar, u"categoriasBuscar"_s);
        QVERIFY(tiles);
        QTRY_COMPARE(tiles->childItems().size() - 1, 5 + int(Portada::i().datos()->works().size()));
        pruebas::capturar(ventana(), u"buscar-explorar"_s);

        QVERIFY(_demo->olvidarRegistro());
        QQuickItem *reciente = porNombreAccesible(explorar, u"Buscar «"_s + _otra + u"»"_s);
        QVERIFY(pulsar(reciente));
        QCOMPARE(campo()->property("text").toString(), _otra);
        QCOMPARE(campo()->property("cursorPosition").toInt(), int(_otra.size()));
        QVERIFY(!estado()->esperando());
        QCOMPARE(estado()->consulta(), _otra);
        QTRY_VERIFY(!estado()->cargando());
        QCOMPARE(busquedas().size(), 1);
        QCOMPARE(estado()->historial().mid(0, 2), (QStringList {_palabra, _otra}));

        // Cleared from elsewhere (the settings) while the tab was away.
        AppNav::i().cambiarPestana(0);
        pruebas::esperar(Preferencias::i().borrarBusquedas());
        AppNav::i().cambiarPestana(1);
        QVERIFY(pulsar(porNombreAccesible(pantalla(), u"Borrar la búsqueda"_s)));
        QTRY_VERIFY((explorar = porNombre(pantalla(), u"explorarBuscar"_s)) != nullptr);
        QTRY_VERIFY(estado()->historial().isEmpty());
        QVERIFY(!conPropiedad(explorar, "text", u"Búsquedas recientes"_s));

        // "Borrar" without asking.
        QVERIFY(buscar(_palabra));
        QVERIFY(pulsar(porNombreAccesible(pantalla(), u"Borrar la búsqueda"_s)));
        QTRY_VERIFY((explorar = porNombre(pantalla(), u"explorarBuscar"_s)) != nullptr);
        QTRY_VERIFY(conPropiedad(explorar, "text", u"Búsquedas recientes"_s));
        QVERIFY(pruebas::pulsarAccesible(porNombreAccesible(explorar, u"Borrar las búsquedas recientes"_s)));
        QVERIFY(estado()->historial().isEmpty());
        QVERIFY(!Almacen::i().leerLista(u"busquedas"_s));

        // A song type's tile opens its screen.
        QQuickItem *tile = porNombreAccesible(explorar, BL::nombreTipo(u"ending"_s) + u"s"_s);
        QVERIFY(pruebas::pulsarAccesible(tile));
        QTRY_VERIFY_WITH_TIMEOUT(porNombre(AppNav::i().actual(), u"pantallaTipo"_s), 10000);
    }

    // A card opens its screen without recording the search; the tab keeps
    // the query and results beneath it.
    void abrirUnaTarjeta()
    {
        const QStringList antes = estado() ? estado()->historial() : QStringList();
        QVERIFY(enfocarBuscador());
        QTest::keyClick(ventana(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(ventana(), Qt::Key_Backspace);
        estado()->cambiarTipo(u"albums"_s);
        // The first album of the home feed, by its title.
        QVERIFY(!Portada::i().datos()->albums().isEmpty());
        const QString titulo = Portada::i().datos()->albums().first().title();
        estado()->usar(titulo);
        QQuickItem *rejilla = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((rejilla = porNombre(pantalla(), u"rejillaBuscar"_s)) != nullptr, 10000);
        QQuickItem *tarjeta = nullptr;
        QTRY_VERIFY((tarjeta = conPropiedad(rejilla, "titulo", titulo)) != nullptr);
        QCOMPARE(pruebas::rolAccesible(tarjeta), QAccessible::Button);
        pruebas::capturar(ventana(), u"buscar-rejilla"_s);
        QVERIFY(pulsar(tarjeta));
        QTRY_VERIFY_WITH_TIMEOUT(porNombre(AppNav::i().actual(), u"pantallaAlbum"_s), 10000);
        QCOMPARE(AppNav::profundidad(AppNav::i().actual()), 2);
        QCOMPARE(estado()->historial(), antes);

        // The tab keeps its page; selecting it again goes back to the
        // search, where the query and its results still are.
        QTRY_VERIFY(!AppNav::i().actual()->property("busy").toBool());
        QTest::keyClick(ventana(), Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(AppNav::profundidad(AppNav::i().actual()), 2);
        QTest::keyClick(ventana(), Qt::Key_2, Qt::ControlModifier);
        QTRY_COMPARE(AppNav::profundidad(AppNav::i().actual()), 1);
        QTRY_VERIFY(!AppNav::i().actual()->property("busy").toBool());
        QVERIFY(atajoBuscar());
        QCOMPARE(estado()->consulta(), titulo);
        QVERIFY(porNombre(pantalla(), u"rejillaBuscar"_s));
        estado()->cambiarTipo(u"todo"_s);
        QTRY_VERIFY(!estado()->cargando());
    }

    // Switching the kind with cards on screen: no card reads its record as
    // another kind on the way, and each card ends showing its own record.
    void rejillaCambiaDeTipo()
    {
        QString consulta;
        for (const QString &q : {u"an"_s, u"ar"_s, u"er"_s, u"en"_s, u"on"_s, u"in"_s, u"la"_s, u"ra"_s}) {
            const QJsonObject r = _demo->obtener(u"/api/v1/search?q="_s + q);
            if (!r[u"albums"_s].toArray().isEmpty() && !r[u"playlists"_s].toArray().isEmpty()
                && !r[u"artists"_s].toArray().isEmpty()) {
                consulta = q;
                break;
            }
        }
        QVERIFY2(!consulta.isEmpty(), "no short query finds albums, playlists and artists");
        // A card handed a record of another kind warns of it in debug builds.
        QTest::failOnWarning(QRegularExpression(u"expected a .*, got "_s));
        estado()->cambiarTipo(u"albums"_s);
        estado()->usar(consulta);
        const struct {
            QString tipo;
            QString clase;
        } pasos[] = {{u"albums"_s, u"album"_s}, {u"playlists"_s, u"playlist"_s}, {u"artists"_s, u"artista"_s},
            {u"albums"_s, u"album"_s}};
        for (const auto &paso : pasos) {
            estado()->cambiarTipo(paso.tipo);
            QTRY_VERIFY_WITH_TIMEOUT(!estado()->cargando(), 10000);
            QQuickItem *rejilla = nullptr;
            QTRY_VERIFY_WITH_TIMEOUT((rejilla = porNombre(pantalla(), u"rejillaBuscar"_s)) != nullptr, 10000);
            // Cards of the kind before may linger until deleted; each card
            // shown reads its own record.
            const auto tarjetas = [&] {
                QList<QQuickItem *> l;
                const std::function<void(QQuickItem *)> reunir = [&](QQuickItem *i) {
                    if (i->metaObject()->indexOfProperty("clase") >= 0
                        && i->metaObject()->indexOfProperty("dato") >= 0)
                        l << i;
                    for (QQuickItem *h : i->childItems())
                        reunir(h);
                };
                reunir(rejilla);
                return l;
            };
            const auto todasDe = [&](const QString &clase) {
                const QList<QQuickItem *> l = tarjetas();
                return !l.isEmpty() && std::all_of(l.begin(), l.end(), [&](QQuickItem *t) {
                    return t->property("clase") == clase;
                });
            };
            QTRY_VERIFY_WITH_TIMEOUT(todasDe(paso.clase), 10000);
            for (QQuickItem *t : tarjetas()) {
                const QVariant dato = t->property("dato");
                QCOMPARE(LogicaBuscar::claseDe(dato), paso.clase);
                const QString subtitulo = paso.clase == u"playlist"_s ? LogicaBuscar::subtituloPlaylist(dato)
                    : paso.clase == u"album"_s                        ? LogicaBuscar::subtituloAlbum(dato)
                                                                      : LogicaBuscar::subtituloArtista(dato);
                QCOMPARE(t->property("subtitulo").toString(), subtitulo);
                QVERIFY(!t->property("titulo").toString().isEmpty());
            }
        }
        estado()->cambiarTipo(u"todo"_s);
        QTRY_VERIFY(!estado()->cargando());
    }

    void fallos_data()
    {
        QTest::addColumn<QString>("fallo");
        QTest::addColumn<bool>("conResultados");
        QTest::newRow("500 con resultados") << u"estado"_s << true;
        QTest::newRow("cortada con resultados") << u"cortar"_s << true;
        QTest::newRow("500 sin nada") << u"estado"_s << false;
        QTest::newRow("cortada sin nada") << u"cortar"_s << false;
    }
    // The service failing: earlier results stay, undimmed once the answer
    // is in; with nothing shown, the error view, whose retry searches again.
    void fallos()
    {
        QFETCH(QString, fallo);
        QFETCH(bool, conResultados);
        if (conResultados) {
            QVERIFY(buscar(_palabra));
            QTRY_VERIFY(porNombre(pantalla(), u"todoBuscar"_s));
        } else {
            QVERIFY(pulsar(porNombreAccesible(pantalla(), u"Borrar la búsqueda"_s))
                || campo()->property("text").toString().isEmpty());
            QTRY_VERIFY(porNombre(pantalla(), u"explorarBuscar"_s));
        }
        QJsonObject orden {{u"ruta"_s, u"/api/v1/search"_s}, {u"veces"_s, 1}};
        orden[fallo] = fallo == u"estado" ? QJsonValue(500) : QJsonValue(true);
        QVERIFY(_demo->fallar(orden));
        QVERIFY(buscar(_otra));
        QVERIFY(estado()->error().isValid());
        QQuickItem *resultados = porNombre(pantalla(), u"resultadosBuscar"_s);
        if (conResultados) {
            QVERIFY(resultados);
            QTRY_COMPARE(resultados->opacity(), 1.0);
            QQuickItem *mejor = porNombre(resultados, u"mejorResultado"_s);
            QVERIFY(mejor);
            QVERIFY(pruebas::nombreAccesible(mejor).contains(estado()->listaCanciones().first().title()));
            QVERIFY(!porNombre(pantalla(), u"errorBuscar"_s));
            return;
        }
        QVERIFY(!resultados);
        QQuickItem *error = nullptr;
        QTRY_VERIFY((error = porNombre(pantalla(), u"errorBuscar"_s)) != nullptr);
        QVERIFY(!estado()->error().toMap().value(u"mensaje"_s).toString().isEmpty());
        QVERIFY(conPropiedad(error, "text", estado()->error().toMap().value(u"mensaje"_s)));
        QVERIFY(pruebas::pulsarAccesible(porNombreAccesible(error, u"Reintentar"_s)));
        QTRY_VERIFY_WITH_TIMEOUT(porNombre(pantalla(), u"todoBuscar"_s), 10000);
        QVERIFY(!estado()->error().isValid());
        QCOMPARE(busquedas().last().consulta, u"q="_s + _otra);
    }
};

QTEST_MAIN(PruebaBuscarVistas)
#include "prueba_buscar_vistas.moc"
