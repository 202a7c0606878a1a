/*
 * Builds the QML controls from short snippets through pruebas::crearDesdeQml, whose result is null
 * when a snippet fails. The fonts are loaded once before the other slots run. The table's rows are
 * built and dropped without being shown, while the last two tests put their items into an exposed
 * window.
 */
#include "arranque/recursos.h"
#include "qml_prueba.h"

#include <QAccessible>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

using namespace Qt::StringLiterals;

// The theme and the styled controls: each builds without QML errors, and
// tooltips double as accessible names.
class PruebaControles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Looked up by family name because Qt replaces a missing family with another without an error:
    // icons would then appear as plain words.
    void initTestCase()
    {
        QVERIFY(bl::cargarFuentes());
        QVERIFY(QFontDatabase::families().contains(u"Inter"_s));
        QVERIFY(QFontDatabase::families().contains(u"Material Icons"_s));
    }

    void construye_data()
    {
        QTest::addColumn<QString>("qml");
        // The values are bound to typed properties, since a missing one would be undefined, which
        // neither a color nor an int accepts.
        QTest::newRow("tema")
            << u"Item { property color c: Tema.acento; property int d: Tema.duracionAviso }"_s;
        QTest::newRow("icono") << u"Icono { nombre: \"play_arrow\" }"_s;
        QTest::newRow("botones")
            << u"Row { BotonRelleno { text: \"Reintentar\"; icono: \"refresh\" } "
               "BotonTonal { text: \"a\" } BotonTexto { text: \"Ver todo\" } "
               "BotonContorno { text: \"b\" } BotonIcono { icono: \"more_vert\"; sugerencia: \"Más opciones\" } }"_s;
        QTest::newRow("campo") << u"CampoTexto { etiqueta: \"Correo\"; placeholderText: \"tu@correo\" }"_s;
        QTest::newRow("deslizador") << u"Deslizador { value: 0.4 }"_s;
        QTest::newRow("interruptor") << u"Interruptor { text: \"Reanudar\"; checked: true }"_s;
        QTest::newRow("chip") << u"Chip { text: \"Opening\"; checked: true }"_s;
        QTest::newRow("menu")
            << u"Item { MenuEmergente { ElementoMenu { text: \"Añadir a la cola\"; icono: \"queue_music\" } SeparadorMenu {} } }"_s;
        QTest::newRow("dialogo")
            << u"Item { Dialogo { title: \"Nueva playlist\"; botones: [BotonTexto { text: \"Cancelar\" }] } }"_s;
        QTest::newRow("hoja") << u"Item { HojaInferior { titulo: \"Canción\" } }"_s;
        QTest::newRow("pila") << u"PilaPaginas { width: 200; height: 200; initialItem: Item {} }"_s;
    }

    void construye()
    {
        QFETCH(QString, qml);
        QQuickView vista;
        // The object is a temporary, gone at the end of this statement and so before the view and
        // its engine.
        QVERIFY(pruebas::crearDesdeQml(vista.engine(), qml.toUtf8()));
    }

    // Rows come and go in lists: controls with tooltips are created and
    // destroyed many times in one window.
    void crearYDestruir()
    {
        QQuickView vista;
        vista.show();
        QVERIFY(QTest::qWaitForWindowExposed(&vista));
        for (int i = 0; i < 5; ++i) {
            // Owned by the loop's body: each turn destroys the row while the window is still
            // shown.
            std::unique_ptr<QObject> o = pruebas::crearDesdeQml(
                vista.engine(), "Row { BotonIcono { sugerencia: \"Más opciones\" } Chip { text: \"a\" } }");
            auto *item = qobject_cast<QQuickItem *>(o.get());
            QVERIFY(item);
            // Sets only the visual parent; the unique_ptr remains the owner.
            item->setParentItem(vista.contentItem());
            // Runs the event loop, so the row gets to live in the scene before it is destroyed.
            QTest::qWait(20);
        }
    }

    void sugerenciaEsNombreAccesible()
    {
        QQuickView vista;
        std::unique_ptr<QObject> o = pruebas::crearDesdeQml(
            vista.engine(), "BotonIcono { icono: \"more_vert\"; sugerencia: \"Más opciones\" }");
        auto *item = qobject_cast<QQuickItem *>(o.get());
        QVERIFY(item);
        item->setParentItem(vista.contentItem());
        vista.show();
        QVERIFY(QTest::qWaitForWindowExposed(&vista));
        // The interface belongs to Qt's accessibility cache and must not be deleted here.
        QAccessibleInterface *ia = QAccessible::queryAccessibleInterface(item);
        QVERIFY(ia);
        QCOMPARE(ia->text(QAccessible::Name), u"Más opciones"_s);
        // The button must also be reachable with the Tab key.
        QCOMPARE(item->property("activeFocusOnTab").toBool(), true);
    }
};

QTEST_MAIN(PruebaControles)
#include "prueba_controles.moc"
