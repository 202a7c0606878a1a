#pragma once

#include "api_error.h"
#include "limite_respuesta.h"
#include "models/models.h"

#include <QCoroTask>
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QObject>
#include <QString>
#include <QUrl>

#include <chrono>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

// Results of Api operations that come in pairs.
struct CancionesTotal {
    QList<Song> songs;
    qint64 total = 0;
};
struct AlbumCanciones {
    Album album;
    QList<Song> songs;
};
struct PlaylistCanciones {
    Playlist playlist;
    QList<Song> songs;
};
struct MisPlaylists {
    QList<Playlist> mias;
    QList<Playlist> seguidas;
};
struct Notificaciones {
    QList<Notificacion> items;
    qint64 sinLeer = 0;
};
struct SesionIniciada {
    QString token;
    User user;
};
// The optional filters of `canciones`; only those given are sent.
struct FiltroCanciones {
    std::optional<QString> artista;
    std::optional<qint64> obra;
    QString orden = QStringLiteral("plays");
    qint64 pagina = 1;
    std::optional<QString> tipo;
};

// The one client of the service's JSON API. Every operation is a coroutine
// that gives the decoded result or throws ApiError; a record that fails to
// decode throws ErrorDecodificacion instead. There is no cache, no retry and
// no state besides the token.
//
//   const auto [songs, total] = co_await Api::i().canciones(20, {.obra = 3});
class Api : public QObject {
    Q_OBJECT

public:
    // Query parameters in the order they are sent.
    using Consulta = QList<std::pair<QString, QString>>;

    static Api &i();

    // The bearer token of the signed-in user; absent sends no Authorization.
    void setToken(std::optional<QString> token);
    [[nodiscard]] const std::optional<QString> &token() const { return _token; }

    // The service's web origin, from the build; tests point it elsewhere.
    void setOrigen(const QUrl &origen);
    [[nodiscard]] const QUrl &origen() const { return _origen; }

    // The limit on a whole exchange, 20 s; tests shorten it.
    void setLimite(std::chrono::milliseconds limite) { _limite = limite; }
    [[nodiscard]] std::chrono::milliseconds limite() const { return _limite; }
    // The most bytes one answer may bring; a longer one fails as invalid.
    void setMaximoRespuesta(qint64 bytes) { _maximoRespuesta = bytes; }
    [[nodiscard]] qint64 maximoRespuesta() const { return _maximoRespuesta; }

    // Generic requests: the answer's JSON object.
    QCoro::Task<nlohmann::json> get(QString ruta, Consulta query = {});
    QCoro::Task<nlohmann::json> post(
        QString ruta, std::optional<nlohmann::ordered_json> cuerpo = std::nullopt);
    QCoro::Task<nlohmann::json> borrar(QString ruta);

    using CancionesTotal = ::CancionesTotal;
    using AlbumCanciones = ::AlbumCanciones;
    using PlaylistCanciones = ::PlaylistCanciones;
    using MisPlaylists = ::MisPlaylists;
    using Notificaciones = ::Notificaciones;
    using SesionIniciada = ::SesionIniciada;
    using FiltroCanciones = ::FiltroCanciones;

    QCoro::Task<HomeData> home();
    // The raw answers: optional "songs", "artists", "albums", "playlists", "users".
    QCoro::Task<nlohmann::json> buscar(QString texto);
    QCoro::Task<nlohmann::json> buscarTipo(QString texto, QString tipo);
    QCoro::Task<CancionesTotal> canciones(qint64 limite, FiltroCanciones filtro = {});
    QCoro::Task<QList<Song>> relacionadas(qint64 cancion);
    QCoro::Task<SongDetail> cancion(qint64 cancion);
    // The new state: true when the song is now a favourite.
    QCoro::Task<bool> alternarFavorita(qint64 cancion);
    // The new average.
    QCoro::Task<double> valorar(qint64 cancion, int nota);
    // Reports a listen. Never fails: every error is swallowed, no retry.
    QCoro::Task<> contarEscucha(qint64 cancion);
    QCoro::Task<QList<Comentario>> comentarios(qint64 cancion);
    QCoro::Task<Comentario> comentar(
        qint64 cancion, QString texto, std::optional<qint64> respuestaA = std::nullopt);
    // The service's thanks, "Gracias por avisar." when it sends none.
    QCoro::Task<QString> denunciarComentario(qint64 comentario, QString motivo);
    QCoro::Task<AlbumCanciones> album(qint64 album);
    QCoro::Task<QList<Song>> favoritas();
    QCoro::Task<QList<Song>> historial();
    QCoro::Task<MisPlaylists> misPlaylists();
    QCoro::Task<Notificaciones> notificaciones();
    QCoro::Task<> marcarNotificacionesLeidas();
    QCoro::Task<Resumen> resumen(std::optional<int> anio = std::nullopt);
    // The name travels as one percent-encoded path segment; "." and ".."
    // fail with "Usuario no encontrado." without a request.
    QCoro::Task<PerfilCompleto> perfil(QString usuario);
    QCoro::Task<PlaylistCanciones> playlist(qint64 playlist);
    QCoro::Task<Playlist> crearPlaylist(QString titulo, bool publica);
    QCoro::Task<Playlist> editarPlaylist(
        qint64 playlist, QString titulo, std::optional<QString> descripcion, bool publica, bool colaborativa);
    QCoro::Task<> borrarPlaylist(qint64 playlist);
    // The new copy.
    QCoro::Task<Playlist> duplicarPlaylist(qint64 playlist);
    QCoro::Task<> ordenarPlaylist(qint64 playlist, QList<qint64> canciones);
    // True when the song was already in the playlist.
    QCoro::Task<bool> anadirAPlaylist(qint64 playlist, qint64 cancion);
    QCoro::Task<> quitarDePlaylist(qint64 playlist, qint64 cancion);
    // The new state: true when the user now follows the playlist.
    QCoro::Task<bool> seguirPlaylist(qint64 playlist);
    // tab: "week", "plays", "rating" or "favorites".
    QCoro::Task<QList<Song>> ranking(QString pestana, std::optional<QString> tipo = std::nullopt);
    QCoro::Task<QList<Comentario>> chat(qint64 despuesDe = 0);
    QCoro::Task<> enviarChat(QString texto);

    // Session and the playlist explorer.
    QCoro::Task<SesionIniciada> login(QString email, QString password);
    QCoro::Task<> logout();
    QCoro::Task<User> me();
    QCoro::Task<QList<Playlist>> explorarPlaylists(QString orden, qint64 pagina);

    // "a b/c" gives "a%20b%2Fc": a text that stays one path segment.
    [[nodiscard]] static QString segmento(const QString &texto);
    // The address of an endpoint path with the query merged in.
    [[nodiscard]] QUrl direccion(const QString &ruta, const Consulta &query) const;

private:
    explicit Api(QObject *padre = nullptr);
    [[nodiscard]] QNetworkRequest _peticion(const QUrl &url, bool conCuerpo) const;
    QCoro::Task<nlohmann::json> _pedir(
        QByteArray metodo, QString ruta, std::optional<nlohmann::ordered_json> cuerpo, Consulta query);

    QNetworkAccessManager _red;
    std::optional<QString> _token;
    QUrl _origen;
    std::chrono::milliseconds _limite {20'000};
    qint64 _maximoRespuesta = bl::maximoRespuestaApi;
};
