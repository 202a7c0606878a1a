#include "api/portada_inicio.h"
#include "audio/handler/music_handler.h"
#include "downloads/downloads.h"
#include "esperar.h"
#include "models/models.h"
#include "prefs/preferencias.h"
#include "qml_prueba.h"
#include "raiz_prueba.h"
#include "servicio_demo.h"
#include "session/session.h"
#include "ui/nav/app_nav.h"
#include "ui/shell/estado_shell.h"
#include "ui/vistas/avisos.h"
#include "vistas_prueba.h"

#include <QAccessible>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace Qt::StringLiterals;
using pruebas::centro;
using pruebas::RaizPrueba;

// A newcomer's walk through the landed screens against the demo service,
// mouse and keyboard: what closes gives the keys back, menus open where
// they were asked for, cards do what their clicks say, and what each screen
// shows matches its state. Built twice so each half runs beside the other:
// prueba_recorrido_teclas (the screens' registry, shortcuts after closing)
// and prueba_recorrido (the rest).
class PruebaRecorrido : public QObject {
    Q_OBJECT
    std::unique_ptr<pruebas::ServicioDemo> _demo;
    std::unique_ptr<RaizPrueba> _raiz;

    QQuickWindow *ventana() { return &_raiz->vista(); }
    QQuickItem *contenido() { return ventana()->contentItem(); }

    // The visible item whose property has the value, once it shows.
    QQuickItem *esperar(const char *propiedad, const QVariant &valor, int limite = 8000)
    {
        return pruebas::esperarConPropiedad(contenido(), propiedad, valor, limite);
    }

    // The visible control or row that reads `texto`.
    QQuickItem *conTexto(const QString &texto, int limite = 8000)
    {
        QQuickItem *i = nullptr;
        (void)QTest::qWaitFor(
            [&] {
                i = pruebas::conPropiedad(contenido(), "text", texto);
                if (!i)
                    i = pruebas::conPropiedad(contenido(), "texto", texto);
                return i != nullptr;
            },
            limite);
        return i;
    }

    // Clicks the visible item whose property has the value once it has
    // finished coming in.
    bool pulsar(const char *propiedad, const QVariant &valor, Qt::MouseButton boton = Qt::LeftButton)
    {
        QQuickItem *i = esperar(propiedad, valor);
        if (!i || !pruebas::esperarAbierto(i))
            return false;
        QTest::mouseClick(ventana(), boton, {}, centro(i));
        return true;
    }

    // The song rows a collection shows.
    QList<QQuickItem *> filasVisibles()
    {
        QList<QQuickItem *> r;
        for (QQuickItem *i : RaizPrueba::descendientes(contenido())) {
            if (pruebas::seVe(i) && i->property("descargada").isValid() && i->property("cancion").isValid()
                && i->property("alMenu").isValid())
                r << i;
        }
        std::sort(
            r.begin(), r.end(), [](QQuickItem *a, QQuickItem *b) { return centro(a).y() < centro(b).y(); });
        return r;
    }
    // The drag handles of the reorder list, top to bottom.
    static QList<QQuickItem *> asasVisibles(QQuickItem *lista)
    {
        QList<QQuickItem *> r;
        for (QQuickItem *i : RaizPrueba::descendientes(lista)) {
            if (pruebas::seVe(i) && i->objectName() == u"asaReorden"_s)
                r << i;
        }
        std::sort(
            r.begin(), r.end(), [](QQuickItem *a, QQuickItem *b) { return centro(a).y() < centro(b).y(); });
        return r;
    }

    // A click on an empty corner once a pop-up has closed: under load Qt
    // sometimes drops the first press that follows, whatever it aimed at.
    void apartarse()
    {
        QTest::mouseClick(ventana(), Qt::LeftButton, {}, QPoint(ventana()->width() - 4, 4));
        QVERIFY(quietas());
    }

    // Waits until no stack (the root's, the current tab's) is moving.
    bool quietas()
    {
        return QTest::qWaitFor(
            [] {
                QQuickItem *r = AppNav::i().raiz();
                QQuickItem *p = AppNav::i().actual();
                return r && !r->property("busy").toBool() && (!p || !p->property("busy").toBool());
            },
            10000);
    }

    // Takes the current tab back to its root and opens a screen on it.
    QQuickItem *abrir(const QString &vista, const QVariantMap &propiedades)
    {
        QQuickItem *pila = AppNav::i().actual();
        if (!pila)
            return nullptr;
        AppNav::desapilarHastaRaiz(pila);
        if (!quietas())
            return nullptr;
        QQuickItem *pagina = AppNav::apilar(pila, QJSValue(AppNav::vista(vista).toString()), propiedades);
        return quietas() ? pagina : nullptr;
    }

    void tecla(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(ventana(), k, m); }

    // A queue is playing: Space has something to pause.
    void sonar()
    {
        const QList<Song> canciones = Portada::i().datos()->sections().first().songs();
        pruebas::esperar(MusicHandler::i().reproducirLista(canciones.mid(0, 3), u"Prueba"_s));
    }

    // Space, Ctrl+2 and Alt+Left reach the shell's shortcuts.
    void atajosVivos()
    {
        QVERIFY(quietas());
        MusicHandler &h = MusicHandler::i();
        const bool antes = h.sonando();
        // Ceilings of 10 s: the real player answers late on a loaded machine.
        tecla(Qt::Key_Space);
        QTRY_COMPARE_WITH_TIMEOUT(h.sonando(), !antes, 10000);
        tecla(Qt::Key_Space);
        QTRY_COMPARE_WITH_TIMEOUT(h.sonando(), antes, 10000);

        QQuickItem *pila = AppNav::i().actual();
        QVERIFY(pila);
        const int pestana = AppNav::i().pestana();
        AppNav::apilar(pila, QJSValue(AppNav::vista(u"PantallaDescargas"_s).toString()), {});
        QVERIFY(quietas());
        const int profundidad = AppNav::profundidad(pila);
        tecla(Qt::Key_Left, Qt::AltModifier);
        QTRY_COMPARE(AppNav::profundidad(pila), profundidad - 1);
        QVERIFY(quietas());

        tecla(Qt::Key_2, Qt::ControlModifier);
        QTRY_COMPARE(AppNav::i().pestana(), 1);
        tecla(Qt::Key(Qt::Key_1 + pestana), Qt::ControlModifier);
        QTRY_COMPARE(AppNav::i().pestana(), pestana);
        QVERIFY(quietas());
    }

    // Calls the screens' registry the way a view does, with a JavaScript
    // value made from `argumento`.
    void llamarRegistro(const QString &funcion, const QVariant &argumento)
    {
        std::unique_ptr<QObject> o = pruebas::crearDesdeQml(
            _raiz->vista().engine(), "QtObject { function abrir(f, a) { Pantallas[f](a) } }");
        QVERIFY(o);
        QVERIFY(QMetaObject::invokeMethod(
            o.get(), "abrir", Q_ARG(QVariant, funcion), Q_ARG(QVariant, argumento)));
    }

private Q_SLOTS:
    void initTestCase()
    {
        _demo = std::make_unique<pruebas::ServicioDemo>();
        QVERIFY2(_demo->enMarcha(), qPrintable(_demo->error()));
        // A guest first: the sign-in gate is part of the walk.
        const QString fallo = RaizPrueba::prepararConCuentaDemo(_demo->origen());
        QVERIFY2(fallo.isEmpty(), qPrintable(fallo));
        pruebas::esperar(Session::i().logout());
        QVERIFY(!Session::i().user());
        pruebas::esperar(Portada::i().cargar());
        QVERIFY(Portada::i().datos().has_value());
        _raiz = std::make_unique<RaizPrueba>(QSize {1400, 900});
        QVERIFY(_raiz->esperarShell());
        QVERIFY(_raiz->activa());
        Avisos::i().setDuracion(60000);
        // The shortcuts drive the shared handler, as after start-up.
        EstadoShell::usarHandler(&MusicHandler::i());
        sonar();
    }

    void cleanupTestCase() { _raiz.reset(); }

    void init()
    {
        // Only the first walk is a guest's; the others start signed in.
        if (!Session::i().user() && qstrcmp(QTest::currentTestFunction(), "atajosTrasIniciarSesion") != 0)
            pruebas::esperar(Session::i().login(u"demo@brisalumen.test"_s, u"brisalumen"_s));
        if (AppNav::i().pestana() != 0)
            AppNav::i().setPestana(0);
        if (QQuickItem *p = AppNav::i().actual())
            AppNav::desapilarHastaRaiz(p);
        QVERIFY(quietas());
    }

#ifdef BRISALUMEN_RECORRIDO_TECLAS
    // Every screen the registry opens, with every form of input its
    // callers hand over, ends with its content or its error view.
    void registroConCadaForma_data()
    {
        QTest::addColumn<QString>("funcion");
        QTest::addColumn<QVariant>("argumento");
        QTest::addColumn<QString>("titulo"); // "" for the error view

        const HomeData &feed = *Portada::i().datos();
        const Work obra = feed.works().first();
        const Album album = feed.albums().first();
        const Playlist playlist = feed.playlists().first();
        Song cancion = feed.sections().first().songs().first();
        for (const HomeSection &seccion : feed.sections()) {
            for (const Song &c : seccion.songs()) {
                if (c.workId() && !c.artist().isEmpty())
                    cancion = c;
            }
        }
        QVERIFY(cancion.workId() && !cancion.artist().isEmpty());
        QTest::newRow("work as a record") << u"abrirObra"_s << QVariant::fromValue(obra) << obra.name();
        QTest::newRow("work as an id") << u"abrirObra"_s << QVariant(obra.id()) << obra.name();
        QTest::newRow("work as an id in text")
            << u"abrirObra"_s << QVariant(QString::number(obra.id())) << obra.name();
        QTest::newRow("work as its name") << u"abrirObra"_s << QVariant(obra.name()) << obra.name();
        QTest::newRow("work as a map") << u"abrirObra"_s
                                       << QVariant(QVariantMap {
                                              { u"id"_s,
                                                  obra.id() }})
                                       << obra.name();
        QTest::newRow("work of a song")
            << u"abrirObra"_s << QVariant(*cancion.workId()) << cancion.work().value_or(QString());
        QTest::newRow("work unknown by name")
            << u"abrirObra"_s << QVariant(u"Ninguna obra así"_s) << QString();
        QTest::newRow("work without anything") << u"abrirObra"_s << QVariant() << QString();
        QTest::newRow("album as a record") << u"abrirAlbum"_s << QVariant::fromValue(album) << album.title();
        QTest::newRow("album as an id") << u"abrirAlbum"_s << QVariant(album.id()) << album.title();
        QTest::newRow("album as text") << u"abrirAlbum"_s << QVariant(u"no es un número"_s) << QString();
        QTest::newRow("playlist as a record")
            << u"abrirPlaylist"_s << QVariant::fromValue(playlist) << playlist.title();
        QTest::newRow("playlist as an id in text")
            << u"abrirPlaylist"_s << QVariant(QString::number(playlist.id())) << playlist.title();
        QTest::newRow("song as a record")
            << u"abrirCancion"_s << QVariant::fromValue(cancion) << cancion.title();
        QTest::newRow("song as an id") << u"abrirCancion"_s << QVariant(cancion.id()) << cancion.title();
        QTest::newRow("artist as text")
            << u"abrirArtista"_s << QVariant(cancion.artist()) << cancion.artist();
        QTest::newRow("artist of a song")
            << u"abrirArtista"_s << QVariant::fromValue(cancion) << cancion.artist();
        QTest::newRow("artist blank") << u"abrirArtista"_s << QVariant(u"  "_s) << QString();
        QTest::newRow("type as text") << u"abrirTipo"_s << QVariant(u"opening"_s) << u"Openings"_s;
        QTest::newRow("type blank") << u"abrirTipo"_s << QVariant(QString()) << QString();
    }
    void registroConCadaForma()
    {
        QFETCH(QString, funcion);
        QFETCH(QVariant, argumento);
        QFETCH(QString, titulo);
        QQuickItem *pila = AppNav::i().actual();
        QVERIFY(pila);
        const int antes = AppNav::profundidad(pila);
        llamarRegistro(funcion, argumento);
        QTRY_COMPARE(AppNav::profundidad(pila), antes + 1);
        QVERIFY(quietas());
        QQuickItem *pagina = qvariant_cast<QQuickItem *>(pila->property("currentItem"));
        QVERIFY(pagina);
        QTRY_VERIFY_WITH_TIMEOUT(
            pagina->property("hayValor").toBool() || !pagina->property("error").isNull(), 8000);
        if (titulo.isEmpty()) {
            QVERIFY(!pagina->property("hayValor").toBool());
            QTRY_VERIFY(pruebas::conPropiedad(pagina, "text", u"Reintentar"_s));
            QVERIFY(!pruebas::porNombre(pagina, u"progresoCargando"_s));
        } else if (funcion == u"abrirCancion") {
            // The song screen shows its detail, headed by the title.
            QQuickItem *encabezado = nullptr;
            QTRY_VERIFY((encabezado = pruebas::porNombre(pagina, u"tituloCancion"_s)) != nullptr);
            QCOMPARE(encabezado->property("text").toString(), titulo);
        } else {
            QQuickItem *coleccion = nullptr;
            QTRY_VERIFY((coleccion = pruebas::porNombre(pagina, u"coleccion"_s)) != nullptr);
            QCOMPARE(coleccion->property("titulo").toString(), titulo);
        }
    }

    // As a guest, the player bar's heart asks for the account; after
    // signing in on the login screen the shortcuts work at once.
    void atajosTrasIniciarSesion()
    {
        pruebas::esperar(Session::i().logout());
        QVERIFY(!Session::i().user());
        QVERIFY(pulsar("sugerencia", u"Añadir a favoritas"_s));
        QVERIFY(pulsar("objectName", u"botonIniciarSesion"_s));
        QQuickItem *correo = esperar("objectName", u"campoCorreo"_s);
        QVERIFY(correo);
        QTRY_VERIFY(correo->hasActiveFocus());
        pruebas::teclear(ventana(), "demo@brisalumen.test");
        QVERIFY(pulsar("objectName", u"campoContrasena"_s));
        pruebas::teclear(ventana(), "brisalumen");
        tecla(Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(Session::i().user().has_value(), 8000);
        QTRY_COMPARE(AppNav::profundidad(AppNav::i().raiz()), 1);
        atajosVivos();
        // The gate's own toggle has gone through; Ctrl+D toggles it back.
        const qint64 id = MusicHandler::i().actual()->id();
        QTRY_VERIFY(Session::i().esFavorita(id));
        tecla(Qt::Key_D, Qt::ControlModifier);
        QTRY_VERIFY_WITH_TIMEOUT(!Session::i().esFavorita(id), 8000);
    }

    // Every dialog, sheet and menu that closes hands the keys back: to the
    // shell when the mouse opened it, to the control that opened it when the
    // keyboard did.
    void atajosTrasCerrar_data()
    {
        QTest::addColumn<QString>("abre"); // sugerencia of the control that opens it
        QTest::addColumn<QString>("dentro"); // text of something inside it
        QTest::addColumn<bool>("teclado"); // opened with Tab and Enter
        QTest::addColumn<bool>("conEscape"); // closed with Esc, else "Cancelar"
        QTest::newRow("new playlist, Cancelar")
            << u"Crear playlist"_s << u"Nueva playlist"_s << false << false;
        QTest::newRow("new playlist, Esc") << u"Crear playlist"_s << u"Nueva playlist"_s << false << true;
        QTest::newRow("speed sheet, Esc") << u"Velocidad de reproducción"_s << u"Normal"_s << false << true;
        QTest::newRow("sleep timer sheet, Esc")
            << u"Temporizador"_s << u"Al acabar esta canción"_s << false << true;
        QTest::newRow("song menu, Esc") << u"Más opciones"_s << u"Añadir a la cola"_s << false << true;
        QTest::newRow("new playlist from the keyboard")
            << u"Crear playlist"_s << u"Nueva playlist"_s << true << true;
        QTest::newRow("speed sheet from the keyboard")
            << u"Velocidad de reproducción"_s << u"Normal"_s << true << true;
    }
    void atajosTrasCerrar()
    {
        QFETCH(QString, abre);
        QFETCH(QString, dentro);
        QFETCH(bool, teclado);
        QFETCH(bool, conEscape);
        QVERIFY(Session::i().user());
        if (abre == u"Más opciones"_s)
            QVERIFY(abrir(u"PantallaFavoritas"_s, {}));
        QQuickItem *boton = esperar("sugerencia", abre);
        QVERIFY(boton);
        if (teclado) {
            boton->forceActiveFocus(Qt::TabFocusReason);
            tecla(Qt::Key_Return);
        } else {
            QTest::mouseClick(ventana(), Qt::LeftButton, {}, centro(boton));
        }
        QQuickItem *interior = conTexto(dentro);
        QVERIFY(interior);
        QVERIFY(pruebas::esperarAbierto(interior));
        if (conEscape)
            tecla(Qt::Key_Escape);
        else
            QVERIFY(pulsar("text", u"Cancelar"_s));
        QTRY_VERIFY(!conTexto(dentro, 0));
        if (teclado) {
            QTRY_VERIFY(boton->hasActiveFocus());
            QVERIFY(boton->property("visualFocus").toBool());
            return;
        }
        if (abre == u"Más opciones"_s)
            AppNav::desapilarHastaRaiz(AppNav::i().actual());
        atajosVivos();
    }

#else
    // The song menu's pop-up has its corner where the click that opened it
    // was, whatever was clicked before.
    void menuEnElPuntero()
    {
        QVERIFY(Session::i().user());
        const auto menuEn = [this](QPoint punto) -> QString {
            QTest::mouseClick(ventana(), Qt::RightButton, {}, punto);
            QQuickItem *entrada = conTexto(u"Añadir a la cola"_s);
            if (!entrada || !pruebas::esperarAbierto(entrada))
                return u"no menu"_s;
            QQuickItem *caja = entrada;
            while (caja && !caja->inherits("QQuickPopupItem"))
                caja = caja->parentItem();
            const QRectF r =
                caja ? caja->mapRectToScene(QRectF(0, 0, caja->width(), caja->height())) : QRectF();
            tecla(Qt::Key_Escape);
            if (!QTest::qWaitFor([&] { return !conTexto(u"Añadir a la cola"_s, 0); }))
                return u"menu stays"_s;
            // One corner at the pointer: it opens towards the free space.
            const auto cerca = [](qreal a, qreal b) { return std::abs(a - b) <= 3; };
            const bool enX = cerca(r.left(), punto.x()) || cerca(r.right(), punto.x());
            const bool enY = cerca(r.top(), punto.y()) || cerca(r.bottom(), punto.y());
            return enX && enY ? QString()
                              : u"menu at %1,%2 %3x%4 for a click at %5,%6"_s.arg(r.x())
                                    .arg(r.y())
                                    .arg(r.width())
                                    .arg(r.height())
                                    .arg(punto.x())
                                    .arg(punto.y());
        };
        // The same on the song row at `indice`, `desvio` from its centre,
        // once the row shows the pointer's hover (it is then past whatever
        // closed before). The row is found again at each try: the list
        // builds new rows when it loads again, and an old one never hovers.
        const auto menuEnFila = [&](int indice, QPoint desvio) -> QString {
            for (int intento = 0; intento < 3; ++intento) {
                QList<QQuickItem *> f;
                if (!QTest::qWaitFor([&] { return (f = filasVisibles()).size() > indice; }, 10000))
                    return u"no row %1"_s.arg(indice);
                QPointer<QQuickItem> fila = f.at(indice);
                const QPoint punto = centro(fila) + desvio + QPoint(intento, 0);
                QTest::mouseMove(ventana(), punto);
                if (QTest::qWaitFor([&] { return fila && fila->property("hovered").toBool(); }, 5000))
                    return menuEn(punto);
            }
            return u"row never hovered"_s;
        };

        // The speed button's sheet, closed with Esc, then the song of the week.
        QVERIFY(pulsar("sugerencia", u"Velocidad de reproducción"_s));
        QVERIFY(pruebas::esperarAbierto(conTexto(u"Normal"_s)));
        tecla(Qt::Key_Escape);
        QTRY_VERIFY(!conTexto(u"Normal"_s, 0));
        QQuickItem *semana = esperar("text", u"CANCIÓN DE LA SEMANA"_s);
        QVERIFY(semana);
        QVERIFY(pruebas::traerALaVista(semana, ventana()));
        QString r = menuEn(centro(semana) + QPoint(30, 12));
        QVERIFY2(r.isEmpty(), qPrintable(r));

        // Rows of a collection, each at its own click, also after a dialog.
        QVERIFY(abrir(u"PantallaFavoritas"_s, {}));
        QTRY_VERIFY(filasVisibles().size() >= 3);
        const QString origen = MusicHandler::i().property("origen").toString();
        r = menuEnFila(0, QPoint(-200, 0));
        QCOMPARE(MusicHandler::i().property("origen").toString(), origen);
        QVERIFY2(r.isEmpty(), qPrintable(r));
        r = menuEnFila(2, QPoint(-120, 5));
        QVERIFY2(r.isEmpty(), qPrintable(r));
        QVERIFY(pulsar("sugerencia", u"Crear playlist"_s));
        QVERIFY(pruebas::esperarAbierto(conTexto(u"Nueva playlist"_s)));
        QVERIFY(pulsar("text", u"Cancelar"_s));
        QTRY_VERIFY(!conTexto(u"Nueva playlist"_s, 0));
        apartarse();
        r = menuEnFila(1, QPoint(-60, -4));
        QVERIFY2(r.isEmpty(), qPrintable(r));
    }

    // A secondary click on a card runs its menu action only when it has
    // one: a mix card, a playlist, an album or a work card does nothing.
    void clicDerechoSinMenu_data()
    {
        QTest::addColumn<QString>("titulo");
        const HomeData &feed = *Portada::i().datos();
        QTest::newRow("mix") << u"Mix de Openings"_s;
        QTest::newRow("playlist") << feed.playlists().first().title();
        QTest::newRow("album") << feed.albums().first().title();
        QTest::newRow("work") << feed.works().first().name();
    }
    void clicDerechoSinMenu()
    {
        QFETCH(QString, titulo);
        MusicHandler &h = MusicHandler::i();
        const QString origen = h.property("origen").toString();
        const QList<Song> cola = h.cola();
        QQuickItem *feed = esperar("objectName", u"feedInicio"_s);
        QVERIFY(feed);
        QQuickItem *tarjeta = pruebas::buscarBajando(feed, "titulo", titulo);
        QVERIFY(tarjeta);
        QVERIFY(pruebas::traerALaVista(tarjeta, ventana()));
        QQuickItem *pila = AppNav::i().actual();
        const int profundidad = AppNav::profundidad(pila);
        QTest::mouseClick(ventana(), Qt::RightButton, {}, centro(tarjeta));
        // Whatever a click would start has had the time to start.
        QTest::mouseClick(ventana(), Qt::LeftButton, {}, QPoint(ventana()->width() - 4, 4));
        QVERIFY(quietas());
        QCOMPARE(h.property("origen").toString(), origen);
        QCOMPARE(h.cola(), cola);
        QCOMPARE(AppNav::profundidad(pila), profundidad);
        QVERIFY(!conTexto(u"Añadir a la cola"_s, 200));
    }

    // While following, the follow buttons are outlined in the accent red;
    // otherwise in grey.
    void seguirEnRojo_data()
    {
        QTest::addColumn<QString>("vista");
        QTest::addColumn<QVariantMap>("propiedades");
        const HomeData &feed = *Portada::i().datos();
        Playlist ajena = feed.playlists().first();
        for (const Playlist &p : feed.playlists()) {
            if (!p.isOwner() && p.isPublic())
                ajena = p;
        }
        QTest::newRow("playlist") << u"PantallaPlaylist"_s << QVariantMap {{u"idPlaylist"_s, ajena.id()}};
        const Song c = feed.sections().first().songs().first();
        QTest::newRow("artist") << u"PantallaArtista"_s << QVariantMap {{u"nombre"_s, c.artist()}};
    }
    void seguirEnRojo()
    {
        QFETCH(QString, vista);
        QFETCH(QVariantMap, propiedades);
        QVERIFY(Session::i().user());
        QVERIFY(abrir(vista, propiedades));
        QQuickItem *boton = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            (boton = conTexto(u"Seguir"_s, 0)) || (boton = conTexto(u"Siguiendo"_s, 0)), 8000);
        for (int vez = 0; vez < 2; ++vez) {
            const bool sigo = boton->property("text").toString() == u"Siguiendo"_s;
            auto *fondo = qvariant_cast<QQuickItem *>(boton->property("background"));
            QVERIFY(fondo);
            auto *borde = qvariant_cast<QObject *>(fondo->property("border"));
            QVERIFY(borde);
            QCOMPARE(borde->property("width").toReal() > 0, true);
            QCOMPARE(borde->property("color").value<QColor>(), QColor(sigo ? u"#FF3D5A"_s : u"#5F677A"_s));
            QTest::mouseClick(ventana(), Qt::LeftButton, {}, centro(boton));
            QTRY_VERIFY_WITH_TIMEOUT(
                boton->property("text").toString() == (sigo ? u"Seguir"_s : u"Siguiendo"_s), 8000);
            QVERIFY(quietas());
        }
    }

    // A collection whose songs are all on the device shows the green done
    // icon on its disabled download control.
    void todoDescargadoEnVerde()
    {
        const QList<Song> canciones = Portada::i().datos()->sections().first().songs().mid(0, 2);
        QCOMPARE(canciones.size(), 2);
        for (const Song &c : canciones)
            pruebas::esperar(Downloads::i().descargar(c));
        for (const Song &c : canciones)
            QVERIFY(Downloads::i().descargada(c.id()));
        QVERIFY(abrir(u"PantallaLista"_s,
            {{u"titulo"_s, u"Dos descargadas"_s}, {u"canciones"_s, comoVariantes(canciones)},
                {u"color"_s, QColor(u"#4D7CFF"_s)}}));
        QQuickItem *boton = esperar("objectName", u"botonDescargarTodo"_s);
        QVERIFY(boton);
        QTRY_COMPARE(boton->property("sugerencia").toString(), u"Descargada"_s);
        QVERIFY(!boton->isEnabled());
        QQuickItem *icono = pruebas::conPropiedad(boton, "nombre", u"download_done"_s);
        QVERIFY(icono);
        QCOMPARE(icono->property("color").value<QColor>(), QColor(u"#22C55E"_s));
    }

    // The seek bar's and the volume's filled part stay light under the
    // pointer and while dragged.
    void deslizadoresSinAcento_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::newRow("seek bar") << u"deslizadorProgreso"_s;
        QTest::newRow("volume") << u"deslizadorVolumen"_s;
    }
    void deslizadoresSinAcento()
    {
        QFETCH(QString, nombre);
        QQuickItem *deslizador = esperar("objectName", nombre);
        QVERIFY(deslizador);
        auto *fondo = qvariant_cast<QQuickItem *>(deslizador->property("background"));
        QVERIFY(fondo && fondo->childItems().size() >= 2);
        QQuickItem *relleno = fondo->childItems().at(1);
        const QColor claro(u"#F2F4F8"_s);
        QCOMPARE(relleno->property("color").value<QColor>(), claro);
        // The halo of the thumb eases in as long as the fill's colour would.
        auto *asa = qvariant_cast<QQuickItem *>(deslizador->property("handle"));
        QVERIFY(asa && !asa->childItems().isEmpty());
        QQuickItem *halo = asa->childItems().first();
        const QPoint p = centro(deslizador);
        QTest::mouseMove(ventana(), p);
        QTRY_VERIFY(deslizador->property("hovered").toBool());
        QTRY_VERIFY(qFuzzyCompare(halo->opacity(), 0.10));
        QCOMPARE(relleno->property("color").value<QColor>(), claro);
        QTest::mousePress(ventana(), Qt::LeftButton, {}, p);
        QTRY_VERIFY(qFuzzyCompare(halo->opacity(), 0.16));
        QCOMPARE(relleno->property("color").value<QColor>(), claro);
        QTest::mouseRelease(ventana(), Qt::LeftButton, {}, p);
        QTest::mouseMove(ventana(), QPoint(ventana()->width() - 4, 4));
    }

    // Enter activates a focused card and a focused button, as Space does.
    void enterActiva()
    {
        MusicHandler &h = MusicHandler::i();
        const HomeSection seccion = Portada::i().datos()->sections().first();
        QQuickItem *feed = esperar("objectName", u"feedInicio"_s);
        QVERIFY(feed);
        QQuickItem *tarjeta = pruebas::buscarBajando(feed, "titulo", seccion.songs().at(1).title());
        QVERIFY(tarjeta);
        tarjeta->forceActiveFocus(Qt::TabFocusReason);
        QVERIFY(pruebas::traerALaVista(tarjeta, ventana()));
        tecla(Qt::Key_Return);
        QTRY_COMPARE(h.property("origen").toString(), seccion.title());
        QCOMPARE(h.actual()->id(), seccion.songs().at(1).id());

        // The song of the week and a quick-access tile, reached with Tab.
        QQuickItem *semana = esperar("text", u"CANCIÓN DE LA SEMANA"_s);
        while (semana && !semana->property("cancion").isValid())
            semana = semana->parentItem();
        QVERIFY(semana);
        QVERIFY(semana->activeFocusOnTab());
        semana->forceActiveFocus(Qt::TabFocusReason);
        tecla(Qt::Key_Space);
        QTRY_COMPARE(h.property("origen").toString(), u"Canción de la semana"_s);
        QQuickItem *favoritas = pruebas::conPropiedad(feed, "text", u"Tus favoritas"_s);
        while (favoritas && !favoritas->activeFocusOnTab())
            favoritas = favoritas->parentItem();
        QVERIFY(favoritas);
        QAccessibleInterface *ia = QAccessible::queryAccessibleInterface(favoritas);
        QVERIFY(ia && ia->actionInterface());
        QCOMPARE(ia->text(QAccessible::Name), u"Tus favoritas"_s);
        QQuickItem *pila = AppNav::i().actual();
        const int profundidad = AppNav::profundidad(pila);
        favoritas->forceActiveFocus(Qt::TabFocusReason);
        tecla(Qt::Key_Return);
        QTRY_COMPARE(AppNav::profundidad(pila), profundidad + 1);
        AppNav::desapilarHastaRaiz(pila);
        QVERIFY(quietas());

        QQuickItem *aleatorio =
            esperar("sugerencia", h.aleatorio() ? u"Desactivar aleatorio"_s : u"Aleatorio"_s);
        QVERIFY(aleatorio);
        const bool antes = h.aleatorio();
        aleatorio->forceActiveFocus(Qt::TabFocusReason);
        tecla(Qt::Key_Enter, Qt::KeypadModifier);
        QTRY_COMPARE(h.aleatorio(), !antes);
        tecla(Qt::Key_Return);
        QTRY_COMPARE(h.aleatorio(), antes);
    }

    // While a row is dragged in "Ordenar canciones", the rows it passes
    // move aside to make room for it.
    void reordenarHaceSitio()
    {
        std::optional<Playlist> propia;
        for (const Playlist &p : Session::i().mias()) {
            if (p.isOwner() && p.songCount() >= 3)
                propia = p;
        }
        QVERIFY(propia);
        QVERIFY(abrir(u"PantallaPlaylist"_s, {{u"idPlaylist"_s, propia->id()}}));
        QVERIFY(esperar("objectName", u"coleccion"_s));
        QVERIFY(pulsar("sugerencia", u"Más opciones"_s));
        QVERIFY(pulsar("text", u"Ordenar canciones"_s));
        QQuickItem *lista = esperar("objectName", u"listaReorden"_s);
        QVERIFY(lista);
        QList<QQuickItem *> asas;
        QTRY_VERIFY((asas = asasVisibles(lista)).size() >= 3);
        const auto filaDeAsa = [lista](QQuickItem *asa) {
            QQuickItem *f = asa;
            while (f && f->parentItem() != qvariant_cast<QQuickItem *>(lista->property("contentItem")))
                f = f->parentItem();
            return f;
        };
        // The menu that led here has gone before the hand takes the handle.
        QTRY_VERIFY(!pruebas::conPropiedad(contenido(), "icono", u"swap_vert"_s));
        apartarse();
        // The rows the list settled on (the working copy fills it once).
        QTRY_COMPARE(lista->property("count").toInt(), int(propia->songCount()));
        QTRY_VERIFY((asas = asasVisibles(lista)).size() >= 3);
        QQuickItem *segunda = filaDeAsa(asas.at(1));
        QQuickItem *tercera = filaDeAsa(asas.at(2));
        QVERIFY(segunda && tercera);
        const qreal alto = segunda->height();
        // Where a row is drawn: its own position plus any shift of its face.
        const auto dibujada = [](QQuickItem *fila) {
            return fila->childItems().first()->mapToScene(QPointF(0, 0)).y()
                - fila->mapToScene(QPointF(0, 0)).y();
        };
        QCOMPARE(dibujada(segunda), 0.0);

        const QPoint desde = centro(asas.at(0));
        auto *zona = asas.at(0)->childItems().value(0);
        QVERIFY(zona && zona->property("pressed").isValid());
        QTest::mouseMove(ventana(), desde);
        QTest::mousePress(ventana(), Qt::LeftButton, {}, desde);
        QTRY_VERIFY(zona->property("pressed").toBool());
        for (int k = 1; k <= 12; ++k)
            QTest::mouseMove(ventana(), desde + QPoint(0, int(alto * 1.6 * k / 12)), 16);
        // Past the second row: it has moved up a row; the third stays.
        QTRY_VERIFY2(dibujada(segunda) == -alto,
            qPrintable(
                u"hueco %1 arrastrada %2 desplazamiento %3 pressed %4"_s.arg(lista->property("hueco").toInt())
                    .arg(lista->property("arrastrada").toInt())
                    .arg(zona->property("desplazamiento").toReal())
                    .arg(zona->property("pressed").toBool())));
        QCOMPARE(dibujada(tercera), 0.0);
        QTest::mouseRelease(ventana(), Qt::LeftButton, {}, desde + QPoint(0, int(alto * 1.6)), 16);
        QTRY_COMPARE(dibujada(segunda), 0.0);
        QVERIFY(pulsar("objectName", u"botonCerrarReorden"_s));
    }

    // The side bar's entries read whole at the expanded width; one that
    // must be cut shows its whole title in its tooltip and accessible name.
    void entradasLateralesEnteras()
    {
        QQuickItem *lateral = esperar("objectName", u"barraLateral"_s);
        QVERIFY(lateral);
        QTRY_COMPARE(lateral->width(), 250.0);
        for (const QString &titulo :
            {u"Tus favoritas"_s, u"Escuchado recientemente"_s, u"Descargas"_s, u"Tu resumen"_s}) {
            QQuickItem *entrada = pruebas::conPropiedad(lateral, "titulo", titulo);
            QVERIFY2(entrada, qPrintable(titulo));
            QQuickItem *texto = pruebas::conPropiedad(entrada, "text", titulo);
            QVERIFY2(texto, qPrintable(titulo));
            QVERIFY2(!texto->property("truncated").toBool(), qPrintable(titulo));
            QAccessibleInterface *ia = QAccessible::queryAccessibleInterface(entrada);
            QVERIFY(ia);
            QVERIFY2(ia->text(QAccessible::Name).startsWith(titulo), qPrintable(ia->text(QAccessible::Name)));
            QVERIFY(texto->mapToScene(QPointF(texto->property("contentWidth").toReal(), 0)).x()
                <= lateral->mapToScene(QPointF(lateral->width(), 0)).x());
        }
        // The narrowest window's bottom bar reads its five labels whole.
        _raiz->redimensionar({380, 600});
        QQuickItem *inferior = esperar("objectName", u"barraInferior"_s);
        QVERIFY(inferior);
        for (const QString &etiqueta :
            {u"Inicio"_s, u"Buscar"_s, u"Biblioteca"_s, u"Rankings"_s, u"Comunidad"_s}) {
            QQuickItem *texto = pruebas::conPropiedad(inferior, "text", etiqueta);
            QVERIFY2(texto, qPrintable(etiqueta));
            QVERIFY2(!texto->property("truncated").toBool(), qPrintable(etiqueta));
        }
        _raiz->redimensionar({1400, 900});
        QTRY_COMPARE(lateral->width(), 250.0);
    }
#endif
};

QTEST_MAIN(PruebaRecorrido)
#include "prueba_recorrido.moc"
