#pragma once

#include "theme/constantes_tema.h"

#include <QColor>
#include <QList>
#include <QString>

// Which entries the song menu offers, in their order, from the state read
// when it opens. The actions themselves run in the menu's view.
namespace bl::menu {

enum class Descarga { Ninguna, Bajando, Descargada };

struct Estado {
    bool favorita = false;
    Descarga descarga = Descarga::Ninguna;
    bool tieneAlbum = false;
    QString artista;
    // A playlist context was given and the service marks the song removable.
    bool quitableDePlaylist = false;
};

struct Entrada {
    QString clave;
    QString icono;
    QString texto;
    QColor color;
};

inline constexpr QRgb grisIcono = bl::tema::textoSecundario;
inline constexpr QRgb rojo = bl::tema::acento;
inline constexpr QRgb verde = bl::tema::verde;

[[nodiscard]] QList<Entrada> entradas(const Estado &estado);

// The header's second line: subtitle and duration, the empty parts left out.
[[nodiscard]] QString lineaCabecera(const QString &subtitulo, const QString &duracion);

} // namespace bl::menu
