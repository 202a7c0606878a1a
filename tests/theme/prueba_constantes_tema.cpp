/*
 * Checks that constants kept twice, in C++ and in the QML singleton Tema, have the same values.
 * One small QML object is created before the rows run and hands out the singleton; each row then
 * looks up a property by name and compares it with the C++ value, as a colour or as an integer. A
 * value changed on one side only fails its own row, and a constant is compared only if it has a
 * row here.
 */
#include "qml_prueba.h"
#include "theme/constantes_tema.h"

#include <QColor>
#include <QQmlEngine>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// The values C++ decides with are the ones the views read from Tema.
class PruebaConstantesTema : public QObject {
    Q_OBJECT

    QQmlEngine _motor;
    // Declared after the engine, so it is destroyed before the engine it was created in.
    std::unique_ptr<QObject> _raiz;
    QObject *tema() const { return _raiz->property("tema").value<QObject *>(); }

private Q_SLOTS:
    void initTestCase()
    {
        _raiz = pruebas::crearDesdeQml(
            &_motor, "import QtQml\nimport Brisalumen\nQtObject { readonly property var tema: Tema }");
        QVERIFY(_raiz);
        // Checked here because a failure in initTestCase makes Qt Test skip the rows, which would
        // otherwise read properties through a null pointer.
        QVERIFY(tema());
    }

    void igualesEnTemaYEnCpp_data()
    {
        QTest::addColumn<QByteArray>("nombre");
        QTest::addColumn<QVariant>("cpp");
        QTest::newRow("anchoAmplio") << QByteArray("anchoAmplio") << QVariant(bl::tema::anchoAmplio);
        QTest::newRow("anchoBarraForzada")
            << QByteArray("anchoBarraForzada") << QVariant(bl::tema::anchoBarraForzada);
        QTest::newRow("anchoCabeceraLado")
            << QByteArray("anchoCabeceraLado") << QVariant(bl::tema::anchoCabeceraLado);
        QTest::newRow("anchoSaludoUnaLinea")
            << QByteArray("anchoSaludoUnaLinea") << QVariant(bl::tema::anchoSaludoUnaLinea);
        // Wrapped in QColor on purpose: the type inside the QVariant decides how the row is
        // compared, and a bare QRgb would go down the integer path.
        QTest::newRow("sinPortada") << QByteArray("sinPortada")
                                    << QVariant(QColor::fromRgba(bl::tema::sinPortada));
        QTest::newRow("tinteSinColor")
            << QByteArray("tinteSinColor") << QVariant(QColor::fromRgba(bl::tema::tinteSinColor));
        QTest::newRow("anchoCeldaPlaylist")
            << QByteArray("anchoCeldaPlaylist") << QVariant(bl::tema::anchoCeldaPlaylist);
        QTest::newRow("acento") << QByteArray("acento") << QVariant(QColor::fromRgba(bl::tema::acento));
        QTest::newRow("secundario") << QByteArray("secundario")
                                    << QVariant(QColor::fromRgba(bl::tema::secundario));
        QTest::newRow("violeta") << QByteArray("violeta") << QVariant(QColor::fromRgba(bl::tema::violeta));
        QTest::newRow("verde") << QByteArray("verde") << QVariant(QColor::fromRgba(bl::tema::verde));
        QTest::newRow("ambar") << QByteArray("ambar") << QVariant(QColor::fromRgba(bl::tema::ambar));
        QTest::newRow("fondo") << QByteArray("fondo") << QVariant(QColor::fromRgba(bl::tema::fondo));
        QTest::newRow("panelOscuro") << QByteArray("panelOscuro")
                                     << QVariant(QColor::fromRgba(bl::tema::panelOscuro));
        QTest::newRow("superficieAlta")
            << QByteArray("superficieAlta") << QVariant(QColor::fromRgba(bl::tema::superficieAlta));
        QTest::newRow("textoSecundario")
            << QByteArray("textoSecundario") << QVariant(QColor::fromRgba(bl::tema::textoSecundario));
        QTest::newRow("duracionAviso") << QByteArray("duracionAviso") << QVariant(bl::tema::duracionAviso);
        QTest::newRow("duracionSeguirLetra")
            << QByteArray("duracionSeguirLetra") << QVariant(bl::tema::duracionSeguirLetra);
    }

    void igualesEnTemaYEnCpp()
    {
        QFETCH(QByteArray, nombre);
        QFETCH(QVariant, cpp);
        const QVariant v = tema()->property(nombre.constData());
        // A name Tema does not have gives an invalid QVariant, which toInt() would turn into 0;
        // this fails with the name instead.
        QVERIFY2(v.isValid(), nombre.constData());
        if (cpp.typeId() == QMetaType::QColor)
            QCOMPARE(v.value<QColor>(), cpp.value<QColor>());
        else
            QCOMPARE(v.toInt(), cpp.toInt());
    }
};

QTEST_MAIN(PruebaConstantesTema)
#include "prueba_constantes_tema.moc"
