/*
 * Builds QML controls one at a time from text snippets in a real window and checks how they answer
 * keys, the accessible press action and mouse buttons. Each test method is driven by the table its
 * _data twin fills, and QtTest wraps every row in init and cleanup, so a row gets its own window.
 * Within a row, crear wraps the snippet in an Item, puts it in that window and returns the
 * control. The first test then watches a signal from outside, while the second reads a counter
 * that the snippet itself raises on the wrapper.
 */
#include "arranque/recursos.h"
#include "comun.h"
#include "models/song.h"
#include "qml_prueba.h"
#include "raiz_prueba.h"

#include <QAccessible>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

// Every control and view that reacts to a click, focused from the
// keyboard: Return, the keypad's Enter and Space each activate it once,
// and a screen reader's press action does exactly what a click does.
class PruebaActivacion : public QObject {
    Q_OBJECT

    std::unique_ptr<QQuickView> _vista;

    // The control of `qml` in the window, given a song record as
    // `cancionDePrueba`.
    QQuickItem *crear(const QByteArray &qml)
    {
        // The record reaches the snippet through the wrapper's property, so the name in the map
        // below must match the one declared in the QML text. Only the SongTile snippets refer to
        // it.
        nlohmann::json j {{"id", 7}, {"title", "Cielo"}, {"artist", "Aoi"}, {"duration", 95}};
        std::unique_ptr<QObject> o = pruebas::crearDesdeQml(_vista->engine(),
            "Item { property var cancionDePrueba; property int tocado: 0\n" + qml + " }",
            {{u"cancionDePrueba"_s, QVariant::fromValue(Song::fromJson(j))}});
        // The wrapper's first child item is the control under test. On a null return the
        // unique_ptr still owns the object and deletes it, and callers stop at their QVERIFY.
        auto *raiz = qobject_cast<QQuickItem *>(o.get());
        if (!raiz || raiz->childItems().isEmpty())
            return nullptr;
        // Two parents are set for two purposes: the QObject parent decides who deletes the
        // wrapper, the parent item below puts it in the scene so it can be drawn, focused and
        // clicked. Ownership passes before release(), so the object is never without an owner.
        raiz->setParent(_vista->contentItem()); // the window owns it from here
        o.release();
        raiz->setParentItem(_vista->contentItem());
        return raiz->childItems().first();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(bl::cargarFuentes());
        pruebas::RaizPrueba::crearObjetosCompartidos(); // song rows read them
    }

    void init()
    {
        // Runs before each data row, so focus and a toggled checked state do not carry over from
        // one row to the next.
        _vista = pruebas::mostrarVista({900, 400});
        QVERIFY(_vista);
    }

    // Destroying the window also destroys its content item and, through it, the wrapper and
    // control that crear handed over.
    void cleanup() { _vista.reset(); }

    void activa_data()
    {
        QTest::addColumn<QByteArray>("qml");
        QTest::addColumn<QByteArray>("senal");
        QTest::addColumn<bool>("marcable");
        QTest::addColumn<int>("tecla"); // 0: the accessible press action

        const QList<std::tuple<const char *, QByteArray, QByteArray, bool>> controles {
            {"botón", "BotonRelleno { text: \"Guardar\" }", "clicked()", false},
            {"botón de contorno", "BotonContorno { text: \"Seguir\" }", "clicked()", false},
            {"botón de icono", "BotonIcono { icono: \"close\"; sugerencia: \"Cerrar\" }", "clicked()", false},
            {"chip", "Chip { text: \"Opening\" }", "clicked()", true},
            {"interruptor", "Interruptor { text: \"Pública\" }", "clicked()", true},
            {"play", "BotonPlay {}", "clicked()", false},
            {"corazón", "Corazon {}", "clicked()", false},
            {"tarjeta", "Tarjeta { titulo: \"Mix\"; anchoImagen: 100 }", "clicked()", false},
            {"fila de canción", "SongTile { width: 800; cancion: cancionDePrueba }", "clicked()", false},
            {"destino lateral", "DestinoLateral { width: 200; etiqueta: \"Inicio\"; icono: \"home\" }",
                "elegido()", false},
            {"entrada lateral", "ItemLateral { width: 240; titulo: \"Descargas\" }", "elegido()", false},
            {"fila de hoja", "FilaHoja { width: 300; texto: \"Normal\" }", "elegida()", false},
            {"fila de playlist", "FilaPlaylist { width: 300; titulo: \"Nueva playlist\" }", "elegida()",
                false},
        };
        // Crossed with the 13 controls this gives 52 rows, with tags such as "chip, Space". The 0
        // works as a marker because none of the key codes listed is 0.
        const QList<std::pair<const char *, int>> teclas {
            {"Return", Qt::Key_Return}, {"Enter", Qt::Key_Enter}, {"Space", Qt::Key_Space}, {"acción", 0}};
        for (const auto &[nombre, qml, senal, marcable] : controles) {
            for (const auto &[tecla, codigo] : teclas)
                QTest::addRow("%s, %s", nombre, tecla) << qml << senal << marcable << codigo;
        }
    }

    void activa()
    {
        QFETCH(QByteArray, qml);
        QFETCH(QByteArray, senal);
        QFETCH(bool, marcable);
        QFETCH(int, tecla);

        QQuickItem *control = crear(qml);
        QVERIFY(control);
        // The leading "2" is what Qt's SIGNAL() macro puts before a signature, needed here because
        // the name is only known at run time: "elegido()" becomes "2elegido()". A signal the
        // control lacks makes the spy invalid, which the next line catches.
        QSignalSpy activado(control, QByteArray("2" + senal).constData());
        QVERIFY(activado.isValid());
        // Read before the activation so the toggle can be compared afterwards. A control without
        // this property yields false, which goes unused because its row has marcable false.
        const bool antes = control->property("checked").toBool();

        // Key events go to the window's active focus item, so the key must wait until focus has
        // really arrived, which may take some turns of the event loop.
        control->forceActiveFocus(Qt::TabFocusReason);
        QTRY_VERIFY(control->hasActiveFocus());
        // The keypad's Enter is a different key code from Return and carries the keypad modifier,
        // so the event is built the way a real keypad sends it.
        if (tecla) {
            QTest::keyClick(
                _vista.get(), Qt::Key(tecla), tecla == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        } else {
            QAccessibleInterface *ia = QAccessible::queryAccessibleInterface(control);
            QVERIFY(ia && ia->actionInterface());
            // Checked before the call so that a control not offering the action fails here, rather
            // than later as a missing signal.
            QVERIFY(ia->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
            ia->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        }
        // Exactly one: 0 means the input was ignored, 2 that two handlers answered the same press.
        QCOMPARE(activado.count(), 1);
        if (marcable)
            QCOMPARE(control->property("checked").toBool(), !antes);
    }

    // Only the primary button clicks: a right click is for menus, and a
    // middle click does nothing.
    void soloBotonPrincipal_data()
    {
        QTest::addColumn<QByteArray>("qml");
        QTest::addColumn<int>("boton");
        QTest::addColumn<int>("clics");
        // Each counts what a click runs in its wrapper's `tocado`.
        const QList<std::pair<const char *, QByteArray>> controles {
            {"botón", "BotonRelleno { text: \"Guardar\"; onClicked: parent.tocado++ }"},
            {"botón de icono",
                "BotonIcono { icono: \"close\"; sugerencia: \"Cerrar\"; onClicked: parent.tocado++ }"},
            {"chip", "Chip { text: \"Opening\"; onClicked: parent.tocado++ }"},
            {"interruptor", "Interruptor { text: \"Pública\"; onClicked: parent.tocado++ }"},
            {"play", "BotonPlay { accion: () => parent.tocado++ }"},
            {"tarjeta", "Tarjeta { titulo: \"Mix\"; anchoImagen: 100; alTocar: () => parent.tocado++ }"},
            {"fila de canción",
                "SongTile { width: 800; cancion: cancionDePrueba; alMenu: null; alTocar: () => "
                "parent.tocado++ }"},
        };
        // Seven controls by three buttons make 21 rows. The left row also shows that the clicked
        // point does hit the control, without which the zeros of the other two would prove little.
        for (const auto &[nombre, qml] : controles) {
            QTest::addRow("%s, left", nombre) << qml << int(Qt::LeftButton) << 1;
            QTest::addRow("%s, right", nombre) << qml << int(Qt::RightButton) << 0;
            QTest::addRow("%s, middle", nombre) << qml << int(Qt::MiddleButton) << 0;
        }
    }
    void soloBotonPrincipal()
    {
        QFETCH(QByteArray, qml);
        QFETCH(int, boton);
        QFETCH(int, clics);
        QQuickItem *control = crear(qml);
        QVERIFY(control);
        // Until the control has a size its computed centre would fall on its edge or corner, and
        // the click could miss it.
        QTRY_VERIFY(control->width() > 0 && control->height() > 0);
        // mouseClick takes window coordinates, so the centre is mapped out of the control's own:
        // for the 800 wide song row, x is 400 before mapping.
        const QPoint centro =
            control->mapToScene(QPointF(control->width() / 2, control->height() / 2)).toPoint();
        QTest::mouseClick(_vista.get(), Qt::MouseButton(boton), {}, centro);
        // The snippet's `parent` and this parentItem() are the same wrapper, where the count
        // starts at 0 for each row.
        QCOMPARE(control->parentItem()->property("tocado").toInt(), clics);
    }
};

QTEST_MAIN(PruebaActivacion)
#include "prueba_activacion.moc"
