/*
 * Turns one key event and the state of the frame into a decision, with no side effects. `decidir`
 * drops key releases, then picks a table by modifier: Control or Meta, then Alt, then the plain
 * keys. A decision may be consumed yet carry no action, which is how the auto-repeat of a held
 * toggle key is swallowed instead of being passed on.
 */
#include "tecla_shell.h"

namespace teclas {

namespace {

constexpr Decision noConsumida {};
constexpr Decision consumida(Accion a = Accion::Ninguna)
{
    return Decision {a, true, -1};
}

Decision sinModificador(const Hechos &h)
{
    switch (h.tecla) {
    case Qt::Key_F1:
        return consumida(h.repeticion ? Accion::Ninguna : Accion::Ayuda);
    case Qt::Key_F11:
        return consumida(h.repeticion ? Accion::Ninguna : Accion::PantallaCompleta);
    case Qt::Key_Escape:
        // The player is tested before the panel, so with both open one Escape closes only the
        // player and a second one the panel.
        if (h.reproductorAbierto)
            return consumida(Accion::CerrarRaiz);
        if (h.panelAbierto)
            return consumida(Accion::CerrarPanel);
        return noConsumida;
    default:
        break;
    }
    // Everything below belongs to a text field while one has focus.
    if (h.escribiendo)
        return noConsumida;
    switch (h.tecla) {
    case Qt::Key_Space:
        return consumida(h.repeticion ? Accion::Ninguna : Accion::Alternar);
    // No repeat check here: holding the arrow keeps seeking, while Space and M act once per press.
    case Qt::Key_Right:
        return consumida(Accion::Adelantar);
    case Qt::Key_Left:
        return consumida(Accion::Retroceder);
    case Qt::Key_M:
        return consumida(h.repeticion ? Accion::Ninguna : Accion::Silencio);
    default:
        return noConsumida;
    }
}

Decision conControl(const Hechos &h)
{
    const bool teclado = !(h.modificadores & Qt::KeypadModifier);
    // Ctrl+3 gives `pestana` 2, a zero-based index. Digits from the keypad carry KeypadModifier,
    // fail this test and end up not consumed.
    if (teclado && h.tecla >= Qt::Key_1 && h.tecla <= Qt::Key_5)
        return Decision {Accion::Pestana, true, h.tecla - Qt::Key_1};
    switch (h.tecla) {
    case Qt::Key_Right:
        // While typing, the arrows are left to the text field, where Control moves the cursor by
        // words.
        return h.escribiendo ? noConsumida : consumida(Accion::Siguiente);
    case Qt::Key_Left:
        return h.escribiendo ? noConsumida : consumida(Accion::Anterior);
    case Qt::Key_Up:
        return consumida(Accion::SubirVolumen);
    case Qt::Key_Down:
        return consumida(Accion::BajarVolumen);
    case Qt::Key_F:
        return consumida(Accion::Buscar);
    case Qt::Key_L:
        return consumida(Accion::Letra);
    case Qt::Key_Q:
        return consumida(Accion::Cola);
    case Qt::Key_S:
        return consumida(Accion::Aleatorio);
    case Qt::Key_R:
        return consumida(Accion::Repetir);
    case Qt::Key_D:
        return consumida(h.repeticion ? Accion::Ninguna : Accion::MeGusta);
    case Qt::Key_B:
        return consumida(Accion::BarraCompacta);
    case Qt::Key_P:
        // Closing is tested first, so it works even without a current song; opening needs one, and
        // without it the key is consumed with no action.
        if (h.reproductorAbierto)
            return consumida(Accion::CerrarRaiz);
        return consumida(h.hayCancion ? Accion::Reproductor : Accion::Ninguna);
    case Qt::Key_Comma:
        return consumida(h.repeticion ? Accion::Ninguna : Accion::Ajustes);
    case Qt::Key_M:
        return consumida(Accion::ModoMini);
    default:
        return noConsumida;
    }
}

} // namespace

Decision decidir(const Hechos &h)
{
    if (h.soltada)
        return noConsumida;
    // Meta (the Windows key) counts as Control; Shift is not examined.
    const bool ctrl = h.modificadores & (Qt::ControlModifier | Qt::MetaModifier);
    const bool alt = h.modificadores & Qt::AltModifier;
    // Control wins over Alt: outside a text field, Ctrl+Alt+Left is Anterior, not Atras.
    if (ctrl)
        return conControl(h);
    if (alt) {
        if (h.tecla == Qt::Key_Left && !h.escribiendo)
            return consumida(Accion::Atras);
        return noConsumida;
    }
    return sinModificador(h);
}

} // namespace teclas
