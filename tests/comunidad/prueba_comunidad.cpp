#include "captura.h"
#include "esperar.h"
#include "raiz_prueba.h"
#include "servicio_demo.h"
#include "session/session.h"
#include "ui/nav/app_nav.h"
#include "ui/screens/comunidad/chat_comunidad.h"
#include "ui/vistas/avisos.h"
#include "vistas_prueba.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using pruebas::RaizPrueba;

namespace {

QAccessibleInterface *accesible(QQuickItem *i)
{
    return i ? QAccessible::queryAccessibleInterface(i) : nullptr;
}

bool pulsarAccesible(QQuickItem *i)
{
    QAccessibleInterface *ia = accesible(i);
    if (!ia || !ia->actionInterface()
        || !ia->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()))
        return false;
    ia->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    return true;
}

} // namespace

// The community chat in the real shell against the demo service, signed in
// with the demo account: reading, a message of another account arriving by
// polling, sending, no requests while another tab shows, markup shown as
// typed, and the message options.
class PruebaComunidad : public QObject {
    Q_OBJECT
    std::unique_ptr<pruebas::ServicioDemo> _demo;
    std::unique_ptr<RaizPrueba> _raiz;
    QString _tokenAdmin;

    QQuickWindow *ventana() { return &_raiz->vista(); }
    QQuickItem *contenido() { return ventana()->contentItem(); }

    QQuickItem *pantalla() { return pruebas::porNombre(contenido(), u"pantallaComunidad"_s); }
    ChatComunidad *chat()
    {
        QQuickItem *p = pantalla();
        return p ? p->findChild<ChatComunidad *>() : nullptr;
    }
    QQuickItem *lista() { return pruebas::porNombre(contenido(), u"listaChat"_s); }
    // The bubble of the message with this text, once shown.
    QQuickItem *burbuja(const QString &cuerpo)
    {
        QQuickItem *l = lista();
        return l ? pruebas::conPropiedad(l, "cuerpo", cuerpo) : nullptr;
    }

    void abrirComunidad()
    {
        AppNav::i().cambiarPestana(4);
        QTRY_VERIFY_WITH_TIMEOUT(chat() && lista() && lista()->property("count").toInt() > 0, 15000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // No session bus to autolaunch: its keyring would open a password
        // window on this display and take the focus, and the chat polls
        // only while the program is in the foreground.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
        _demo = std::make_unique<pruebas::ServicioDemo>();
        QVERIFY2(_demo->enMarcha(), qPrintable(_demo->error()));
        _tokenAdmin = _demo->iniciarSesion(u"admin@brisalumen.test"_s);
        QVERIFY(!_tokenAdmin.isEmpty());
        const QString fallo = RaizPrueba::prepararConCuentaDemo(_demo->origen());
        QVERIFY2(fallo.isEmpty(), qPrintable(fallo));
        _raiz = std::make_unique<RaizPrueba>(QSize {1280, 860});
        QVERIFY(_raiz->esperarShell());
        Avisos::i().setDuracion(60000);
    }
    void cleanupTestCase() { _raiz.reset(); }

    // The tab opens on the newest messages at the bottom; a message of
    // another account arrives by polling, with its markup shown as typed.
    void leerYRecibir()
    {
        QVERIFY2(_raiz->activa(), "the window must be in the foreground to poll");
        QCOMPARE(chat(), nullptr);
        abrirComunidad();
        ChatComunidad *c = chat();
        QVERIFY(!c->error().size());
        QCOMPARE(c->mensajes()->cuenta(), 15);
        // The newest sits at the bottom of the list.
        const QString ultimo = c->mensajes()->mensajes().last().body();
        QQuickItem *b = nullptr;
        QTRY_VERIFY((b = burbuja(ultimo)) != nullptr);
        const qreal fondo = lista()->mapToScene(QPointF(0, lista()->height())).y();
        QVERIFY(b->mapToScene(QPointF(0, b->height())).y() <= fondo + 1);
        QVERIFY(b->mapToScene(QPointF(0, b->height())).y() > fondo - 80);

        c->setIntervaloSondeo(200);
        const QString marcado = u"<b>hola</b> &amp; <i>adiós</i> <font color=red>rojo</font>"_s;
        const QString imagen = u"mirad <img src=https://ejemplo.test/x.png> @demo"_s;
        QVERIFY(_demo->publicar(u"/api/v1/chat"_s, {{u"message"_s, marcado}}, _tokenAdmin)
                    .value(u"ok"_s)
                    .toBool());
        QVERIFY(_demo->publicar(u"/api/v1/chat"_s, {{u"message"_s, imagen}}, _tokenAdmin)
                    .value(u"ok"_s)
                    .toBool());
        QTRY_VERIFY_WITH_TIMEOUT((b = burbuja(marcado)) != nullptr, 10000);
        // Plain text, every character as typed.
        QQuickItem *texto = pruebas::porNombre(b, u"textoMensaje"_s);
        QVERIFY(texto);
        QCOMPARE(texto->property("text").toString(), marcado);
        QCOMPARE(texto->property("textFormat").toInt(), int(Qt::PlainText));
        QQuickItem *autor = pruebas::porNombre(b, u"autorMensaje"_s);
        QVERIFY(autor);
        QCOMPARE(autor->property("textFormat").toInt(), int(Qt::PlainText));
        QAccessibleInterface *ia = accesible(b);
        QVERIFY(ia);
        QCOMPARE(ia->role(), QAccessible::ListItem);
        QVERIFY2(ia->text(QAccessible::Name).contains(marcado), qPrintable(ia->text(QAccessible::Name)));

        // The picture's address is a link to open, never a picture.
        QTRY_VERIFY_WITH_TIMEOUT((b = burbuja(imagen)) != nullptr, 10000);
        QQuickItem *caja = pruebas::porNombre(b, u"burbuja"_s);
        QVERIFY(caja);
        QStringList piezas;
        QQuickItem *enlace = nullptr, *mencion = nullptr;
        for (QQuickItem *i : RaizPrueba::descendientes(caja)) {
            QVERIFY2(!i->inherits("QQuickImageBase")
                    && !(i->inherits("FotoRedondeada") && !i->property("fuente").toUrl().isEmpty()),
                "a message loads no picture");
            if (i->property("pieza").isValid()) {
                piezas << i->property("text").toString();
                QCOMPARE(i->property("textFormat").toInt(), int(Qt::PlainText));
                if (i->property("enlace").toBool())
                    enlace = i;
                if (i->property("mencion").toBool())
                    mencion = i;
            }
        }
        QCOMPARE(piezas.join(QString()), imagen);
        QVERIFY(enlace && mencion);
        QCOMPARE(enlace->property("text").toString(), u"https://ejemplo.test/x.png"_s);
        QCOMPARE(accesible(enlace)->role(), QAccessible::Link);
        QCOMPARE(accesible(mencion)->text(QAccessible::Name), u"@demo"_s);
        QVERIFY(enlace->property("activeFocusOnTab").toBool());
        pruebas::capturar(ventana(), u"comunidad"_s);

        // A mention opens the user's profile.
        QQuickItem *pila = AppNav::i().actual();
        const int antes = AppNav::profundidad(pila);
        QVERIFY(pulsarAccesible(mencion));
        QTRY_COMPARE(AppNav::profundidad(pila), antes + 1);
        QTRY_VERIFY(pruebas::conPropiedad(pila, "usuario", u"demo"_s) != nullptr);
        AppNav::desapilarHastaRaiz(pila);
        // A stack in its transition takes no clicks: the next case clicks.
        QTRY_VERIFY(!pila->property("busy").toBool());
        c->setIntervaloSondeo(5000);
    }

    // Typing and Enter send; the message shows on the user's side and the
    // field empties; the send button does the same from a screen reader.
    void enviar()
    {
        abrirComunidad();
        QQuickItem *campo = pruebas::porNombre(contenido(), u"campoMensaje"_s);
        QVERIFY(campo);
        QTest::mouseClick(ventana(), Qt::LeftButton, {}, pruebas::centro(campo));
        QTRY_VERIFY(campo->hasActiveFocus());
        pruebas::teclear(ventana(), "Hola comunidad");
        QCOMPARE(campo->property("text").toString(), u"Hola comunidad"_s);
        QTest::keyClick(ventana(), Qt::Key_Return);
        QQuickItem *b = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((b = burbuja(u"Hola comunidad"_s)) != nullptr, 10000);
        // The bubble can show before the send's answer has emptied the field.
        QTRY_COMPARE_WITH_TIMEOUT(campo->property("text").toString(), QString(), 20000);
        QVERIFY(b->property("mia").toBool());
        QQuickItem *caja = pruebas::porNombre(b, u"burbuja"_s);
        QVERIFY(
            caja->mapToScene(QPointF(caja->width(), 0)).x() > b->mapToScene(QPointF(b->width() - 40, 0)).x());
        const QJsonArray enServicio = _demo->obtener(u"/api/v1/chat"_s).value(u"messages"_s).toArray();
        QCOMPARE(enServicio.last().toObject().value(u"body"_s).toString(), u"Hola comunidad"_s);

        // Shift+Enter starts a new line instead.
        pruebas::teclear(ventana(), "una");
        QTest::keyClick(ventana(), Qt::Key_Return, Qt::ShiftModifier);
        pruebas::teclear(ventana(), "dos");
        QCOMPARE(campo->property("text").toString(), u"una\ndos"_s);
        QQuickItem *boton = pruebas::porNombre(contenido(), u"botonEnviar"_s);
        QCOMPARE(accesible(boton)->text(QAccessible::Name), u"Enviar mensaje"_s);
        QVERIFY(pulsarAccesible(boton));
        QTRY_VERIFY_WITH_TIMEOUT(burbuja(u"una\ndos"_s) != nullptr, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(campo->property("text").toString(), QString(), 20000);
        pruebas::capturar(ventana(), u"comunidad-enviado"_s);

        // A send that fails shows why and keeps what was typed.
        chat()->setIntervaloSondeo(600000);
        QTRY_VERIFY(!chat()->pidiendo());
        QVERIFY(_demo->fallar({{u"estado"_s, 500}, {u"ruta"_s, u"/api/v1/chat"_s}, {u"veces"_s, 1}}));
        campo->forceActiveFocus();
        pruebas::teclear(ventana(), "no llega");
        QTest::keyClick(ventana(), Qt::Key_Return);
        QTRY_COMPARE(Avisos::i().texto(), u"Respuesta no válida del servidor (500)."_s);
        QTRY_VERIFY(!chat()->enviando());
        QCOMPARE(campo->property("text").toString(), u"no llega"_s);
        QVERIFY(_demo->restablecer());
        campo->setProperty("text", QString());
        chat()->setIntervaloSondeo(5000);
    }

    // A user who is not staff cannot put more than 1000 characters in.
    void limite()
    {
        abrirComunidad();
        QQuickItem *campo = pruebas::porNombre(contenido(), u"campoMensaje"_s);
        QVERIFY(campo);
        // Whatever an earlier case left in the field is not part of this one.
        campo->setProperty("text", QString());
        campo->forceActiveFocus();
        QTRY_VERIFY(campo->hasActiveFocus());
        pruebas::teclear(ventana(), "ab");
        QCOMPARE(campo->property("text").toString(), u"ab"_s);
        QGuiApplication::clipboard()->setText(QString(1500, u'x'));
        QTest::keyClick(ventana(), Qt::Key_Left);
        QTest::keyClick(ventana(), Qt::Key_V, Qt::ControlModifier);
        QTRY_COMPARE(campo->property("text").toString().size(), 1000);
        QCOMPARE(campo->property("text").toString(), u'a' + QString(998, u'x') + u'b');
        QTest::keyClick(ventana(), Qt::Key_Z);
        QCOMPARE(campo->property("text").toString().size(), 1000);
        campo->setProperty("text", QString());
    }

    // While another tab is shown the screen stays alive and its poll keeps
    // ticking, but nothing reaches the service; back on the tab it asks again.
    void sinPeticionesEnOtraPestana()
    {
        abrirComunidad();
        ChatComunidad *c = chat();
        c->setIntervaloSondeo(150);
        QSignalSpy tics(c, &ChatComunidad::sondeado);
        AppNav::i().cambiarPestana(0);
        QTRY_VERIFY(pruebas::porNombre(contenido(), u"pantallaComunidad"_s) == nullptr);
        // A poll sent before the switch has been answered, so counted.
        QTRY_VERIFY(!c->pidiendo());
        tics.clear();
        const int antes = _demo->peticiones(u"/api/v1/chat"_s);
        QVERIFY(antes > 0);
        while (tics.size() < 5)
            QVERIFY(tics.wait(5000));
        for (const auto &t : tics)
            QVERIFY(!t.first().toBool());
        QCOMPARE(_demo->peticiones(u"/api/v1/chat"_s), antes);
        QCOMPARE(chat(), nullptr); // hidden, not destroyed: found again below

        AppNav::i().cambiarPestana(4);
        QTRY_VERIFY(chat() == c);
        QTRY_VERIFY_WITH_TIMEOUT(_demo->peticiones(u"/api/v1/chat"_s) > antes, 10000);
        c->setIntervaloSondeo(5000);
    }

    // In a narrow window a long message's bubble keeps to 72 % of its width,
    // and the compose bar stays above the bottom navigation.
    void ventanaEstrecha()
    {
        abrirComunidad();
        const QString largo = u"Un mensaje largo que ocupa varias líneas en una ventana estrecha, "_s
            + u"para ver que la burbuja no pasa de su ancho y que el texto se parte en líneas."_s;
        QVERIFY(
            _demo->publicar(u"/api/v1/chat"_s, {{u"message"_s, largo}}, _tokenAdmin).value(u"ok"_s).toBool());
        chat()->setIntervaloSondeo(200);
        _raiz->redimensionar(QSize {420, 800});
        QQuickItem *b = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((b = burbuja(largo)) != nullptr, 10000);
        QQuickItem *caja = pruebas::porNombre(b, u"burbuja"_s);
        QTRY_VERIFY(caja->width() <= 0.72 * 420 + 1);
        QVERIFY(caja->height() > 60);
        QQuickItem *campo = nullptr;
        QTRY_VERIFY((campo = pruebas::porNombre(contenido(), u"campoMensaje"_s)) != nullptr);
        QTRY_VERIFY(campo->mapToScene(QPointF(0, campo->height())).y() < 800 - 40);
        pruebas::capturar(ventana(), u"comunidad-estrecha"_s);
        _raiz->redimensionar(QSize {1280, 860});
        chat()->setIntervaloSondeo(5000);
    }

    // Signed out, the bar offers the sign-in instead of the field and says
    // why it is needed.
    void sinSesion()
    {
        abrirComunidad();
        pruebas::esperar(Session::i().logout());
        QQuickItem *entrar = nullptr;
        QTRY_VERIFY((entrar = pruebas::conPropiedad(contenido(), "text", u"Inicia sesión para escribir"_s))
            != nullptr);
        QCOMPARE(pruebas::porNombre(contenido(), u"campoMensaje"_s), nullptr);
        QVERIFY(pulsarAccesible(entrar));
        QQuickItem *motivo = nullptr;
        QTRY_VERIFY((motivo = pruebas::conPropiedad(
                         contenido(), "text", u"Inicia sesión para escribir en el chat."_s))
            != nullptr);
        QVERIFY(pruebas::esperarAbierto(motivo));
        QTest::keyClick(ventana(), Qt::Key_Escape);
        QTRY_VERIFY(pruebas::conPropiedad(contenido(), "text", u"Inicia sesión para escribir en el chat."_s)
            == nullptr);
        // Reading goes on without an account.
        QVERIFY(lista()->property("count").toInt() > 0);
    }

    // The options of a message from the keyboard and a screen reader:
    // copying its text.
    void opciones()
    {
        abrirComunidad();
        const QString cuerpo = chat()->mensajes()->mensajes().last().body();
        QQuickItem *b = nullptr;
        QTRY_VERIFY((b = burbuja(cuerpo)) != nullptr);
        QVERIFY(pulsarAccesible(b));
        QQuickItem *copiar = nullptr;
        QTRY_VERIFY((copiar = pruebas::porNombre(contenido(), u"opcionCopiar"_s)) != nullptr);
        QVERIFY(pruebas::esperarAbierto(copiar));
        QQuickItem *perfil = pruebas::porNombre(copiar->parentItem(), u"opcionVerPerfil"_s);
        QVERIFY(perfil);
        QVERIFY(accesible(perfil)->text(QAccessible::Name).startsWith(u"Ver perfil de "_s));
        QVERIFY(pulsarAccesible(copiar));
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), cuerpo);
        QTRY_COMPARE(Avisos::i().texto(), u"Mensaje copiado"_s);

        // The same from the keyboard: focus on the bubble, then the menu key.
        QTRY_VERIFY(pruebas::porNombre(contenido(), u"opcionCopiar"_s) == nullptr);
        b->forceActiveFocus();
        QTest::keyClick(ventana(), Qt::Key_Menu);
        QTRY_VERIFY((copiar = pruebas::porNombre(contenido(), u"opcionCopiar"_s)) != nullptr);
        QVERIFY(pruebas::esperarAbierto(copiar));
        QTest::keyClick(ventana(), Qt::Key_Escape);
        QTRY_VERIFY(pruebas::porNombre(contenido(), u"opcionCopiar"_s) == nullptr);
    }
};

QTEST_MAIN(PruebaComunidad)
#include "prueba_comunidad.moc"
