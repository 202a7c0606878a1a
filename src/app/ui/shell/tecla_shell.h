#pragma once

#include <Qt>

// The shell's keyboard shortcuts as one pure decision: the facts of a key
// event and of the frame in, the action and whether the event is consumed out.
namespace teclas {

enum class Accion {
    Ninguna,
    Ayuda,
    PantallaCompleta,
    CerrarRaiz,
    CerrarPanel,
    Alternar,
    Adelantar,
    Retroceder,
    Silencio,
    Atras,
    Siguiente,
    Anterior,
    SubirVolumen,
    BajarVolumen,
    Buscar,
    Pestana,
    Letra,
    Cola,
    Aleatorio,
    Repetir,
    MeGusta,
    BarraCompacta,
    Reproductor,
    Ajustes,
    ModoMini,
};

struct Hechos {
    int tecla = 0; // Qt::Key, by logical meaning in the current layout
    Qt::KeyboardModifiers modificadores;
    bool repeticion = false;
    bool soltada = false;
    bool escribiendo = false; // focus is in a text field
    bool reproductorAbierto = false; // full-screen player on the root stack
    bool panelAbierto = false; // lyrics or queue side panel shown
    bool hayCancion = false; // the handler has a current song
};

struct Decision {
    Accion accion = Accion::Ninguna;
    bool consumida = false;
    int pestana = -1; // for Accion::Pestana

    bool operator==(const Decision &) const = default;
};

[[nodiscard]] Decision decidir(const Hechos &h);

} // namespace teclas
