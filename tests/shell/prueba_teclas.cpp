/*
 * Checks teclas::decidir as a pure table: facts about one key event go in, and an action, a
 * consumed flag and a tab index come out. decidir_data writes each situation as a row with its
 * facts packed into Marca bits, and decidir unpacks them into Hechos, makes one call and compares
 * all three results. No window or focus takes part, so a row depends on its own columns alone.
 * Action and consumed are independent: a key can be swallowed without doing anything.
 */
#include "ui/shell/tecla_shell.h"

#include <QTest>

using teclas::Accion;
using teclas::Decision;
using teclas::Hechos;

// Lets the enum travel through QVariant, which addColumn and QFETCH rely on. It has to stand at
// global scope and before its first use there.
Q_DECLARE_METATYPE(Accion)

namespace {

// Facts flags of one row.
enum Marca {
    // Powers of two, so that facts combine with |: Panel | Repite is 8 + 1 = 9. A new fact needs
    // the next free bit and its own line in decidir().
    Nada = 0,
    Repite = 1,
    Escribe = 2,
    Reproductor = 4,
    Panel = 8,
    Cancion = 16,
    Suelta = 32,
};

} // namespace

// Every rule of the shell's shortcut tables, one row per rule and situation.
class PruebaTeclas : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void decidir_data()
    {
        QTest::addColumn<int>("tecla");
        QTest::addColumn<int>("modificadores");
        QTest::addColumn<int>("marcas");
        QTest::addColumn<Accion>("accion");
        QTest::addColumn<bool>("consumida");
        QTest::addColumn<int>("pestana");

        // Held as int so that combinations such as ctrl | alt stay int and match the column type.
        const int ctrl = Qt::ControlModifier;
        const int meta = Qt::MetaModifier;
        const int alt = Qt::AltModifier;
        const int shift = Qt::ShiftModifier;
        const int kp = Qt::KeypadModifier;
        // The values must be streamed in the order of the addColumn calls. Rows that choose no tab
        // leave p at -1, which is then the index they expect.
        auto fila = [](const char *nombre, int tecla, int mods, int marcas, Accion a, bool c, int p = -1) {
            QTest::newRow(nombre) << tecla << mods << marcas << a << c << p;
        };

        // Key-up is never consumed.
        fila("key-up of Space", Qt::Key_Space, 0, Suelta, Accion::Ninguna, false);
        fila("key-up of Ctrl+S", Qt::Key_S, ctrl, Suelta, Accion::Ninguna, false);

        // Bare keys.
        fila("F1", Qt::Key_F1, 0, Nada, Accion::Ayuda, true);
        // A held key does not act again but is still consumed, so its repeats don't pass on to
        // whatever has the focus.
        fila("F1 repeat", Qt::Key_F1, 0, Repite, Accion::Ninguna, true);
        fila("F1 while typing", Qt::Key_F1, 0, Escribe, Accion::Ayuda, true);
        fila("F11", Qt::Key_F11, 0, Nada, Accion::PantallaCompleta, true);
        fila("F11 repeat", Qt::Key_F11, 0, Repite, Accion::Ninguna, true);
        fila("F11 while typing", Qt::Key_F11, 0, Escribe, Accion::PantallaCompleta, true);
        fila("Space", Qt::Key_Space, 0, Nada, Accion::Alternar, true);
        fila("Space repeat", Qt::Key_Space, 0, Repite, Accion::Ninguna, true);
        // While typing, the key belongs to the text field: no action and not consumed, so the
        // character arrives. F1 and F11 type nothing and keep working.
        fila("Space while typing", Qt::Key_Space, 0, Escribe, Accion::Ninguna, false);
        fila("Right", Qt::Key_Right, 0, Nada, Accion::Adelantar, true);
        fila("Right repeat seeks again", Qt::Key_Right, 0, Repite, Accion::Adelantar, true);
        fila("Right while typing", Qt::Key_Right, 0, Escribe, Accion::Ninguna, false);
        fila("Left", Qt::Key_Left, 0, Nada, Accion::Retroceder, true);
        fila("Left repeat seeks again", Qt::Key_Left, 0, Repite, Accion::Retroceder, true);
        fila("Left while typing", Qt::Key_Left, 0, Escribe, Accion::Ninguna, false);
        fila("M", Qt::Key_M, 0, Nada, Accion::Silencio, true);
        fila("M repeat", Qt::Key_M, 0, Repite, Accion::Ninguna, true);
        fila("M while typing", Qt::Key_M, 0, Escribe, Accion::Ninguna, false);
        fila("Shift+M is M", Qt::Key_M, shift, Nada, Accion::Silencio, true);
        fila("other bare key", Qt::Key_K, 0, Nada, Accion::Ninguna, false);
        fila("Up without Ctrl", Qt::Key_Up, 0, Nada, Accion::Ninguna, false);

        // Esc.
        fila("Esc with nothing open", Qt::Key_Escape, 0, Nada, Accion::Ninguna, false);
        // With both open the player goes first, and the panel is left for another Esc.
        fila("Esc with the player", Qt::Key_Escape, 0, Reproductor | Panel, Accion::CerrarRaiz, true);
        fila("Esc with the panel", Qt::Key_Escape, 0, Panel, Accion::CerrarPanel, true);
        fila("Esc repeat with the panel", Qt::Key_Escape, 0, Panel | Repite, Accion::CerrarPanel, true);
        fila(
            "Esc while typing with the panel", Qt::Key_Escape, 0, Panel | Escribe, Accion::CerrarPanel, true);

        // Alt.
        fila("Alt+Left", Qt::Key_Left, alt, Nada, Accion::Atras, true);
        fila("Alt+Left repeat", Qt::Key_Left, alt, Repite, Accion::Atras, true);
        // Left to the text field, unlike Esc, which acts even while typing.
        fila("Alt+Left while typing", Qt::Key_Left, alt, Escribe, Accion::Ninguna, false);
        fila("Alt+Right", Qt::Key_Right, alt, Nada, Accion::Ninguna, false);
        // Alt takes the key out of the bare table, so this does not toggle playback as Space alone
        // does.
        fila("Alt+Space", Qt::Key_Space, alt, Nada, Accion::Ninguna, false);

        // Ctrl (or Meta), with or without Alt; act on repeat unless stated.
        fila("Ctrl+Right", Qt::Key_Right, ctrl, Repite, Accion::Siguiente, true);
        fila("Ctrl+Right while typing", Qt::Key_Right, ctrl, Escribe, Accion::Ninguna, false);
        fila("Ctrl+Left", Qt::Key_Left, ctrl, Nada, Accion::Anterior, true);
        fila("Ctrl+Left while typing", Qt::Key_Left, ctrl, Escribe, Accion::Ninguna, false);
        fila("Ctrl+Up", Qt::Key_Up, ctrl, Repite, Accion::SubirVolumen, true);
        // Up and Down keep changing the volume while typing, whereas Ctrl+Left and Ctrl+Right are
        // left to the field.
        fila("Ctrl+Down while typing", Qt::Key_Down, ctrl, Escribe, Accion::BajarVolumen, true);
        fila("Ctrl+F", Qt::Key_F, ctrl, Escribe, Accion::Buscar, true);
        fila("Ctrl+1", Qt::Key_1, ctrl, Nada, Accion::Pestana, true, 0);
        fila("Ctrl+5 repeat", Qt::Key_5, ctrl, Repite, Accion::Pestana, true, 4);
        // Digits 1 to 5 map to indexes 0 to 4. The next digit is outside the range and passes
        // through unconsumed.
        fila("Ctrl+6", Qt::Key_6, ctrl, Nada, Accion::Ninguna, false);
        fila("Ctrl+keypad 2", Qt::Key_2, ctrl | kp, Nada, Accion::Ninguna, false);
        fila("Ctrl+L", Qt::Key_L, ctrl, Nada, Accion::Letra, true);
        fila("Ctrl+Q", Qt::Key_Q, ctrl, Nada, Accion::Cola, true);
        fila("Ctrl+S repeat keeps toggling", Qt::Key_S, ctrl, Repite, Accion::Aleatorio, true);
        fila("Ctrl+R", Qt::Key_R, ctrl, Nada, Accion::Repetir, true);
        fila("Ctrl+D", Qt::Key_D, ctrl, Nada, Accion::MeGusta, true);
        // Held down, Ctrl+S goes on toggling, but the favourite changes once per press.
        fila("Ctrl+D repeat", Qt::Key_D, ctrl, Repite, Accion::Ninguna, true);
        fila("Ctrl+B", Qt::Key_B, ctrl, Nada, Accion::BarraCompacta, true);
        fila("Ctrl+P with the player", Qt::Key_P, ctrl, Reproductor | Cancion, Accion::CerrarRaiz, true);
        fila("Ctrl+P with a song", Qt::Key_P, ctrl, Cancion, Accion::Reproductor, true);
        // An open player is closed, otherwise a song opens it. With neither there is nothing to
        // do, yet the key is still consumed.
        fila("Ctrl+P with nothing", Qt::Key_P, ctrl, Nada, Accion::Ninguna, true);
        fila("Ctrl+,", Qt::Key_Comma, ctrl, Nada, Accion::Ajustes, true);
        fila("Ctrl+, repeat", Qt::Key_Comma, ctrl, Repite, Accion::Ninguna, true);
        fila("Ctrl+M", Qt::Key_M, ctrl, Nada, Accion::ModoMini, true);
        fila("Ctrl+other", Qt::Key_K, ctrl, Nada, Accion::Ninguna, false);
        fila("Meta counts as Ctrl", Qt::Key_S, meta, Nada, Accion::Aleatorio, true);
        // Ctrl is looked at before Alt: the result is the previous song and not Atras.
        fila("Ctrl+Alt+Left is Ctrl+Left", Qt::Key_Left, ctrl | alt, Nada, Accion::Anterior, true);
        fila("Ctrl+Shift+S", Qt::Key_S, ctrl | shift, Nada, Accion::Aleatorio, true);
        // The panel is open here and stays open: Esc counts only without Ctrl.
        fila("Ctrl+Esc", Qt::Key_Escape, ctrl, Panel, Accion::Ninguna, false);
    }

    void decidir()
    {
        QFETCH(int, tecla);
        QFETCH(int, modificadores);
        QFETCH(int, marcas);
        QFETCH(Accion, accion);
        QFETCH(bool, consumida);
        QFETCH(int, pestana);

        Hechos h;
        h.tecla = tecla;
        h.modificadores = Qt::KeyboardModifiers(modificadores);
        // Each mask leaves zero or a single bit, which becomes false or true. Marks of 9 set
        // repeticion and panelAbierto and leave the other facts false.
        h.repeticion = marcas & Repite;
        h.soltada = marcas & Suelta;
        h.escribiendo = marcas & Escribe;
        h.reproductorAbierto = marcas & Reproductor;
        h.panelAbierto = marcas & Panel;
        h.hayCancion = marcas & Cancion;
        const Decision d = teclas::decidir(h);
        // Compared as int so that a failure prints both numbers.
        QCOMPARE(int(d.accion), int(accion));
        QCOMPARE(d.consumida, consumida);
        // Checked on every row, so an action other than Pestana must also leave the index at -1.
        QCOMPARE(d.pestana, pestana);
    }
};

QTEST_MAIN(PruebaTeclas)
#include "prueba_teclas.moc"
