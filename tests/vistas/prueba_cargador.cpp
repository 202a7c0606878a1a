/*
 * Builds small QML snippets around a Cargador and checks from C++ what it made. Each snippet
 * exposes its loader through the alias `cargador`; a case reads the loader's `item` property and
 * compares names, parents, sizes or signal counts. One engine serves the whole suite, and
 * initTestCase must give it the import path before a snippet can import Brisalumen. The root of
 * each snippet belongs to its case and goes when the case returns, while the engine lives on.
 */
#include "qml_prueba.h"
#include "ui/vistas/cargador.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// The loader of bound components: it builds them where Qt's Loader refuses,
// follows Loader's size rules, and lets go of the item when it goes off.
class PruebaCargador : public QObject {
    Q_OBJECT

    QQmlEngine _motor;

    std::unique_ptr<QObject> crear(const QByteArray &cuerpo)
    {
        return pruebas::crearDesdeQml(
            &_motor, "pragma ComponentBehavior: Bound\nimport QtQuick\nimport Brisalumen\n" + cuerpo);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The engine looks up the module under qrc:/, so this has to come before the first call of
        // crear.
        _motor.addImportPath(u"qrc:/"_s);
        // On, with nothing to build until a component comes.
        Cargador vacio;
        QVERIFY(vacio.active());
        QVERIFY(!vacio.item());
    }

    // A bound component reads the ids of its file; Qt 6.4's Loader would
    // give no item at all.
    void construyeUnComponenteLigado()
    {
        // The inline Item becomes the loader's component and reads `raiz.n` from outside itself,
        // which is the access a bound component has to keep.
        auto raiz = crear(R"(
            Item {
                id: raiz
                property int n: 7
                property alias cargador: c
                Cargador { id: c; sourceComponent: Item { objectName: "hecho"; width: raiz.n } }
            })");
        QVERIFY(raiz);
        auto *c = raiz->property("cargador").value<QQuickItem *>();
        QVERIFY(c);
        auto *item = c->property("item").value<QQuickItem *>();
        QVERIFY(item);
        QCOMPARE(item->objectName(), u"hecho"_s);
        // The loader is the visual parent, so the item moves and hides with it.
        QCOMPARE(item->parentItem(), c);
        QCOMPARE(item->width(), 7.0);
        // The width goes from 7 to 9 with no rebuild: the binding made inside the component is
        // still live, not a value copied at creation.
        raiz->setProperty("n", 9);
        QCOMPARE(item->width(), 9.0);
    }

    // Each row gives the size lines of both sides and the three sizes expected: the loader's
    // actual size, its implicit size and the item's actual size.
    void tamanos_data()
    {
        QTest::addColumn<QByteArray>("propio"); // the loader's own size lines
        QTest::addColumn<QByteArray>("delItem"); // the item's size lines
        QTest::addColumn<QSizeF>("cargador");
        QTest::addColumn<QSizeF>("implicito");
        QTest::addColumn<QSizeF>("item");
        // With no size on the loader, 40 × 30 travels upwards: the item's implicit size becomes
        // the loader's implicit size, and so its actual one.
        QTest::newRow("sin tamaño: el del item")
            << QByteArray() << QByteArray("implicitWidth: 40; implicitHeight: 30") << QSizeF(40, 30)
            << QSizeF(40, 30) << QSizeF(40, 30);
        // An explicit size travels downwards: the item is stretched to 100 × 50, while the
        // loader's implicit size still reports the item's 40 × 30.
        QTest::newRow("tamaño propio: se lo da al item")
            << QByteArray("width: 100; height: 50") << QByteArray("implicitWidth: 40; implicitHeight: 30")
            << QSizeF(100, 50) << QSizeF(40, 30) << QSizeF(100, 50);
        // The axes are independent: the width of 100 goes down to the item and the height of 30
        // comes up from it.
        QTest::newRow("solo ancho propio")
            << QByteArray("width: 100") << QByteArray("implicitWidth: 40; implicitHeight: 30")
            << QSizeF(100, 30) << QSizeF(40, 30) << QSizeF(100, 30);
        // The item's explicit width of 12 wins over its implicitWidth of 40, so the loader's
        // implicit size is 12 × 8.
        QTest::newRow("item con tamaño fijo y cargador sin tamaño")
            << QByteArray() << QByteArray("width: 12; height: 8; implicitWidth: 40") << QSizeF(12, 8)
            << QSizeF(12, 8) << QSizeF(12, 8);
        // A size that comes from anchors counts as the loader's own: the 200 × 120 of the root
        // reaches the item.
        QTest::newRow("anclado: el del padre")
            << QByteArray("anchors.fill: parent") << QByteArray("implicitWidth: 40; implicitHeight: 30")
            << QSizeF(200, 120) << QSizeF(40, 30) << QSizeF(200, 120);
    }

    void tamanos()
    {
        QFETCH(QByteArray, propio);
        QFETCH(QByteArray, delItem);
        QFETCH(QSizeF, cargador);
        QFETCH(QSizeF, implicito);
        QFETCH(QSizeF, item);
        // The line break after `propio` ends its last declaration, because the rows carry no
        // closing semicolon; an empty `propio` leaves just a blank line.
        auto raiz = crear("Item { width: 200; height: 120; property alias cargador: c\n"
                          "Cargador { id: c; "
            + propio + "\nsourceComponent: Item { " + delItem + " } } }");
        QVERIFY(raiz);
        auto *c = raiz->property("cargador").value<QQuickItem *>();
        auto *i = c->property("item").value<QQuickItem *>();
        QVERIFY(i);
        QCOMPARE(c->size(), cargador);
        QCOMPARE(QSizeF(c->implicitWidth(), c->implicitHeight()), implicito);
        QCOMPARE(i->size(), item);
    }

    // Sizes keep following: the item growing, the loader being resized.
    void tamanosQueCambian()
    {
        auto raiz = crear(R"(
            Item {
                property alias cargador: c
                property real ancho: 40
                id: raiz
                Cargador { id: c; sourceComponent: Item { implicitWidth: raiz.ancho; implicitHeight: 10 } }
            })");
        QVERIFY(raiz);
        auto *c = raiz->property("cargador").value<QQuickItem *>();
        auto *i = c->property("item").value<QQuickItem *>();
        // The loader has no width of its own yet, so it follows the item's implicit width from 40
        // to 70.
        raiz->setProperty("ancho", 70);
        QCOMPARE(c->width(), 70.0);
        // From here the loader has an explicit width and the direction turns: the item takes 300.
        c->setWidth(300);
        QCOMPARE(i->width(), 300.0);
        // The new implicit width of 90 reaches the loader's implicitWidth only; the item keeps the
        // 300 it was given.
        raiz->setProperty("ancho", 90);
        QCOMPARE(i->width(), 300.0);
        QCOMPARE(c->implicitWidth(), 90.0);
    }

    // Off: no item, and the old one goes; on again: a fresh one, announced.
    void activoYComponente()
    {
        auto raiz = crear(R"(
            Item {
                property alias cargador: c
                property bool activo: true
                id: raiz
                Component { id: otro; Item { objectName: "otro"; implicitWidth: 5 } }
                Cargador { id: c; active: raiz.activo; sourceComponent: Item { objectName: "uno"; implicitWidth: 20 } }
            })");
        QVERIFY(raiz);
        auto *c = raiz->property("cargador").value<QQuickItem *>();
        // A QPointer turns null when its object is destroyed, which lets the case see that the old
        // item is really gone and not just unlinked.
        QPointer<QQuickItem> primero = c->property("item").value<QQuickItem *>();
        QVERIFY(primero);
        // The signals are named as text because `c` is held as a plain QQuickItem, which doesn't
        // declare them. Both spies start after the first build, so that one isn't counted.
        QSignalSpy cambios(c, SIGNAL(itemChanged()));
        QSignalSpy cargas(c, SIGNAL(loaded()));
        raiz->setProperty("activo", false);
        QVERIFY(!c->property("item").value<QQuickItem *>());
        QCOMPARE(c->implicitWidth(), 0.0);
        // The loader drops its pointer at once, but the destruction may wait for the event loop,
        // so this polls.
        QTRY_VERIFY(!primero);
        QCOMPARE(cambios.size(), 1);
        raiz->setProperty("activo", true);
        auto *segundo = c->property("item").value<QQuickItem *>();
        QVERIFY(segundo);
        QCOMPARE(segundo->objectName(), u"uno"_s);
        QCOMPARE(cargas.size(), 1);
        // Changing the component while the loader is on replaces the item; the name and the
        // implicit width of 5 show that the new one comes from `otro`.
        c->setProperty("sourceComponent", QVariant::fromValue(raiz->findChild<QQmlComponent *>()));
        QTRY_COMPARE(c->property("item").value<QQuickItem *>()->objectName(), u"otro"_s);
        QCOMPARE(c->implicitWidth(), 5.0);
        // A null component empties the loader even though it is still on.
        c->setProperty("sourceComponent", QVariant::fromValue<QQmlComponent *>(nullptr));
        QVERIFY(!c->property("item").value<QQuickItem *>());
    }

    // Initial values are there when the item's bindings first run (a view
    // reading `valor.album` must never see it undefined), and each build
    // takes the values of its moment; changing them rebuilds nothing.
    void propiedadesIniciales()
    {
        // `leido` logs what it sees each time it runs: the number inside `valor`, or -1 if `valor`
        // were still undefined. The list therefore shows both the order of events and the number
        // of evaluations.
        auto raiz = crear(R"(
            Item {
                id: raiz
                property alias cargador: c
                property var vistos: []
                property int n: 3
                Cargador {
                    id: c
                    propiedades: ({ valor: { n: raiz.n } })
                    sourceComponent: Item {
                        property var valor
                        property int leido: { raiz.vistos.push(valor === undefined ? -1 : valor.n); return 0 }
                    }
                }
            })");
        QVERIFY(raiz);
        auto *c = raiz->property("cargador").value<QQuickItem *>();
        QCOMPARE(raiz->property("vistos").toList(), QVariantList {3});
        QPointer<QQuickItem> primero = c->property("item").value<QQuickItem *>();
        // This changes what `propiedades` evaluates to, yet the item must be the same object; the
        // new value waits for the next build.
        raiz->setProperty("n", 4);
        QCOMPARE(c->property("item").value<QQuickItem *>(), primero.data());
        c->setProperty("active", false);
        c->setProperty("active", true);
        // One entry for each build, 3 and then 4: the change of `n` didn't make the first item's
        // binding run again.
        QCOMPARE(raiz->property("vistos").toList(), (QVariantList {3, 4}));
    }

    // A component whose root is no item builds nothing, and says why.
    void raizQueNoEsItem()
    {
        // The expected warning has to be registered before the snippet is built. Qt Test also
        // fails the case if the message never comes, so this line is a check in itself.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"Could not build the component"_s));
        auto raiz = crear(R"(
            Item { property alias cargador: c
                Cargador { id: c; sourceComponent: QtObject {} } })");
        QVERIFY(raiz);
        QVERIFY(!raiz->property("cargador").value<QQuickItem *>()->property("item").value<QQuickItem *>());
    }
};

QTEST_MAIN(PruebaCargador)
#include "prueba_cargador.moc"
