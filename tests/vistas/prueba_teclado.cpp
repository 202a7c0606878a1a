// The keyboard alone, against the demo service: from the start to a song
// playing, signing in, and opening a playlist with Tab, Shift+Tab and Enter;
// the focus ring shows where the keys go, a page that opens takes the focus,
// and Esc closes what opened and gives the focus back to what opened it.
#include "api/portada_inicio.h"
#include "audio/handler/music_handler.h"
#include "esperar.h"
#include "raiz_prueba.h"
#include "servicio_demo.h"
#include "session/session.h"
#include "ui/enlaces/pantallas.h"
#include "ui/nav/app_nav.h"
#include "vistas_prueba.h"

#include <QAccessible>
#include <QQuickItem>
#include <QTest>

using namespace Qt::StringLiterals;
using pruebas::nombreAccesible;
using pruebas::porNombre;
using pruebas::RaizPrueba;

class PruebaTeclado : public QObject {
    Q_OBJECT
    std::unique_ptr<pruebas::ServicioDemo> _demo;
    // One window and engine for the suite: requests may settle after a case.
    std::unique_ptr<RaizPrueba> _raiz;

    QQuickWindow *ventana() { return &_raiz->vista(); }
    QQuickItem *foco() { return ventana()->activeFocusItem(); }
    void tecla(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(ventana(), k, m); }

    // Where the keys are, for a failure's message: the focused item and its
    // parents up to the window.
    QString dondeFoco()
    {
        QStringList r;
        for (QQuickItem *i = foco(); i; i = i->parentItem())
            r << u"%1 «%2» %3%4"_s.arg(QString::fromLatin1(i->metaObject()->className()).section(u'_', 0, 0),
                nombreAccesible(i), i->objectName(), i->isVisible() ? QString() : u" (hidden)"_s);
        return r.isEmpty() ? u"nothing"_s : r.join(u" < "_s);
    }

    static bool quieta(QQuickItem *pila) { return pila && !pila->property("busy").toBool(); }

    bool dentroDe(QQuickItem *i, const QString &pantalla)
    {
        for (QQuickItem *p = i; p; p = p->parentItem()) {
            if (p->objectName() == pantalla)
                return true;
        }
        return false;
    }

    // Tab (or Shift+Tab) until the focused control's accessible name
    // satisfies `buscado`; that control, or null after `maximo` presses.
    QQuickItem *tabularHasta(
        const std::function<bool(const QString &)> &buscado, bool atras = false, int maximo = 400)
    {
        return moverHasta(buscado, Qt::Key_Tab, atras ? Qt::ShiftModifier : Qt::NoModifier, maximo);
    }
    // The same with another key (the arrows inside a menu).
    QQuickItem *moverHasta(const std::function<bool(const QString &)> &buscado, Qt::Key k,
        Qt::KeyboardModifiers m = Qt::NoModifier, int maximo = 400)
    {
        return moverHasta([&](QQuickItem *f) { return buscado(nombreAccesible(f)); }, k, m, maximo);
    }
    QQuickItem *moverHasta(const std::function<bool(QQuickItem *)> &buscado, Qt::Key k,
        Qt::KeyboardModifiers m = Qt::NoModifier, int maximo = 400)
    {
        QStringList vistos;
        for (int n = 0; n < maximo; ++n) {
            tecla(k, m);
            QQuickItem *f = foco();
            if (f && buscado(f))
                return f;
            const QString visto = f ? nombreAccesible(f) + u" ("_s
                    + QString::fromLatin1(f->metaObject()->className()).section(u'_', 0, 0) + u")"_s
                                    : u"nothing"_s;
            if (!vistos.contains(visto))
                vistos << visto;
        }
        // What the keys went through, to see where the walk was lost.
        qWarning().noquote() << u"the keys went through: "_s + vistos.join(u" | "_s);
        return nullptr;
    }
    QQuickItem *tabularHasta(const QString &nombre, bool atras = false)
    {
        return tabularHasta([&](const QString &n) { return n == nombre; }, atras);
    }

    // The focus shows: the control knows it came from the keyboard and its
    // ring is drawn.
    static bool conAnillo(QQuickItem *control)
    {
        // A control says the keyboard focused it; a plain item only has the keys.
        const QVariant visual = control ? control->property("visualFocus") : QVariant();
        if (!control || !control->hasActiveFocus() || (visual.isValid() && !visual.toBool()))
            return false;
        QList<QQuickItem *> cerca = RaizPrueba::descendientes(control);
        for (QQuickItem *i : cerca) {
            if (QString::fromLatin1(i->metaObject()->className()).startsWith(u"AnilloFoco"_s)
                && i->property("activo").toBool() && i->isVisible())
                return true;
        }
        return false;
    }

    void alInicio()
    {
        for (int n = 0; n < 3; ++n)
            tecla(Qt::Key_Escape);
        while (AppNav::profundidad(AppNav::i().raiz()) > 1) {
            AppNav::i().cerrarArribaRaiz();
            QTRY_VERIFY_WITH_TIMEOUT(quieta(AppNav::i().raiz()), 5000);
        }
        AppNav::i().cambiarPestana(0);
        AppNav::desapilarHastaRaiz(AppNav::i().actual());
        QTRY_COMPARE_WITH_TIMEOUT(AppNav::profundidad(AppNav::i().actual()), 1, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(quieta(AppNav::i().actual()), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(porNombre(ventana()->contentItem(), u"feedInicio"_s), 10000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QAccessible::setActive(true);
        _demo = std::make_unique<pruebas::ServicioDemo>();
        QVERIFY2(_demo->enMarcha(), qPrintable(_demo->error()));
        const QString fallo = RaizPrueba::prepararConCuentaDemo(_demo->origen());
        QVERIFY2(fallo.isEmpty(), qPrintable(fallo));
        pruebas::esperar(Portada::i().cargar());
        QVERIFY(Portada::i().datos().has_value());
        _raiz = std::make_unique<RaizPrueba>(QSize {1400, 900});
        QVERIFY(_raiz->esperarShell());
        QVERIFY(_raiz->activa());
    }

    void init()
    {
        if (!Session::i().user())
            pruebas::esperar(Session::i().login(u"demo@brisalumen.test"_s, u"brisalumen"_s));
        alInicio();
    }

    // From the start: Tab reaches a song card of the home, its ring shows,
    // and Enter plays the song it names.
    void deInicioASonar()
    {
        QVERIFY(!MusicHandler::i().actual());
        QQuickItem *tarjeta = tabularHasta([](const QString &n) { return n.startsWith(u"Reproducir «"_s); });
        QVERIFY2(tarjeta, "no card to play reached with Tab");
        QVERIFY(conAnillo(tarjeta));
        const QString nombre = nombreAccesible(tarjeta);
        const QString titulo = nombre.section(u'«', 1).section(u'»', 0, 0);
        tecla(Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(MusicHandler::i().actual().has_value(), 10000);
        QCOMPARE(MusicHandler::i().actual()->title(), titulo);
        // Shift+Tab goes back the way Tab came.
        tecla(Qt::Key_Tab);
        QQuickItem *siguiente = foco();
        tecla(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(foco(), tarjeta);
        QVERIFY(siguiente != tarjeta);
    }

    // Signed out: Tab to "Iniciar sesión", Enter; the sign-in page takes the
    // focus in its first field; typing, Tab and Enter sign in and the page
    // leaves the keys with the window again.
    void iniciarSesion()
    {
        pruebas::esperar(Session::i().logout());
        QVERIFY(!Session::i().user());
        // A guest's invitation is on the library.
        QVERIFY2(tabularHasta(u"Biblioteca"_s), "no «Biblioteca» reached with Tab");
        tecla(Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(AppNav::i().pestana(), 2, 10000);
        QQuickItem *entrar = tabularHasta(u"Iniciar sesión"_s);
        QVERIFY2(entrar, "no «Iniciar sesión» reached with Tab");
        QVERIFY(conAnillo(entrar));
        tecla(Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(foco() && dentroDe(foco(), u"pantallaLogin"_s), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(quieta(AppNav::i().raiz()), 10000);
        QCOMPARE(pruebas::rolAccesible(foco()), QAccessible::EditableText);
        pruebas::teclear(ventana(), "demo@brisalumen.test");
        tecla(Qt::Key_Tab);
        QCOMPARE(pruebas::rolAccesible(foco()), QAccessible::EditableText);
        pruebas::teclear(ventana(), "brisalumen");
        tecla(Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(Session::i().user().has_value(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(AppNav::profundidad(AppNav::i().raiz()), 1, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(foco() && !dentroDe(foco(), u"pantallaLogin"_s), 10000);
        // The keys still move through the window.
        QVERIFY(tabularHasta([](const QString &n) { return !n.isEmpty(); }));
    }

    // Signed in: Tab to the Biblioteca tab, Enter, Tab to one of the user's
    // playlists, Enter: its screen opens and the focus is inside it.
    void abrirPlaylist()
    {
        QVERIFY(Session::i().user());
        const Playlist mia = Session::i().mias().first();
        QQuickItem *biblioteca = tabularHasta(u"Biblioteca"_s);
        QVERIFY2(biblioteca, "no «Biblioteca» reached with Tab");
        tecla(Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(AppNav::i().pestana(), 2, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(porNombre(ventana()->contentItem(), u"pantallaBiblioteca"_s), 10000);
        QQuickItem *fila = moverHasta(
            [&](QQuickItem *f) {
                return nombreAccesible(f).startsWith(mia.title()) && dentroDe(f, u"pantallaBiblioteca"_s);
            },
            Qt::Key_Tab);
        QVERIFY2(fila, "no row of the playlist reached with Tab");
        QVERIFY(dentroDe(fila, u"pantallaBiblioteca"_s));
        QVERIFY(conAnillo(fila));
        tecla(Qt::Key_Return);
        QQuickItem *pagina = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            (pagina = porNombre(ventana()->contentItem(), u"pantallaPlaylist"_s)), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(quieta(AppNav::i().actual()), 10000);
        // The keys first land on the loading page's back button; once the
        // playlist has come, that one hides and the keys move to the content
        // at the next frame. A Tab in between would start from nowhere.
        QTRY_VERIFY_WITH_TIMEOUT(pagina->property("hayValor").toBool(), 10000);
        QTRY_VERIFY2_WITH_TIMEOUT(foco() && foco()->isVisible() && dentroDe(foco(), u"pantallaPlaylist"_s),
            qPrintable(dondeFoco()), 10000);
        // And Tab goes on inside the page.
        tecla(Qt::Key_Tab);
        QVERIFY2(foco() && dentroDe(foco(), u"pantallaPlaylist"_s), qPrintable(dondeFoco()));
    }

    // Layers opened from the keyboard close one Esc at a time, each giving
    // the keys back to the layer below: the song menu, its "Añadir a una
    // playlist" sheet, the new-playlist dialog over it.
    void escapePorCapas()
    {
        (void)Pantallas::i().abrirFavoritas();
        QTRY_VERIFY_WITH_TIMEOUT(porNombre(ventana()->contentItem(), u"pantallaFavoritas"_s), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(quieta(AppNav::i().actual()), 10000);
        QQuickItem *mas = tabularHasta([](const QString &n) { return n.startsWith(u"Más opciones de «"_s); });
        QVERIFY(mas);
        tecla(Qt::Key_Return);
        QQuickItem *entrada = moverHasta([](const QString &n) { return n == u"Añadir a una playlist"_s; },
            Qt::Key_Down, Qt::NoModifier, 30);
        QVERIFY2(entrada, "the menu's entry was not reached with the arrows");
        tecla(Qt::Key_Return);
        QQuickItem *nueva = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            (nueva = pruebas::porNombreAccesible(ventana()->contentItem(), u"Nueva playlist"_s)), 10000);
        QVERIFY(pruebas::esperarAbierto(nueva));
        QVERIFY(tabularHasta(u"Nueva playlist"_s) == nueva);
        tecla(Qt::Key_Return);
        // The dialog's "Crear" (the side bar has a button of that object name).
        const auto crear = [&] {
            for (QQuickItem *b : RaizPrueba::descendientes(ventana()->contentItem())) {
                if (b->objectName() == u"botonCrearPlaylist"_s && b->isVisible()
                    && b->property("text").toString() == u"Crear"_s)
                    return b;
            }
            return static_cast<QQuickItem *>(nullptr);
        };
        QTRY_VERIFY_WITH_TIMEOUT(crear(), 10000);
        QVERIFY(pruebas::esperarAbierto(crear()));
        // The dialog's field has the keys.
        QTRY_COMPARE_WITH_TIMEOUT(pruebas::rolAccesible(foco()), QAccessible::EditableText, 10000);

        tecla(Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!crear(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(foco(), nueva, 10000);
        tecla(Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(
            !pruebas::porNombreAccesible(ventana()->contentItem(), u"Nueva playlist"_s), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(foco(), mas, 10000);
        QVERIFY(conAnillo(mas));
    }

    // What a control opens from the keyboard, Esc closes, and the focus is
    // back on that control with its ring.
    void escapeDevuelveElFoco_data()
    {
        QTest::addColumn<QString>("abre"); // accessible name of the control ("" a song row's menu)
        QTest::addColumn<QString>("dentro"); // text of something inside what opens
        QTest::newRow("song menu") << QString() << u"Añadir a la cola"_s;
        QTest::newRow("speed sheet") << u"Velocidad de reproducción"_s << u"Normal"_s;
        QTest::newRow("sleep timer sheet") << u"Temporizador"_s << u"Al acabar esta canción"_s;
        QTest::newRow("new playlist dialog") << u"Crear playlist"_s << u"Nueva playlist"_s;
    }

    void escapeDevuelveElFoco()
    {
        QFETCH(QString, abre);
        QFETCH(QString, dentro);
        if (MusicHandler::i().actual() == std::nullopt)
            pruebas::esperar(MusicHandler::i().reproducirLista(
                Portada::i().datos()->sections().first().songs(), u"Prueba"_s));
        QQuickItem *control = nullptr;
        if (abre.isEmpty()) {
            (void)Pantallas::i().abrirFavoritas();
            QTRY_VERIFY_WITH_TIMEOUT(porNombre(ventana()->contentItem(), u"pantallaFavoritas"_s), 10000);
            QTRY_VERIFY_WITH_TIMEOUT(quieta(AppNav::i().actual()), 10000);
            control = tabularHasta([](const QString &n) { return n.startsWith(u"Más opciones de «"_s); });
        } else {
            control = tabularHasta(abre);
        }
        QVERIFY2(control, "the control was not reached with Tab");
        tecla(Qt::Key_Return);
        QQuickItem *interior = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            (interior = pruebas::conPropiedad(ventana()->contentItem(), "text", dentro)), 10000);
        QVERIFY(pruebas::esperarAbierto(interior));
        // The keys are inside what opened, not left behind on the page.
        QVERIFY(foco() != control);
        tecla(Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!pruebas::conPropiedad(ventana()->contentItem(), "text", dentro), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(foco(), control, 10000);
        QVERIFY(conAnillo(control));
    }
};

QTEST_MAIN(PruebaTeclado)
#include "prueba_teclado.moc"
