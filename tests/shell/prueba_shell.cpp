/*
 * Runs the application shell in a real window and checks what shows up on it: item sizes and
 * visibility, stack depths, texts, the window title and pixels of a screenshot. A typical case
 * builds a RaizPrueba, waits for esperarShell, acts through keys, mouse, accessibility or AppNav,
 * then compares. AppNav, Preferencias, Session, Avisos and MusicHandler are reached through i()
 * and outlive each window, so state left by one case reaches the next unless it is put back. The
 * QTRY_ macros run the event loop until a late result arrives, while a plain QCOMPARE demands that
 * the result already holds when the call returns.
 */
#include "api/api.h"
#include "audio/handler/music_handler.h"
#include "captura.h"
#include "esperar.h"
#include "models/song.h"
#include "prefs/preferencias.h"
#include "raiz_prueba.h"
#include "servicio_demo.h"
#include "session/session.h"
#include "ui/intro/preparacion_intro.h"
#include "ui/nav/app_nav.h"
#include "ui/shell/estado_shell.h"
#include "ui/vistas/avisos.h"
#include "vistas_prueba.h"

#include <QJSValue>
#include <QJsonDocument>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using pruebas::RaizPrueba;

namespace {

// Every sub-page in these cases is this one, told apart only by the title passed along, because
// the checks look at stack depth and never at page content.
const QString paginaVacia = u"qrc:/Brisalumen/PaginaVacia.qml"_s;

// Fetches the stack again on each call, so a case never keeps a pointer from another window's
// shell. Use it only after esperarShell has succeeded; the stacks belong to the shell.
QQuickItem *pilaDe(int pestana)
{
    return AppNav::i().claves().value(pestana);
}

// The depth includes the root page: 1 is a stack at its root, 2 is a root with one sub-page on it.
int profundidad(QQuickItem *pila)
{
    return AppNav::profundidad(pila);
}

} // namespace

// The shell in a real window: layouts by width, the tab stacks, opening
// pages, the window title and the signed-out side bar.
class PruebaShell : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before all cases. The times are defaults, so they must be set before the first
    // RaizPrueba builds its shell.
    void initTestCase()
    {
        // The start screen gets out of the way at once.
        PreparacionIntro::setTiemposPorDefecto(
            {std::chrono::milliseconds(0), std::chrono::milliseconds(12000)});
    }

    // Runs before every case and every data row. The current tab and the player flag live in the
    // AppNav singleton, and cases such as pestanasConservanSusPilas count on starting at tab 0
    // with the player closed.
    void init()
    {
        AppNav::i().setPestana(0);
        AppNav::i().setReproductorAbierto(false);
    }

    // Each pair of rows sits on both sides of a width limit: 899 and 900 for bottom against side
    // bar, 1099 and 1100 for compact against expanded. The 0.0 of the first row is never compared,
    // since the side bar's width is read only in the wide branch.
    void disposicionPorAncho_data()
    {
        QTest::addColumn<int>("ancho");
        QTest::addColumn<bool>("amplio");
        QTest::addColumn<qreal>("anchoBarra");
        QTest::newRow("899: bottom bar") << 899 << false << 0.0;
        QTest::newRow("900: wide, compact side bar") << 900 << true << 72.0;
        QTest::newRow("1099: still compact") << 1099 << true << 72.0;
        QTest::newRow("1100: expanded") << 1100 << true << 250.0;
    }
    void disposicionPorAncho()
    {
        QFETCH(int, ancho);
        QFETCH(bool, amplio);
        QFETCH(qreal, anchoBarra);
        RaizPrueba r({ancho, 800});
        QQuickItem *shell = r.esperarShell();
        QVERIFY(shell);
        // The layout follows from the width, so the window must have reached its size before any
        // of the properties below mean something.
        QTRY_COMPARE(shell->width(), qreal(ancho));
        QCOMPARE(shell->property("amplio").toBool(), amplio);

        QQuickItem *inferior = r.buscar(u"barraInferior"_s);
        QQuickItem *lateral = r.buscar(u"barraLateral"_s);
        QQuickItem *reproductor = r.buscar(u"barraReproductor"_s);
        QVERIFY(inferior && lateral && reproductor);
        QCOMPARE(inferior->isVisible(), !amplio);
        QCOMPARE(lateral->isVisible(), amplio);
        QCOMPARE(reproductor->isVisible(), amplio);
        if (amplio) {
            // Retried because the bar grows to its width after the shell appears; the fixed
            // heights of the player and the bottom bar are compared at once.
            QTRY_COMPARE(lateral->width(), anchoBarra);
            // True for 900 and 1099, false for 1100: below that limit the width imposes the
            // compact form.
            QCOMPARE(lateral->property("forzada").toBool(), ancho < 1100);
            QCOMPARE(reproductor->height(), 88.0);
        } else {
            QCOMPARE(inferior->height(), 64.0);
        }
    }

    // The library box's button says what it does in a tooltip that covers
    // none of the tab destinations: beside a compact bar, above otherwise.
    void sugerenciaDeLaCaja_data()
    {
        QTest::addColumn<int>("ancho");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("alLado");
        QTest::newRow("compact") << 1000 << u"Tu biblioteca"_s << true;
        QTest::newRow("expanded") << 1280 << u"Encoger la barra (Ctrl+B)"_s << false;
    }
    void sugerenciaDeLaCaja()
    {
        QFETCH(int, ancho);
        QFETCH(QString, texto);
        QFETCH(bool, alLado);
        RaizPrueba r({ancho, 800});
        QVERIFY(r.esperarShell());
        QQuickItem *lateral = r.buscar(u"barraLateral"_s);
        QQuickItem *boton = r.buscar(u"botonCajaBiblioteca"_s);
        QVERIFY(lateral && boton);
        // The pointer is aimed at the button's centre below, so the bar has to stop moving first.
        QTRY_COMPARE(lateral->width(), alLado ? 72.0 : 250.0);
        QCOMPARE(boton->property("sugerencia").toString(), texto);
        QTest::mouseMove(&r.vista(), pruebas::centro(boton));
        QQuickItem *etiqueta = nullptr;
        // The assignment sits inside the condition so that each retry searches again: the label
        // may not exist until the pointer has rested on the button. Full opacity is awaited as
        // well, so that the geometry is read from a tooltip that has finished appearing.
        QTRY_VERIFY((etiqueta = pruebas::conPropiedad(r.vista().contentItem(), "text", texto)) != nullptr
            && etiqueta->parentItem() && etiqueta->parentItem()->opacity() == 1.0);
        // The label's parent is taken as the tooltip box. Both it and the button are mapped to
        // scene coordinates, since they live under different parents and their own positions can't
        // be compared.
        const QRectF s = etiqueta->parentItem()->mapRectToScene(
            QRectF(0, 0, etiqueta->parentItem()->width(), etiqueta->parentItem()->height()));
        const QRectF b = boton->mapRectToScene(QRectF(0, 0, boton->width(), boton->height()));
        if (alLado) {
            QVERIFY2(s.left() >= b.right(), qPrintable(QString::number(s.left())));
            // Beside the bar the box must also stay within the button's height, give or take one
            // pixel, or it would cover the tab next to it.
            QVERIFY(s.top() >= b.top() - 1 && s.bottom() <= b.bottom() + 1);
        } else {
            QVERIFY2(s.bottom() <= b.top(), qPrintable(QString::number(s.bottom())));
        }
    }

    // Crosses both width limits in one window, 1280 to 1000 to 700. The same lateral pointer is
    // used throughout, so the shell must hide the side bar when it narrows and not destroy it.
    void cambioDeAnchoEnVivo()
    {
        RaizPrueba r({1280, 800});
        QQuickItem *shell = r.esperarShell();
        QVERIFY(shell);
        QQuickItem *lateral = r.buscar(u"barraLateral"_s);
        QTRY_COMPARE(lateral->width(), 250.0);
        r.redimensionar({1000, 800});
        QTRY_COMPARE(lateral->width(), 72.0);
        r.redimensionar({700, 800});
        QTRY_VERIFY(!lateral->isVisible());
        QVERIFY(r.buscar(u"barraInferior"_s)->isVisible());
    }

    // Both bars show the one tab list: each tab by its label, pressed as
    // a screen reader presses it, showing its selected icon once chosen.
    void barrasConLasMismasPestanas_data()
    {
        QTest::addColumn<int>("ancho");
        QTest::addColumn<QString>("barra");
        QTest::newRow("side bar") << 1440 << u"barraLateral"_s;
        QTest::newRow("bottom bar") << 700 << u"barraInferior"_s;
    }
    void barrasConLasMismasPestanas()
    {
        QFETCH(int, ancho);
        QFETCH(QString, barra);
        RaizPrueba r({ancho, 800});
        QVERIFY(r.esperarShell());
        QQuickItem *b = r.buscar(barra);
        QVERIFY(b);
        QTRY_VERIFY(b->isVisible());
        // Goes from the last tab down to 0 because init() leaves tab 0 selected. Counting upwards,
        // the first press would hit the tab already chosen and pass even if it did nothing.
        for (int i = AppNav::numPestanas - 1; i >= 0; --i) {
            const PestanaNav &p = AppNav::pestanas[std::size_t(i)];
            const QString nombre = QString::fromUtf16(p.nombre);
            QQuickItem *pestana = pruebas::porNombreAccesible(b, nombre);
            QVERIFY2(pestana, qPrintable(nombre));
            QVERIFY(pruebas::pulsarAccesible(pestana));
            QTRY_COMPARE(AppNav::i().pestana(), i);
            // The icon is looked up as the text of an item inside the tab, and retried because it
            // changes only after the selection has reached the bar.
            QTRY_VERIFY2(pruebas::conPropiedad(pestana, "text", QString::fromUtf16(p.iconoSeleccionado)),
                qPrintable(nombre));
        }
    }

    // Follows the depth of stack 0: 2 after opening a page, still 2 while tab 3 is shown, still 2
    // on return, and 1 only once the tab is chosen again while current.
    void pestanasConservanSusPilas()
    {
        RaizPrueba r;
        QVERIFY(r.esperarShell());
        AppNav &nav = AppNav::i();
        for (int i = 0; i < AppNav::numPestanas; ++i)
            QVERIFY2(pilaDe(i), qPrintable(u"pestaña %1"_s.arg(i)));

        // Opens on the current tab, which is 0 after init().
        nav.abrir(QJSValue(paginaVacia), {{u"titulo"_s, u"Sub"_s}});
        QTRY_COMPARE(profundidad(pilaDe(0)), 2);
        nav.cambiarPestana(3);
        QCOMPARE(nav.pestana(), 3);
        QCOMPARE(nav.actual(), pilaDe(3));
        QVERIFY(!pilaDe(0)->isVisible());
        QVERIFY(pilaDe(3)->isVisible());
        QCOMPARE(profundidad(pilaDe(0)), 2);

        // Coming from tab 3 this is a plain switch, so the sub-page must survive it.
        nav.cambiarPestana(0);
        QCOMPARE(profundidad(pilaDe(0)), 2);
        // Selecting the current tab returns it to its root.
        nav.cambiarPestana(0);
        QTRY_COMPARE(profundidad(pilaDe(0)), 1);
    }

    // Opening a page from anywhere must first clear the player off the root stack, then push onto
    // the current tab's own stack. The second half checks the value the awaiting caller gets back.
    void abrirCierraElReproductor()
    {
        RaizPrueba r;
        QVERIFY(r.esperarShell());
        AppNav &nav = AppNav::i();
        QQuickItem *raiz = nav.raiz();
        QVERIFY(raiz);
        QVERIFY(nav.abrirEnRaiz(QJSValue(paginaVacia), {{u"titulo"_s, u"Reproductor"_s}}));
        // The page on the root stack is an ordinary one, so the case raises the flag itself;
        // abrirPagina is expected to lower it again.
        nav.setReproductorAbierto(true);
        QTRY_COMPARE(profundidad(raiz), 2);

        // Selects the stack that will receive the page. setPestana only changes the selection,
        // whereas cambiarPestana would pop a tab that is already current.
        nav.setPestana(1);
        bool resuelta = false;
        QVariant resultado;
        auto tarea = nav.abrirPagina(QJSValue(paginaVacia), {{u"titulo"_s, u"Detalle"_s}});
        // The task starts running at the call, before anyone awaits it. The root stack is
        // therefore already back at 1 here, while the push onto tab 1 may take a few turns of the
        // event loop.
        QCOMPARE(profundidad(raiz), 1);
        QVERIFY(!nav.reproductorAbierto());
        QTRY_COMPARE(profundidad(pilaDe(1)), 2);

        // The pushed page resolves the call when it leaves its stack.
        // Named, so that its captures outlive the coroutine.
        auto esperarPagina = [&]() -> QCoro::Task<> {
            // A task can be moved but not copied, so the coroutine takes it over and tarea must
            // not be used afterwards.
            resultado = co_await std::move(tarea);
            resuelta = true;
        };
        // Runs up to the co_await and returns, which is why resuelta is still false on the next
        // line. The task is kept in a local so that it lasts until the page is gone.
        auto espera = esperarPagina();
        QVERIFY(!resuelta);
        AppNav::desapilar(pilaDe(1));
        QTRY_VERIFY(resuelta);
        // The page was popped without handing over a result, so the caller receives an invalid
        // QVariant.
        QVERIFY(!resultado.isValid());
    }

    void atrasConElRatonYElSistema()
    {
        RaizPrueba r;
        QQuickItem *shell = r.esperarShell();
        QVERIFY(shell);
        AppNav &nav = AppNav::i();
        // Any tab but the first would do: the last step must see a change back to 0.
        nav.setPestana(2);
        nav.abrir(QJSValue(paginaVacia), {{u"titulo"_s, u"Sub"_s}});
        QTRY_COMPARE(profundidad(pilaDe(2)), 2);

        QTest::mousePress(&r.vista(), Qt::BackButton, {}, QPoint(500, 300));
        QTest::mouseRelease(&r.vista(), Qt::BackButton, {}, QPoint(500, 300));
        QTRY_COMPARE(profundidad(pilaDe(2)), 1);
        // The press is also recorded as the last pointer position, in the window's coordinates,
        // though it was used for going back.
        QVERIFY(nav.ultimoPuntero().valido);
        QCOMPARE(nav.ultimoPuntero().posicion, QPointF(500, 300));

        // The system back request: nothing to pop, so back to the first tab.
        auto *estado = shell->property("estado").value<EstadoShell *>();
        QVERIFY(estado);
        // Stack 2 is at depth 1 by now, so this takes the branch that changes tabs.
        estado->atrasSistema();
        QCOMPARE(nav.pestana(), 0);
    }

    void atajosEnLaVentana()
    {
        RaizPrueba r;
        QQuickItem *shell = r.esperarShell();
        QVERIFY(shell);
        AppNav &nav = AppNav::i();
        auto *estado = shell->property("estado").value<EstadoShell *>();
        // Key events go to the item with active focus, so the window must be active and the shell
        // focused before the first keyClick, or the shortcuts would never reach it.
        QVERIFY(r.activa());
        QTRY_VERIFY(shell->hasActiveFocus());

        // Ctrl+2 on a Buscar tab showing a sub-page returns it to its root.
        nav.setPestana(1);
        nav.abrir(QJSValue(paginaVacia), {{u"titulo"_s, u"Sub"_s}});
        QTRY_COMPARE(profundidad(pilaDe(1)), 2);
        // Digits count from 1 and tabs from 0, so Ctrl+2 means tab 1, the one already showing.
        QTest::keyClick(&r.vista(), Qt::Key_2, Qt::ControlModifier);
        QTRY_COMPARE(profundidad(pilaDe(1)), 1);

        // Ctrl+F selects the tab without popping it, then asks for the search field.
        nav.abrir(QJSValue(paginaVacia), {{u"titulo"_s, u"Sub"_s}});
        QTRY_COMPARE(profundidad(pilaDe(1)), 2);
        nav.setPestana(0);
        // The spy must exist before the key is pressed, as it counts only what is emitted after
        // its construction.
        QSignalSpy foco(estado, &EstadoShell::pedirFocoBuscador);
        QTest::keyClick(&r.vista(), Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(nav.pestana(), 1);
        QCOMPARE(profundidad(pilaDe(1)), 2);
        // The tab has changed by the time keyClick returns, but the focus request may come later,
        // hence the retry. Exactly one request is expected.
        QTRY_COMPARE(foco.count(), 1);

        // Ctrl+B flips the stored compact preference; bare playback keys leave it be.
        const bool compacta = Preferencias::i().barraCompacta();
        QTest::keyClick(&r.vista(), Qt::Key_Space);
        QTest::keyClick(&r.vista(), Qt::Key_Right);
        QCOMPARE(Preferencias::i().barraCompacta(), compacta);
        QTest::keyClick(&r.vista(), Qt::Key_B, Qt::ControlModifier);
        QCOMPARE(Preferencias::i().barraCompacta(), !compacta);
        // The second press also puts the stored preference back, which later cases need: capturas
        // waits for an expanded bar of 250.
        QTest::keyClick(&r.vista(), Qt::Key_B, Qt::ControlModifier);
        QCOMPARE(Preferencias::i().barraCompacta(), compacta);

        // Ctrl+L opens the lyrics panel, Esc closes it, a second Esc is left alone.
        QTest::keyClick(&r.vista(), Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(estado->panel(), u"letra"_s);
        QQuickItem *panel = r.buscar(u"panelLateral"_s);
        QTRY_COMPARE(panel->width(), 332.8); // 0.26 × 1280
        QTest::keyClick(&r.vista(), Qt::Key_Escape);
        // The name of the open panel is cleared at once, and an empty string means none. The
        // panel's width shrinks to 0 afterwards, so only that is retried.
        QCOMPARE(estado->panel(), QString());
        QTRY_COMPARE(panel->width(), 0.0);
    }

    void tituloDeLaVentana_data()
    {
        QTest::addColumn<bool>("hayCancion");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("subtitulo");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("nothing playing") << false << QString() << QString() << u"Brisalumen Music"_s;
        QTest::newRow("artist") << true << u"Luz de invierno"_s << u"Aoi"_s
                                << u"Luz de invierno · Aoi — Brisalumen Music"_s;
        QTest::newRow("no subtitle") << true << u"Tema 3"_s << QString() << u"Tema 3 — Brisalumen Music"_s;
    }
    // Calls the title function directly, without a window. An empty subtitle must take its
    // separator with it: "Tema 3" gives "Tema 3 — …", with no dot in between.
    void tituloDeLaVentana()
    {
        QFETCH(bool, hayCancion);
        QFETCH(QString, titulo);
        QFETCH(QString, subtitulo);
        QFETCH(QString, esperado);
        QCOMPARE(EstadoShell::tituloVentana(hayCancion, titulo, subtitulo), esperado);
    }

    void avisosDeReproduccion()
    {
        // Start-up hands the shell its handler; only this case needs it.
        RaizPrueba::crearObjetosCompartidos();
        EstadoShell::usarHandler(&MusicHandler::i());
        // Declared before the window, so it is destroyed after it: the shell goes first, then the
        // handler is withdrawn. As a guard it also runs when a failed QVERIFY returns early.
        auto soltar = qScopeGuard([] { EstadoShell::usarHandler(nullptr); });
        RaizPrueba r;
        QVERIFY(r.esperarShell());
        QVERIFY(r.buscar(u"areaAvisos"_s));
        // Emits the signal directly, so no failing playback is needed to follow the message from
        // handler to notice bar.
        Q_EMIT MusicHandler::i().mensajes(u"No se pudo reproducir la canción"_s);
        QTRY_VERIFY(Avisos::i().visible());
        QCOMPARE(Avisos::i().texto(), u"No se pudo reproducir la canción"_s);
        QQuickItem *barra = r.buscar(u"barraAviso"_s);
        QVERIFY(barra);
        QTRY_VERIFY(barra->isVisible());
    }

    // Ctrl+D toggles the current song's favourite after the sign-in gate and
    // says which way it went; signed out it only asks to sign in.
    void meGusta()
    {
        // Declared first so that it is destroyed last: the guard below logs out and waits for the
        // answer, which needs the service still running.
        pruebas::ServicioDemo demo;
        QVERIFY2(demo.enMarcha(), qPrintable(demo.error()));
        // Comes before the login and the playback, since both go to this origin.
        Api::i().setOrigen(demo.origen());
        RaizPrueba::crearObjetosCompartidos();
        EstadoShell::usarHandler(&MusicHandler::i());
        auto soltar = qScopeGuard([] {
            EstadoShell::usarHandler(nullptr);
            pruebas::esperar(Session::i().logout());
        });
        const Song cancion =
            Song::fromJson(nlohmann::json::parse(QJsonDocument(demo.cancionCorta()).toJson().toStdString()));
        // Ctrl+D acts on the current song, so one has to be loaded before the shell is asked.
        pruebas::esperar(MusicHandler::i().reproducirCancion(cancion));
        RaizPrueba r;
        QQuickItem *shell = r.esperarShell();
        QVERIFY(shell);
        QTRY_VERIFY(shell->hasActiveFocus());

        // Signed out: the gate asks, nothing is toggled.
        QTest::keyClick(&r.vista(), Qt::Key_D, Qt::ControlModifier);
        QTRY_VERIFY(r.vista().contentItem()->findChild<QObject *>(u"botonIniciarSesion"_s));
        QVERIFY(!Session::i().esFavorita(cancion.id()));

        // Removes the sign-in prompt by deleting the button's parent. The search is repeated
        // because the earlier result was only checked and not kept.
        delete r.vista().contentItem()->findChild<QObject *>(u"botonIniciarSesion"_s)->parent();
        pruebas::esperar(Session::i().login(u"demo@brisalumen.test"_s, u"brisalumen"_s));
        QVERIFY(Session::i().conectado());
        // The account may already hold this song as a favourite, so the checks are relative. From
        // false, the first press gives true and "Añadida", the second false and "Quitada"; from
        // true, the reverse. Either way the account ends as it began.
        const bool antes = Session::i().esFavorita(cancion.id());
        // The prompt may have taken the focus, and without it the next Ctrl+D would not reach the
        // shell.
        shell->forceActiveFocus();
        // Each toggle is a round trip to the service: 10 s ceilings for a loaded machine.
        QTest::keyClick(&r.vista(), Qt::Key_D, Qt::ControlModifier);
        QTRY_COMPARE_WITH_TIMEOUT(Session::i().esFavorita(cancion.id()), !antes, 10000);
        QTRY_COMPARE(
            Avisos::i().texto(), antes ? u"Quitada de tus favoritas"_s : u"Añadida a tus favoritas"_s);
        QTest::keyClick(&r.vista(), Qt::Key_D, Qt::ControlModifier);
        QTRY_COMPARE_WITH_TIMEOUT(Session::i().esFavorita(cancion.id()), antes, 10000);
        QTRY_COMPARE(
            Avisos::i().texto(), antes ? u"Añadida a tus favoritas"_s : u"Quitada de tus favoritas"_s);
    }

    // This case installs no handler and earlier ones withdrew theirs, so the real window must show
    // the same bare name as the "nothing playing" row.
    void tituloAlEmpezar()
    {
        RaizPrueba r;
        QVERIFY(r.esperarShell());
        QCOMPARE(r.vista().title(), u"Brisalumen Music"_s);
    }

    // Relies on being signed out, which meGusta restores through its guard.
    void barraLateralSinSesion()
    {
        RaizPrueba r({1280, 800});
        QVERIFY(r.esperarShell());
        QQuickItem *lateral = r.buscar(u"barraLateral"_s);
        QVERIFY(lateral);
        QStringList titulos;
        // property() returns an invalid value for a name the item doesn't have, so entries are
        // recognised by the properties they carry and not by their type.
        for (QQuickItem *i : RaizPrueba::descendientes(lateral)) {
            // Library entries are the items with a title and a subtitle.
            if (i->property("subtitulo").isValid() && i->property("compacta").isValid())
                titulos << i->property("titulo").toString();
        }
        // Compares the whole list, so an extra entry or a different order fails too.
        QCOMPARE(titulos, (QStringList {u"Tus favoritas"_s, u"Escuchado recientemente"_s, u"Descargas"_s}));
        QQuickItem *crear = r.buscar(u"botonCrearPlaylist"_s);
        QVERIFY(crear);
        // The button must exist and be hidden; a missing one already fails the check above.
        QVERIFY(!crear->isVisible());
    }

    // One size for each main layout: 1440 gives the expanded side bar, 600 the bottom bar. In the
    // narrow row the tab area has the same colour as the window background.
    void capturas_data()
    {
        QTest::addColumn<QSize>("tamano");
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QColor>("colorArea");
        QTest::newRow("wide") << QSize(1440, 900) << u"shell-amplio"_s << QColor(0xFF0C0E15);
        QTest::newRow("narrow") << QSize(600, 900) << u"shell-estrecho"_s << QColor(0xFF07080D);
    }
    void capturas()
    {
        QFETCH(QSize, tamano);
        QFETCH(QString, nombre);
        QFETCH(QColor, colorArea);
        RaizPrueba r(tamano);
        QVERIFY(r.esperarShell());
        // The side bar grows to its width when the shell comes in.
        QQuickItem *lateral = r.buscar(u"barraLateral"_s);
        QVERIFY(lateral);
        // The narrow layout hides the side bar, so there is no width to wait for.
        if (lateral->isVisible())
            QTRY_COMPARE(lateral->width(), 250.0);
        const QImage img = pruebas::capturar(&r.vista(), nombre);
        // The picture is in device pixels: at a ratio of 2, a 1440 × 900 window gives 2880 × 1800.
        QCOMPARE(img.size(), tamano * r.vista().devicePixelRatio());
        // The window background around the tab area.
        QVERIFY(pruebas::distancia(img.pixelColor(2, 2), QColor(0xFF07080D)) <= 3);
        // The tab area fills most of the picture.
        const int panel = pruebas::contarCercanos(img, colorArea, 2);
        // The limit grows with the picture. At 1440 × 900 it is 360 × 225 / 3, so more than 27000
        // matches are needed.
        QVERIFY2(panel > (img.width() / 4) * (img.height() / 4) / 3, qPrintable(QString::number(panel)));
        // Bright label text of the selected tab (the home screen itself may
        // still be loading, with no service in this test).
        const int texto = pruebas::contarCercanos(img, QColor(0xFFF2F4F8), 30, 1);
        QVERIFY2(texto > 40, qPrintable(QString::number(texto)));
    }
};

// The include that follows must stay last and keep this file's name: the Q_OBJECT class is defined
// in a .cpp, so its generated meta-object code has to be compiled here.
QTEST_MAIN(PruebaShell)
#include "prueba_shell.moc"
