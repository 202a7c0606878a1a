#include "app_nav.h"
#include "avisos.h"
#include "downloads.h"
#include "estado_shell.h"
#include "music_handler.h"
#include "portada.h"
#include "preferencias.h"
#include "raiz_prueba.h"
#include "servicio_demo.h"
#include "session.h"
#include "vistas_prueba.h"
#include "models.h"

#include "esperar.h"

#include <QAccessible>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace Qt::StringLiterals;
using pruebas::RaizPrueba;
using pruebas::centro;

// A newcomer's walk through the landed screens against the demo service,
// mouse and keyboard: what closes gives the keys back, menus open where
// they were asked for, cards do what their clicks say, and what each screen
// shows matches its state.
class PruebaRecorrido : public QObject
{
    Q_OBJECT
    std::unique_ptr<pruebas::ServicioDemo> _demo;
    std::unique_ptr<RaizPrueba> _raiz;

    QQuickWindow *ventana() { return &_raiz->vista(); }
    QQuickItem *contenido() { return ventana()->contentItem(); }

    // The visible item whose property has the value, once it shows.
    QQuickItem *esperar(const char *propiedad, const QVariant &valor, int limite = 8000)
    {
        QQuickItem *i = nullptr;
        (void)QTest::qWaitFor([&] { return (i = pruebas::conPropiedad(contenido(), propiedad, valor)) != nullptr; },
                              limite);
        return i;
    }

    // The visible control or row that reads `texto`.
    QQuickItem *conTexto(const QString &texto, int limite = 8000)
    {
        QQuickItem *i = nullptr;
        (void)QTest::qWaitFor([&] {
            i = pruebas::conPropiedad(contenido(), "text", texto);
            if (!i)
                i = pruebas::conPropiedad(contenido(), "texto", texto);
            return i != nullptr;
        }, limite);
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
            if (i->isVisible() && i->property("descargada").isValid() && i->property("cancion").isValid()
                && i->property("alMenu").isValid())
                r << i;
        }
        std::sort(r.begin(), r.end(), [](QQuickItem *a, QQuickItem *b) { return centro(a).y() < centro(b).y(); });
        return r;
    }
    // The drag handles of the reorder list, top to bottom.
    static QList<QQuickItem *> asasVisibles(QQuickItem *lista)
    {
        QList<QQuickItem *> r;
        for (QQuickItem *i : RaizPrueba::descendientes(lista)) {
            if (i->isVisible() && i->objectName() == u"asaReorden"_s)
                r << i;
        }
        std::sort(r.begin(), r.end(), [](QQuickItem *a, QQuickItem *b) { return centro(a).y() < centro(b).y(); });
        return r;
    }

    // Waits until no stack (the root's, the current tab's) is moving.
    bool quietas()
    {
        return QTest::qWaitFor([] {
            QQuickItem *r = AppNav::i().raiz();
            QQuickItem *p = AppNav::i().actual();
            return r && !r->property("busy").toBool() && (!p || !p->property("busy").toBool());
        });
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
        tecla(Qt::Key_Space);
        QTRY_COMPARE(h.sonando(), !antes);
        tecla(Qt::Key_Space);
        QTRY_COMPARE(h.sonando(), antes);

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
        QQmlComponent c(_raiz->vista().engine());
        c.setData("import QtQuick\nimport Brisalumen\nQtObject { function abrir(f, a) { Pantallas[f](a) } }",
                  QUrl(u"qrc:/llamada.qml"_s));
        QScopedPointer<QObject> o(c.create());
        QVERIFY2(o, qPrintable(c.errorString()));
        QVERIFY(QMetaObject::invokeMethod(o.get(), "abrir", Q_ARG(QVariant, funcion), Q_ARG(QVariant, argumento)));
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
        _raiz = std::make_unique<RaizPrueba>(QSize{1400, 900});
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
        QTest::newRow("work as an id in text") << u"abrirObra"_s << QVariant(QString::number(obra.id())) << obra.name();
        QTest::newRow("work as its name") << u"abrirObra"_s << QVariant(obra.name()) << obra.name();
        QTest::newRow("work as a map") << u"abrirObra"_s << QVariant(QVariantMap{{u"id"_s, obra.id()}}) << obra.name();
        QTest::newRow("work of a song") << u"abrirObra"_s << QVariant(*cancion.workId()) << cancion.work().value_or(QString());
        QTest::newRow("work unknown by name") << u"abrirObra"_s << QVariant(u"Ninguna obra así"_s) << QString();
        QTest::newRow("work without anything") << u"abrirObra"_s << QVariant() << QString();
        QTest::newRow("album as a record") << u"abrirAlbum"_s << QVariant::fromValue(album) << album.title();
        QTest::newRow("album as an id") << u"abrirAlbum"_s << QVariant(album.id()) << album.title();
        QTest::newRow("album as text") << u"abrirAlbum"_s << QVariant(u"no es un número"_s) << QString();
        QTest::newRow("playlist as a record") << u"abrirPlaylist"_s << QVariant::fromValue(playlist) << playlist.title();
        QTest::newRow("playlist as an id in text") << u"abrirPlaylist"_s << QVariant(QString::number(playlist.id()))
                                                   << playlist.title();
        QTest::newRow("song as a record") << u"abrirCancion"_s << QVariant::fromValue(cancion) << cancion.title();
        QTest::newRow("song as an id") << u"abrirCancion"_s << QVariant(cancion.id()) << cancion.title();
        QTest::newRow("artist as text") << u"abrirArtista"_s << QVariant(cancion.artist()) << cancion.artist();
        QTest::newRow("artist of a song") << u"abrirArtista"_s << QVariant::fromValue(cancion) << cancion.artist();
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
        QTRY_VERIFY_WITH_TIMEOUT(pagina->property("_hayValor").toBool() || !pagina->property("_error").isNull(), 8000);
        if (titulo.isEmpty()) {
            QVERIFY(!pagina->property("_hayValor").toBool());
            QTRY_VERIFY(pruebas::conPropiedad(pagina, "text", u"Reintentar"_s));
            QVERIFY(!pruebas::porNombre(pagina, u"progresoCargando"_s));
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
        QTest::addColumn<QString>("abre");     // sugerencia of the control that opens it
        QTest::addColumn<QString>("dentro");   // text of something inside it
        QTest::addColumn<bool>("teclado");     // opened with Tab and Enter
        QTest::addColumn<bool>("conEscape");   // closed with Esc, else "Cancelar"
        QTest::newRow("new playlist, Cancelar") << u"Crear playlist"_s << u"Nueva playlist"_s << false << false;
        QTest::newRow("new playlist, Esc") << u"Crear playlist"_s << u"Nueva playlist"_s << false << true;
        QTest::newRow("speed sheet, Esc") << u"Velocidad de reproducción"_s << u"Normal"_s << false << true;
        QTest::newRow("sleep timer sheet, Esc") << u"Temporizador"_s << u"Al acabar esta canción"_s << false << true;
        QTest::newRow("song menu, Esc") << u"Más opciones"_s << u"Añadir a la cola"_s << false << true;
        QTest::newRow("new playlist from the keyboard") << u"Crear playlist"_s << u"Nueva playlist"_s << true << true;
        QTest::newRow("speed sheet from the keyboard") << u"Velocidad de reproducción"_s << u"Normal"_s << true << true;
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
};

QTEST_MAIN(PruebaRecorrido)
#include "prueba_recorrido.moc"
