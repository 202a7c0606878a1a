#pragma once

#include "models/song.h"
#include "reloj.h"

#include <QList>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

class Almacen;

// The queue kept between runs: one JSON text under "cola" in the store,
// {"songs": a window of the queue, "index": the current song within it,
// "pos": the playing position in ms, "origen": the label or null}. The
// window holds at most 50 songs before the current one and 149 after it.
// Earlier versions wrote the same keys; this reads what they wrote.
class ColaGuardada : public QObject {
    Q_OBJECT

public:
    using ms = std::chrono::milliseconds;

    // The handler's queue as it stands when saved.
    struct Estado {
        QList<Song> cola;
        int indice = -1;
        ms posicion {0};
        std::optional<QString> origen;
    };

    // What a saved text gave. It is read in this order and reading stops
    // at the first part that does not read, leaving the rest unset: the
    // songs (never empty), the label, the position to resume at (0 when
    // absent), the current song (clamped to the songs).
    struct Lectura {
        QList<Song> canciones;
        std::optional<QString> origen;
        std::optional<ms> reanudarEn;
        std::optional<int> indice;
    };

    // `estado` gives the queue to save, each time one is written.
    ColaGuardada(Reloj &reloj, std::function<Estado()> estado, QObject *padre = nullptr);

    // The store, once open; nothing is saved or read before.
    void usarAlmacen(Almacen *almacen) { _almacen = almacen; }
    // Writes the queue now; an empty queue leaves the stored one as it was.
    void guardar();
    // Writes it every 15 s from now on.
    void guardarCadaRato();
    // The stored queue; none when absent or when its songs do not read.
    [[nodiscard]] std::optional<Lectura> leer() const;

    // The text for a queue (none for an empty one), and what a text gives.
    [[nodiscard]] static std::optional<QString> texto(const Estado &estado);
    [[nodiscard]] static std::optional<Lectura> leerTexto(const QString &texto);

private:
    std::function<Estado()> _estado;
    Temporizador *_cadaRato;
    Almacen *_almacen = nullptr;
};
