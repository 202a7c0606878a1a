// The pictures made in C++ for every scene graph: the rounded gradient,
// the cropped and rounded picture, the glow and the gradient text, read
// pixel by pixel against what the views expect of them.
#include "ui/dibujo/pintura.h"

#include <QBuffer>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;
using bl::pintura::kBorde;

namespace {

// The pixel at (x, y) of the picture's own area (inside the border).
QColor en(const QImage &img, int x, int y)
{
    return QColor::fromRgba(img.pixel(x + kBorde, y + kBorde));
}

int distancia(QColor a, QColor b)
{
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
        std::abs(a.blue() - b.blue()), std::abs(a.alpha() - b.alpha())});
}

QByteArray png(const QImage &img)
{
    QByteArray datos;
    QBuffer b(&datos);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "PNG");
    return datos;
}

// Three vertical bands, red, green and blue, 100 pixels each.
QImage bandas()
{
    QImage img(300, 100, QImage::Format_RGB32);
    QPainter p(&img);
    p.fillRect(0, 0, 100, 100, Qt::red);
    p.fillRect(100, 0, 100, 100, Qt::green);
    p.fillRect(200, 0, 100, 100, Qt::blue);
    return img;
}

} // namespace

class PruebaPintura : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cobertura_data()
    {
        QTest::addColumn<QPointF>("punto");
        QTest::addColumn<QVector4D>("radios");
        QTest::addColumn<float>("esperada");
        // A 100 × 60 rectangle.
        QTest::newRow("centro") << QPointF(50, 30) << QVector4D(10, 10, 10, 10) << 1.0f;
        QTest::newRow("esquina recta") << QPointF(0.5, 0.5) << QVector4D(0, 10, 10, 10) << 1.0f;
        QTest::newRow("esquina redonda") << QPointF(0.5, 0.5) << QVector4D(10, 0, 0, 0) << 0.0f;
        QTest::newRow("cada esquina la suya: arriba derecha")
            << QPointF(99.5, 0.5) << QVector4D(10, 0, 10, 10) << 1.0f;
        QTest::newRow("cada esquina la suya: abajo izquierda")
            << QPointF(0.5, 59.5) << QVector4D(0, 0, 0, 10) << 0.0f;
        QTest::newRow("fuera") << QPointF(101, 30) << QVector4D(0, 0, 0, 0) << 0.0f;
        // The edge runs through the pixel's centre: half of it is inside.
        QTest::newRow("en el borde") << QPointF(100, 30) << QVector4D(0, 0, 0, 0) << 0.5f;
        // A radius past half the shorter side is a semicircle's.
        QTest::newRow("radio excesivo") << QPointF(50, 0.5) << QVector4D(500, 500, 500, 500) << 1.0f;
        QTest::newRow("radio excesivo, esquina") << QPointF(5, 5) << QVector4D(500, 500, 500, 500) << 0.0f;
    }
    void cobertura()
    {
        QFETCH(QPointF, punto);
        QFETCH(QVector4D, radios);
        QFETCH(float, esperada);
        QCOMPARE_LE(std::abs(bl::pintura::cobertura(punto, QSizeF(100, 60), radios) - esperada), 0.02f);
    }

    // The gradient's stops where the views put them, and corners cut.
    void relleno_data()
    {
        QTest::addColumn<QPointF>("direccion");
        QTest::addColumn<double>("medio");
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<QColor>("esperado");
        const QPointF diagonal(100, 100);
        QTest::newRow("principio") << diagonal << -1.0 << QPoint(0, 0) << QColor(0xFF3D5A);
        QTest::newRow("fin") << diagonal << -1.0 << QPoint(99, 99) << QColor(0x4D7CFF);
        QTest::newRow("mitad sin parada") << diagonal << -1.0 << QPoint(49, 50)
                                          << QColor((0xFF + 0x4D) / 2, (0x3D + 0x7C) / 2, (0x5A + 0xFF) / 2);
        QTest::newRow("parada en medio") << diagonal << 0.5 << QPoint(49, 50) << QColor(0xB44DFF);
        // Horizontal: the colour depends on x alone.
        QTest::newRow("horizontal, arriba a la derecha")
            << QPointF(100, 0) << -1.0 << QPoint(99, 0) << QColor(0x4D7CFF);
        QTest::newRow("horizontal, abajo a la izquierda")
            << QPointF(100, 0) << -1.0 << QPoint(0, 99) << QColor(0xFF3D5A);
    }
    void relleno()
    {
        QFETCH(QPointF, direccion);
        QFETCH(double, medio);
        QFETCH(QPoint, pixel);
        QFETCH(QColor, esperado);
        bl::pintura::Degradado d;
        d.inicio = QColor(0xFF3D5A);
        d.medio = QColor(0xB44DFF);
        d.fin = QColor(0x4D7CFF);
        d.posicionMedio = medio;
        d.direccion = direccion;
        const QImage img = bl::pintura::rellenoRedondeado({100, 100}, QVector4D(0, 0, 0, 0), d);
        QCOMPARE(img.size(), QSize(100 + 2 * kBorde, 100 + 2 * kBorde));
        QCOMPARE_LE(distancia(en(img, pixel.x(), pixel.y()), esperado), 4);
        // The border is transparent.
        QCOMPARE(qAlpha(img.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(img.pixel(img.width() - 1, img.height() / 2)), 0);
    }

    void rellenoTranslucidoYEsquinas()
    {
        bl::pintura::Degradado d;
        d.inicio = QColor(255, 0, 0, 128);
        d.fin = QColor(255, 0, 0, 128);
        d.direccion = QPointF(40, 40);
        const QImage img = bl::pintura::rellenoRedondeado({40, 40}, QVector4D(20, 20, 0, 0), d);
        // Premultiplied: half-transparent red is stored as (128, 0, 0, 128).
        const QRgb medio = img.pixel(20 + kBorde, 30 + kBorde);
        QCOMPARE_LE(std::abs(qAlpha(medio) - 128), 1);
        QCOMPARE_LE(std::abs(qRed(medio) - 128), 1);
        QCOMPARE(qAlpha(img.pixel(kBorde, kBorde)), 0); // a round top corner
        QCOMPARE_LE(std::abs(qAlpha(img.pixel(kBorde, 39 + kBorde)) - 128), 1); // a square bottom one
    }

    void vacios()
    {
        QVERIFY(bl::pintura::rellenoRedondeado({0, 10}, {}, {}).isNull());
        QVERIFY(bl::pintura::resplandor({10, 0}, 0, 1, Qt::black).isNull());
        QVERIFY(bl::pintura::fotoRedondeada(QImage(), {10, 10}, {}).isNull());
        QVERIFY(bl::pintura::leerRecortada("no es una imagen", {10, 10}).isNull());
        QVERIFY(bl::pintura::leerRecortada(png(bandas()), {0, 0}).isNull());
        QVERIFY(bl::pintura::textoDegradado(QString(), QFont(), 1, {}).isNull());
    }

    // A picture fills the item cropped at its centre, whatever its aspect,
    // decoded at the item's size.
    void recorte_data()
    {
        QTest::addColumn<QSize>("tamano");
        QTest::addColumn<QColor>("izquierda");
        QTest::addColumn<QColor>("derecha");
        QTest::newRow("cuadrada: solo el centro") << QSize(50, 50) << QColor(Qt::green) << QColor(Qt::green);
        QTest::newRow("tan ancha como la foto") << QSize(90, 30) << QColor(Qt::red) << QColor(Qt::blue);
        QTest::newRow("más grande que la foto") << QSize(600, 600) << QColor(Qt::green) << QColor(Qt::green);
        QTest::newRow("alta") << QSize(20, 80) << QColor(Qt::green) << QColor(Qt::green);
    }
    void recorte()
    {
        QFETCH(QSize, tamano);
        QFETCH(QColor, izquierda);
        QFETCH(QColor, derecha);
        const QImage leida = bl::pintura::leerRecortada(png(bandas()), tamano);
        QCOMPARE(leida.size(), tamano);
        const int y = tamano.height() / 2;
        QCOMPARE_LE(distancia(leida.pixelColor(1, y), izquierda), 8);
        QCOMPARE_LE(distancia(leida.pixelColor(tamano.width() - 2, y), derecha), 8);
    }

    void fotoRedondeada()
    {
        // A picture of another size is cropped and scaled first.
        const QImage img = bl::pintura::fotoRedondeada(bandas(), {40, 40}, QVector4D(20, 20, 20, 20));
        QCOMPARE(img.size(), QSize(40 + 2 * kBorde, 40 + 2 * kBorde));
        QCOMPARE(en(img, 20, 20), QColor(Qt::green));
        QCOMPARE(en(img, 0, 0).alpha(), 0);
        QCOMPARE(en(img, 39, 39).alpha(), 0);
        // The antialiased edge is premultiplied: never brighter than its alpha.
        for (int x = 0; x < 40; ++x) {
            const QRgb c = img.pixel(x + kBorde, 2 + kBorde);
            QVERIFY(qGreen(c) <= qAlpha(c));
        }
    }

    // Full colour over the rectangle, fading out past its edges, and
    // nothing beyond the reach.
    void resplandor()
    {
        const double ancho = 8;
        const QImage img = bl::pintura::resplandor({60, 40}, 6, ancho, QColor(0, 0, 0, 200));
        const int fuera = bl::pintura::alcanceResplandor(ancho);
        QCOMPARE(img.size(), QSize(60 + 2 * (fuera + kBorde), 40 + 2 * (fuera + kBorde)));
        const auto alfa = [&](int x, int y) {
            return qAlpha(img.pixel(x + fuera + kBorde, y + fuera + kBorde));
        };
        QCOMPARE(alfa(30, 20), 200);
        // Decreasing from inside the edge out.
        int antes = 256;
        for (int x = 50; x < 60 + fuera; ++x) {
            const int a = alfa(x, 20);
            QVERIFY2(a <= antes, qPrintable(u"x %1: %2 after %3"_s.arg(x).arg(a).arg(antes)));
            antes = a;
        }
        QCOMPARE(alfa(60 + fuera - 1, 20), 0);
        // Half strength a pixel inside the edge, as the views were fitted to.
        QCOMPARE_LE(std::abs(alfa(59, 20) - 100), 12);
        // The corner fades sooner than the edge.
        QVERIFY(alfa(62, 42) < alfa(62, 20));
    }

    // The text's shape in the gradient: the start colour on its left, the
    // end colour on its right, nothing between the letters' strokes.
    void textoDegradado()
    {
        QFont f;
        f.setPixelSize(26);
        f.setWeight(QFont::Black);
        f.setLetterSpacing(QFont::AbsoluteSpacing, 3);
        bl::pintura::Degradado d;
        d.inicio = QColor(0xFF0000);
        d.fin = QColor(0x0000FF);
        const QSizeF caja = bl::pintura::tamanoTexto(u"MUSIC"_s, f);
        QVERIFY(caja.width() > 60);
        d.direccion = QPointF(caja.width(), 0);
        const QImage img = bl::pintura::textoDegradado(u"MUSIC"_s, f, 1, d);
        QCOMPARE(img.size(), caja.toSize() + QSize(2 * kBorde, 2 * kBorde));
        int opacos = 0;
        int transparentes = 0;
        QColor izquierda, derecha;
        for (int y = 0; y < img.height(); ++y) {
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = QColor::fromRgba(img.pixel(x, y));
                if (c.alpha() == 255) {
                    ++opacos;
                    if (!izquierda.isValid() || x < 12)
                        izquierda = izquierda.isValid() ? izquierda : c;
                    derecha = x > img.width() - 12 ? c : derecha;
                } else if (c.alpha() == 0) {
                    ++transparentes;
                }
            }
        }
        QVERIFY(opacos > 50);
        QVERIFY(transparentes > opacos / 4);
        QVERIFY(izquierda.red() > izquierda.blue());
        QVERIFY(derecha.isValid());
        QVERIFY(derecha.blue() > derecha.red());
    }

    void arco_data()
    {
        QTest::addColumn<int>("lado");
        QTest::addColumn<double>("grosor");
        QTest::addColumn<double>("barrido");
        // Degrees clockwise from three o'clock, on the stroke's middle.
        QTest::addColumn<QList<int>>("tintados");
        QTest::addColumn<QList<int>>("vacios");
        QTest::newRow("la marca de progreso")
            << 36 << 3.0 << 280.0 << QList<int> {10, 90, 180, 270} << QList<int> {320};
        QTest::newRow("a doble densidad")
            << 72 << 6.0 << 280.0 << QList<int> {10, 90, 180, 270} << QList<int> {320};
        QTest::newRow("un cuarto") << 40 << 4.0 << 90.0 << QList<int> {45} << QList<int> {180, 270};
    }
    // The stroke where the arc turns, in its colour; nothing in its gap, at
    // its centre or at the square's corners.
    void arco()
    {
        QFETCH(int, lado);
        QFETCH(double, grosor);
        QFETCH(double, barrido);
        QFETCH(QList<int>, tintados);
        QFETCH(QList<int>, vacios);
        const QColor color(0x22, 0xc5, 0x5e);
        const QImage img = bl::pintura::arco(lado, grosor, barrido, color);
        QCOMPARE(img.size(), QSize(lado + 2 * kBorde, lado + 2 * kBorde));
        const double r = lado / 2.0 - grosor;
        const auto en_angulo = [&](int grados) {
            const double a = grados * M_PI / 180;
            return en(img, int(lado / 2.0 + r * std::cos(a)), int(lado / 2.0 + r * std::sin(a)));
        };
        for (int g : tintados) {
            const QColor c = en_angulo(g);
            QVERIFY2(distancia(c, color) <= 40, qPrintable(u"%1°: %2"_s.arg(g).arg(c.name(QColor::HexArgb))));
        }
        for (int g : vacios)
            QCOMPARE(en_angulo(g).alpha(), 0);
        QCOMPARE(en(img, lado / 2, lado / 2).alpha(), 0);
        QCOMPARE(en(img, 0, 0).alpha(), 0);
        QCOMPARE(en(img, lado - 1, lado - 1).alpha(), 0);
        QVERIFY(bl::pintura::arco(0, grosor, barrido, color).isNull());
    }

    // At twice the pixels, twice the picture.
    void escala()
    {
        QFont f;
        f.setPixelSize(11);
        const QImage uno = bl::pintura::textoDegradado(u"MUSIC"_s, f, 1, {});
        const QImage dos = bl::pintura::textoDegradado(u"MUSIC"_s, f, 2, {});
        QCOMPARE_LE(std::abs((dos.width() - 2 * kBorde) - 2 * (uno.width() - 2 * kBorde)), 1);
    }
};

QTEST_MAIN(PruebaPintura)
#include "prueba_pintura.moc"
