#pragma once

#include "audio/reproductor.h"

#include <QString>
#include <QUrl>

#include <chrono>
#include <optional>

// What the handler publishes to the operating system's media session.

// The media item of one song.
struct ItemMedio {
    QString id; // the song id in decimal
    QString titulo;
    QString album;
    QString artista;
    std::optional<std::chrono::milliseconds> duracion;
    QUrl arte;
    bool reproducible = true;

    friend bool operator==(const ItemMedio &, const ItemMedio &) = default;
};

enum class ModoRepetir { Ninguno, Todo, Uno };

// The playback state: the controls are always previous, play or pause
// (pause while playing), next; seeking forward and back is always offered.
struct EstadoPublicado {
    Reproductor::Estado proceso = Reproductor::Estado::Inactivo;
    bool sonando = false;
    std::chrono::milliseconds posicion {0};
    std::chrono::milliseconds buffer {0};
    double velocidad = 1.0;
    std::optional<int> indiceCola;
    bool aleatorio = false;
    ModoRepetir repetir = ModoRepetir::Ninguno;

    friend bool operator==(const EstadoPublicado &, const EstadoPublicado &) = default;
};
