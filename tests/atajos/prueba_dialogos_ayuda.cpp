#include "captura.h"
#include "esperar.h"
#include "prefs/preferencias.h"
#include "raiz_prueba.h"
#include "ui/intro/preparacion_intro.h"
#include "ui/nav/app_nav.h"
#include "ui/shell/estado_shell.h"
#include "vistas_prueba.h"

#include <QAccessible>
#include <QJSValue>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;
using pruebas::porNombre;
using pruebas::RaizPrueba;

namespace {

// Every item below `desde` (pop-ups included) named `nombre`.
QList<QQuickItem *> todos(QQuickItem *desde, const QString &nombre)
{
    QList<QQuickItem *> r;
    for (QQuickItem *i : RaizPrueba::descendientes(desde)) {
        if (i->objectName() == nombre)
            r << i;
    }
    return r;
}

} // namespace

// The keyboard help and the notes of a version in the real window: F1 from
// the shell and from a page above it, Esc and the buttons, a short window,
// and what's new after the program's version changes.
class PruebaDialogosAyuda : public QObject {
    Q_OBJECT

    static QQuickItem *contenido(RaizPrueba &r) { return r.vista().contentItem(); }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        PreparacionIntro::setTiemposPorDefecto(
            {std::chrono::milliseconds(0), std::chrono::milliseconds(12000)});
        pruebas::esperar(Preferencias::i().cargar());
        // The real version has no notes: nothing pops up in the other cases.
        EstadoShell::setNovedades({}, std::chrono::milliseconds(0));
    }

    void init()
    {
        Preferencias::i().marcarVersionVista(u"1.2.2"_s);
        EstadoShell::setNovedades(u"1.2.2"_s, std::chrono::milliseconds(0));
    }

    void atajosConF1()
    {
        RaizPrueba r;
        QVERIFY(r.esperarShell());
        QVERIFY(r.activa());
        QTest::keyClick(&r.vista(), Qt::Key_F1);
        QQuickItem *lista = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((lista = porNombre(contenido(r), u"listaAtajos"_s)), 10000);
        QVERIFY(pruebas::esperarAbierto(lista));

        // Every row in order, the two-key labels with their double blanks.
        QStringList teclas;
        for (QQuickItem *t : todos(lista, u"teclaAtajo"_s))
            teclas << t->property("text").toString();
        QCOMPARE(teclas.size(), 20);
        pruebas::capturar(&r.vista(), u"atajos"_s);
        QCOMPARE(teclas.first(), u"Espacio"_s);
        QCOMPARE(teclas.at(1), u"Ctrl + →  /  Ctrl + ←"_s);
        QCOMPARE(teclas.last(), u"F1"_s);
        // The group headings read as headings, in upper case.
        QQuickItem *titulo = pruebas::porNombreAccesible(lista, u"MOVERSE POR LA APP"_s);
        QVERIFY(titulo);
        QCOMPARE(pruebas::rolAccesible(titulo), QAccessible::Heading);
        QVERIFY(pruebas::porNombreAccesible(lista, u"Esta ayuda"_s));

        // F1 again, held or not, leaves the one dialog.
        QTest::keyClick(&r.vista(), Qt::Key_F1);
        QTest::keyPress(&r.vista(), Qt::Key_F1);
        QTest::keyRelease(&r.vista(), Qt::Key_F1);
        QCoreApplication::processEvents();
        QCOMPARE(todos(contenido(r), u"listaAtajos"_s).size(), 1);

        QTest::keyClick(&r.vista(), Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(todos(contenido(r), u"listaAtajos"_s).isEmpty(), 10000);
    }

    // A page on the root stack keeps the keys from the shell; F1 still
    // opens the help, and "Cerrar" closes it and leaves the page.
    void atajosSobreUnaPagina()
    {
        RaizPrueba r;
        QVERIFY(r.esperarShell());
        QVERIFY(r.activa());
        QQuickItem *raiz = AppNav::i().raiz();
        const int antes = AppNav::profundidad(raiz);
        QPointer<QQuickItem> pagina = AppNav::i().abrirEnRaiz(
            QJSValue(u"qrc:/Brisalumen/PaginaVacia.qml"_s), {{u"titulo"_s, u"Encima"_s}});
        QVERIFY(pagina);
        QTRY_VERIFY_WITH_TIMEOUT(!raiz->property("busy").toBool(), 10000);
        pagina->forceActiveFocus();
        QTest::keyClick(&r.vista(), Qt::Key_F1);
        QQuickItem *cerrar = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((cerrar = porNombre(contenido(r), u"cerrarAtajos"_s)), 10000);
        QVERIFY(pruebas::esperarAbierto(cerrar));
        QTest::mouseClick(&r.vista(), Qt::LeftButton, {}, pruebas::centro(cerrar));
        QTRY_VERIFY_WITH_TIMEOUT(!porNombre(contenido(r), u"listaAtajos"_s), 10000);
        QCOMPARE(AppNav::profundidad(raiz), antes + 1);
        QVERIFY(pagina);
    }

    // A short window: the list scrolls, by the keyboard too, and the
    // dialog stays inside the window.
    void atajosEnVentanaBaja()
    {
        RaizPrueba r({1000, 420});
        QVERIFY(r.esperarShell());
        QVERIFY(r.activa());
        QTest::keyClick(&r.vista(), Qt::Key_F1);
        QQuickItem *lista = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((lista = porNombre(contenido(r), u"listaAtajos"_s)), 10000);
        QVERIFY(pruebas::esperarAbierto(lista));
        QVERIFY(lista->height() < lista->property("contentHeight").toReal());
        QQuickItem *cerrar = porNombre(contenido(r), u"cerrarAtajos"_s);
        const QPointF abajo = cerrar->mapToScene({0, cerrar->height()});
        QVERIFY2(abajo.y() <= 420, qPrintable(QString::number(abajo.y())));
        QVERIFY(lista->hasActiveFocus());
        QTest::keyClick(&r.vista(), Qt::Key_Down);
        QTest::keyClick(&r.vista(), Qt::Key_PageDown);
        QTRY_VERIFY(lista->property("contentY").toReal() > 40);
        // The last rows come into view at the end.
        for (int n = 0; n < 10; ++n)
            QTest::keyClick(&r.vista(), Qt::Key_PageDown);
        QTRY_COMPARE(lista->property("contentY").toReal(),
            lista->property("contentHeight").toReal() - lista->height());
    }

    // From the settings: no version given shows the notes of 1.2.0, each
    // note with its icon drawn as one glyph; "¡Genial!" closes it.
    void novedadesSinVersion()
    {
        RaizPrueba r;
        QQuickItem *shell = r.esperarShell();
        QVERIFY(shell);
        auto *estado = shell->property("estado").value<EstadoShell *>();
        Q_EMIT estado->pedirNovedades(QString());
        QQuickItem *genial = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((genial = porNombre(contenido(r), u"botonGenial"_s)), 10000);
        QVERIFY(pruebas::esperarAbierto(genial));
        QVERIFY(pruebas::porNombreAccesible(contenido(r), u"Novedades de la versión 1.2.0"_s));
        QVERIFY(pruebas::porNombreAccesible(contenido(r), u"Letras a tu tamaño"_s));
        const QList<QQuickItem *> iconos = todos(contenido(r), u"iconoNota"_s);
        QCOMPARE(iconos.size(), 10);
        for (QQuickItem *i : iconos) {
            // A name the icon font does not know shows as its letters.
            const qreal ancho = i->property("contentWidth").toReal();
            QVERIFY2(ancho <= i->property("lado").toReal() * 1.5,
                qPrintable(i->property("nombre").toString() + u" is "_s + QString::number(ancho)));
        }
        QVERIFY(porNombre(contenido(r), u"destelloNovedades"_s));
        pruebas::capturar(&r.vista(), u"novedades"_s);
        QVERIFY(pruebas::pulsarAccesible(genial));
        QTRY_VERIFY_WITH_TIMEOUT(!porNombre(contenido(r), u"botonGenial"_s), 10000);
    }

    // The version seen before, the program's version now, and whether the
    // dialog shows once the shell is up; a second start never shows it.
    void novedadesTrasActualizar_data()
    {
        QTest::addColumn<QString>("vista");
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("muestra");
        QTest::newRow("updated to a version with notes") << u"1.1.0"_s << u"1.2.0"_s << true;
        QTest::newRow("the same version") << u"1.2.0"_s << u"1.2.0"_s << false;
        QTest::newRow("updated to one without notes") << u"1.2.0"_s << u"1.2.2"_s << false;
    }
    void novedadesTrasActualizar()
    {
        QFETCH(QString, vista);
        QFETCH(QString, version);
        QFETCH(bool, muestra);
        Preferencias::i().marcarVersionVista(vista);
        EstadoShell::setNovedades(version, std::chrono::milliseconds(0));
        {
            RaizPrueba r;
            QVERIFY(r.esperarShell());
            QCOMPARE(Preferencias::i().versionVista(), version);
            if (muestra) {
                QTRY_VERIFY_WITH_TIMEOUT(
                    pruebas::porNombreAccesible(contenido(r), u"Novedades de la versión "_s + version),
                    10000);
                QQuickItem *genial = porNombre(contenido(r), u"botonGenial"_s);
                QVERIFY(pruebas::esperarAbierto(genial));
                QTest::keyClick(&r.vista(), Qt::Key_Escape);
                QTRY_VERIFY_WITH_TIMEOUT(!porNombre(contenido(r), u"botonGenial"_s), 10000);
            } else {
                // The decision was taken at the shell's first frame, long
                // before the start screen left.
                QCoreApplication::processEvents();
                QVERIFY(!porNombre(contenido(r), u"botonGenial"_s));
            }
        }
        // The next start of the same version.
        RaizPrueba otra;
        QVERIFY(otra.esperarShell());
        QCoreApplication::processEvents();
        QVERIFY(!porNombre(contenido(otra), u"botonGenial"_s));
    }
};

QTEST_MAIN(PruebaDialogosAyuda)
#include "prueba_dialogos_ayuda.moc"
