#pragma once

#include "models/home.h"
#include "models/song.h"

#include <QColor>
#include <QList>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// The home screen's mixes, built afresh each time the strip is built.
namespace bl::inicio {

struct Mix {
    enum class Cargador { Lista, Favoritas, Obra, Tipo };

    QString titulo;
    QString subtitulo;
    QList<QColor> colores;
    QStringList portadas; // up to 3 picture addresses
    Cargador cargador = Cargador::Lista;
    QList<Song> canciones; // Lista: the songs to shuffle
    qint64 obra = 0; // Obra: the work's id
    QString orden; // Obra: "plays" or "recent"
    QString tipo; // Tipo: the song type

    [[nodiscard]] QVariantMap comoMapa() const;
};

// Signed in: "Descubrimiento" (only when the "forYou" sections hold songs)
// and "Mix de tus favoritas"; then one mix per work of the first four,
// whose order comes from a generator seeded with the day of the month; then
// the openings, endings and soundtrack mixes.
[[nodiscard]] QList<Mix> construirMixes(const HomeData &datos, bool conSesion, int diaDelMes);

// One tile of the quick-access grid.
struct Rapido {
    enum class Tipo { Favoritas, Playlist, Cancion };
    Tipo tipo = Tipo::Favoritas;
    QString titulo;
    Playlist playlist; // Playlist
    int indice = 0; // Cancion: its place among the recent songs
};

// The songs of the "recent" sections, in order, at most 4.
[[nodiscard]] QList<Song> recientes(const HomeData &datos);
// "Tus favoritas", the first 3 own playlists, the recent songs; at most 8.
[[nodiscard]] QList<Rapido> rapidos(const HomeData &datos, const QList<Playlist> &mias);
// The surprise's queue: the chosen song, then its related songs but itself.
[[nodiscard]] QList<Song> colaSorpresa(const Song &elegida, const QList<Song> &relacionadas);

// A colour mixed a fraction of the way towards another.
[[nodiscard]] QColor mezclar(const QColor &de, const QColor &hacia, double fraccion);

} // namespace bl::inicio
