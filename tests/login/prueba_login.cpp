#include "api/api_error.h"
#include "captura.h"
#include "raiz_prueba.h"
#include "ui/intro/preparacion_intro.h"
#include "ui/nav/app_nav.h"
#include "ui/screens/login/logica_login.h"
#include "vistas_prueba.h"

#include <QCoroSignal>
#include <QJSValue>
#include <QQmlContext>
#include <QQmlExpression>
#include <QSignalSpy>
#include <QTest>

#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using pruebas::RaizPrueba;

namespace {

// A sign-in that answers when told to.
class Servicio : public QObject {
    Q_OBJECT
public:
    QStringList correos;
    QStringList contrasenas;
    QString fallo;
    // Answers for requests running side by side, taken in the order they
    // were sent; `fallo` when none is left.
    QStringList respuestas;
    QCoro::Task<> entrar(QString correo, QString contrasena)
    {
        correos << correo;
        contrasenas << contrasena;
        co_await qCoro(this, &Servicio::responder);
        const QString fallo = respuestas.isEmpty() ? this->fallo : respuestas.takeFirst();
        if (fallo == u"decodificar"_s)
            throw std::runtime_error("sign-in answer without a token");
        if (!fallo.isEmpty())
            throw ApiError(fallo, 401, false);
    }
Q_SIGNALS:
    void responder();
};

} // namespace

// The sign-in screen: its checks, its states while a request runs, and its look.
class PruebaLogin : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void validar_data()
    {
        QTest::addColumn<QString>("correo");
        QTest::addColumn<QString>("contrasena");
        QTest::addColumn<bool>("valido");
        QTest::newRow("both") << u"a@b.es"_s << u"x"_s << true;
        QTest::newRow("blank e-mail") << u"   "_s << u"x"_s << false;
        QTest::newRow("empty password") << u"a@b.es"_s << QString() << false;
        QTest::newRow("blank password is sent") << u"a@b.es"_s << u"  "_s << true;
    }
    void validar()
    {
        QFETCH(QString, correo);
        QFETCH(QString, contrasena);
        QFETCH(bool, valido);
        const auto r = LogicaLogin::validar(correo, contrasena);
        QCOMPARE(!r.has_value(), valido);
        if (r)
            QCOMPARE(*r, u"Escribe tu correo y tu contraseña."_s);
    }

    void peticionYSusEstados()
    {
        Servicio s;
        LogicaLogin l;
        l.setEntrada([&](QString c, QString p) { return s.entrar(c, p); });
        QSignalSpy entrado(&l, &LogicaLogin::entrado);

        l.entrar(u"  "_s, u"x"_s);
        QCOMPARE(l.error(), u"Escribe tu correo y tu contraseña."_s);
        QVERIFY(s.correos.isEmpty());

        s.fallo = u"Correo o contraseña incorrectos."_s;
        l.entrar(u" demo@brisalumen.test "_s, u"  "_s);
        QVERIFY(l.cargando());
        QVERIFY(l.error().isEmpty());
        // Sent as typed: the session trims the e-mail, the password stays.
        QCOMPARE(s.correos.last(), u" demo@brisalumen.test "_s);
        QCOMPARE(s.contrasenas.last(), u"  "_s);
        Q_EMIT s.responder();
        QTRY_VERIFY(!l.cargando());
        QCOMPARE(l.error(), s.fallo);
        QCOMPARE(entrado.count(), 0);

        // An answer that does not decode is not a silent nothing.
        s.fallo = u"decodificar"_s;
        l.entrar(u"demo@brisalumen.test"_s, u"brisalumen"_s);
        Q_EMIT s.responder();
        QTRY_VERIFY(!l.cargando());
        QCOMPARE(l.error(), u"Algo ha fallado."_s);
        QCOMPARE(entrado.count(), 0);

        // Enter pressed again while a request runs sends a second one beside
        // it; the screen stays busy until both have answered, the later
        // answer decides, and a success closes the screen once.
        s.fallo.clear();
        s.respuestas = {u"Correo o contraseña incorrectos."_s, QString()};
        const qsizetype antes = s.correos.size();
        l.entrar(u"otra@brisalumen.test"_s, u"x"_s);
        l.entrar(u"demo@brisalumen.test"_s, u"brisalumen"_s);
        QCOMPARE(s.correos.size(), antes + 2);
        QSignalSpy cargando(&l, &LogicaLogin::cargandoChanged);
        Q_EMIT s.responder();
        QTRY_COMPARE(entrado.count(), 1);
        QVERIFY(!l.cargando());
        QCOMPARE(cargando.count(), 1);
        QVERIFY(l.error().isEmpty());

        s.respuestas = {QString(), QString()};
        l.entrar(u"demo@brisalumen.test"_s, u"brisalumen"_s);
        l.entrar(u"demo@brisalumen.test"_s, u"brisalumen"_s);
        Q_EMIT s.responder();
        QTRY_VERIFY(!l.cargando());
        QCOMPARE(entrado.count(), 1);
    }

    void pantallaYCaptura()
    {
        Servicio s;
        LogicaLogin::setEntradaPorDefecto([&](QString c, QString p) { return s.entrar(c, p); });
        PreparacionIntro::setTiemposPorDefecto({0ms, 12s});
        RaizPrueba r({1280, 820});
        QVERIFY(r.esperarShell());
        AppNav &nav = AppNav::i();
        QQuickItem *login = nav.abrirEnRaiz(QJSValue(u"qrc:/Brisalumen/PantallaLogin.qml"_s));
        QVERIFY(login);
        QTRY_COMPARE(AppNav::profundidad(nav.raiz()), 2);
        QTRY_COMPARE(login->opacity(), 1.0);

        QQuickItem *boton = r.buscar(u"botonEntrar"_s);
        QVERIFY(boton);
        QTRY_VERIFY(!nav.raiz()->property("busy").toBool());
        const QImage img = pruebas::capturar(&r.vista(), u"login"_s);
        QVERIFY(pruebas::distancia(img.pixelColor(4, img.height() - 4), QColor(0xFF07080D)) <= 3);
        // Violet glow near the top centre.
        const QColor arriba = img.pixelColor(img.width() / 2, 8);
        QVERIFY2(arriba.blue() > arriba.green() + 20, qPrintable(arriba.name()));
        // The accent-red main button.
        QVERIFY(pruebas::contarCercanos(img, QColor(0xFFFF3D5A), 8, 2) > 500);

        // The button while a request runs, then the screen closes itself.
        r.buscar(u"campoCorreo"_s)->setProperty("text", u"demo@brisalumen.test"_s);
        r.buscar(u"campoContrasena"_s)->setProperty("text", u"brisalumen"_s);
        QMetaObject::invokeMethod(login, "entrar");
        QVERIFY(!boton->isEnabled());
        Q_EMIT s.responder();
        QTRY_COMPARE(AppNav::profundidad(nav.raiz()), 1);
        LogicaLogin::setEntradaPorDefecto({});
    }

    // Reached through the sign-in gate's question, the screen has the keys:
    // what is typed lands in the e-mail field, not in the shell behind it
    // (where "m" would mute and a space would play).
    void tecladoTrasLaPregunta()
    {
        PreparacionIntro::setTiemposPorDefecto({0ms, 12s});
        RaizPrueba r({1280, 820});
        QQuickItem *shell = r.esperarShell();
        QVERIFY(shell);
        QVERIFY(r.activa());
        QTRY_VERIFY(shell->hasActiveFocus());
        QQmlExpression pedir(qmlContext(shell), shell, u"Menus.exigirSesion(shell)"_s);
        pedir.evaluate();
        QVERIFY2(!pedir.hasError(), qPrintable(pedir.error().toString()));
        QQuickItem *si = nullptr;
        QTRY_VERIFY((si = pruebas::porNombre(r.vista().contentItem(), u"botonIniciarSesion"_s)) != nullptr);
        QTRY_COMPARE(si->opacity(), 1.0);
        QTest::mouseClick(&r.vista(), Qt::LeftButton, {}, pruebas::centro(si));

        QQuickItem *raiz = AppNav::i().raiz();
        QTRY_COMPARE(AppNav::profundidad(raiz), 2);
        QTRY_VERIFY(!raiz->property("busy").toBool());
        QQuickItem *correo = pruebas::porNombre(raiz, u"campoCorreo"_s);
        QVERIFY(correo);
        // Once the question has gone, it must not have taken the keys back.
        QTRY_VERIFY(!pruebas::porNombre(r.vista().contentItem(), u"botonIniciarSesion"_s));
        QTRY_VERIFY(correo->hasActiveFocus());
        pruebas::teclear(&r.vista(), "demo m");
        QCOMPARE(correo->property("text").toString(), u"demo m"_s);
    }
};

QTEST_MAIN(PruebaLogin)
#include "prueba_login.moc"
