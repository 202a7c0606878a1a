/*
 * Drives the real window with clicks, keys and accessibility presses, then checks what the player
 * page shows and what the music handler does. One window, one demo service and the application's
 * singletons are created in the set-up and shared by the test functions, so cleanup puts page,
 * window size and preferences back between them. A typical test starts a list with sonar, asks for
 * the page with abrir, waits for it with esperarPagina and then looks items up by object name or
 * property. Effects arrive through the event loop, so checks that depend on them retry until a
 * timeout, while a plain comparison follows once something has already been waited for.
 */
#include "api/api.h"
#include "audio/handler/music_handler.h"
#include "captura.h"
#include "downloads/downloads.h"
#include "esperar.h"
#include "models/song_detail.h"
#include "prefs/preferencias.h"
#include "raiz_prueba.h"
#include "servicio_demo.h"
#include "ui/intro/preparacion_intro.h"
#include "ui/nav/app_nav.h"
#include "ui/reproductor/pantalla/acciones_reproductor.h"
#include "ui/reproductor/pantalla/portada_difuminada.h"
#include "ui/shell/estado_shell.h"
#include "vistas_prueba.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QJsonDocument>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTest>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using pruebas::centro;
using pruebas::porNombre;
using pruebas::RaizPrueba;

namespace {

// The first entry in that language wins and its text is trimmed. A missing language and one
// holding only blanks both give an empty string.
QString textoDe(const SongDetail &d, const QString &idioma)
{
    for (const Letra &l : d.lyrics()) {
        if (l.idioma() == idioma)
            return l.texto().trimmed();
    }
    return {};
}

// Because it goes by textoDe, a language whose text is blank counts as absent.
bool tieneIdioma(const SongDetail &d, const QString &idioma)
{
    return !textoDe(d, idioma).isEmpty();
}

// A null item gives a null interface. Qt keeps ownership of what is returned, so callers do not
// delete it.
QAccessibleInterface *accesible(QQuickItem *i)
{
    return i ? QAccessible::queryAccessibleInterface(i) : nullptr;
}

// True means that the press was handed to the item, not that anything came of it, so callers go on
// to wait for the visible effect. A null item, or one without actions, gives false.
bool pulsarAccesible(QQuickItem *i)
{
    QAccessibleInterface *a = accesible(i);
    if (!a || !a->actionInterface())
        return false;
    a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    return true;
}

} // namespace

// The full-screen player in the real window against the demo service:
// opened from the player bar, the keyboard and the mouse, its two layouts,
// the side box, the narrow layout's sheets, the lyrics with their languages,
// scale and following, the cover's gestures and the animated background.
class PruebaPantallaReproductor : public QObject {
    Q_OBJECT
    std::unique_ptr<pruebas::ServicioDemo> _demo;
    // Declared after the service, so it is destroyed first and the service outlives the window
    // that talks to it.
    std::unique_ptr<RaizPrueba> _raiz;
    // Points into the window's item tree and is not owned here. It is valid from the end of
    // initTestCase for as long as _raiz lives.
    QQuickItem *_shell = nullptr;
    // Songs of the demo catalogue: with romaji, with Spanish but no romaji,
    // without lyrics.
    SongDetail _conRomaji;
    // Picked for having lyrics and no romaji. Its first language is read from the song itself
    // wherever a test needs it.
    SongDetail _sinRomaji;
    SongDetail _sinLetra;

    QQuickWindow *ventana() { return &_raiz->vista(); }
    QQuickItem *raizPila() { return AppNav::i().raiz(); }
    // 1 is the shell alone, 2 is the shell with the player on top.
    int profundidad() { return AppNav::profundidad(raizPila()); }

    // The player once it has come in, or null.
    QQuickItem *esperarPagina()
    {
        QQuickItem *p = nullptr;
        // Finding the page is not enough, because it can be in the tree while the stack is still
        // busy. Waiting for both means that clicks are aimed at items which have stopped moving.
        // After 8 seconds the result is null, which callers must check.
        const bool hay = QTest::qWaitFor(
            [&] {
                p = porNombre(ventana()->contentItem(), u"pantallaReproductor"_s);
                return p && !raizPila()->property("busy").toBool();
            },
            8000);
        return hay ? p : nullptr;
    }

    bool esperarCerrada()
    {
        // Depth, the navigation's own flag and the end of the transition must agree at the same
        // moment; only then can the next step open the player again or send keys to the shell.
        return QTest::qWaitFor(
            [&] {
                return profundidad() == 1 && !AppNav::i().reproductorAbierto()
                    && !raizPila()->property("busy").toBool();
            },
            8000);
    }

    // The task is dropped, so this returns without waiting for the page. Follow it with
    // esperarPagina before touching any of the page's items.
    void abrir() { AccionesReproductor::i().abrir(); }

    void cerrar()
    {
        // Can be called when the player is already closed: nothing is popped then, but the wait
        // still runs. A failed check here leaves only this helper, and the calling function goes
        // on to its next line.
        if (AppNav::i().reproductorAbierto())
            AppNav::i().cerrarArribaRaiz();
        QVERIFY(esperarCerrada());
    }

    void sonar(const QList<Song> &canciones)
    {
        // The name given to the list is what the page shows as its origin, and abrirYCerrar
        // compares against this same text. The wait afterwards matters because the tests count on
        // a song that is really playing.
        pruebas::esperar(MusicHandler::i().reproducirLista(canciones, u"Prueba de pantalla"_s));
        QTRY_VERIFY(MusicHandler::i().sonando());
    }

    // The lyrics view inside `dentro` once it shows text or a message.
    QQuickItem *letrasEn(QQuickItem *dentro)
    {
        QQuickItem *l = nullptr;
        // Waits until the item exists, up to 8 seconds. Its text may come later, so callers wait
        // for that separately.
        if (!QTest::qWaitFor([&] { return (l = porNombre(dentro, u"letras"_s)) != nullptr; }, 8000))
            return nullptr;
        return l;
    }

    // The layer is found by its C++ type rather than by name. Null means that it has not been
    // created yet, which lets callers use this inside a retried condition.
    static PortadaDifuminada *capaDe(QQuickItem *fondo)
    {
        for (QQuickItem *i : RaizPrueba::descendientes(fondo)) {
            if (auto *c = qobject_cast<PortadaDifuminada *>(i))
                return c;
        }
        return nullptr;
    }

    // The position is in milliseconds from the start of the song.
    static void buscar(qint64 ms) { pruebas::esperar(MusicHandler::i().seek(std::chrono::milliseconds(ms))); }

    QQuickItem *conSugerencia(QQuickItem *dentro, const QString &s)
    {
        return pruebas::conPropiedad(dentro, "sugerencia", s);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Comes before anything is loaded: from here on QStandardPaths answers with test locations
        // instead of the user's own.
        QStandardPaths::setTestModeEnabled(true);
        _demo = std::make_unique<pruebas::ServicioDemo>();
        QVERIFY2(_demo->enMarcha(), qPrintable(_demo->error()));
        // The catalogue scan below already goes through Api, so the demo address has to be in
        // place before it.
        Api::i().setOrigen(_demo->origen());
        PreparacionIntro::setTiemposPorDefecto(
            {std::chrono::milliseconds(0), std::chrono::milliseconds(2000)});
        pruebas::esperar(Preferencias::i().cargar());
        RaizPrueba::crearObjetosCompartidos();
        pruebas::esperar(Downloads::i().cargar());
        // The shell's keys and buttons drive the handler as start-up gives it.
        EstadoShell::usarHandler(&MusicHandler::i());

        // An id of 0 marks a slot that is still empty. The scan stops as soon as the three slots
        // are filled, or after id 300 if the catalogue does not offer them all.
        for (qint64 id = 1;
             id <= 300 && !(_conRomaji.song().id() && _sinRomaji.song().id() && _sinLetra.song().id());
             ++id) {
            const SongDetail d = pruebas::esperar(Api::i().cancion(id));
            // The first song to fit a slot keeps it. Once _sinLetra is taken, another song without
            // lyrics falls through to the last branch, whose own test for empty lyrics keeps it
            // out of _sinRomaji. A song with romaji but no Spanish fits no slot and is passed
            // over.
            if (d.lyrics().isEmpty() && _sinLetra.song().id() == 0)
                _sinLetra = d;
            else if (tieneIdioma(d, u"romaji"_s) && tieneIdioma(d, u"es"_s) && _conRomaji.song().id() == 0)
                _conRomaji = d;
            else if (!tieneIdioma(d, u"romaji"_s) && !d.lyrics().isEmpty() && _sinRomaji.song().id() == 0)
                _sinRomaji = d;
        }
        // A failure in initTestCase makes Qt Test skip the test functions, so none of them has to
        // check these songs again.
        QVERIFY(_conRomaji.song().id() && _sinRomaji.song().id() && _sinLetra.song().id());

        // The window comes last, once preferences, downloads and the handler it works with are
        // ready. The size is the one cleanup restores, and it is wide enough for the layout with
        // the side box.
        _raiz = std::make_unique<RaizPrueba>(QSize {1280, 820});
        _shell = _raiz->esperarShell();
        QVERIFY(_shell);
        QVERIFY(_raiz->activa());
    }

    void cleanup()
    {
        // Runs after each data row, including failed ones. The service is reset first because
        // letras ends with it told to fail.
        _demo->restablecer();
        if (AppNav::i().reproductorAbierto())
            cerrar();
        // Window and preferences outlive a single test. Without these three lines the 600x700
        // window of hojasEstrechas or the 1.8 scale of seguirLaCancion would carry over into the
        // next one. The music is not stopped, so each test that needs a queue starts its own.
        _raiz->redimensionar({1280, 820});
        Preferencias::i().cambiarEscalaLetra(1.0);
        Preferencias::i().cambiarFondoAnimado(true);
    }

    // Before anything has played: the page opens and at once closes itself.
    void sinCancionSeCierraSola()
    {
        // This has to stay the first test function: Qt Test runs them in the order of declaration,
        // and once a later one has played something there is a current song for the rest of the
        // run.
        QVERIFY(!MusicHandler::i().actual());
        bool terminada = false;
        // Named: the coroutine reads `terminada` through its closure.
        auto cuerpo = [&]() -> QCoro::Task<> {
            co_await AccionesReproductor::i().abrir();
            terminada = true;
        };
        auto espera = cuerpo();
        // The depth is 1 both before the page opens and after it closes. Waiting for the task to
        // finish first keeps esperarCerrada from being satisfied by the state before opening.
        QTRY_VERIFY_WITH_TIMEOUT(terminada, 8000);
        QVERIFY(esperarCerrada());
        // The shell's own route does not even push it.
        QTest::keyClick(ventana(), Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(profundidad(), 1);
        QVERIFY(!AppNav::i().reproductorAbierto());
    }

    void abrirYCerrar_data()
    {
        // Each value picks one branch of the test. The mouse row has no comparison of its own and
        // is handled by the final else.
        QTest::addColumn<QString>("como");
        QTest::newRow("botón Pantalla completa de la barra") << u"boton"_s;
        QTest::newRow("portada de la barra") << u"portada"_s;
        QTest::newRow("Ctrl+P") << u"teclas"_s;
        QTest::newRow("botón adelante del ratón") << u"raton"_s;
    }
    void abrirYCerrar()
    {
        QFETCH(QString, como);
        sonar({_conRomaji.song(), _sinRomaji.song(), _sinLetra.song()});
        QQuickItem *barra = porNombre(_shell, u"barraReproductor"_s);
        QVERIFY(barra);
        if (como == u"boton"_s) {
            QQuickItem *b = porNombre(barra, u"botonPantallaCompleta"_s);
            QVERIFY(b && b->isEnabled());
            QTest::mouseClick(ventana(), Qt::LeftButton, {}, centro(b));
        } else if (como == u"portada"_s) {
            QQuickItem *p = porNombre(barra, u"portada-actual"_s);
            QVERIFY(p);
            QTest::mouseClick(ventana(), Qt::LeftButton, {}, centro(p));
        } else if (como == u"teclas"_s) {
            QTest::keyClick(ventana(), Qt::Key_P, Qt::ControlModifier);
        } else {
            // The forward button does not depend on what lies under the pointer; the point only
            // has to fall inside the 1280x820 window.
            QTest::mousePress(ventana(), Qt::ForwardButton, {}, QPoint(600, 300));
            QTest::mouseRelease(ventana(), Qt::ForwardButton, {}, QPoint(600, 300));
        }
        QQuickItem *pagina = esperarPagina();
        QVERIFY(pagina);
        QVERIFY(AppNav::i().reproductorAbierto());
        QCOMPARE(profundidad(), 2);
        // The keys sent below go to whatever holds the focus, so the page must have it before the
        // first one.
        QTRY_VERIFY(pagina->hasActiveFocus());
        QCOMPARE(
            porNombre(pagina, u"origenReproductor"_s)->property("text").toString(), u"Prueba de pantalla"_s);

        // Keys reach the shell's handler: space pauses, Esc closes.
        QTest::keyClick(ventana(), Qt::Key_Space);
        QTRY_VERIFY(!MusicHandler::i().sonando());
        QTest::keyClick(ventana(), Qt::Key_Escape);
        QVERIFY(esperarCerrada());
        // The shell has the keys back.
        QTRY_VERIFY(_shell->hasActiveFocus());
        // Read rather than assumed: the first M must take the volume to 0 and the second must
        // bring back exactly this value.
        const double volumen = MusicHandler::i().volumen();
        QTest::keyClick(ventana(), Qt::Key_M);
        QTRY_COMPARE(MusicHandler::i().volumen(), 0.0);
        QTest::keyClick(ventana(), Qt::Key_M);
        QTRY_COMPARE(MusicHandler::i().volumen(), volumen);
    }

    void dosPeticionesUnaPagina()
    {
        sonar({_conRomaji.song()});
        auto *estado = _shell->property("estado").value<EstadoShell *>();
        QVERIFY(estado);
        // The bar's button and the key in the same turn.
        QMetaObject::invokeMethod(_shell, "abrirReproductor");
        Q_EMIT estado->pedirReproductor();
        abrir();
        // Checked before the event loop has run, so the three requests have had no chance to
        // settle. The same check after esperarPagina catches a second page pushed late, which
        // would make the depth 3.
        QCOMPARE(profundidad(), 2);
        QVERIFY(esperarPagina());
        QCOMPARE(profundidad(), 2);
        // Ctrl+P on the open player closes it.
        QTest::keyClick(ventana(), Qt::Key_P, Qt::ControlModifier);
        QVERIFY(esperarCerrada());
    }

    void disposicion_data()
    {
        // The rows give the window size, whether the wide layout is expected, the cover's width
        // and whether the mute button is present. The cover does not simply shrink with the
        // window: it is 320 wide at 600 and 352 at 400.
        QTest::addColumn<QSize>("ventana");
        QTest::addColumn<bool>("amplia");
        QTest::addColumn<double>("portada");
        QTest::addColumn<bool>("volumen");
        QTest::newRow("1000x800 amplia") << QSize(1000, 800) << true << 400.0 << true;
        QTest::newRow("600x700 estrecha") << QSize(600, 700) << false << 320.0 << true;
        QTest::newRow("400x760 estrecha sin volumen") << QSize(400, 760) << false << 352.0 << false;
    }
    void disposicion()
    {
        // This local hides the member function of the same name, which is why the capture at the
        // end goes through this.
        QFETCH(QSize, ventana);
        QFETCH(bool, amplia);
        QFETCH(double, portada);
        QFETCH(bool, volumen);
        sonar({_conRomaji.song()});
        _raiz->redimensionar(ventana);
        // The new size must have reached the root item before the player opens, so that the page
        // is laid out for it from the start.
        QTRY_COMPARE(_raiz->raiz()->size(), QSizeF(ventana));
        abrir();
        QQuickItem *pagina = esperarPagina();
        QVERIFY(pagina);
        QTRY_COMPARE(pagina->property("amplia").toBool(), amplia);
        QQuickItem *cubierta = nullptr;
        QTRY_VERIFY((cubierta = porNombre(pagina, u"portadaReproductor"_s)) != nullptr);
        QTRY_COMPARE(cubierta->width(), portada);
        // The two layouts exclude each other: the wide one has the side box and no sheet buttons,
        // the narrow one has both buttons and no box.
        QCOMPARE(porNombre(pagina, u"cajaLado"_s) != nullptr, amplia);
        QCOMPARE(porNombre(pagina, u"hojaLetra"_s) != nullptr, !amplia);
        QCOMPARE(porNombre(pagina, u"hojaCola"_s) != nullptr, !amplia);
        QCOMPARE(porNombre(pagina, u"botonSilencio"_s) != nullptr, volumen);
        pruebas::capturar(this->ventana(), u"reproductor-"_s + QString::fromLatin1(QTest::currentDataTag()));
    }

    void ladoLetraYCola()
    {
        sonar({_conRomaji.song()});
        abrir();
        QQuickItem *pagina = esperarPagina();
        QVERIFY(pagina);
        QQuickItem *caja = porNombre(pagina, u"cajaLado"_s);
        QVERIFY(caja);
        QTRY_VERIFY(porNombre(caja, u"panelLetra"_s));
        QQuickItem *cola = porNombre(caja, u"segmento-cola"_s);
        QQuickItem *letra = porNombre(caja, u"segmento-letra"_s);
        QVERIFY(cola && letra);
        // The accessible role and checked state are what a screen reader announces, so the
        // selected segment is judged by them and not by its looks.
        QCOMPARE(accesible(letra)->role(), QAccessible::PageTab);
        QVERIFY(accesible(letra)->state().checked);
        QVERIFY(!accesible(cola)->state().checked);

        QTest::mouseClick(ventana(), Qt::LeftButton, {}, centro(cola));
        QTRY_VERIFY(!porNombre(caja, u"panelLetra"_s));
        QVERIFY(accesible(cola)->state().checked);
        // The queue panel, with the song playing now.
        QQuickItem *ranura = pruebas::porNombre(caja, u"ranuraCola"_s);
        QVERIFY(ranura);
        // The slot's item is null while the queue is not selected. The end of this test relies on
        // the same rule to see that going back to the lyrics unloads the panel.
        QTRY_VERIFY(ranura->property("item").value<QQuickItem *>() != nullptr);
        QQuickItem *panelCola = nullptr;
        QTRY_VERIFY((panelCola = porNombre(ranura, u"panelCola"_s)) != nullptr);
        QTRY_VERIFY(pruebas::conPropiedad(panelCola, "text", u"Sonando ahora"_s));

        // A screen reader's press goes back to the lyrics.
        QVERIFY(pulsarAccesible(letra));
        QTRY_VERIFY(porNombre(caja, u"panelLetra"_s));
        QTRY_VERIFY(!ranura->property("item").value<QQuickItem *>());
    }

    // The player bar's "Letra" shows the lyrics in the shell's side panel.
    void panelLateralDeLaBarra()
    {
        sonar({_conRomaji.song()});
        QQuickItem *barra = porNombre(_shell, u"barraReproductor"_s);
        QQuickItem *boton = porNombre(barra, u"botonLetra"_s);
        QVERIFY(boton);
        QTest::mouseClick(ventana(), Qt::LeftButton, {}, centro(boton));
        QQuickItem *panel = porNombre(_shell, u"panelLateral"_s);
        QVERIFY(panel);
        QQuickItem *l = letrasEn(panel);
        QVERIFY(l);
        QTRY_COMPARE(
            porNombre(l, u"textoLetra"_s)->property("text").toString(), textoDe(_conRomaji, u"romaji"_s));
        QTest::mouseClick(ventana(), Qt::LeftButton, {}, centro(boton));
        // Closing is seen in the width: the panel item found above stays in place and shrinks to
        // 0.
        QTRY_COMPARE(panel->width(), 0.0);
    }

    void hojasEstrechas_data()
    {
        // The first column is the object name of the button to click, the second the heading its
        // sheet must show, and the third says whether the lyrics panel must exist while the sheet
        // is open.
        QTest::addColumn<QString>("boton");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<bool>("conLetra");
        QTest::newRow("Letra") << u"hojaLetra"_s << u"Letra"_s << true;
        QTest::newRow("Cola") << u"hojaCola"_s << u"Cola"_s << false;
    }
    void hojasEstrechas()
    {
        QFETCH(QString, boton);
        QFETCH(QString, titulo);
        QFETCH(bool, conLetra);
        sonar({_conRomaji.song()});
        _raiz->redimensionar({600, 700});
        abrir();
        QQuickItem *pagina = esperarPagina();
        QVERIFY(pagina);
        QQuickItem *b = nullptr;
        QTRY_VERIFY((b = porNombre(pagina, boton)) != nullptr);
        QTest::mouseClick(ventana(), Qt::LeftButton, {}, centro(b));
        QQuickItem *cabecera = nullptr;
        // The text alone does not identify the sheet, since another item may show the same word.
        // The encabezado property tells the heading apart, and the wait after Esc makes the same
        // distinction.
        QTRY_VERIFY((cabecera = pruebas::conPropiedad(ventana()->contentItem(), "text", titulo)) != nullptr
            && cabecera->property("encabezado").toBool());
        // The height is measured and Esc is sent only after the sheet has finished opening.
        QVERIFY(pruebas::esperarAbierto(cabecera));
        // Climbs from the heading to the item with which Qt Quick Controls places a popup in the
        // scene; its height is the height of the whole sheet. The loop ends in null if the heading
        // is not inside a popup.
        QQuickItem *hoja = cabecera;
        while (hoja && !hoja->inherits("QQuickPopupItem"))
            hoja = hoja->parentItem();
        QVERIFY(hoja);
        // 80 % of the window's height.
        QTRY_COMPARE(hoja->height(), 0.8 * 700);
        // Searched from the window's content because a popup is not a child of the page. The
        // narrow layout has no side box, so a lyrics panel found here belongs to the sheet.
        QCOMPARE(porNombre(ventana()->contentItem(), u"panelLetra"_s) != nullptr, conLetra);
        pruebas::capturar(ventana(), u"hoja-"_s + titulo);
        // Esc closes the sheet, not the player under it.
        QTest::keyClick(ventana(), Qt::Key_Escape);
        QTRY_VERIFY(!pruebas::conPropiedad(ventana()->contentItem(), "text", titulo)
            || !pruebas::conPropiedad(ventana()->contentItem(), "text", titulo)
                    ->property("encabezado")
                    .toBool());
        QCOMPARE(profundidad(), 2);
        QVERIFY(AppNav::i().reproductorAbierto());
    }

    void letras()
    {
        sonar({_conRomaji.song(), _sinRomaji.song(), _sinLetra.song()});
        abrir();
        QQuickItem *pagina = esperarPagina();
        QVERIFY(pagina);
        QQuickItem *caja = porNombre(pagina, u"cajaLado"_s);
        QQuickItem *l = letrasEn(caja);
        QVERIFY(l);
        QQuickItem *texto = nullptr;
        QTRY_VERIFY((texto = porNombre(l, u"textoLetra"_s)) != nullptr);

        // With romaji, romaji first; another language on a tap.
        QTRY_COMPARE(texto->property("text").toString(), textoDe(_conRomaji, u"romaji"_s));
        QQuickItem *romaji = porNombre(l, u"idioma-romaji"_s);
        QVERIFY(romaji && romaji->property("checked").toBool());
        QCOMPARE(romaji->property("text").toString(), u"Romaji"_s);
        QCOMPARE(accesible(romaji)->role(), QAccessible::CheckBox);
        QQuickItem *es = porNombre(l, u"idioma-es"_s);
        QVERIFY(es);
        QCOMPARE(es->property("text").toString(), u"Español"_s);
        QTest::mouseClick(ventana(), Qt::LeftButton, {}, centro(es));
        QTRY_COMPARE(texto->property("text").toString(), textoDe(_conRomaji, u"es"_s));
        // The language buttons report themselves as check boxes but behave as a single choice:
        // checking Spanish clears romaji.
        QVERIFY(!romaji->property("checked").toBool());

        // The scale buttons, their bounds and the text size.
        QQuickItem *menor = conSugerencia(l, u"Letra más pequeña"_s);
        QQuickItem *mayor = conSugerencia(l, u"Letra más grande"_s);
        QVERIFY(menor && mayor);
        QTest::mouseClick(ventana(), Qt::LeftButton, {}, centro(menor));
        // One click is one step of 0.1. The expected 0.9 relies on cleanup having left the scale
        // at 1.0.
        QTRY_COMPARE(Preferencias::i().escalaLetra(), 0.9);
        // Rounded by the view: compiled and interpreted bindings convert a
        // fraction to an integer differently.
        QTRY_COMPARE(texto->property("font").value<QFont>().pixelSize(), qRound(22 * 0.9));
        // 1.8 and 0.7 are the ends of the range. They are set directly instead of by repeated
        // clicks, and at each end only the button that would go past it is disabled.
        Preferencias::i().cambiarEscalaLetra(1.8);
        QTRY_VERIFY(!mayor->isEnabled());
        QVERIFY(menor->isEnabled());
        Preferencias::i().cambiarEscalaLetra(0.7);
        QTRY_VERIFY(!menor->isEnabled());
        QVERIFY(mayor->isEnabled());

        // The next song starts again, in its first language.
        pruebas::esperar(MusicHandler::i().skipToNext());
        // The button for the new song's language shows that the view has moved on. The lyrics view
        // is then looked up again instead of trusting the earlier pointer, and the language comes
        // from the song's own data.
        QTRY_VERIFY(porNombre(caja, u"idioma-"_s + _sinRomaji.lyrics().first().idioma()) != nullptr);
        l = letrasEn(caja);
        QTRY_VERIFY(
            porNombre(l, u"idioma-"_s + _sinRomaji.lyrics().first().idioma())->property("checked").toBool());
        QCOMPARE(porNombre(l, u"textoLetra"_s)->property("text").toString(),
            textoDe(_sinRomaji, _sinRomaji.lyrics().first().idioma()));

        // A song without lyrics, then lyrics that cannot be loaded.
        pruebas::esperar(MusicHandler::i().skipToNext());
        QTRY_VERIFY(pruebas::conPropiedad(caja, "text", u"Esta canción todavía no tiene letra."_s));
        // Set before going back, so that the request for the previous song's details is the one
        // answered with status 500. The path is the common start of the song addresses, so it
        // covers whichever id is asked for.
        QVERIFY(_demo->fallar({{u"estado"_s, 500}, {u"ruta"_s, u"/api/v1/songs/"_s}}));
        pruebas::esperar(MusicHandler::i().skipToPrevious());
        QQuickItem *fallo = nullptr;
        QTRY_VERIFY(
            (fallo = pruebas::conPropiedad(caja, "text", u"No se pudo cargar la letra."_s)) != nullptr);
        QCOMPARE(accesible(fallo)->role(), QAccessible::AlertMessage);
    }

    void seguirLaCancion()
    {
        // A large scale makes the text longer than its box.
        Preferencias::i().cambiarEscalaLetra(1.8);
        sonar({_conRomaji.song()});
        abrir();
        QQuickItem *pagina = esperarPagina();
        QVERIFY(pagina);
        QQuickItem *l = letrasEn(porNombre(pagina, u"cajaLado"_s));
        QVERIFY(l);
        QQuickItem *area = nullptr;
        QTRY_VERIFY((area = porNombre(l, u"areaLetra"_s)) != nullptr);
        // Requires at least 100 pixels of overflow; with less, the top, the middle and the end
        // would be too close together to tell following from standing still.
        QTRY_VERIFY(area->property("contentHeight").toDouble() > area->height() + 100);
        // The farthest the text can scroll. With 1000 pixels of text in a box of 400 it is 600,
        // and the middle of the song should then show position 300.
        const double extension = area->property("contentHeight").toDouble() - area->height();
        // The duration is in seconds and seeking works in milliseconds.
        const double duracionMs = double(*_conRomaji.song().duration()) * 1000;

        // Halfway through, half of the extent; at 5 %, the top.
        buscar(qint64(duracionMs / 2));
        // The song goes on playing while this is checked, so a difference of one pixel is
        // accepted.
        QTRY_VERIFY_WITH_TIMEOUT(std::abs(area->property("contentY").toDouble() - extension / 2) <= 1, 8000);
        buscar(qint64(duracionMs * 0.05));
        QTRY_VERIFY_WITH_TIMEOUT(area->property("contentY").toDouble() <= 0.5, 8000);

        // The wheel is the listener's: following stops and stays off.
        QQuickItem *seguir = porNombre(l, u"seguirLetra"_s);
        QVERIFY(seguir);
        QCOMPARE(seguir->property("sugerencia").toString(), u"Dejar de seguir la canción"_s);
        const QPoint dentro = centro(area);
        // An angle of -240 is two notches of an ordinary wheel, downwards. The view is at the top
        // at this point, so down is the only direction that can move it.
        QWheelEvent rueda(QPointF(dentro), QPointF(ventana()->mapToGlobal(dentro)), {}, QPoint(0, -240),
            Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QGuiApplication::sendEvent(ventana(), &rueda);
        QTRY_COMPARE(seguir->property("sugerencia").toString(), u"Seguir la canción"_s);
        // The view may still be gliding after the wheel. Its resting position has to be read once
        // it has stopped, or the exact comparison below would fail by itself.
        QTRY_VERIFY(!area->property("moving").toBool());
        const double dejado = area->property("contentY").toDouble();
        QVERIFY(dejado > 0);
        buscar(qint64(duracionMs * 0.9));
        // Gives the position change a turn of the event loop to reach the view, so that an
        // unchanged contentY means that following is off.
        QCoreApplication::processEvents();
        QCOMPARE(area->property("contentY").toDouble(), dejado);

        // The follow button takes it back to where the song is.
        QTest::mouseClick(ventana(), Qt::LeftButton, {}, centro(seguir));
        // The first 8 % of the song keeps the text at the top and the last 8 % at the end, with
        // the 84 % between them spread evenly. At 0.9 that is 0.82 / 0.84, about 0.976 of the
        // extent; at 0.5 it is exactly half, and at 0.05 the negative result is clamped to 0.
        const double esperado = extension * std::clamp((0.9 - 0.08) / 0.84, 0.0, 1.0);
        QTRY_VERIFY_WITH_TIMEOUT(std::abs(area->property("contentY").toDouble() - esperado) <= 1, 8000);
        QCOMPARE(seguir->property("sugerencia").toString(), u"Dejar de seguir la canción"_s);
    }

    void sinDuracionSeQuedaArriba()
    {
        Preferencias::i().cambiarEscalaLetra(1.8);
        // The service's answer goes through text because Qt's JSON types and the ones
        // Song::fromJson takes belong to different libraries.
        nlohmann::json j = nlohmann::json::parse(
            QJsonDocument(_demo->obtener(u"/api/v1/songs/"_s + QString::number(_conRomaji.song().id())))
                .toJson()
                .toStdString());
        // Accepts the song either wrapped in a "song" member or as the whole answer. It is a
        // reference, so the erase below changes the parsed document itself.
        nlohmann::json &s = j.contains("song") ? j["song"] : j;
        s.erase("duration");
        const Song sinDuracion = Song::fromJson(s);
        QVERIFY(!sinDuracion.duration());
        sonar({sinDuracion});
        abrir();
        QQuickItem *pagina = esperarPagina();
        QVERIFY(pagina);
        QQuickItem *l = letrasEn(porNombre(pagina, u"cajaLado"_s));
        QVERIFY(l);
        QQuickItem *area = nullptr;
        QTRY_VERIFY((area = porNombre(l, u"areaLetra"_s)) != nullptr);
        QTRY_VERIFY(area->property("contentHeight").toDouble() > area->height() + 100);
        buscar(100000);
        // Waits until the handler reports the new position. Only then does a contentY of 0 show
        // that the view had a position to react to and, without a duration, stayed at the top.
        QTRY_COMPARE(MusicHandler::i().property("posicion").toLongLong(), qint64(100000));
        QCoreApplication::processEvents();
        QCOMPARE(area->property("contentY").toDouble(), 0.0);
    }

    void gestosDeLaPortada()
    {
        sonar({_conRomaji.song(), _sinRomaji.song(), _sinLetra.song()});
        abrir();
        QQuickItem *pagina = esperarPagina();
        QVERIFY(pagina);
        QQuickItem *cubierta = porNombre(pagina, u"portadaReproductor"_s);
        QVERIFY(cubierta);
        const QPoint c = centro(cubierta);

        // A double tap pauses, another resumes.
        QTest::mouseDClick(ventana(), Qt::LeftButton, {}, c);
        QTRY_VERIFY(!MusicHandler::i().sonando());
        QTest::mouseDClick(ventana(), Qt::LeftButton, {}, c);
        QTRY_VERIFY(MusicHandler::i().sonando());
        // The index is still 0, so neither double tap was also taken as a swipe.
        QCOMPARE(MusicHandler::i().indice(), 0);

        // A slow swipe (the events' own times: 10 pixels every 60 ms) does nothing.
        QTest::mousePress(ventana(), Qt::LeftButton, {}, c);
        for (int k = 1; k <= 12; ++k)
            QTest::mouseMove(ventana(), c - QPoint(10 * k, 0), 60);
        QTest::mouseRelease(ventana(), Qt::LeftButton, {}, c - QPoint(120, 0), 60);
        QCoreApplication::processEvents();
        QCOMPARE(MusicHandler::i().indice(), 0);

        // A quick one to the left is the next song, to the right the previous.
        QTest::mousePress(ventana(), Qt::LeftButton, {}, c);
        for (int k = 1; k <= 6; ++k)
            QTest::mouseMove(ventana(), c - QPoint(20 * k, 0), 10);
        QTest::mouseRelease(ventana(), Qt::LeftButton, {}, c - QPoint(120, 0), 10);
        QTRY_COMPARE(MusicHandler::i().indice(), 1);
        // Starts from index 1, where the previous swipe left it, so going back to 0 shows a real
        // change of song.
        QTest::mousePress(ventana(), Qt::LeftButton, {}, c);
        for (int k = 1; k <= 6; ++k)
            QTest::mouseMove(ventana(), c + QPoint(20 * k, 0), 10);
        QTest::mouseRelease(ventana(), Qt::LeftButton, {}, c + QPoint(120, 0), 10);
        QTRY_COMPARE(MusicHandler::i().indice(), 0);
    }

    void controlesConNombre()
    {
        sonar({_conRomaji.song()});
        abrir();
        QQuickItem *pagina = esperarPagina();
        QVERIFY(pagina);
        const QString titulo = _conRomaji.song().title();
        QQuickItem *compartir = conSugerencia(pagina, u"Compartir"_s);
        QVERIFY(compartir);
        // The hint stays short while the accessible name carries the song's title, so the two are
        // checked separately.
        QCOMPARE(accesible(compartir)->text(QAccessible::Name), u"Compartir «"_s + titulo + u"»"_s);
        QVERIFY(conSugerencia(pagina, u"Comentarios"_s));
        QVERIFY(conSugerencia(pagina, u"Más opciones"_s));
        QVERIFY(conSugerencia(pagina, u"Temporizador"_s));
        QVERIFY(conSugerencia(pagina, u"Velocidad de reproducción"_s));
        QQuickItem *titulos = porNombre(pagina, u"titulosReproductor"_s);
        QVERIFY(titulos);
        QCOMPARE(accesible(titulos)->text(QAccessible::Name), u"Ver «"_s + titulo + u"»"_s);
        // "Más opciones" is the song menu.
        QTest::mouseClick(ventana(), Qt::LeftButton, {}, centro(conSugerencia(pagina, u"Más opciones"_s)));
        QQuickItem *entrada = nullptr;
        // The page's own button has this word as its hint, not as its text. Searching by text
        // therefore finds the menu entry, and its disappearance shows that the menu has closed.
        QTRY_VERIFY(
            (entrada = pruebas::conPropiedad(ventana()->contentItem(), "text", u"Compartir"_s)) != nullptr);
        QTest::keyClick(ventana(), Qt::Key_Escape);
        QTRY_VERIFY(!pruebas::conPropiedad(ventana()->contentItem(), "text", u"Compartir"_s));
        QVERIFY(AppNav::i().reproductorAbierto());
        // "Comentarios" opens the song's thread over the player.
        QTest::mouseClick(ventana(), Qt::LeftButton, {}, centro(conSugerencia(pagina, u"Comentarios"_s)));
        const QString hilo = u"Comentarios de «"_s + titulo + u"»"_s;
        QTRY_VERIFY(pruebas::conPropiedad(ventana()->contentItem(), "text", hilo));
        // Esc is sent once the thread has finished opening, and it must close the thread and leave
        // the player beneath it open.
        QVERIFY(pruebas::esperarAbierto(pruebas::conPropiedad(ventana()->contentItem(), "text", hilo)));
        QTest::keyClick(ventana(), Qt::Key_Escape);
        QTRY_VERIFY(!pruebas::conPropiedad(ventana()->contentItem(), "text", hilo));
        QVERIFY(AppNav::i().reproductorAbierto());
        // "Cerrar" through a screen reader closes the page.
        QVERIFY(pulsarAccesible(porNombre(pagina, u"cerrarReproductor"_s)));
        QVERIFY(esperarCerrada());
    }

    void fondoAnimado_data()
    {
        QTest::addColumn<bool>("animado");
        QTest::newRow("encendido") << true;
        QTest::newRow("apagado") << false;
    }
    void fondoAnimado()
    {
        QFETCH(bool, animado);
        Preferencias::i().cambiarFondoAnimado(animado);
        sonar({_conRomaji.song()});
        abrir();
        QQuickItem *pagina = esperarPagina();
        QVERIFY(pagina);
        QQuickItem *fondo = porNombre(pagina, u"fondoVivo"_s);
        QVERIFY(fondo);
        // With the preference off the background is inactive and has no item at all, so nothing is
        // created that could be animated.
        QCOMPARE(fondo->property("active").toBool(), animado);
        if (!animado) {
            QVERIFY(!fondo->property("item").value<QQuickItem *>());
            return;
        }
        PortadaDifuminada *capa = nullptr;
        // The lookup is part of the retried condition because the layer appears some time after
        // the page, and it becomes ready later still.
        QTRY_VERIFY_WITH_TIMEOUT((capa = capaDe(fondo)) && capa->lista(), 8000);
        pruebas::capturar(ventana(), u"fondo-vivo"_s);
        // The blur is made once per cover: opening the player again reuses it.
        const int hechos = PortadaDifuminada::blursHechos();
        cerrar();
        abrir();
        pagina = esperarPagina();
        QVERIFY(pagina);
        // The page was closed and opened again, so the background and its layer are looked up anew
        // instead of using the earlier pointers.
        fondo = porNombre(pagina, u"fondoVivo"_s);
        QTRY_VERIFY_WITH_TIMEOUT((capa = capaDe(fondo)) && capa->lista(), 8000);
        QCOMPARE(PortadaDifuminada::blursHechos(), hechos);
    }
};

// Creates the application object and runs the private slots. The .moc file is included below
// because the class with Q_OBJECT is declared in a source file instead of a header.
QTEST_MAIN(PruebaPantallaReproductor)
#include "prueba_pantalla_reproductor.moc"
