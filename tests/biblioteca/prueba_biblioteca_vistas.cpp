#include "api/api.h"
#include "captura.h"
#include "esperar.h"
#include "prefs/preferencias.h"
#include "raiz_prueba.h"
#include "servicio_demo.h"
#include "session/proteccion_token.h"
#include "session/session.h"
#include "ui/intro/preparacion_intro.h"
#include "ui/nav/app_nav.h"
#include "ui/screens/biblioteca/estado_biblioteca.h"
#include "vistas_prueba.h"

#include <QJsonDocument>
#include <QQuickItem>
#include <QQuickView>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using pruebas::centro;
using pruebas::conPropiedad;
using pruebas::porNombre;
using pruebas::porNombreAccesible;
using pruebas::RaizPrueba;

// The library tab through the real window against the demo service:
// signed out, with a local history and a followed artist, as a grid and
// sorted, searched, then signed in through its own card, and pulled to
// refresh.
class PruebaBibliotecaVistas : public QObject {
    Q_OBJECT
    std::unique_ptr<pruebas::ServicioDemo> _demo;
    std::unique_ptr<RaizPrueba> _raiz;

    QQuickWindow *ventana() { return &_raiz->vista(); }
    QQuickItem *pantalla() { return porNombre(_raiz->raiz(), u"pantallaBiblioteca"_s); }
    EstadoBiblioteca *estado()
    {
        return pantalla() ? pantalla()->property("estado").value<EstadoBiblioteca *>() : nullptr;
    }
    QQuickItem *vista()
    {
        QQuickItem *p = pantalla();
        if (!p)
            return nullptr;
        QQuickItem *l = porNombre(p, u"listaBiblioteca"_s);
        return l ? l : porNombre(p, u"rejillaBiblioteca"_s);
    }

    // The titles of the entries as the view shows them, top to bottom.
    QStringList titulos()
    {
        QStringList r;
        if (!estado())
            return r;
        for (const QVariant &e : estado()->entradas())
            r << e.toMap().value(u"titulo"_s).toString();
        return r;
    }

    bool pulsar(QQuickItem *i) { return pruebas::pulsarALaVista(i, ventana()); }

    static Song cancion(const QJsonObject &o)
    {
        return Song::fromJson(nlohmann::json::parse(QJsonDocument(o).toJson().toStdString()));
    }

private Q_SLOTS:
    void initTestCase()
    {
        _demo = std::make_unique<pruebas::ServicioDemo>();
        QVERIFY2(_demo->enMarcha(), qPrintable(_demo->error()));
        QStandardPaths::setTestModeEnabled(true);
        PreparacionIntro::setTiemposPorDefecto({0ms, 12s});
        ProteccionToken::i().setLimite(300ms);
        Api::i().setOrigen(_demo->origen());
        pruebas::esperar(Preferencias::i().cargar());
        RaizPrueba::crearObjetosCompartidos();
        _raiz = std::make_unique<RaizPrueba>(QSize(1280, 820));
        QVERIFY(_raiz->esperarShell());
        QVERIFY(_raiz->activa());
        AppNav::i().cambiarPestana(2);
        QTRY_VERIFY(pantalla());
    }

    void init()
    {
        AppNav::i().cambiarPestana(2);
        QTRY_COMPARE(AppNav::profundidad(AppNav::i().actual()), 1);
        QTRY_VERIFY(!AppNav::i().actual()->property("busy").toBool());
        QTRY_COMPARE(AppNav::profundidad(AppNav::i().raiz()), 1);
        QTRY_VERIFY(!AppNav::i().raiz()->property("busy").toBool());
    }

    // A first run, signed out: only the downloads, no chips, no way to
    // create a playlist, and the invitation to sign in.
    void invitadoSinNada()
    {
        QCOMPARE(titulos(), QStringList {u"Descargas"_s});
        QQuickItem *fila = nullptr;
        QTRY_VERIFY((fila = porNombreAccesible(pantalla(), u"Descargas, 0 canciones en este dispositivo"_s))
            != nullptr);
        QCOMPARE(pruebas::rolAccesible(fila), QAccessible::ListItem);
        QVERIFY(!porNombre(pantalla(), u"chipsBiblioteca"_s));
        QVERIFY(!porNombre(pantalla(), u"botonCrearPlaylist"_s));
        QVERIFY(porNombre(pantalla(), u"tarjetaSesion"_s));
        QVERIFY(conPropiedad(pantalla(), "text", u"Guarda tu música"_s));
        QCOMPARE(pruebas::rolAccesible(conPropiedad(pantalla(), "text", u"Tu biblioteca"_s)),
            QAccessible::Heading);
        // Its entry opens the downloads, by a screen reader's press too.
        QVERIFY(pruebas::pulsarAccesible(fila));
        QTRY_VERIFY_WITH_TIMEOUT(porNombre(AppNav::i().actual(), u"pantallaDescargas"_s), 10000);
    }

    // A guest who listened on this device and follows an artist: the
    // history's count, the chips "Todo" and "Artistas", and a filter that
    // falls back to "Todo" once its chip has gone.
    void invitadoConHistorialYArtista()
    {
        const Song c = cancion(_demo->cancionCorta());
        Preferencias::i().apuntarEscucha(c);
        QVERIFY(!Preferencias::i().sigueA(u"Aimi Sato"_s));
        Preferencias::i().alternarArtista(u"Aimi Sato"_s);
        auto deshacer = qScopeGuard([] {
            Preferencias::i().borrarHistorial();
            if (Preferencias::i().sigueA(u"Aimi Sato"_s))
                Preferencias::i().alternarArtista(u"Aimi Sato"_s);
        });
        QTRY_COMPARE(titulos(), (QStringList {u"Escuchado recientemente"_s, u"Descargas"_s, u"Aimi Sato"_s}));
        QTRY_VERIFY(
            porNombreAccesible(pantalla(), u"Escuchado recientemente, 1 canciones en este dispositivo"_s));
        QTRY_VERIFY(porNombre(pantalla(), u"chipsBiblioteca"_s));
        QVERIFY(porNombreAccesible(pantalla(), u"Todo"_s));
        QVERIFY(!porNombreAccesible(pantalla(), u"Creadas por ti"_s));

        QVERIFY(pulsar(porNombreAccesible(pantalla(), u"Artistas"_s)));
        QCOMPARE(titulos(), QStringList {u"Aimi Sato"_s});
        QTRY_VERIFY(porNombreAccesible(pantalla(), u"Aimi Sato, Artista"_s));
        Preferencias::i().alternarArtista(u"Aimi Sato"_s);
        QCOMPARE(estado()->filtroEfectivo(), u"todo"_s);
        QCOMPARE(titulos(), (QStringList {u"Escuchado recientemente"_s, u"Descargas"_s}));
        QTRY_VERIFY(!porNombre(pantalla(), u"chipsBiblioteca"_s));
    }

    // The view and the order are preferences: the grid with the Part's
    // geometry, the sort menu, and the list again.
    void rejillaYOrden()
    {
        QVERIFY(!Preferencias::i().bibliotecaEnRejilla());
        QQuickItem *alternar = porNombreAccesible(pantalla(), u"Ver como rejilla"_s);
        QVERIFY(pulsar(alternar));
        QVERIFY(Preferencias::i().bibliotecaEnRejilla());
        QQuickItem *rejilla = nullptr;
        QTRY_VERIFY((rejilla = porNombre(pantalla(), u"rejillaBiblioteca"_s)) != nullptr);
        const auto g = bl::biblioteca::rejilla(rejilla->width());
        QCOMPARE(rejilla->property("cellWidth").toReal(), g.anchoCelda);
        QCOMPARE(rejilla->property("cellHeight").toReal(), g.altoCelda);
        QQuickItem *tarjeta = nullptr;
        QTRY_VERIFY((tarjeta = conPropiedad(rejilla, "titulo", u"Descargas"_s)) != nullptr);
        QCOMPARE(tarjeta->property("anchoImagen").toReal(), g.ladoImagen);

        QQuickItem *ordenar = porNombreAccesible(pantalla(), u"Ordenar: Recientes"_s);
        QVERIFY(pulsar(ordenar));
        QQuickItem *entrada = nullptr;
        QTRY_VERIFY((entrada = conPropiedad(ventana()->contentItem(), "text", u"Nombre (A-Z)"_s)) != nullptr);
        QVERIFY(pruebas::esperarAbierto(entrada));
        QVERIFY(pulsar(entrada));
        QTRY_COMPARE(Preferencias::i().ordenBiblioteca(), u"nombre"_s);
        QTRY_VERIFY(porNombreAccesible(pantalla(), u"Ordenar: Nombre (A-Z)"_s));
        QTRY_VERIFY(!conPropiedad(ventana()->contentItem(), "text", u"Número de canciones"_s));
        pruebas::capturar(ventana(), u"biblioteca-rejilla-invitado"_s);

        Preferencias::i().cambiarOrdenBiblioteca(u"recientes"_s);
        QVERIFY(pulsar(porNombreAccesible(pantalla(), u"Ver como lista"_s)));
        QVERIFY(!Preferencias::i().bibliotecaEnRejilla());
        QTRY_VERIFY(porNombre(pantalla(), u"listaBiblioteca"_s));
    }

    // A card of the grid opens its entry, as the list's row does: the grid
    // hands the cell's tap on to the screen.
    void rejillaAbre()
    {
        Preferencias::i().cambiarBibliotecaEnRejilla(true);
        QQuickItem *rejilla = nullptr;
        QTRY_VERIFY((rejilla = porNombre(pantalla(), u"rejillaBiblioteca"_s)) != nullptr);
        QQuickItem *tarjeta = nullptr;
        QTRY_VERIFY((tarjeta = conPropiedad(rejilla, "titulo", u"Descargas"_s)) != nullptr);
        QVERIFY(pruebas::pulsarAccesible(tarjeta));
        QTRY_VERIFY_WITH_TIMEOUT(porNombre(AppNav::i().actual(), u"pantallaDescargas"_s), 10000);
        Preferencias::i().cambiarBibliotecaEnRejilla(false);
    }

    // The search over the titles: opened focused, filters as one types,
    // says when nothing matches, and closing it shows everything again.
    void buscarEnLaBiblioteca()
    {
        QVERIFY(pulsar(porNombreAccesible(pantalla(), u"Buscar en tu biblioteca"_s)));
        QQuickItem *campo = nullptr;
        QTRY_VERIFY((campo = porNombre(pantalla(), u"campoBuscarBiblioteca"_s)) != nullptr);
        QTRY_VERIFY(campo->hasActiveFocus());
        pruebas::teclear(ventana(), "DESC");
        QCOMPARE(titulos(), QStringList {u"Descargas"_s});
        QTest::keyClick(ventana(), Qt::Key_A, Qt::ControlModifier);
        pruebas::teclear(ventana(), "zzz");
        QCOMPARE(titulos(), QStringList());
        QTRY_VERIFY(conPropiedad(pantalla(), "text", u"Nada coincide con «zzz»."_s));
        QVERIFY(pulsar(porNombreAccesible(pantalla(), u"Cerrar el buscador"_s)));
        QTRY_VERIFY(!porNombre(pantalla(), u"campoBuscarBiblioteca"_s));
        QCOMPARE(estado()->busqueda(), QString());
        QCOMPARE(titulos(), QStringList {u"Descargas"_s});
    }

    // "Iniciar sesión" on the card opens the sign-in screen; once signed
    // in the library holds the fixed entries and the account's playlists;
    // "Creadas por ti" shows the own ones, and signing out shows the
    // guest's entries at once.
    void iniciarSesionYVerLasPropias()
    {
        QVERIFY(pulsar(porNombre(pantalla(), u"botonIniciarSesionBiblioteca"_s)));
        QQuickItem *raiz = AppNav::i().raiz();
        QTRY_COMPARE(AppNav::profundidad(raiz), 2);
        QTRY_VERIFY(!raiz->property("busy").toBool());
        QQuickItem *correo = porNombre(raiz, u"campoCorreo"_s);
        QVERIFY(correo);
        QTRY_VERIFY(correo->hasActiveFocus());
        pruebas::teclear(ventana(), "demo@brisalumen.test");
        QTest::keyClick(ventana(), Qt::Key_Tab);
        pruebas::teclear(ventana(), "brisalumen");
        QTest::keyClick(ventana(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(Session::i().user(), 15000);
        QTRY_COMPARE_WITH_TIMEOUT(AppNav::profundidad(raiz), 1, 10000);
        QTRY_VERIFY(!raiz->property("busy").toBool());
        QTRY_VERIFY_WITH_TIMEOUT(!Session::i().mias().isEmpty(), 10000);

        QStringList esperadas {
            u"Tus favoritas"_s, u"Tu resumen"_s, u"Escuchado recientemente"_s, u"Descargas"_s};
        for (const Playlist &p : Session::i().mias())
            esperadas << p.title();
        for (const Playlist &p : Session::i().seguidas())
            esperadas << p.title();
        QTRY_COMPARE(titulos(), esperadas);
        QTRY_VERIFY(porNombre(pantalla(), u"botonCrearPlaylist"_s));
        QVERIFY(!porNombre(pantalla(), u"tarjetaSesion"_s));
        pruebas::capturar(ventana(), u"biblioteca-lista"_s);
        const Playlist propia = Session::i().mias().first();
        QTRY_VERIFY(porNombreAccesible(pantalla(),
            propia.title() + u", Playlist · Tuya · "_s + QString::number(propia.songCount())
                + u" canciones"_s));

        QVERIFY(pulsar(porNombreAccesible(pantalla(), u"Creadas por ti"_s)));
        QStringList mias;
        for (const Playlist &p : Session::i().mias())
            mias << p.title();
        QCOMPARE(titulos(), mias);

        pruebas::esperar(Session::i().logout());
        QCOMPARE(estado()->filtroEfectivo(), u"todo"_s);
        QCOMPARE(titulos(), QStringList {u"Descargas"_s});
        QTRY_VERIFY(porNombre(pantalla(), u"tarjetaSesion"_s));
    }

    // Pulling the list down past the mark reads the library again, also
    // when the page is shorter than the window.
    void tirarParaRefrescar()
    {
        pruebas::esperar(Session::i().login(u"demo@brisalumen.test"_s, u"brisalumen"_s));
        QVERIFY(Session::i().user());
        auto salir = qScopeGuard([] { pruebas::esperar(Session::i().logout()); });
        QTRY_VERIFY(porNombre(pantalla(), u"botonCrearPlaylist"_s));
        QVERIFY(_demo->olvidarRegistro());
        QQuickItem *lista = vista();
        QVERIFY(lista);
        const QPoint desde = centro(lista) - QPoint(0, lista->height() / 3);
        pruebas::arrastrar(ventana(), desde, desde + QPoint(0, 300));
        QTRY_VERIFY_WITH_TIMEOUT(!_demo->registro(u"/api/v1/me/playlists"_s).isEmpty(), 10000);
        QTRY_VERIFY(!porNombre(pantalla(), u"progresoBiblioteca"_s));
    }
};

QTEST_MAIN(PruebaBibliotecaVistas)
#include "prueba_biblioteca_vistas.moc"
