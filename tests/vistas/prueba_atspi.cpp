// The home driven over the desktop's accessibility bus (AT-SPI) by a client
// of its own process, as a screen reader drives it: a card's and a chip's
// press action start playback (seen over MPRIS by playerctl) or open a page.
// The test's private session bus starts the accessibility bus on demand.
#include "api/portada_inicio.h"
#include "audio/handler/music_handler.h"
#include "audio/mpris/sesion_mpris.h"
#include "esperar.h"
#include "raiz_prueba.h"
#include "servicio_demo.h"
#include "ui/nav/app_nav.h"
#include "vistas_prueba.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickItem>
#include <QTest>

using namespace Qt::StringLiterals;
using pruebas::RaizPrueba;

namespace {

// Runs a helper to its end while this process's event loop keeps turning:
// the helper's questions over the bus are answered by this very process.
struct Salida {
    int codigo = -1;
    QString texto;
};

Salida ejecutar(const QString &programa, const QStringList &argumentos, int limiteMs = 60000)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(programa, argumentos);
    if (!QTest::qWaitFor([&] { return p.state() == QProcess::NotRunning; }, limiteMs)) {
        p.kill();
        p.waitForFinished();
        return {-1, u"%1 did not end within %2 ms"_s.arg(programa).arg(limiteMs)};
    }
    return {
        p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAll()).trimmed()};
}

QString playerctl(const QStringList &argumentos)
{
    return ejecutar(u"playerctl"_s, QStringList {u"-p"_s, u"brisalumen"_s} + argumentos, 20000).texto;
}

} // namespace

class PruebaAtspi : public QObject {
    Q_OBJECT
    std::unique_ptr<pruebas::ServicioDemo> _demo;
    std::unique_ptr<RaizPrueba> _raiz;

    QQuickItem *contenido() { return _raiz->vista().contentItem(); }

    // Presses the control of that name (inside the shown accessible
    // `debajo`, when given) through the accessibility bus.
    Salida pulsar(const QString &nombre, const QString &debajo = {})
    {
        QStringList args {
            QString::fromUtf8(qgetenv("BRISALUMEN_FUENTES")) + u"/tests/vistas/atspi_pulsar.py"_s,
            QString::number(QCoreApplication::applicationPid()), nombre};
        if (!debajo.isEmpty())
            args << debajo;
        // Debian's interpreter, the one Debian's python3-pyatspi is installed for.
        return ejecutar(u"/usr/bin/python3"_s, args);
    }

    // The home as its first page, nothing playing.
    void alInicio()
    {
        pruebas::esperar(MusicHandler::i().stop());
        AppNav::i().cambiarPestana(0);
        AppNav::desapilarHastaRaiz(AppNav::i().actual());
        QTRY_COMPARE_WITH_TIMEOUT(AppNav::profundidad(AppNav::i().actual()), 1, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!AppNav::i().actual()->property("busy").toBool(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(pruebas::porNombre(contenido(), u"feedInicio"_s), 10000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // A desktop session starts the accessibility bus at login; on this
        // private session bus it starts on the first call to it. Nothing
        // else may be counted on to make that call (the keyring's password
        // prompt did, when it came in time), and without the bus the
        // platform's bridge never turns on.
        const QDBusMessage direccion =
            QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(u"org.a11y.Bus"_s,
                                                   u"/org/a11y/bus"_s, u"org.a11y.Bus"_s, u"GetAddress"_s),
                QDBus::Block, 60000);
        QVERIFY2(direccion.type() == QDBusMessage::ReplyMessage,
            qPrintable(u"the accessibility bus did not start: "_s + direccion.errorMessage()));

        _demo = std::make_unique<pruebas::ServicioDemo>();
        QVERIFY2(_demo->enMarcha(), qPrintable(_demo->error()));
        const QString fallo = RaizPrueba::prepararConCuentaDemo(_demo->origen());
        QVERIFY2(fallo.isEmpty(), qPrintable(fallo));
        pruebas::esperar(Portada::i().cargar());
        QVERIFY(Portada::i().datos().has_value());
        auto abrir = [](MusicHandler &, QString) -> QCoro::Task<bool> { co_return false; };
        auto *mpris = new SesionMpris(MusicHandler::i(), abrir, qApp);
        QVERIFY(mpris->registrar());
        _raiz = std::make_unique<RaizPrueba>(QSize {1400, 900});
        QVERIFY(_raiz->esperarShell());
        // The platform's bridge put the program on the accessibility bus.
        // It turns on once that bus answers it, on a loaded machine after
        // the shell is up.
        QTRY_VERIFY2_WITH_TIMEOUT(QAccessible::isActive(), "the accessibility bridge did not start", 30000);
    }

    void init() { alInicio(); }

    // The song of the week's card plays its song; "Sorpréndeme" plays
    // something; both show as playing over MPRIS.
    void tarjetaYChipReproducen_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("titulo"); // "" for any song
        const Song semana = *Portada::i().datos()->songOfWeek();
        QTest::newRow("canción de la semana") << u"Reproducir «%1», la canción de la semana, %2"_s.arg(
            semana.title(), semana.subtitle()) << semana.title();
        QTest::newRow("Sorpréndeme") << u"Sorpréndeme"_s << QString();
    }

    void tarjetaYChipReproducen()
    {
        QFETCH(QString, nombre);
        QFETCH(QString, titulo);
        QVERIFY(!MusicHandler::i().sonando());
        const Salida s = pulsar(nombre);
        QVERIFY2(s.codigo == 0, qPrintable(s.texto));
        QTRY_COMPARE_WITH_TIMEOUT(playerctl({u"status"_s}), u"Playing"_s, 20000);
        if (!titulo.isEmpty())
            QTRY_COMPARE_WITH_TIMEOUT(playerctl({u"metadata"_s, u"title"_s}), titulo, 20000);
        else
            QVERIFY(!playerctl({u"metadata"_s, u"title"_s}).isEmpty());
    }

    // A chip and a quick-access tile open their page on the home's stack.
    void abrenSuPagina_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("pagina");
        QTest::newRow("chip Historial") << u"Historial"_s << u"pantallaHistorial"_s;
        QTest::newRow("Tus favoritas") << u"Tus favoritas"_s << u"pantallaFavoritas"_s;
    }

    void abrenSuPagina()
    {
        QFETCH(QString, nombre);
        QFETCH(QString, pagina);
        // The home's own controls (the side bar has entries of such names).
        const Salida s = pulsar(nombre, u"panel/Inicio"_s);
        QVERIFY2(s.codigo == 0, qPrintable(s.texto));
        QTRY_COMPARE_WITH_TIMEOUT(AppNav::profundidad(AppNav::i().actual()), 2, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(pruebas::porNombre(contenido(), pagina), 10000);
    }
};

int main(int argc, char **argv)
{
    // A desktop without a screen reader running leaves the bridge off;
    // a reader's session turns it on just so.
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    QGuiApplication app(argc, argv);
    PruebaAtspi prueba;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&prueba, argc, argv);
}

#include "prueba_atspi.moc"
