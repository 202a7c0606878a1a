// The shell's update notice against the demo service: after the shell shows,
// the check runs when the shell's delay asks for it; a newer published
// version shows "Hay una versión nueva de la app: " with "Descargar", which
// opens the installer's address; an equal version shows nothing.
#include "navegador_prueba.h"
#include "raiz_prueba.h"
#include "servicio_demo.h"
#include "ui/nav/app_nav.h"
#include "ui/shell/estado_shell.h"
#include "vistas_prueba.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using pruebas::RaizPrueba;

class PruebaAvisoActualizacion : public QObject {
    Q_OBJECT
    std::unique_ptr<pruebas::ServicioDemo> _demo;
    NavegadorPrueba _navegador;

    int preguntas() { return _demo->peticiones(u"/descargas/version.json"_s); }

private Q_SLOTS:
    void initTestCase()
    {
        QAccessible::setActive(true);
        _demo = std::make_unique<pruebas::ServicioDemo>(1, 300, u"9.0.0"_s);
        QVERIFY2(_demo->enMarcha(), qPrintable(_demo->error()));
        const QString fallo = RaizPrueba::prepararConCuentaDemo(_demo->origen());
        QVERIFY2(fallo.isEmpty(), qPrintable(fallo));
        EstadoShell::setRetrasoActualizacion(std::chrono::milliseconds(300));
    }

    void cleanup() { _navegador.abiertas.clear(); }

    void versionNueva()
    {
        const int antes = preguntas();
        RaizPrueba r({1400, 900});
        QVERIFY(r.esperarShell());
        QQuickItem *aviso = r.buscar(u"avisoActualizacion"_s);
        QVERIFY(aviso);
        QTRY_VERIFY_WITH_TIMEOUT(aviso->isVisible(), 15000);
        QCOMPARE(preguntas(), antes + 1);
        QQuickItem *texto = pruebas::porNombre(aviso, u"textoAvisoActualizacion"_s);
        QVERIFY(texto);
        QCOMPARE(texto->property("text").toString(), u"Hay una versión nueva de la app: 9.0.0"_s);
        // Read out as an alert.
        QCOMPARE(pruebas::rolAccesible(texto), QAccessible::AlertMessage);
        QCOMPARE(pruebas::nombreAccesible(texto), u"Hay una versión nueva de la app: 9.0.0"_s);

        QQuickItem *descargar = pruebas::porNombre(aviso, u"botonDescargarActualizacion"_s);
        QVERIFY(descargar);
        QTRY_COMPARE(aviso->opacity(), 1.0);
        QTest::mouseClick(&r.vista(), Qt::LeftButton, {}, pruebas::centro(descargar));
        QTRY_COMPARE(_navegador.abiertas.size(), 1);
        QCOMPARE(_navegador.abiertas.first(), _demo->url(u"/descargas/Brisalumen%20Music%209.0.0.exe"_s));
        QTRY_VERIFY(!aviso->isVisible());
    }

    void versionIgual()
    {
        QVERIFY(_demo->fallar({{u"version_publicada"_s, u"1.2.2"_s}}));
        // Asked for by hand here, so the test hears the answer.
        EstadoShell::setRetrasoActualizacion(std::chrono::hours(1));
        const int antes = preguntas();
        RaizPrueba r({1400, 900});
        QVERIFY(r.esperarShell());
        QQuickItem *aviso = r.buscar(u"avisoActualizacion"_s);
        QVERIFY(aviso);
        auto *estado = qobject_cast<EstadoShell *>(AppNav::i().teclaGlobal());
        QVERIFY(estado);
        QSignalSpy comprobada(estado, &EstadoShell::actualizacionComprobada);
        QSignalSpy hay(estado, &EstadoShell::hayActualizacion);
        estado->buscarActualizacion();
        // The check has been answered: nothing shows, nothing opens.
        QVERIFY(comprobada.wait(15000));
        QCOMPARE(preguntas(), antes + 1);
        QCOMPARE(hay.size(), 0);
        QVERIFY(!aviso->isVisible());
        QVERIFY(_navegador.abiertas.isEmpty());
    }
};

QTEST_MAIN(PruebaAvisoActualizacion)
#include "prueba_aviso_actualizacion.moc"
