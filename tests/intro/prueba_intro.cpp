#include "captura.h"
#include "preparacion_intro.h"
#include "raiz_prueba.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using pruebas::RaizPrueba;

// The start screen in a real window: its scene, its sizes and its reveal of
// the shell.
class PruebaIntro : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { PreparacionIntro::setTiemposPorDefecto({}); }

    void escenaYCaptura()
    {
        // Loading never ends within the test: the scene stays.
        PreparacionIntro::setTiemposPorDefecto({60s, 60s});
        RaizPrueba r({1440, 900});
        QQuickItem *escena = r.buscar(u"escenaIntro"_s);
        QVERIFY(escena);
        QQuickItem *contenido = escena->property("item").value<QQuickItem *>();
        QVERIFY(contenido);
        QTRY_COMPARE_WITH_TIMEOUT(contenido->property("entrada").toReal(), 1.0, 5000);
        QCOMPARE(contenido->property("lado").toReal(), 340.0); // 0.55 × 900 stops at 340
        QQuickItem *marca = r.buscar(u"tituloMarca"_s);
        QVERIFY(marca);
        QCOMPARE(marca->property("font").value<QFont>().pixelSize(), 44);

        const QImage img = pruebas::capturar(&r.vista(), u"intro"_s);
        // The dark background shows in the bottom-left corner, beyond the blobs.
        QVERIFY(pruebas::distancia(img.pixelColor(2, img.height() - 2), QColor(0xFF07080D)) <= 3);
        // The record: its dark disc around the label.
        const QPoint centro(img.width() / 2, img.height() / 2 - 90);
        const int disco = pruebas::contarCercanos(img.copy(centro.x() - 170, centro.y() - 170, 340, 340),
                                                  QColor(0xFF0D0E14), 10, 2);
        QVERIFY2(disco > 2000, qPrintable(QString::number(disco)));
        // The title in near-white and the status line in grey.
        QVERIFY(pruebas::contarCercanos(img, QColor(0xFFF2F4F8), 20, 1) > 300);
        QVERIFY(pruebas::contarCercanos(img, QColor(0xFF8E97AA), 30, 1) > 50);
    }

    void tamanosEnVentanaPequena()
    {
        PreparacionIntro::setTiemposPorDefecto({60s, 60s});
        RaizPrueba r({380, 600});
        QQuickItem *escena = r.buscar(u"escenaIntro"_s);
        QQuickItem *contenido = escena->property("item").value<QQuickItem *>();
        QVERIFY(contenido);
        QCOMPARE(contenido->property("lado").toReal(), 209.0);
        QQuickItem *marca = r.buscar(u"tituloMarca"_s);
        QCOMPARE(marca->property("font").value<QFont>().pixelSize(), 32); // 0.085 × 380 = 32.3
    }

    void revelaElShellYSeVa()
    {
        PreparacionIntro::setTiemposPorDefecto({300ms, 12s});
        RaizPrueba r;
        QQuickItem *intro = r.buscar(u"intro"_s);
        QVERIFY(intro);
        QVERIFY(!intro->property("listo").toBool());
        QVERIFY(!r.buscar(u"shell"_s));
        QTRY_VERIFY_WITH_TIMEOUT(intro->property("listo").toBool(), 3000);
        // The shell is built beneath the scene as soon as loading is over.
        QTRY_VERIFY(r.buscar(u"shell"_s));
        QTRY_VERIFY_WITH_TIMEOUT(intro->property("terminada").toBool(), 3000);
        // The scene, and its clocks with it, are gone.
        QQuickItem *escena = r.buscar(u"escenaIntro"_s);
        QVERIFY(escena);
        QVERIFY(!escena->property("item").value<QQuickItem *>());
        QQuickItem *shell = r.buscar(u"shell"_s);
        QCOMPARE(shell->parentItem()->opacity(), 1.0);
        QCOMPARE(shell->parentItem()->scale(), 1.0);
    }
};

QTEST_MAIN(PruebaIntro)
#include "prueba_intro.moc"
