/*
 * Drives the real window against a local demo service, from the bell to the rows and on to the
 * screens they open. The setup starts the service, signs the program in and builds the window
 * once; the test slots then share that window and the Session and AppNav singletons. Each test
 * enters through abrirDesdeLaCampana, which first returns to the home tab, so it doesn't depend on
 * where the previous one ended. Results are checked both on screen and by asking the service.
 */
#include "api/api.h"
#include "api/portada_inicio.h"
#include "captura.h"
#include "esperar.h"
#include "raiz_prueba.h"
#include "servicio_demo.h"
#include "session/session.h"
#include "ui/nav/app_nav.h"
#include "vistas_prueba.h"

#include <QAccessible>
#include <QJsonArray>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace Qt::StringLiterals;
using pruebas::centro;
using pruebas::conPropiedad;
using pruebas::porNombre;
using pruebas::RaizPrueba;

// The notifications screen signed in as the demo account (six
// notifications, three unread): the bell's count going to 0 on the screen
// and on the service, the rows, and their links opened inside the program.
class PruebaNotificacionesVistas : public QObject {
    Q_OBJECT
    std::unique_ptr<pruebas::ServicioDemo> _demo;
    std::unique_ptr<RaizPrueba> _raiz;
    // Used to query the service directly, so its state is checked without going through the
    // program.
    QString _token;

    QQuickWindow *ventana() { return &_raiz->vista(); }

    // Waits for an item in the window whose property has the given value; callers treat null as
    // not found in time.
    QQuickItem *esperar(const char *propiedad, const QVariant &valor, int ms = 10000)
    {
        return pruebas::esperarConPropiedad(ventana()->contentItem(), propiedad, valor, ms);
    }

    // The home tab at its root, then the bell.
    QQuickItem *abrirDesdeLaCampana()
    {
        // The tab must change first, because actual() is then the stack of the home tab.
        AppNav::i().cambiarPestana(0);
        QQuickItem *pila = AppNav::i().actual();
        AppNav::desapilarHastaRaiz(pila);
        // Popping may start a transition, and a click on the bell during it would be lost.
        if (!QTest::qWaitFor([&] { return !pila->property("busy").toBool(); }))
            return nullptr;
        QQuickItem *campana = esperar("sugerencia", u"Notificaciones"_s);
        if (!campana)
            return nullptr;
        QTest::mouseClick(ventana(), Qt::LeftButton, {}, centro(campana));
        QQuickItem *pantalla = esperar("objectName", u"pantallaNotificaciones"_s);
        // A stack in its transition takes no clicks.
        if (!pantalla || !QTest::qWaitFor([&] { return !pila->property("busy").toBool(); }))
            return nullptr;
        return pantalla;
    }

    // The rows shown, in order.
    QList<QQuickItem *> filas()
    {
        QList<QQuickItem *> l;
        if (QQuickItem *lista = porNombre(ventana()->contentItem(), u"listaNotificaciones"_s)) {
            for (QQuickItem *i : RaizPrueba::descendientes(lista)) {
                if (pruebas::seVe(i) && i->property("notificacion").isValid())
                    l << i;
            }
        }
        // The order of the item tree need not be the order on screen, so the rows are sorted by
        // height.
        std::sort(l.begin(), l.end(), [](QQuickItem *a, QQuickItem *b) { return a->y() < b->y(); });
        return l;
    }

    // Returns null while no such row is shown, which lets callers poll it until the list has
    // loaded.
    QQuickItem *filaTitulada(const QString &titulo)
    {
        for (QQuickItem *f : filas()) {
            if (QQuickItem *t = porNombre(f, u"tituloNotificacion"_s);
                t && t->property("text").toString() == titulo)
                return f;
        }
        return nullptr;
    }

    // Counts the mark-read requests the service has received, so a test can tell one request from
    // two.
    int marcados() { return _demo->peticiones(u"/api/v1/me/notifications/read"_s); }

private Q_SLOTS:
    // The order matters: the service must be running before its origin is handed to the program,
    // and the unread count and the home page are loaded before the window is built on them.
    void initTestCase()
    {
        _demo = std::make_unique<pruebas::ServicioDemo>();
        QVERIFY2(_demo->enMarcha(), qPrintable(_demo->error()));
        const QString fallo = RaizPrueba::prepararConCuentaDemo(_demo->origen());
        QVERIFY2(fallo.isEmpty(), qPrintable(fallo));
        _token = _demo->iniciarSesion();
        pruebas::esperar(Session::i().refrescarAvisos());
        QCOMPARE(Session::i().sinLeer(), 3);
        pruebas::esperar(Portada::i().cargar());
        _raiz = std::make_unique<RaizPrueba>(QSize {1400, 900});
        QVERIFY(_raiz->esperarShell());
    }

    // Runs after each test and each data row, putting the service back because opening the screen
    // changes what is unread.
    void cleanup() { QVERIFY(_demo->restablecer()); }
    // The window goes first, while the service it talks to is still running.
    void cleanupTestCase() { _raiz.reset(); }

    // The first visit: one mark-read request, the bell's count 0 here and
    // on the service, the three unread still bold with their dots. A second
    // visit with nothing unread sends none.
    void abrirMarcaLeidas()
    {
        QCOMPARE(marcados(), 0);
        QQuickItem *campana = esperar("sugerencia", u"Notificaciones"_s);
        QVERIFY(campana);
        QTRY_COMPARE(campana->property("insignia").toString(), u"3"_s);

        QVERIFY(abrirDesdeLaCampana());
        QTRY_COMPARE_WITH_TIMEOUT(filas().size(), 6, 10000);
        QTRY_COMPARE(Session::i().sinLeer(), 0);
        // Asked of the service itself: the bell could reach 0 locally without the request having
        // had any effect.
        QTRY_COMPARE_WITH_TIMEOUT(
            _demo->obtener(u"/api/v1/me/notifications"_s, _token).value(u"unread"_s).toInt(), 0, 10000);
        QCOMPARE(marcados(), 1);

        // The count is already 0 here, yet the rows must still show what was unread on arrival;
        // otherwise the user couldn't tell the new ones.
        int negritas = 0, puntos = 0;
        for (QQuickItem *f : filas()) {
            const bool sinLeer = f->property("sinLeer").toBool();
            QQuickItem *t = porNombre(f, u"tituloNotificacion"_s);
            QCOMPARE(t->property("font").value<QFont>().weight(), sinLeer ? QFont::Bold : QFont::Normal);
            negritas += sinLeer;
            // The dot is looked up by name inside the row, so read rows must not have a findable
            // one.
            puntos += porNombre(f, u"puntoSinLeer"_s) != nullptr;
        }
        QCOMPARE(negritas, 3);
        pruebas::capturar(ventana(), u"notificaciones"_s);
        QCOMPARE(puntos, 3);

        // A row with a link is a button; one without is read, not pressed.
        QAccessibleInterface *conEnlace =
            QAccessible::queryAccessibleInterface(filaTitulada(u"sakurako92 ha empezado a seguirte"_s));
        QAccessibleInterface *sinEnlace =
            QAccessible::queryAccessibleInterface(filaTitulada(u"Tu resumen del año está listo"_s));
        QVERIFY(conEnlace && sinEnlace);
        QCOMPARE(conEnlace->role(), QAccessible::Button);
        // Weight and dot can't be heard, so the accessible name has to say that the row is unread.
        QVERIFY(conEnlace->text(QAccessible::Name).endsWith(u", sin leer"_s));
        QCOMPARE(sinEnlace->role(), QAccessible::ListItem);

        // Back home: the bell shows no count; a second visit marks nothing.
        AppNav::desapilarHastaRaiz(AppNav::i().actual());
        // The bell is looked up again instead of reusing the earlier pointer, and its badge must
        // be empty, not "0".
        QTRY_VERIFY((campana = esperar("sugerencia", u"Notificaciones"_s)) != nullptr);
        QCOMPARE(campana->property("insignia").toString(), QString());
        QVERIFY(abrirDesdeLaCampana());
        QTRY_COMPARE_WITH_TIMEOUT(filas().size(), 6, 10000);
        QVERIFY(filaTitulada(u"sakurako92 ha empezado a seguirte"_s));
        // The reloaded row now arrives as read, and the request count stays at 1.
        QCOMPARE(filaTitulada(u"sakurako92 ha empezado a seguirte"_s)->property("sinLeer").toBool(), false);
        QCOMPARE(marcados(), 1);
    }

    // An empty valor means the expected id is taken from the row's own link, so the table need not
    // know the ids of the demo data.
    void enlaceAbreSuPantalla_data()
    {
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("pantalla");
        QTest::addColumn<QByteArray>("propiedad");
        QTest::addColumn<QString>("valor");
        QTest::newRow("perfil") << u"sakurako92 ha empezado a seguirte"_s << u"pantallaPerfil"_s
                                << QByteArray("usuario") << u"sakurako92"_s;
        QTest::newRow("canción") << u"orvel_lover ha respondido a tu comentario"_s << u"pantallaCancion"_s
                                 << QByteArray("idCancion") << QString();
        QTest::newRow("playlist") << u"hoshi_fan sigue tu playlist"_s << u"pantallaPlaylist"_s
                                  << QByteArray("idPlaylist") << QString();
    }
    // Pressed through the screen reader's action, as a keyboard user would.
    void enlaceAbreSuPantalla()
    {
        QFETCH(QString, titulo);
        QFETCH(QString, pantalla);
        QFETCH(QByteArray, propiedad);
        QFETCH(QString, valor);
        QVERIFY(abrirDesdeLaCampana());
        QQuickItem *fila = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((fila = filaTitulada(titulo)) != nullptr, 10000);
        // Read before the press; it serves as the failure message and as the source of the
        // expected id.
        const QString enlace =
            fila->property("notificacion").value<Notificacion>().link().value_or(QString());
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(fila);
        QVERIFY(a && a->actionInterface());
        // The wait for the row doesn't cover the stack's transition, so it is checked again before
        // pressing.
        QTRY_VERIFY(!AppNav::i().actual()->property("busy").toBool());
        a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QQuickItem *abierta = esperar("objectName", pantalla);
        QVERIFY2(abierta, qPrintable(enlace));
        const QString visto = abierta->property(propiedad.constData()).toString();
        // Takes what follows the last slash, so /song/12 would expect "12" on the opened screen.
        QCOMPARE(visto, valor.isEmpty() ? enlace.section(u'/', -1) : valor);
    }

    // A failed load shows the error view; its retry shows the list.
    void falloDeCarga()
    {
        // The service is told to answer 500 just once on this path, so the first load fails and
        // the retry gets through.
        QVERIFY(
            _demo->fallar({{u"estado"_s, 500}, {u"ruta"_s, u"/api/v1/me/notifications"_s}, {u"veces"_s, 1}}));
        QVERIFY(abrirDesdeLaCampana());
        QQuickItem *reintentar = esperar("text", u"Reintentar"_s);
        QVERIFY(reintentar);
        QTest::mouseClick(ventana(), Qt::LeftButton, {}, centro(reintentar));
        QTRY_COMPARE_WITH_TIMEOUT(filas().size(), 6, 10000);
    }
};

QTEST_MAIN(PruebaNotificacionesVistas)
#include "prueba_notificaciones_vistas.moc"
