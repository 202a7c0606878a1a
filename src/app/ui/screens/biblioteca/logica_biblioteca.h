#pragma once

#include "models/playlist.h"
#include "models/user.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

// What the library screen shows, decided from the session, the downloads
// and the preferences: the filter chips, the entries for a filter, sort
// order and search text, and the grid's geometry.
namespace bl::biblioteca {

struct Datos {
    std::optional<User> usuario;
    QList<Playlist> mias;
    QList<Playlist> seguidas;
    QStringList artistas; // most recently followed first
    qsizetype historial = 0; // songs of the local listening history
    qsizetype descargas = 0; // downloaded songs
};

struct Entrada {
    // "favoritas", "resumen", "historial", "descargas", "playlist" or "artista".
    QString tipo;
    QString titulo;
    QString subtitulo;
    bool redonda = false;
    // A fixed entry's picture: a gradient of these colours with this icon.
    QStringList colores;
    QString icono;
    // An artist's picture: this letter on a dark circle.
    QString inicial;
    std::optional<Playlist> playlist;

    [[nodiscard]] QVariantMap comoMapa() const;
};

struct Opcion {
    QString clave;
    QString texto;
};

// "todo" always, "mias" and "seguidas" when signed in, "artistas" with at
// least one followed artist.
[[nodiscard]] QList<Opcion> chips(const Datos &d);
// The selected filter, or "todo" when it is not offered any more.
[[nodiscard]] QString filtroEfectivo(const QString &filtro, const QList<Opcion> &chips);
// "recientes", "nombre", "canciones" in the menu's order.
[[nodiscard]] const QList<Opcion> &ordenes();
// The menu text of a sort key; "Recientes" for an unknown one.
[[nodiscard]] QString textoOrden(const QString &orden);

// The entries for the (effective) filter, in order: the fixed ones under
// "todo", the playlists, the artists; sorted by `orden` within each group
// and kept when their title holds the search text, case aside.
[[nodiscard]] QList<Entrada> entradas(
    const Datos &d, const QString &filtro, const QString &orden, const QString &busqueda);
// What shows when there are no entries.
[[nodiscard]] QString textoVacio(const QString &busqueda);

// The grid for an available width: W = width − 16, one column per 150
// pixels of W (at least two), cells W / columns wide and 58 taller, the
// pictures 16 narrower.
struct Rejilla {
    double ancho = 0;
    int columnas = 2;
    double anchoCelda = 0;
    double altoCelda = 0;
    double ladoImagen = 0;
};
[[nodiscard]] Rejilla rejilla(double anchoDisponible);

// The first character of a name in upper case (a whole code point).
[[nodiscard]] QString inicial(const QString &nombre);

} // namespace bl::biblioteca
