// What a screen reader meets on the landed screens against the demo
// service: every informing text exposed, every tap offered as a press,
// toggles and sliders with their state, names that tell controls apart,
// and a press that does what a click does.
#include "api/portada_inicio.h"
#include "audio/handler/music_handler.h"
#include "auditoria_accesible.h"
#include "esperar.h"
#include "raiz_prueba.h"
#include "servicio_demo.h"
#include "session/session.h"
#include "ui/enlaces/pantallas.h"
#include "ui/intro/preparacion_intro.h"
#include "ui/nav/app_nav.h"
#include "ui/reproductor/pantalla/acciones_reproductor.h"
#include "ui/screens/buscar/estado_buscar.h"
#include "ui/screens/resumen/estado_historias.h"
#include "ui/screens/resumen/logica_resumen.h"
#include "ui/shell/estado_shell.h"
#include "ui/vistas/avisos.h"
#include "vistas_prueba.h"

#include <QAccessible>
#include <QQuickItem>
#include <QTest>

using namespace Qt::StringLiterals;
using pruebas::porNombre;
using pruebas::porNombreAccesible;
using pruebas::RaizPrueba;

// initTestCase starts the service, signs in, loads the home data and opens the window; cleanup
// then brings the window back to one known state, so rows can run in whatever order. llegar holds
// the way to every audited screen. _raiz is declared after _demo and therefore destroyed before
// it, so the window is gone when the service ends.
class PruebaAccesibilidad : public QObject {
    Q_OBJECT
    std::unique_ptr<pruebas::ServicioDemo> _demo;
    // One window and engine for the suite: requests may settle after a case.
    std::unique_ptr<RaizPrueba> _raiz;
    // What the start screen showed a reader, taken while it was up.
    QStringList _hallazgosIntro;
    // Kept apart from the findings, because an empty list would also result if the start screen
    // had never been seen.
    bool _introVista = false;
    // First song of the first home section; initTestCase checks that it has an album, as several
    // routes open that album.
    Song _cancion;

    QQuickWindow *ventana() { return &_raiz->vista(); }
    QQuickItem *contenido() { return ventana()->contentItem(); }

    // A stack is busy while a page slides in or out. A stack that does not exist yet counts as not
    // settled, so waiting on this also waits for it to appear.
    static bool quieta(QQuickItem *pila) { return pila && !pila->property("busy").toBool(); }

    // Shown pop-ups (menus, sheets, dialogs), innermost last.
    QList<QQuickItem *> emergentes()
    {
        QList<QQuickItem *> abiertos;
        for (QQuickItem *i : RaizPrueba::descendientes(contenido())) {
            // Checked by class name, since the item Qt Quick Controls uses to show a pop-up is a
            // private type.
            if (i->inherits("QQuickPopupItem") && i->isVisible())
                abiertos << i;
        }
        return abiertos;
    }

    // Nothing moves and nothing still shows the progress mark.
    bool lista()
    {
        // Both stacks matter: the one of the current tab and the root one that holds the shell and
        // whatever covers it.
        if (!quieta(AppNav::i().actual()) || !quieta(AppNav::i().raiz()))
            return false;
        for (QQuickItem *i : RaizPrueba::descendientes(contenido())) {
            if (i->objectName() == u"progresoCargando"_s && i->isVisible())
                return false;
        }
        return true;
    }

    // The tab at its first page, with no pop-up and nothing above the shell.
    void volverA(int pestana)
    {
        // An Escape may close just the innermost pop-up. With two open, the wait then runs out
        // after 2 s and the next round sends another; four rounds bound the loop.
        for (int n = 0; n < 4 && !emergentes().isEmpty(); ++n) {
            QTest::keyClick(ventana(), Qt::Key_Escape);
            (void)QTest::qWaitFor([&] { return emergentes().isEmpty(); }, 2000);
        }
        // Names the types still open, so that a failure says which pop-up refused to close.
        const auto abiertos = [&] {
            QStringList r;
            for (QQuickItem *e : emergentes())
                r << QString::fromLatin1(e->parent() ? e->parent()->metaObject()->className() : "?");
            return r.join(u", "_s);
        };
        QTRY_VERIFY2_WITH_TIMEOUT(emergentes().isEmpty(), qPrintable(abiertos()), 5000);
        // Depth 1 is the shell itself. Pages above it are closed one at a time, and the root must
        // settle before the next is asked to go.
        while (AppNav::profundidad(AppNav::i().raiz()) > 1) {
            AppNav::i().cerrarArribaRaiz();
            QTRY_VERIFY_WITH_TIMEOUT(quieta(AppNav::i().raiz()), 5000);
        }
        AppNav::i().cambiarPestana(pestana);
        // The stack of a tab may not exist right after the change, and the next line needs it.
        QTRY_VERIFY_WITH_TIMEOUT(AppNav::i().actual(), 5000);
        AppNav::desapilarHastaRaiz(AppNav::i().actual());
        QTRY_COMPARE_WITH_TIMEOUT(AppNav::profundidad(AppNav::i().actual()), 1, 5000);
        // The return may load content again, so the next case starts after that too.
        QTRY_VERIFY_WITH_TIMEOUT(lista(), 10000);
    }

    // Presses, as a reader does, the visible control of that name below
    // `desde` once it shows; then waits for a pop-up it opens to settle.
    bool pulsar(const QString &nombre, QQuickItem *desde = nullptr)
    {
        QQuickItem *i = nullptr;
        // The search is repeated for up to 10 s and leaves its last result in i, so the press goes
        // to an item found a moment before.
        if (!QTest::qWaitFor(
                [&] { return (i = porNombreAccesible(desde ? desde : contenido(), nombre)) != nullptr; },
                10000)) {
            qWarning().noquote() << u"nothing named «%1»"_s.arg(nombre);
            return false;
        }
        return pruebas::pulsarAccesible(i);
    }

    // The same, for a control inside the pop-ups shown (the latest first).
    bool pulsarEnEmergente(const QString &nombre)
    {
        QQuickItem *i = nullptr;
        const bool hay = QTest::qWaitFor(
            [&] {
                // The list is read anew on each try, since the pop-up wanted may still be opening.
                const QList<QQuickItem *> abiertos = emergentes();
                // Runs from the last pop-up to the first, so a control of the dialog on top is
                // taken before one of the same name underneath.
                for (auto e = abiertos.crbegin(); e != abiertos.crend() && !i; ++e)
                    i = porNombreAccesible(*e, nombre);
                return i != nullptr;
            },
            10000);
        if (!hay)
            qWarning().noquote() << u"no pop-up holds «%1»"_s.arg(nombre);
        return hay && pruebas::pulsarAccesible(i);
    }

    // Recognizes a pop-up by a text within it and returns once it has finished opening, so that
    // what follows does not act on a sheet still moving.
    bool esperarEmergente(const QString &texto)
    {
        QQuickItem *dentro = nullptr;
        const bool hay = QTest::qWaitFor(
            [&] {
                for (QQuickItem *e : emergentes()) {
                    if ((dentro = pruebas::conPropiedad(e, "text", texto)) != nullptr)
                        return true;
                }
                return false;
            },
            10000);
        return hay && pruebas::esperarAbierto(dentro);
    }

    // Controls that may repeat because they do the same wherever they are:
    // a song's menu and heart in two lists, the side bar's entries beside
    // the home's tiles and the library's button, the bar's cover beside its
    // full-screen button.
    static QStringList mismaAccion()
    {
        // The anchors set the reach: "^Favorita: «" covers the heart of whichever song, while
        // "^Crear playlist$" covers that exact name and nothing longer.
        return {u"^Más opciones de «"_s, u"^Favorita: «"_s, u"^Tus favoritas$"_s, u"^Crear playlist$"_s,
            u"^Pantalla completa$"_s};
    }

    // Null until the search page exists, which is what llegar waits on. It is looked up on every
    // call, so no pointer to a closed page is kept.
    EstadoBuscar *estadoBuscar()
    {
        QQuickItem *p = porNombre(contenido(), u"pantallaBuscar"_s);
        return p ? p->property("estado").value<EstadoBuscar *>() : nullptr;
    }

    // Starts a list of one song and waits until the handler reports it as current. The list's name
    // serves later to tell this playback from one started by the album's button.
    bool sonar()
    {
        pruebas::esperar(MusicHandler::i().reproducirLista({_cancion}, u"Prueba de accesibilidad"_s));
        return QTest::qWaitFor([] { return MusicHandler::i().actual().has_value(); }, 10000);
    }

    // Takes the window to the screen the row names; false when it never shows.
    bool llegar(const QString &pantalla)
    {
        // Shared limit of 10 s for a condition to come true.
        const auto esperar = [](const auto &cond) { return QTest::qWaitFor(cond, 10000); };
        if (pantalla == u"inicio"_s)
            return esperar([&] { return porNombre(contenido(), u"feedInicio"_s); });
        // The comma discards what the call returns and yields true: the page has been asked for,
        // not shown. The caller waits for it through lista().
        if (pantalla == u"álbum"_s)
            return (void)Pantallas::i().abrirAlbum(*_cancion.albumId()), true;
        if (pantalla == u"artista"_s)
            return (void)Pantallas::i().abrirArtista(_cancion.artist()), true;
        // Relies on the demo account having at least one playlist.
        if (pantalla == u"playlist"_s)
            return (void)Pantallas::i().abrirPlaylist(Session::i().mias().first().id()), true;
        if (pantalla == u"favoritas"_s)
            return (void)Pantallas::i().abrirFavoritas(), true;
        // Opening alone is not enough here: the comments come with the song's content, so their
        // control is awaited.
        if (pantalla == u"canción y comentarios"_s) {
            (void)Pantallas::i().abrirCancion(_cancion.id());
            return esperar([&] { return porNombreAccesible(contenido(), u"Comentarios"_s); });
        }
        if (pantalla == u"explorar playlists"_s)
            return (void)Pantallas::i().abrirExplorarPlaylists(), true;
        if (pantalla == u"notificaciones"_s)
            return (void)Pantallas::i().abrirNotificaciones(), true;
        if (pantalla == u"ajustes"_s)
            return (void)Pantallas::i().abrir(u"PantallaAjustes"_s, {}), true;
        if (pantalla == u"perfil"_s)
            return (void)Pantallas::i().abrirPerfil(Session::i().user()->username()), true;
        if (pantalla == u"buscar en reposo"_s) {
            AppNav::i().cambiarPestana(1);
            return esperar([&] { return estadoBuscar(); });
        }
        if (pantalla == u"buscar: todo"_s || pantalla == u"buscar: canciones"_s) {
            AppNav::i().cambiarPestana(1);
            if (!esperar([&] { return estadoBuscar(); }))
                return false;
            // The first word of the title is searched, so at least the song it was taken from
            // should match: a title "Luz de agosto" would send "Luz".
            estadoBuscar()->enviar(_cancion.title().section(u' ', 0, 0));
            if (pantalla == u"buscar: canciones"_s)
                estadoBuscar()->cambiarTipo(u"songs"_s);
            // Both must hold, as either could be quiet for a moment while the other still has
            // work.
            return esperar([&] { return !estadoBuscar()->cargando() && estadoBuscar()->enCurso() == 0; });
        }
        if (pantalla == u"biblioteca"_s || pantalla == u"biblioteca de invitado"_s) {
            // Signs out for the guest's view of the library; cleanup signs in again.
            if (pantalla == u"biblioteca de invitado"_s)
                pruebas::esperar(Session::i().logout());
            AppNav::i().cambiarPestana(2);
            return esperar([&] { return porNombre(contenido(), u"pantallaBiblioteca"_s); });
        }
        if (pantalla == u"rankings"_s) {
            AppNav::i().cambiarPestana(3);
            return esperar([&] { return porNombre(contenido(), u"pantallaRankings"_s); });
        }
        if (pantalla == u"comunidad"_s) {
            AppNav::i().cambiarPestana(4);
            return esperar([&] { return porNombre(contenido(), u"pantallaComunidad"_s); });
        }
        // Goes on the root stack, above the shell, so it is volverA's loop over that stack that
        // closes it.
        if (pantalla == u"inicio de sesión"_s)
            return AppNav::i().abrirEnRaiz(QJSValue(u"qrc:/Brisalumen/PantallaLogin.qml"_s)) != nullptr;
        if (pantalla == u"reproductor: letra"_s || pantalla == u"reproductor: cola"_s) {
            if (!sonar())
                return false;
            (void)AccionesReproductor::i().abrir();
            // The player must have stopped moving before one of its controls is pressed.
            if (!esperar([&] {
                    return porNombre(contenido(), u"pantallaReproductor"_s) && quieta(AppNav::i().raiz());
                }))
                return false;
            // The search is limited to the player's own screen, so a control of the same name in
            // the shell is not taken. The end of the row's name picks the view.
            return pulsar(pantalla.endsWith(u"letra"_s) ? u"Letra"_s : u"Cola"_s,
                porNombre(contenido(), u"pantallaReproductor"_s));
        }
        // The player's own views: the queue in the shell's side panel, the
        // narrow layout's mini player, the mini window.
        if (pantalla == u"panel de cola"_s || pantalla == u"mini reproductor"_s
            || pantalla == u"mini ventana"_s) {
            // At most five songs; mid() gives fewer without failing if the section is shorter.
            const QList<Song> canciones = Portada::i().datos()->sections().first().songs().mid(0, 5);
            pruebas::esperar(MusicHandler::i().reproducirLista(canciones, u"Prueba de accesibilidad"_s, 1));
            QQuickItem *shell = _raiz->buscar(u"shell"_s);
            if (pantalla == u"panel de cola"_s) {
                shell->property("estado").value<QObject *>()->setProperty("panel", u"cola"_s);
                return esperar([&] {
                    QQuickItem *panel = porNombre(shell, u"panelLateral"_s);
                    // The width shows that the panel has opened far enough, and the current row
                    // that the queue has been filled.
                    return panel && panel->width() >= 300 && porNombre(panel, u"filaActual"_s);
                });
            }
            if (pantalla == u"mini reproductor"_s) {
                // Narrow enough for the shell to show its mini player; cleanup restores the size.
                _raiz->redimensionar({600, 900});
                return esperar([&] { return porNombre(shell, u"tarjetaMini"_s); });
            }
            // The mode is set directly and the window resized by hand, so this row looks at the
            // mini view and not at the transition into it.
            AppNav::i().setModoMini(true);
            _raiz->redimensionar({380, 190});
            return esperar([&] { return porNombre(contenido(), u"miniVentana"_s); });
        }
        // The chain stops at the first step that fails: no song, no control to press, or no sheet
        // with that text.
        if (pantalla == u"hoja de velocidad"_s)
            return sonar() && pulsar(u"Velocidad de reproducción"_s) && esperarEmergente(u"Normal"_s);
        if (pantalla == u"hoja del temporizador"_s)
            return sonar() && pulsar(u"Temporizador"_s) && esperarEmergente(u"Temporizador de apagado"_s);
        // The song menu and what it leads to, from a row of the album.
        if (pantalla.startsWith(u"menú"_s)) {
            (void)Pantallas::i().abrirAlbum(*_cancion.albumId());
            // The four menu rows walk one path and leave it at different points: the album's row,
            // the song's menu, then either its comments or the list of playlists and the form for
            // a new one.
            if (!pulsar(u"Más opciones de «%1»"_s.arg(_cancion.title()))
                || !esperarEmergente(u"Comentarios"_s))
                return false;
            if (pantalla == u"menú de canción"_s)
                return true;
            if (pantalla == u"menú: comentarios"_s)
                return pulsarEnEmergente(u"Comentarios"_s)
                    && esperarEmergente(u"Comentarios de «%1»"_s.arg(_cancion.title()));
            // The menu has to be answered by the playlist sheet before the next press, since that
            // press looks for its control inside the pop-ups.
            if (!pulsarEnEmergente(u"Añadir a una playlist"_s) || !esperarEmergente(u"Nueva playlist"_s))
                return false;
            if (pantalla == u"menú: elegir playlist"_s)
                return true;
            return pulsarEnEmergente(u"Nueva playlist"_s) && esperarEmergente(u"Crear"_s);
        }
        // A page of the listening summary, once its cross-fade is over.
        if (pantalla.startsWith(u"resumen: "_s)) {
            // Opened just when it is not already there, so that a second summary is not laid over
            // the first.
            if (!porNombre(contenido(), u"historiasResumen"_s))
                (void)Pantallas::i().abrirResumen();
            QQuickItem *h = nullptr;
            if (!esperar([&] {
                    return (h = porNombre(contenido(), u"historiasResumen"_s)) && quieta(AppNav::i().raiz());
                }))
                return false;
            // The prefix "resumen: " has nine characters, so "resumen: top" leaves "top". The page
            // is found by name in the summary's own list; a name that is not in it gives -1 and
            // fails the row.
            const int n = h->property("paginas").toStringList().indexOf(pantalla.mid(9));
            if (n < 0)
                return false;
            h->property("estado").value<EstadoHistorias *>()->ir(n);
            return esperar([&] {
                // One page shown, fully.
                QList<QQuickItem *> vistas;
                // Two pages are visible during the cross-fade. A single one at full opacity, with
                // the expected name, means it is over; an audit before that would read both.
                for (QQuickItem *i : porNombre(h, u"escenarioResumen"_s)->childItems()) {
                    if (i->isVisible())
                        vistas << i;
                }
                return vistas.size() == 1 && vistas.first()->opacity() == 1.0
                    && h->property("paginaActual").toString() == pantalla.mid(9);
            });
        }
        if (pantalla == u"atajos de teclado"_s || pantalla == u"novedades"_s) {
            // These two dialogs have no page of their own, so they are requested through the
            // signals of the shell's state.
            auto *estado = porNombre(contenido(), u"shell"_s)->property("estado").value<EstadoShell *>();
            if (pantalla == u"novedades"_s) {
                Q_EMIT estado->pedirNovedades(QString());
                return esperarEmergente(u"¡Genial!"_s);
            }
            Q_EMIT estado->pedirAyuda();
            return esperarEmergente(u"Esta ayuda"_s);
        }
        // A row without a branch above fails here, instead of auditing whatever screen happens to
        // be up.
        qWarning().noquote() << u"no way to the screen «%1»"_s.arg(pantalla);
        return false;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Without a reader attached Qt may leave accessibility off, so it is switched on before
        // the window is built.
        QAccessible::setActive(true);
        _demo = std::make_unique<pruebas::ServicioDemo>();
        QVERIFY2(_demo->enMarcha(), qPrintable(_demo->error()));
        // Returns the reason of a failure, or an empty text when all went well.
        const QString fallo = RaizPrueba::prepararConCuentaDemo(_demo->origen());
        QVERIFY2(fallo.isEmpty(), qPrintable(fallo));
        // Has to finish before _cancion can be taken from the home data.
        pruebas::esperar(Portada::i().cargar());
        QVERIFY(Portada::i().datos().has_value());
        _cancion = Portada::i().datos()->sections().first().songs().first();
        // The routes to the album and the song menu dereference this id without asking again.
        QVERIFY(_cancion.albumId().has_value());
        // A notice lasts a minute, long enough to be read by a check; alertas hides its own when
        // done.
        Avisos::i().setDuracion(60000);
        // The summary's pages stay while they are read.
        LogicaResumen::i().setDuracionPagina(600000);

        // The start screen stays up long enough to be read.
        PreparacionIntro::setTiemposPorDefecto(
            {std::chrono::milliseconds(2300), std::chrono::milliseconds(12000)});
        _raiz = std::make_unique<RaizPrueba>(QSize {1400, 900}, [this](QQuickItem *) {});
        // The result is stored and not checked here, because a failure in initTestCase would skip
        // the whole suite; inicioAlArrancar reports it as a case of its own.
        _introVista = QTest::qWaitFor(
            [&] {
                QQuickItem *e = _raiz->buscar(u"escenaIntro"_s);
                return e && e->isVisible() && porNombre(e, u"tituloMarca"_s);
            },
            10000);
        // The audit is made now, as the start screen gives way to the shell and cannot be visited
        // later.
        if (_introVista)
            _hallazgosIntro = pruebas::auditarAccesibilidad(contenido(), mismaAccion());
        QVERIFY(_raiz->esperarShell());
    }

    // Runs after a failed row as well, and undoes what llegar may have changed: mini mode, side
    // panel, size and session. volverA comes last, so that its final wait also covers the loading
    // these changes set off.
    void cleanup()
    {
        AppNav::i().setModoMini(false);
        _raiz->buscar(u"shell"_s)->property("estado").value<QObject *>()->setProperty("panel", QString());
        if (ventana()->size() != QSize(1400, 900))
            _raiz->redimensionar({1400, 900});
        // After the guest's row there is no user, and the route to the profile dereferences it.
        if (!Session::i().user())
            pruebas::esperar(Session::i().login(u"demo@brisalumen.test"_s, u"brisalumen"_s));
        volverA(0);
    }

    void inicioAlArrancar()
    {
        QVERIFY(_introVista);
        for (const QString &h : std::as_const(_hallazgosIntro))
            qWarning().noquote() << h;
        QVERIFY2(_hallazgosIntro.isEmpty(), "findings listed above");
    }

    // Each landed screen, audited once its content has replaced the progress
    // mark; the shell around it (side bar, tabs, player bar) with it.
    void pantallas_data()
    {
        QTest::addColumn<QString>("pantalla");
        // The name is both the row's tag and the key llegar compares, so a screen added here needs
        // a branch there with exactly the same text.
        for (const char *p : {"inicio", "álbum", "artista", "playlist", "favoritas", "canción y comentarios",
                 "explorar playlists", "notificaciones", "ajustes", "perfil", "buscar en reposo",
                 "buscar: todo", "buscar: canciones", "biblioteca", "rankings", "comunidad",
                 "inicio de sesión", "reproductor: letra", "reproductor: cola", "hoja de velocidad",
                 "hoja del temporizador", "menú de canción", "menú: comentarios", "menú: elegir playlist",
                 "menú: nueva playlist", "resumen: portada", "resumen: minutos", "resumen: numero1",
                 "resumen: top", "resumen: artistas", "resumen: obras", "resumen: racha", "resumen: tipoMes",
                 "resumen: final", "atajos de teclado", "novedades", "biblioteca de invitado",
                 "panel de cola", "mini reproductor", "mini ventana"})
            QTest::newRow(p) << QString::fromUtf8(p);
    }

    void pantallas()
    {
        QFETCH(QString, pantalla);
        QVERIFY2(llegar(pantalla), qPrintable(pantalla));
        // Many routes return as soon as the page has been asked for; this wait is what keeps the
        // audit from reading a half-loaded screen.
        QTRY_VERIFY_WITH_TIMEOUT(lista(), 10000);
        const QStringList hallazgos = pruebas::auditarAccesibilidad(contenido(), mismaAccion());
        // Findings are printed one by one before the check, as the failure itself carries just
        // their number.
        for (const QString &h : hallazgos)
            qWarning().noquote() << h;
        QVERIFY2(hallazgos.isEmpty(), qPrintable(u"%1 findings, listed above"_s.arg(hallazgos.size())));
    }

    // The first shown control below `desde` whose accessible name starts so.
    QQuickItem *empiezaPor(const QString &inicio, QQuickItem *desde = nullptr)
    {
        QQuickItem *hallado = nullptr;
        (void)QTest::qWaitFor(
            [&] {
                for (QQuickItem *i : RaizPrueba::descendientes(desde ? desde : contenido())) {
                    // The beginning is compared because names carry live values: "Volumen" finds
                    // "Volumen, 55 %" whatever the level. Callers get null after 10 s without a
                    // match.
                    if (i->isVisible() && pruebas::nombreAccesible(i).startsWith(inicio)) {
                        hallado = i;
                        return true;
                    }
                }
                return false;
            },
            10000);
        return hallado;
    }

    // Performs an action through the accessibility interface, with no mouse event. A failed check
    // here marks the case as failed but returns from this helper alone, so the caller goes on to
    // its next line.
    static void accion(QQuickItem *i, const QString &nombre)
    {
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(i);
        QVERIFY(a && a->actionInterface());
        // doAction returns nothing and could not report an unknown name, so the name is checked
        // first.
        QVERIFY2(a->actionInterface()->actionNames().contains(nombre), qPrintable(nombre));
        a->actionInterface()->doAction(nombre);
    }

    // Notices and error views are alerts, read with their text as they
    // show (the program's own "Reintentar" alone said nothing).
    void alertas_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::newRow("aviso") << u"aviso"_s;
        QTest::newRow("vista de error") << u"vista de error"_s;
    }

    void alertas()
    {
        QFETCH(QString, caso);
        QQuickItem *alerta = nullptr;
        QString texto;
        if (caso == u"aviso"_s) {
            texto = u"Añadida a «Prueba»"_s;
            // The text is chosen here, so the name read aloud can be compared with it directly.
            Avisos::i().aviso(texto);
            QTRY_VERIFY_WITH_TIMEOUT(
                (alerta = porNombre(contenido(), u"textoAviso"_s)) && alerta->isVisible(), 10000);
        } else {
            (void)Pantallas::i().abrirAlbum(987654321);
            // Asks for an album id the demo service is not expected to have. The search stays in
            // the current tab's stack.
            QTRY_VERIFY_WITH_TIMEOUT((alerta = porNombre(AppNav::i().actual(), u"textoError"_s)), 10000);
            // Taken from the item, so the check is that the spoken name equals the text shown,
            // whatever its wording.
            texto = alerta->property("text").toString();
            QVERIFY(!texto.isEmpty());
        }
        QCOMPARE(pruebas::rolAccesible(alerta), QAccessible::AlertMessage);
        QTRY_COMPARE(pruebas::nombreAccesible(alerta), texto);
        // Otherwise the notice would stay for its full minute and show up in later cases.
        Avisos::i().ocultar();
    }

    // On each kind of screen, a control pressed or stepped as a reader does
    // it has the effect its click or drag has, seen on the handler, the
    // service or the window.
    void accionesComoElRaton_data()
    {
        QTest::addColumn<QString>("caso");
        for (const char *c : {"volumen", "posición", "aleatorio", "favorita de la barra",
                 "título de la barra", "reproducir el álbum", "crear playlist", "fila de rankings"})
            QTest::newRow(c) << QString::fromUtf8(c);
    }

    void accionesComoElRaton()
    {
        QFETCH(QString, caso);
        MusicHandler &h = MusicHandler::i();
        // The player bar needs a song for its controls, so all these cases begin with one playing.
        QVERIFY(sonar());
        QTRY_VERIFY_WITH_TIMEOUT(lista(), 10000);
        const auto subir = QAccessibleActionInterface::increaseAction();
        const auto bajar = QAccessibleActionInterface::decreaseAction();
        const auto pulsar = QAccessibleActionInterface::pressAction();
        if (caso == u"volumen"_s) {
            // A fixed start makes the steps checkable. One step is 0.05: up from 0.50 gives 0.55,
            // and two down from there give 0.45.
            pruebas::esperar(h.cambiarVolumen(0.5));
            QQuickItem *v = empiezaPor(u"Volumen"_s);
            QVERIFY(v);
            accion(v, subir);
            // Compared with a tolerance, as sums of 0.05 are not exact in floating point.
            QTRY_VERIFY(qAbs(h.volumen() - 0.55) < 0.001);
            QTRY_COMPARE(pruebas::nombreAccesible(v), u"Volumen, 55 %"_s);
            accion(v, bajar);
            accion(v, bajar);
            QTRY_VERIFY(qAbs(h.volumen() - 0.45) < 0.001);
        } else if (caso == u"posición"_s) {
            // One step is ten seconds: from 0:30 the position goes to 40000 ms, the name to 0:40,
            // and a step down returns to 30000 ms. Finding the control by "0:30" also shows that
            // its name follows a seek.
            pruebas::esperar(h.seek(std::chrono::seconds(30)));
            QQuickItem *p = empiezaPor(u"Posición, 0:30 de "_s);
            QVERIFY(p);
            accion(p, subir);
            QTRY_COMPARE(qint64(h.posicion().count()), qint64(40000));
            QTRY_VERIFY(pruebas::nombreAccesible(p).startsWith(u"Posición, 0:40 de "_s));
            accion(p, bajar);
            QTRY_COMPARE(qint64(h.posicion().count()), qint64(30000));
        } else if (caso == u"aleatorio"_s) {
            const bool antes = h.aleatorio();
            QQuickItem *a = empiezaPor(u"Aleatorio"_s);
            QVERIFY(a);
            // The state a reader is told has to agree with the handler before and after the press,
            // not just change.
            QCOMPARE(bool(QAccessible::queryAccessibleInterface(a)->state().checked), antes);
            accion(a, pulsar);
            QTRY_COMPARE(h.aleatorio(), !antes);
            QTRY_COMPARE(bool(QAccessible::queryAccessibleInterface(a)->state().checked), !antes);
            // A second press restores the first state, since the handler is shared with the cases
            // that follow.
            accion(a, pulsar);
            QTRY_COMPARE(h.aleatorio(), antes);
        } else if (caso == u"favorita de la barra"_s) {
            const bool antes = Session::i().esFavorita(_cancion.id());
            QQuickItem *f = empiezaPor(u"Favorita: «%1»"_s.arg(_cancion.title()));
            QVERIFY(f);
            accion(f, pulsar);
            // Allows 10 s, unlike the shuffle button, since a favourite also involves the service.
            QTRY_COMPARE_WITH_TIMEOUT(Session::i().esFavorita(_cancion.id()), !antes, 10000);
            QTRY_COMPARE(bool(QAccessible::queryAccessibleInterface(f)->state().checked), !antes);
            // Pressed again so that the demo account ends with the favourites it started with.
            accion(f, pulsar);
            QTRY_COMPARE_WITH_TIMEOUT(Session::i().esFavorita(_cancion.id()), antes, 10000);
        } else if (caso == u"título de la barra"_s) {
            QQuickItem *t = empiezaPor(u"Letra y detalles de «%1»"_s.arg(_cancion.title()));
            QVERIFY(t);
            accion(t, pulsar);
            QTRY_VERIFY_WITH_TIMEOUT(porNombre(contenido(), u"pantallaCancion"_s), 10000);
        } else if (caso == u"reproducir el álbum"_s) {
            QVERIFY(llegar(u"álbum"_s));
            QTRY_VERIFY_WITH_TIMEOUT(lista(), 10000);
            QQuickItem *b = porNombre(contenido(), u"botonPlayColeccion"_s);
            QVERIFY(b);
            QVERIFY(pruebas::nombreAccesible(b).startsWith(u"Reproducir «"_s));
            // Stopped first, so that the sound awaited below can come from nothing but the press.
            pruebas::esperar(h.stop());
            accion(b, pulsar);
            // sonar already played this same song, so the album alone would prove nothing; the
            // different origin shows that a new list was started.
            QTRY_VERIFY_WITH_TIMEOUT(
                h.sonando() && h.property("origen").toString() != u"Prueba de accesibilidad"_s, 10000);
            QCOMPARE(h.actual()->albumId(), _cancion.albumId());
        } else if (caso == u"crear playlist"_s) {
            QVERIFY(llegar(u"biblioteca"_s));
            QTRY_VERIFY_WITH_TIMEOUT(lista(), 10000);
            // Searched inside the library's screen, because the side bar offers an entry of the
            // same name.
            QQuickItem *c = empiezaPor(u"Crear playlist"_s, porNombre(contenido(), u"pantallaBiblioteca"_s));
            QVERIFY(c);
            accion(c, pulsar);
            QVERIFY(esperarEmergente(u"Crear"_s));
        } else if (caso == u"fila de rankings"_s) {
            QVERIFY(llegar(u"rankings"_s));
            QTRY_VERIFY_WITH_TIMEOUT(lista(), 10000);
            // The first row of the ranking, whose name begins with its place.
            QQuickItem *f = empiezaPor(u"1. "_s, porNombre(contenido(), u"pantallaRankings"_s));
            QVERIFY(f);
            // Takes the title out of the spoken name: "1. Luna, Ana" loses its first three
            // characters and is cut at the first comma, leaving "Luna".
            const QString titulo = pruebas::nombreAccesible(f).mid(3).section(u", "_s, 0, 0);
            accion(f, pulsar);
            // The title played must be the one read aloud, which ties the row's name to the song
            // its press starts.
            QTRY_VERIFY_WITH_TIMEOUT(h.actual() && h.actual()->title() == titulo, 10000);
        }
    }

    // A screen reader's press does what a click does: the song of the week
    // plays, and the quick access to the favourites opens their screen.
    void pulsarComoUnClic()
    {
        QTRY_VERIFY_WITH_TIMEOUT(porNombre(contenido(), u"feedInicio"_s), 10000);
        // Within the home feed (the side bar has entries of the same names).
        QQuickItem *feed = porNombre(contenido(), u"feedInicio"_s);
        // Relies on the demo's home data having a song of the week.
        const Song semana = *Portada::i().datos()->songOfWeek();
        // The full name is built from the song's own data, so the press also checks the wording a
        // reader hears.
        QVERIFY(pulsar(
            u"Reproducir «%1», la canción de la semana, %2"_s.arg(semana.title(), semana.subtitle()), feed));
        QTRY_VERIFY_WITH_TIMEOUT(
            MusicHandler::i().actual() && MusicHandler::i().actual()->id() == semana.id(), 10000);

        // The stack and its depth are noted before the press. Exactly one page more is expected,
        // so a press that counted twice would fail as well.
        QQuickItem *pila = AppNav::i().actual();
        const int antes = pila->property("depth").toInt();
        QVERIFY(pulsar(u"Tus favoritas"_s, feed));
        QTRY_COMPARE_WITH_TIMEOUT(pila->property("depth").toInt(), antes + 1, 10000);
    }
};

// The suite drives a real window with pop-ups and key events, so it needs the GUI application.
QTEST_MAIN(PruebaAccesibilidad)
#include "prueba_accesibilidad.moc"
