#include "comun.h"
#include "theme/color/color_dinamico.h"
#include "theme/color/cuantizador_wu.h"
#include "theme/color/hct.h"
#include "theme/color/kmedias.h"
#include "theme/color/puntuacion_color.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <cstdlib>

using namespace Qt::StringLiterals;
using namespace bl::color;

namespace {

QString carpeta()
{
    return pruebas::carpetaFuentes() + u"/tests/theme/colores-referencia/"_s;
}

Argb hex(const QString &t)
{
    return Argb(t.mid(1).toUInt(nullptr, 16));
}

int diferenciaCanal(Argb a, Argb b)
{
    return std::max(
        {std::abs(rojo(a) - rojo(b)), std::abs(verde(a) - verde(b)), std::abs(azul(a) - azul(b))});
}

} // namespace

// The cover colour derivation against the values the published dynamic
// colour algorithm gives for a set of reference pictures.
class PruebaColorDinamico : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void referencia_data()
    {
        QTest::addColumn<QString>("archivo");
        QTest::addColumn<QJsonObject>("caso");
        QFile f(carpeta() + u"casos.json"_s);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QJsonArray casos = QJsonDocument::fromJson(f.readAll()).object().value(u"cases"_s).toArray();
        QVERIFY(casos.size() >= 12);
        for (const QJsonValue &v : casos) {
            const QJsonObject c = v.toObject();
            QTest::newRow(qPrintable(c.value(u"file"_s).toString())) << c.value(u"file"_s).toString() << c;
        }
    }

    // Seed, scheme primary and cover colour. Where other faithful ports of
    // the algorithm disagree among themselves (k-means details), the values
    // may differ by the spread those ports show.
    void referencia()
    {
        QFETCH(QString, archivo);
        QFETCH(QJsonObject, caso);
        const QImage imagen(carpeta() + archivo);
        QVERIFY(!imagen.isNull());

        const QJsonObject iguales = caso.value(u"sameInAllComparedImplementations"_s).toObject();

        const Argb semilla = semillaDeImagen(imagen);
        const Argb esperadaSemilla = hex(caso.value(u"seed"_s).toString());
        if (iguales.value(u"seed"_s).toBool()) {
            QCOMPARE(QString::number(semilla, 16), QString::number(esperadaSemilla, 16));
        } else {
            QStringList vistas;
            for (const QJsonValue &s : caso.value(u"seedsSeenInOtherImplementations"_s).toArray())
                vistas << s.toString().mid(3).toLower();
            vistas << QString::number(esperadaSemilla & 0xffffff, 16).rightJustified(6, u'0');
            const QString mia = QString::number(semilla & 0xffffff, 16).rightJustified(6, u'0');
            QVERIFY2(vistas.contains(mia) || diferenciaCanal(semilla, esperadaSemilla) <= 12,
                qPrintable(mia + u" no es ninguna de "_s + vistas.join(u' ')));
        }

        // From the reference seed, the rest is exact colour science.
        QCOMPARE(QString::number(primarioOscuro(esperadaSemilla), 16),
            caso.value(u"primary"_s).toString().mid(1).toLower());
        QCOMPARE(tonoDePortada(hex(caso.value(u"primary"_s).toString())).name(QColor::HexArgb),
            caso.value(u"colorPortada"_s).toString().toLower());

        // And from the picture as a whole: the k-means start follows the
        // reference's generator, so the results are the reference's own.
        QCOMPARE(QString::number(primarioOscuro(semilla), 16),
            caso.value(u"primary"_s).toString().mid(1).toLower());
        const std::optional<QColor> portada = derivarColorDePortada(imagen);
        QVERIFY(portada);
        QCOMPARE(portada->name(QColor::HexArgb), caso.value(u"colorPortada"_s).toString().toLower());
        QVERIFY(portada->hslSaturationF() >= 0.25 - 0.01 && portada->hslSaturationF() <= 0.75 + 0.01);
        QVERIFY(qAbs(portada->lightnessF() - 0.38) < 0.01);
    }

    void hctDeColoresConocidos_data()
    {
        QTest::addColumn<QString>("archivo");
        QTest::addColumn<QJsonObject>("caso");
        QFile f(carpeta() + u"casos.json"_s);
        QVERIFY(f.open(QIODevice::ReadOnly));
        for (const QJsonValue &v :
            QJsonDocument::fromJson(f.readAll()).object().value(u"cases"_s).toArray()) {
            const QJsonObject c = v.toObject();
            QTest::newRow(qPrintable(c.value(u"file"_s).toString())) << c.value(u"file"_s).toString() << c;
        }
    }

    // CAM16 hue and chroma, and L* tone, of the reference colours.
    void hctDeColoresConocidos()
    {
        QFETCH(QJsonObject, caso);
        for (const QJsonValue &v : caso.value(u"topColors"_s).toArray()) {
            const QJsonObject c = v.toObject();
            const Hct h = hctDe(hex(c.value(u"argb"_s).toString()));
            const QJsonArray e = c.value(u"hct"_s).toArray();
            if (e[1].toDouble() > 0.01)
                QVERIFY2(std::abs(diferenciaGrados(h.hue, e[0].toDouble())) < 0.01,
                    qPrintable(QString::number(h.hue)));
            QVERIFY(std::abs(h.chroma - e[1].toDouble()) < 0.01);
            QVERIFY(std::abs(h.tone - e[2].toDouble()) < 0.01);
        }
        const QJsonArray ph = caso.value(u"primaryHct"_s).toArray();
        const Hct p = hctDe(hex(caso.value(u"primary"_s).toString()));
        QVERIFY(std::abs(p.chroma - ph[1].toDouble()) < 0.001);
        QVERIFY(std::abs(p.tone - ph[2].toDouble()) < 0.001);
    }

    // Round trips and limits of the colour spaces.
    void espacios()
    {
        for (Argb c : {0xff000000u, 0xffffffffu, 0xffff3d5au, 0xff4d7cffu, 0xff12141du, 0xff00ff00u}) {
            QCOMPARE(argbDeLab(labDe(c)), c);
            const Hct h = hctDe(c);
            QCOMPARE(QString::number(argbDeHct(h.hue, h.chroma, h.tone), 16), QString::number(c, 16));
        }
        // Out-of-gamut chroma keeps the tone and gives the most chromatic colour.
        const Argb vivo = argbDeHct(30.0, 200.0, 50.0);
        QVERIFY(std::abs(lstarDe(vivo) - 50.0) < 0.5);
        QVERIFY(hctDe(vivo).chroma > 60.0);
        QCOMPARE(argbDeHct(120.0, 50.0, 0.0), 0xff000000u);
        QCOMPARE(argbDeHct(120.0, 50.0, 100.0), 0xffffffffu);
    }

    // The generator gives the GNU C library's sequence for a seed, so the
    // k-means start is the same on every platform.
    void generador()
    {
        GeneradorAditivo g(1);
        // random() after srand(1): the well-known first outputs.
        QCOMPARE(g.siguiente(), 1804289383);
        QCOMPARE(g.siguiente(), 846930886);
        QCOMPARE(g.siguiente(), 1681692777);
    }

    // Degenerate inputs never fail.
    void bordes()
    {
        QVERIFY(cuantizarWu({}, 128).empty());
        QVERIFY(kMediasPonderadas({}, {}, 128).empty());
        QCOMPARE(puntuarColores({}).front(), kSemillaPorDefecto);
        QVERIFY(!derivarColorDePortada(QImage()));
        QImage transparente(20, 20, QImage::Format_ARGB32);
        transparente.fill(Qt::transparent);
        QCOMPARE(semillaDeImagen(transparente), kSemillaPorDefecto);
        QImage ancha(400, 3, QImage::Format_RGB32);
        ancha.fill(QColor(0xd8, 0x1b, 0x60));
        QCOMPARE(semillaDeImagen(ancha), 0xffd81b60u);
    }
};

QTEST_GUILESS_MAIN(PruebaColorDinamico)
#include "prueba_color_dinamico.moc"
