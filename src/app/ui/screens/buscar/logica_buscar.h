#pragma once

#include "models/album.h"
#include "models/artist.h"
#include "models/playlist.h"
#include "models/work.h"
#include "puente/registro_qml.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QQmlEngine;
class QJSEngine;

// The search screen's rules that need no request: the recent searches, the
// kinds, the texts it builds and its grids' arithmetic.
namespace bl::buscar {

inline constexpr int limiteHistorial = 10;
// Shorter queries search nothing.
inline constexpr int minimoConsulta = 2;
// Rows of the all-results page before "Ver todas las canciones", and users.
inline constexpr int cancionesEnTodo = 5;
inline constexpr int usuariosEnTodo = 3;

// The history with `consulta` recorded: it goes first, an older entry
// equal to it once both are lower-cased goes, and the list keeps its first
// ten. A query shorter than two characters changes nothing.
[[nodiscard]] QStringList recordar(const QStringList &historial, const QString &consulta);
// What the store holds, as the screen shows it: absent is empty, and no
// more than ten entries.
[[nodiscard]] QStringList historialGuardado(const std::optional<QStringList> &guardado);

struct Tipo {
    QString clave;
    QString texto;
};
// "todo", "songs", "playlists", "albums", "artists", "users", with their chips' texts.
[[nodiscard]] const QList<Tipo> &tipos();
[[nodiscard]] bool esTipo(const QString &clave);

[[nodiscard]] QString origen(const QString &consulta);
[[nodiscard]] QString sinResultados(const QString &consulta);
[[nodiscard]] QString cuentaCanciones(qint64 n);

[[nodiscard]] QString subtituloPlaylist(const Playlist &p);
[[nodiscard]] QString subtituloAlbum(const Album &a);
[[nodiscard]] QString subtituloArtista(const Artist &a);

// Card grid: one column per 176 pixels of the available width, at least
// two; cells 0.74 as wide as high.
[[nodiscard]] int columnasRejilla(double ancho);
// Category tiles: one column per 190 pixels of the window, at least two;
// tiles 1.7 as wide as high, 12 apart.
[[nodiscard]] int columnasCategorias(double anchoVentana);
inline constexpr double espacioCategorias = 12;

struct Celdas {
    int columnas = 2;
    double ancho = 0;
    double alto = 0;
};
[[nodiscard]] Celdas rejillaTarjetas(double ancho);
[[nodiscard]] Celdas rejillaCategorias(double anchoVentana, double anchoDisponible);
// The best result beside the songs only in a window wider than 900.
[[nodiscard]] bool ladoALado(double anchoVentana);

// One tile of the idle view's grid: a song type or a work of the home feed.
struct Categoria {
    QString titulo;
    QColor color;
    QString portada; // empty: the music-note icon
    QString tipo; // a song type's key, or empty
    std::optional<Work> obra;
};
// The five song types first, then the works in the feed's order.
[[nodiscard]] QList<Categoria> categorias(const QList<Work> &obras);

} // namespace bl::buscar

// The same rules for the views.
class LogicaBuscar : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // [{clave, texto}] in the order of the chips.
    Q_PROPERTY(QVariantList tipos READ tipos CONSTANT)
    Q_PROPERTY(double espacioCategorias READ espacioCategorias CONSTANT)

public:
    static LogicaBuscar &i();
    static LogicaBuscar *create(QQmlEngine *, QJSEngine *);

    [[nodiscard]] QVariantList tipos() const;
    Q_INVOKABLE [[nodiscard]] static QString subtituloPlaylist(const QVariant &p)
    {
        return bl::qml::conRegistro<Playlist>(p, &bl::buscar::subtituloPlaylist);
    }
    Q_INVOKABLE [[nodiscard]] static QString subtituloAlbum(const QVariant &a)
    {
        return bl::qml::conRegistro<Album>(a, &bl::buscar::subtituloAlbum);
    }
    Q_INVOKABLE [[nodiscard]] static QString subtituloArtista(const QVariant &a)
    {
        return bl::qml::conRegistro<Artist>(a, &bl::buscar::subtituloArtista);
    }
    // A result card's kind from its record: "playlist", "album", "artista", or "".
    Q_INVOKABLE [[nodiscard]] static QString claseDe(const QVariant &registro);
    Q_INVOKABLE [[nodiscard]] static QString cuentaCanciones(qint64 n)
    {
        return bl::buscar::cuentaCanciones(n);
    }
    [[nodiscard]] static double espacioCategorias() { return bl::buscar::espacioCategorias; }
    // {columnas, anchoCelda, altoCelda}
    Q_INVOKABLE [[nodiscard]] static QVariantMap rejillaTarjetas(double ancho);
    Q_INVOKABLE [[nodiscard]] static QVariantMap rejillaCategorias(
        double anchoVentana, double anchoDisponible);
    Q_INVOKABLE [[nodiscard]] static bool ladoALado(double ancho) { return bl::buscar::ladoALado(ancho); }
    // The tiles for the home feed held now: [{titulo, color, portada, tipo, obra}].
    Q_INVOKABLE [[nodiscard]] QVariantList categorias() const;

private:
    LogicaBuscar() = default;
};
