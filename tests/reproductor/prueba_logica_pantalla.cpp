/*
 * Checks the full-screen player's pure calculations with tables of inputs and expected results,
 * and its two moving parts, the background cycle and the lyrics scroll, by letting them run on the
 * event loop. The static functions for layout, language, text scale, colours and gestures are
 * called directly and keep no state between rows. The blur tests build small pictures in memory
 * and compare sizes, single pixels and channel totals, using the two helpers below to sum a
 * picture and to encode it as a file would be.
 */
#include "ui/reproductor/pantalla/ciclo_fondo.h"
#include "ui/reproductor/pantalla/logica_pantalla.h"
#include "ui/reproductor/pantalla/portada_difuminada.h"
#include "ui/reproductor/pantalla/seguimiento_letra.h"
#include "ui/reproductor/pantalla/zona_gestos.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;
using L = LogicaPantalla;

namespace {

// The sums of a picture's premultiplied channels (alpha first).
std::array<double, 4> masa(const QImage &img)
{
    // Reads the raw pixels, so the picture must have 32 bits per pixel. The channels are summed as
    // stored, premultiplied, because only those sums stay the same when light is spread over more
    // pixels.
    std::array<double, 4> m {};
    for (int y = 0; y < img.height(); ++y) {
        const auto *px = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            m[0] += qAlpha(px[x]);
            m[1] += qRed(px[x]);
            m[2] += qGreen(px[x]);
            m[3] += qBlue(px[x]);
        }
    }
    return m;
}

QByteArray codificar(const QImage &img, const char *formato)
{
    QByteArray datos;
    // The buffer writes straight into datos, so the encoded bytes are there as soon as save
    // returns.
    QBuffer b(&datos);
    b.open(QIODevice::WriteOnly);
    img.save(&b, formato);
    return datos;
}

} // namespace

// The full-screen player's arithmetic and choices, its lyrics' following,
// its gestures and its blurred background, without a window.
class PruebaLogicaPantalla : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void portada_data()
    {
        QTest::addColumn<double>("ancho");
        QTest::addColumn<double>("alto");
        QTest::addColumn<bool>("amplia");
        QTest::addColumn<double>("lado");
        // Two limits compete in a wide layout: half the height, 400, and the height less 380, 420.
        // The smaller one wins.
        QTest::newRow("1000x800 amplia: la mitad del alto") << 1000.0 << 800.0 << true << 400.0;
        QTest::newRow("600x700 estrecha: el alto le deja sitio") << 600.0 << 700.0 << false << 320.0;
        // The narrow layout takes 48 off the width, 400 - 48 = 352, which is below the 900 - 380 =
        // 520 that the height would allow.
        QTest::newRow("estrecha baja: el ancho menos márgenes") << 400.0 << 900.0 << false << 352.0;
        QTest::newRow("amplia baja: alto - 380") << 1400.0 << 700.0 << true << 320.0;
        QTest::newRow("ventana enorme: como mucho 520") << 2400.0 << 1600.0 << true << 520.0;
        // 400 - 380 leaves only 20, so the lower bound of 110 applies even though the cover then
        // takes more than its share of the height.
        QTest::newRow("ventana diminuta: al menos 110") << 300.0 << 400.0 << false << 110.0;
    }
    void portada()
    {
        QFETCH(double, ancho);
        QFETCH(double, alto);
        QFETCH(bool, amplia);
        QFETCH(double, lado);
        QCOMPARE(L::esAmplia(ancho), amplia);
        QCOMPARE(L::ladoPortada(ancho, alto, amplia), lado);
    }

    void disposicionPorAncho()
    {
        // Wider than 900 is wide; 900 itself is not.
        QVERIFY(!L::esAmplia(900));
        QVERIFY(L::esAmplia(901));
        // Each pair of widths straddles a limit: the volume control appears at 420, and its slider
        // only at 560, so between them there is a control without a slider.
        QVERIFY(!L::conVolumen(419));
        QVERIFY(L::conVolumen(420) && !L::volumenConBarra(559));
        QVERIFY(L::volumenConBarra(560));
    }

    void letraSigueLaCancion_data()
    {
        // The position is in milliseconds but the duration in seconds: 100000 ms of 200 s is one
        // half, so 500 of 1000 pixels.
        QTest::addColumn<double>("posicionMs");
        QTest::addColumn<double>("duracionS");
        QTest::addColumn<double>("destino"); // for an extent of 1000 pixels
        QTest::newRow("a los 100 s de 200: la mitad") << 100000.0 << 200.0 << 500.0;
        QTest::newRow("a los 10 s de 200: arriba") << 10000.0 << 200.0 << 0.0;
        // The first 8 % and the last 8 % of the song are held at the ends: 16 s of 200 s is
        // exactly 0.08 and still gives the top, and 184 s, 0.92, already gives the bottom.
        QTest::newRow("al 8 %: arriba aún") << 16000.0 << 200.0 << 0.0;
        QTest::newRow("al 92 %: al final") << 184000.0 << 200.0 << 1000.0;
        QTest::newRow("pasado el final: al final") << 250000.0 << 200.0 << 1000.0;
        QTest::newRow("al 50 % de 3 min") << 90000.0 << 180.0 << 500.0;
        QTest::newRow("duración desconocida: arriba") << 100000.0 << 0.0 << 0.0;
        QTest::newRow("duración negativa: arriba") << 100000.0 << -5.0 << 0.0;
        // NaN fails every ordered comparison, so a plain check for values up to 0 would let it
        // through; it has to end at the top like an unknown duration.
        QTest::newRow("duración no finita: arriba") << 100000.0 << qQNaN() << 0.0;
        QTest::newRow("posición no finita: arriba") << qQNaN() << 200.0 << 0.0;
    }
    void letraSigueLaCancion()
    {
        QFETCH(double, posicionMs);
        QFETCH(double, duracionS);
        QFETCH(double, destino);
        QCOMPARE(L::destinoLetra(L::avance(posicionMs, duracionS), 1000), destino);
    }

    void letraSinExtension()
    {
        // Text shorter than its area has nowhere to go.
        QCOMPARE(L::destinoLetra(0.5, 0), 0.0);
        QCOMPARE(L::destinoLetra(0.5, -40), 0.0);
        // Only moves of more than two pixels are made.
        QVERIFY(!L::hayQueDesplazar(102, 100));
        QVERIFY(L::hayQueDesplazar(102.5, 100));
        // The distance counts whichever argument is the larger, so a move back up is made too.
        QVERIFY(L::hayQueDesplazar(0, 10));
    }

    void idioma_data()
    {
        QTest::addColumn<QStringList>("idiomas");
        QTest::addColumn<QString>("inicial");
        QTest::newRow("es y ja: el primero") << QStringList {u"es"_s, u"ja"_s} << u"es"_s;
        QTest::newRow("ja y es: el primero") << QStringList {u"ja"_s, u"es"_s} << u"ja"_s;
        // Romaji wins wherever it stands in the list; without it the order of the list decides,
        // and an empty list gives an empty code.
        QTest::newRow("con romaji: romaji") << QStringList {u"ja"_s, u"romaji"_s, u"es"_s} << u"romaji"_s;
        QTest::newRow("romaji al final: romaji") << QStringList {u"en"_s, u"romaji"_s} << u"romaji"_s;
        QTest::newRow("ninguno") << QStringList {} << QString();
    }
    void idioma()
    {
        QFETCH(QStringList, idiomas);
        QFETCH(QString, inicial);
        QCOMPARE(L::idiomaInicial(idiomas), inicial);
    }

    void nombresDeIdioma_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("nombre");
        QTest::newRow("ja") << u"ja"_s << u"Japonés"_s;
        QTest::newRow("romaji") << u"romaji"_s << u"Romaji"_s;
        QTest::newRow("es") << u"es"_s << u"Español"_s;
        QTest::newRow("en") << u"en"_s << u"Inglés"_s;
        // A code without a name of its own is shown unchanged instead of as an empty label.
        QTest::newRow("otro, tal cual") << u"ko"_s << u"ko"_s;
    }
    void nombresDeIdioma()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, nombre);
        QCOMPARE(L::nombreIdioma(codigo), nombre);
    }

    void escalaDeLetra_data()
    {
        QTest::addColumn<double>("escala");
        QTest::addColumn<bool>("reducir");
        QTest::addColumn<bool>("ampliar");
        QTest::addColumn<double>("menor");
        QTest::addColumn<double>("mayor");
        QTest::newRow("1.0") << 1.0 << true << true << 0.9 << 1.1;
        // The limits are 0.7 and 1.8, but the step functions do not enforce them: from 0.7 the
        // next smaller is still 0.6. Callers must ask puedeReducir or puedeAmpliar before using
        // the step.
        QTest::newRow("en el mínimo") << 0.7 << false << true << 0.6 << 0.8;
        QTest::newRow("en el máximo") << 1.8 << true << false << 1.7 << 1.9;
        // Repeated steps in floating point stay on tenths.
        QTest::newRow("0.1 sumado tres veces a 1") << 1.0 + 0.1 + 0.1 + 0.1 << true << true << 1.2 << 1.4;
        // 0.7000001 has to count as the minimum, and its steps must land on 0.6 and 0.8. Without
        // rounding, 0.6000001 would fail, as QCOMPARE on doubles allows only a tiny relative
        // difference.
        QTest::newRow("casi el mínimo") << 0.7000001 << false << true << 0.6 << 0.8;
    }
    void escalaDeLetra()
    {
        QFETCH(double, escala);
        QFETCH(bool, reducir);
        QFETCH(bool, ampliar);
        QFETCH(double, menor);
        QFETCH(double, mayor);
        QCOMPARE(L::puedeReducir(escala), reducir);
        QCOMPARE(L::puedeAmpliar(escala), ampliar);
        QCOMPARE(L::escalaMenor(escala), menor);
        QCOMPARE(L::escalaMayor(escala), mayor);
    }

    void margenesYTonos()
    {
        // The margin is the given value less 8, kept between 0 and 40: 20 gives 12, 4 would give
        // -4 and becomes 0, 100 would give 92 and becomes 40.
        QCOMPARE(L::margenDerechoCabecera(20), 12.0);
        QCOMPARE(L::margenDerechoCabecera(4), 0.0);
        QCOMPARE(L::margenDerechoCabecera(100), 40.0);
        const QColor c(0xFF, 0x3D, 0x5A);
        QCOMPARE(L::tonoArriba(c).alphaF(), 0.72f);
        // rgb() reports the colour as opaque whatever its alpha, so this checks that only the
        // transparency was changed.
        QCOMPARE(L::tonoArriba(c).rgb(), c.rgb());
        // 30 % of the colour, 70 % of #07080D, at 90 %.
        const QColor m = L::tonoMedio(c);
        // For red this is 76.5 + 4.9 = 81.4, so 81; green comes to 24 and blue to 36.
        QCOMPARE(m.red(), qRound(0.3 * 0xFF + 0.7 * 0x07));
        QCOMPARE(m.green(), qRound(0.3 * 0x3D + 0.7 * 0x08));
        QCOMPARE(m.blue(), qRound(0.3 * 0x5A + 0.7 * 0x0D));
        // QColor stores alpha as an integer, so 0.9 does not come back exactly; comparing whole
        // percents absorbs that.
        QCOMPARE(qRound(m.alphaF() * 100), 90);
    }

    void gesto_data()
    {
        QTest::addColumn<QPointF>("movido");
        QTest::addColumn<QPointF>("velocidad");
        QTest::addColumn<QString>("sentido");
        QTest::newRow("rápido a la izquierda") << QPointF(-120, 5) << QPointF(-900, 0) << u"izquierda"_s;
        QTest::newRow("rápido a la derecha") << QPointF(120, -5) << QPointF(900, 30) << u"derecha"_s;
        QTest::newRow("lento: nada") << QPointF(-200, 0) << QPointF(-250, 0) << QString();
        // The speed must exceed the threshold of 300; reaching it is not enough.
        QTest::newRow("justo el umbral: nada") << QPointF(-200, 0) << QPointF(-300, 0) << QString();
        // The finger ended to the left but was moving right on release, so the swipe was being
        // taken back.
        QTest::newRow("rápido pero de vuelta: nada") << QPointF(-120, 0) << QPointF(600, 0) << QString();
        QTest::newRow("apenas movido: un toque") << QPointF(-6, 0) << QPointF(-2000, 0) << QString();
        QTest::newRow("vertical sin umbral: nada") << QPointF(5, -150) << QPointF(0, -1500) << QString();
    }
    void gesto()
    {
        QFETCH(QPointF, movido);
        QFETCH(QPointF, velocidad);
        QFETCH(QString, sentido);
        // The last two arguments are the horizontal and vertical thresholds. A vertical threshold
        // of 0 turns vertical swipes off, so even 1500 upwards gives an empty direction.
        QCOMPARE(ZonaGestos::sentido(movido, velocidad, 300, 0), sentido);
    }

    void gestoVertical()
    {
        // The mini player's upward swipe: its own threshold.
        QCOMPARE(ZonaGestos::sentido({4, -90}, {0, -450}, 300, 200), u"arriba"_s);
        QCOMPARE(ZonaGestos::sentido({4, -90}, {0, -150}, 300, 200), QString());
        QCOMPARE(ZonaGestos::sentido({4, 90}, {0, 450}, 300, 200), u"abajo"_s);
    }

    void velocidadAlSoltar()
    {
        using M = ZonaGestos::Muestra;
        // A slow start then a fast end: only the last tenth of a second counts.
        const QList<M> rapidoAlFinal {
            {{0, 0}, 0}, {{10, 0}, 400}, {{20, 0}, 800}, {{60, 0}, 850}, {{110, 0}, 900}};
        // The window runs from 800 to 900 ms, where x goes from 20 to 110: 90 pixels in 0.1 s is
        // 900 per second. The average over the whole drag would be only about 122.
        QCOMPARE(ZonaGestos::velocidadFinal(rapidoAlFinal), QPointF(900, 0));
        // A fast start that stops before release ends slow.
        const QList<M> paraAlFinal {{{0, 0}, 0}, {{200, 0}, 100}, {{205, 0}, 600}, {{206, 0}, 900}};
        // 300 is the horizontal threshold used in the gesture tests, so this drag would not count
        // as a swipe despite its first 100 ms at 2000 pixels per second.
        QVERIFY(std::abs(ZonaGestos::velocidadFinal(paraAlFinal).x()) < 300);
        // Two samples at the same moment say nothing.
        QCOMPARE(ZonaGestos::velocidadFinal({{{0, 0}, 5}, {{50, 0}, 5}}), QPointF());
        QCOMPARE(ZonaGestos::velocidadFinal({{{0, 0}, 5}}), QPointF());
    }

    void cicloDelFondo_data()
    {
        QTest::addColumn<double>("v");
        QTest::addColumn<double>("escala");
        QTest::addColumn<double>("giro");
        QTest::addColumn<double>("dx");
        QTest::addColumn<double>("dy");
        // The largest turn is a quarter of a radian, given here in degrees, about 14.3.
        const double gradosMaximos = 0.25 * 180 / M_PI;
        QTest::newRow("0") << 0.0 << 1.6 << 0.0 << 30.0 << 0.0;
        // The scale swings 0.15 around 1.6 and the shift follows an ellipse of 30 by 40, both with
        // a full wave per cycle. The turn follows only half a wave, so it peaks at 0.5, not here.
        QTest::newRow("un cuarto") << 0.25 << 1.75 << gradosMaximos * std::sin(M_PI / 4) << 0.0 << 40.0;
        QTest::newRow("la mitad: el giro en su máximo") << 0.5 << 1.6 << gradosMaximos << -30.0 << 0.0;
        QTest::newRow("tres cuartos")
            << 0.75 << 1.45 << gradosMaximos * std::sin(3 * M_PI / 4) << 0.0 << -40.0;
    }
    void cicloDelFondo()
    {
        QFETCH(double, v);
        QFETCH(double, escala);
        QFETCH(double, giro);
        QFETCH(double, dx);
        QFETCH(double, dy);
        const auto t = CicloFondo::transformacion(v);
        // An absolute tolerance is needed because several expected values are 0, where a sine or
        // cosine comes out as a tiny non-zero number and a relative comparison would fail.
        QVERIFY(std::abs(t.escala - escala) < 1e-9);
        QVERIFY(std::abs(t.giroGrados - giro) < 1e-9);
        QVERIFY(std::abs(t.dx - dx) < 1e-9);
        QVERIFY(std::abs(t.dy - dy) < 1e-9);
    }

    void cicloSeReanudaDondeParo()
    {
        CicloFondo c;
        c.setPeriodo(2000);
        c.setIntervalo(10);
        QCOMPARE(c.valor(), 0.0);
        c.setActivo(true);
        // 0.05 of a 2000 ms period is about 100 ms. QTRY_VERIFY keeps processing events while it
        // waits, which lets timers fire.
        QTRY_VERIFY(c.valor() > 0.05);
        c.setActivo(false);
        const double parado = c.valor();
        // It goes on from where it stopped, not from the start.
        c.setActivo(true);
        QTRY_VERIFY(c.valor() > parado);
        // Two seconds make a whole cycle, and the value stays below 1.
        QVERIFY(c.valor() < 1);
    }

    void seguimientoEnPixelesEnteros()
    {
        SeguimientoLetra s;
        s.setDuracion(120);
        QList<double> vistos;
        // Connected before the move starts so that the first step is recorded too.
        connect(
            &s, &SeguimientoLetra::desplazamientoChanged, this, [&] { vistos.append(s.desplazamiento()); });
        s.ir(10, 47.5);
        QTRY_VERIFY(!s.moviendo());
        // The target is fractional on purpose: the scroll must end exactly on 47.5 and not on a
        // rounded pixel.
        QCOMPARE(s.desplazamiento(), 47.5);
        QVERIFY(!vistos.isEmpty());
        // Every step but the last is a whole pixel, each further than the one before.
        for (qsizetype i = 0; i + 1 < vistos.size(); ++i) {
            QCOMPARE(vistos[i], std::round(vistos[i]));
            // Strictly increasing also means that no position is announced twice.
            QVERIFY(vistos[i] < vistos[i + 1]);
        }
        // The ease-out curve: most of the way early.
        QVERIFY(SeguimientoLetra::posicionEn(0, 100, 0.5) > 80);
        QCOMPARE(SeguimientoLetra::posicionEn(0, 100, 0), 0.0);
        // A time fraction past the end is held at the target, so a late tick cannot overshoot.
        QCOMPARE(SeguimientoLetra::posicionEn(0, 100, 2), 100.0);
        s.ir(47.5, 0);
        // Stopping takes effect at once, without waiting for the event loop.
        s.parar();
        QVERIFY(!s.moviendo());
    }

    void difuminado()
    {
        // A uniform square: the middle keeps its colour, the blur reaches
        // 3 sigma beyond the edges and fades to nothing there, and no
        // colour is made or lost.
        QImage cuadro(40, 40, QImage::Format_ARGB32_Premultiplied);
        cuadro.fill(QColor(200, 40, 80));
        // The two sigmas differ, 2 across and 3 down, so that swapping the axes would show. The
        // margins are three times each, 6 and 9, and the result measures 52 by 58.
        const QImage r = PortadaDifuminada::difuminar(cuadro, 2.0, 3.0);
        QCOMPARE(r.size(), QSize(40 + 2 * 6, 40 + 2 * 9));
        const QColor centro = r.pixelColor(r.width() / 2, r.height() / 2);
        QCOMPARE(centro.alpha(), 255);
        QVERIFY(std::abs(centro.red() - 200) <= 1 && std::abs(centro.green() - 40) <= 1);
        QCOMPARE(r.pixelColor(0, 0).alpha(), 0);
        QVERIFY(r.pixelColor(r.width() - 1, r.height() / 2).alpha() <= 2);
        // At the old edge about half the light has spread outwards.
        const int borde = r.pixelColor(6, r.height() / 2).alpha();
        QVERIFY2(borde > 100 && borde < 170, qPrintable(QString::number(borde)));
        // Each channel of the fill colour is above zero, which the division below relies on; the 1
        // % allows for rounding to whole channel values.
        const auto antes = masa(cuadro);
        const auto despues = masa(r);
        for (int i = 0; i < 4; ++i)
            QVERIFY2(std::abs(despues[i] - antes[i]) / antes[i] < 0.01, qPrintable(QString::number(i)));
    }

    void difuminadoDeUnPunto()
    {
        // One white point spreads evenly on both sides of each axis.
        QImage punto(21, 21, QImage::Format_ARGB32_Premultiplied);
        punto.fill(Qt::transparent);
        punto.setPixelColor(10, 10, Qt::white);
        const QImage r = PortadaDifuminada::difuminar(punto, 2.0, 2.0);
        const int c = r.width() / 2;
        QCOMPARE(r.pixelColor(c - 3, c).alpha(), r.pixelColor(c + 3, c).alpha());
        QCOMPARE(r.pixelColor(c, c - 2).alpha(), r.pixelColor(c, c + 2).alpha());
        QVERIFY(r.pixelColor(c, c).alpha() > r.pixelColor(c + 2, c).alpha());
        // Sigma 0 leaves the picture as it was.
        QCOMPARE(PortadaDifuminada::difuminar(punto, 0, 0), punto);
    }

    void coverPequena()
    {
        // A wide picture: its middle square, at the small size.
        QImage ancha(300, 100, QImage::Format_RGB32);
        ancha.fill(Qt::blue);
        // The temporary painter is destroyed at the end of this statement, so painting is finished
        // before the picture is encoded.
        QPainter(&ancha).fillRect(100, 0, 100, 100, Qt::red);
        const QImage r = PortadaDifuminada::cuadradaReducida(codificar(ancha, "PNG"), 32);
        QCOMPARE(r.size(), QSize(32, 32));
        // Only the middle 100 columns are red, so blue near either side would mean the picture was
        // squeezed or cropped off centre. PNG is lossless, which allows an exact comparison.
        QCOMPARE(r.pixelColor(2, 16).rgb(), QColor(Qt::red).rgb());
        QCOMPARE(r.pixelColor(29, 16).rgb(), QColor(Qt::red).rgb());
        // What is not a picture gives nothing (the placeholder is used).
        QVERIFY(PortadaDifuminada::cuadradaReducida("<html>404</html>", 32).isNull());
        QVERIFY(PortadaDifuminada::cuadradaReducida({}, 32).isNull());
        const QImage relleno = PortadaDifuminada::relleno(QColor(0x4D7CFF), 32);
        QCOMPARE(relleno.size(), QSize(32, 32));
        // From the tint at 55 % to the opaque placeholder grey.
        QVERIFY(std::abs(relleno.pixelColor(0, 0).alpha() - 140) <= 3);
        QVERIFY(relleno.pixelColor(31, 31).alpha() >= 250);
    }
};

// Unlike the queue tests, these run with a GUI application object; they paint and wait on the
// event loop.
QTEST_MAIN(PruebaLogicaPantalla)
#include "prueba_logica_pantalla.moc"
