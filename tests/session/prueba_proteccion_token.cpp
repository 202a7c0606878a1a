/*
 * Checks how a token is turned into text fit for storage and back, and what happens when the key
 * in the keyring cannot be had. The encryption tests use fixed keys and run in every build. The
 * others depend on the macros: a working keyring by default, no session bus with
 * BRISALUMEN_SIN_BUS, or a keyring that stays silent with BRISALUMEN_LLAVERO_MUDO. In each case a
 * token that cannot be protected or recovered comes out as nullopt, and sinAlmacenSecreto() tells
 * a missing store from a merely unreadable text.
 */
#include "esperar.h"
#include "session/proteccion_token.h"

#include <QCoroTask>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <qt6keychain/keychain.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

#ifdef BRISALUMEN_LLAVERO_MUDO
// Takes every call to the secret service and never answers, like a keyring
// waiting behind an unlock prompt nobody sees.
class LlaveroMudo : public QDBusVirtualObject {
public:
    QString introspect(const QString &) const override { return {}; }
    bool handleMessage(const QDBusMessage &m, const QDBusConnection &) override
    {
        ++llamadas;
        retenidas.append(m);
        // True tells Qt the call is dealt with, so no reply goes out. With false Qt would answer
        // with an error at once, and the caller would see a refusal instead of silence.
        return true;
    }
    // Lets the test prove that a request really reached this object, and did not fail earlier for
    // another reason.
    int llamadas = 0;
    QList<QDBusMessage> retenidas;
};
#endif

} // namespace

class PruebaProteccionToken : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cifradoIdaYVuelta()
    {
        const QByteArray clave(ProteccionToken::tamanoClave, '\x07');
        const QString token = u"42|sfT8bQk1Zq9XvLw0aR"_s;
        const QString uno = ProteccionToken::cifrar(clave, token);
        const QString otro = ProteccionToken::cifrar(clave, token);
        QVERIFY(!uno.contains(token));
        // A fragment is looked for as well, so a token left partly in the clear is noticed too.
        QVERIFY(!uno.contains(u"sfT8bQk1"_s));
        QVERIFY2(uno != otro, "each encryption takes a fresh nonce");
        QCOMPARE(ProteccionToken::descifrar(clave, uno), token);
        QCOMPARE(ProteccionToken::descifrar(clave, otro), token);
        // An empty token is a valid value: it comes back as an empty string, not as nullopt.
        QCOMPARE(ProteccionToken::descifrar(clave, ProteccionToken::cifrar(clave, u""_s)), u""_s);
    }

    void textoIlegibleNoDaToken_data()
    {
        QTest::addColumn<QString>("guardado");
        const QByteArray clave(ProteccionToken::tamanoClave, '\x07');
        const QString bueno = ProteccionToken::cifrar(clave, u"secreto"_s);
        QString tocado = bueno;
        // The new letter always differs from the old one ('A' becomes 'B', anything else becomes
        // 'A'), so this row never equals the good text, while its length stays the same.
        tocado[tocado.size() - 3] = tocado[tocado.size() - 3] == u'A' ? u'B' : u'A';
        QTest::newRow("en claro") << u"secreto"_s;
        QTest::newRow("vacío") << QString();
        QTest::newRow("solo la marca") << u"v1:"_s;
        QTest::newRow("base64 roto") << u"v1:***"_s;
        QTest::newRow("corto") << u"v1:AAAA"_s;
        QTest::newRow("alterado") << tocado;
        QTest::newRow("cortado") << bueno.left(bueno.size() - 4);
        QTest::newRow("de otra clave")
            << ProteccionToken::cifrar(QByteArray(ProteccionToken::tamanoClave, '\x08'), u"secreto"_s);
    }

    void textoIlegibleNoDaToken()
    {
        QFETCH(QString, guardado);
        const QByteArray clave(ProteccionToken::tamanoClave, '\x07');
        QCOMPARE(ProteccionToken::descifrar(clave, guardado), std::nullopt);
        // A key of the wrong length, five bytes here, must end in nullopt as well.
        QCOMPARE(ProteccionToken::descifrar(QByteArray(5, 'x'), guardado), std::nullopt);
    }

#if !defined(BRISALUMEN_LLAVERO_MUDO) && !defined(BRISALUMEN_SIN_BUS)
    void claveEnElLlavero()
    {
        ProteccionToken primera(5s);
        const auto guardado = pruebas::esperar(primera.proteger(u"tok-123"_s));
        QVERIFY(guardado);
        QVERIFY(!guardado->contains(u"tok-123"_s));
        QCOMPARE(pruebas::esperar(primera.recuperar(*guardado)), u"tok-123"_s);

        // A later run finds the same key in the keyring.
        ProteccionToken segunda(5s);
        QCOMPARE(pruebas::esperar(segunda.recuperar(*guardado)), u"tok-123"_s);
        // A text that cannot be decrypted is not blamed on the keyring, so the flag checked next
        // stays false.
        QCOMPARE(pruebas::esperar(segunda.recuperar(u"v1:AAAA"_s)), std::nullopt);
        QVERIFY(!segunda.sinAlmacenSecreto());
    }

    // Reading must not create a key, since a new one could never open a text written with another.
    // The entry is deleted, a foreign text is read, and the keyring is then asked directly whether
    // an entry has appeared.
    void sinClaveNoSeCreaAlLeer()
    {
        auto *borrar = new QKeychain::DeletePasswordJob(ProteccionToken::servicio);
        borrar->setKey(ProteccionToken::nombreClave);
        QSignalSpy fin(borrar, &QKeychain::Job::finished);
        borrar->start();
        // Only the end of the job matters: the entry may not have existed in the first place.
        QVERIFY(fin.wait(5000));

        ProteccionToken p(5s);
        const QString ajeno =
            ProteccionToken::cifrar(QByteArray(ProteccionToken::tamanoClave, '\x01'), u"x"_s);
        QCOMPARE(pruebas::esperar(p.recuperar(ajeno)), std::nullopt);
        // A store without the key still counts as a store.
        QVERIFY(!p.sinAlmacenSecreto());

        auto *leer = new QKeychain::ReadPasswordJob(ProteccionToken::servicio);
        leer->setKey(ProteccionToken::nombreClave);
        QSignalSpy leido(leer, &QKeychain::Job::finished);
        leer->start();
        QVERIFY(leido.wait(5000));
        QCOMPARE(leer->error(), QKeychain::EntryNotFound);
    }
#endif
#ifdef BRISALUMEN_SIN_BUS
    void sinBusNiLlavero()
    {
        ProteccionToken p(2s);
        // Has to come before the call that warns. QTest also fails the test if the announced
        // message never arrives.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"Secret store unavailable"_s));
        QCOMPARE(pruebas::esperar(p.proteger(u"tok"_s)), std::nullopt);
        QVERIFY(p.sinAlmacenSecreto());
    }

#endif
#ifdef BRISALUMEN_LLAVERO_MUDO
    void llaveroQueNoContesta()
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        QVERIFY(bus.isConnected());
        LlaveroMudo mudo;
        QVERIFY(bus.registerVirtualObject(u"/"_s, &mudo, QDBusConnection::SubPath));
        // Claimed after the object is registered, so a call sent to the name finds something to
        // receive it. This fails if another process on the bus already owns the name, so the test
        // needs a bus of its own.
        QVERIFY(bus.registerService(u"org.freedesktop.secrets"_s));

        ProteccionToken p(300ms);
        QElapsedTimer reloj;
        reloj.start();
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(u"Secret store unavailable \\(no answer in time\\)"_s));
        QCOMPARE(pruebas::esperar(p.proteger(u"tok"_s)), std::nullopt);
        QVERIFY(p.sinAlmacenSecreto());
        QVERIFY(mudo.llamadas > 0);
        // Later requests of the run do not wait again.
        QCOMPARE(pruebas::esperar(p.recuperar(ProteccionToken::cifrar(QByteArray(32, 'k'), u"tok"_s))),
            std::nullopt);
        // The object lives on this function's stack, so the name and the path are given up before
        // it goes out of scope.
        bus.unregisterService(u"org.freedesktop.secrets"_s);
        bus.unregisterObject(u"/"_s, QDBusConnection::UnregisterTree);
    }
#endif
};

int main(int argc, char **argv)
{
#ifdef BRISALUMEN_SIN_BUS
    // No session bus at all: nothing can answer for a secret store.
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    // An address that leads nowhere is set because an unset variable would let the D-Bus library
    // look for a bus by other means. It is done before anything opens the session bus.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/brisalumen-bus");
#endif
    QCoreApplication app(argc, argv);
    PruebaProteccionToken prueba;
    return QTest::qExec(&prueba, argc, argv);
}
#include "prueba_proteccion_token.moc"
