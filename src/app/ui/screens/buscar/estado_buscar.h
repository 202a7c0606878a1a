#pragma once

#include "models/album.h"
#include "models/artist.h"
#include "models/perfil.h"
#include "models/playlist.h"
#include "models/song.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <optional>

// The search screen's state: the query being searched, the kind, the
// delay after the last keystroke, the results and failure of the latest
// search, and the recent searches kept under "busquedas" in the store.
// Several searches may be in flight; only the latest one may change what is
// shown, so an older answer (or failure) arriving late is dropped.
class EstadoBuscar : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The last text handed to a search, trimmed.
    Q_PROPERTY(QString consulta READ consulta NOTIFY consultaChanged)
    Q_PROPERTY(QString tipo READ tipo NOTIFY tipoChanged)
    Q_PROPERTY(bool cargando READ cargando NOTIFY cargandoChanged)
    // Results shown stay, dimmed, while a later search runs. Results coming
    // in where none showed are never dimmed, not even for one frame: a whole
    // page drawn translucent costs a software GL its first frame.
    Q_PROPERTY(bool atenuado READ atenuado NOTIFY atenuadoChanged)
    // null, or {mensaje, codigo, sinConexion} of the latest search's failure.
    Q_PROPERTY(QVariant error READ error NOTIFY errorChanged)
    // What the body shows: "explorar", "error", "progreso" or "resultados".
    Q_PROPERTY(QString cuerpo READ cuerpo NOTIFY cuerpoChanged)
    // The chips show once the query has two characters.
    Q_PROPERTY(bool conChips READ conChips NOTIFY consultaChanged)
    Q_PROPERTY(QString origen READ origen NOTIFY consultaChanged)
    Q_PROPERTY(QString textoSinResultados READ textoSinResultados NOTIFY consultaChanged)
    Q_PROPERTY(QVariantList canciones READ canciones NOTIFY resultadosChanged)
    Q_PROPERTY(QVariantList playlists READ playlists NOTIFY resultadosChanged)
    Q_PROPERTY(QVariantList albumes READ albumes NOTIFY resultadosChanged)
    Q_PROPERTY(QVariantList artistas READ artistas NOTIFY resultadosChanged)
    Q_PROPERTY(QVariantList usuarios READ usuarios NOTIFY resultadosChanged)
    // The all-results page's songs and users, and whether more songs exist.
    Q_PROPERTY(QVariantList primerasCanciones READ primerasCanciones NOTIFY resultadosChanged)
    Q_PROPERTY(QVariantList primerosUsuarios READ primerosUsuarios NOTIFY resultadosChanged)
    Q_PROPERTY(bool verTodasLasCanciones READ verTodasLasCanciones NOTIFY resultadosChanged)
    // The selected kind's view has nothing to show.
    Q_PROPERTY(bool vacio READ vacio NOTIFY resultadosChanged)
    Q_PROPERTY(QStringList historial READ historial NOTIFY historialChanged)
    // A search waits for the delay to run out.
    Q_PROPERTY(bool esperando READ esperando NOTIFY esperandoChanged)

public:
    static constexpr std::chrono::milliseconds retrasoPorDefecto {280};

    // What plays a result list: songs, source label, first position (none:
    // the handler's own start), shuffled. The program's handler by default.
    using Reproducir = std::function<void(const QList<Song> &, const QString &, std::optional<int>, bool)>;

    explicit EstadoBuscar(QObject *padre = nullptr);

    [[nodiscard]] const QString &consulta() const { return _consulta; }
    [[nodiscard]] const QString &tipo() const { return _tipo; }
    [[nodiscard]] bool cargando() const { return _cargando; }
    [[nodiscard]] bool atenuado() const { return _atenuado; }
    [[nodiscard]] QVariant error() const;
    [[nodiscard]] QString cuerpo() const;
    [[nodiscard]] bool conChips() const;
    [[nodiscard]] QString origen() const;
    [[nodiscard]] QString textoSinResultados() const;
    [[nodiscard]] bool hayResultados() const { return _resultados.has_value(); }
    [[nodiscard]] QVariantList canciones() const;
    [[nodiscard]] QVariantList playlists() const;
    [[nodiscard]] QVariantList albumes() const;
    [[nodiscard]] QVariantList artistas() const;
    [[nodiscard]] QVariantList usuarios() const;
    [[nodiscard]] QVariantList primerasCanciones() const;
    [[nodiscard]] QVariantList primerosUsuarios() const;
    [[nodiscard]] bool verTodasLasCanciones() const;
    [[nodiscard]] bool vacio() const;
    [[nodiscard]] const QStringList &historial() const { return _historial; }
    [[nodiscard]] bool esperando() const { return _retraso.isActive(); }
    [[nodiscard]] QList<Song> listaCanciones() const
    {
        return _resultados ? _resultados->canciones : QList<Song>();
    }
    // Searches started whose answer has not arrived yet.
    [[nodiscard]] int enCurso() const { return _enCurso; }

    // A key changed the field: the search runs once the delay passes
    // without another one.
    Q_INVOKABLE void escribir(const QString &texto);
    // Enter: searches at once and records the search.
    Q_INVOKABLE void enviar(const QString &texto);
    // The clear control: an empty query at once.
    Q_INVOKABLE void limpiar();
    // A recent search chosen: searches it at once, without recording.
    Q_INVOKABLE void usar(const QString &texto);
    Q_INVOKABLE void cambiarTipo(const QString &tipo);
    Q_INVOKABLE void reintentar();
    Q_INVOKABLE void recordar();
    // The stored list replaces the shown one when they differ (the settings
    // may have cleared it).
    Q_INVOKABLE void releerHistorial();
    Q_INVOKABLE void borrarHistorial();
    // Plays the result songs from `indice`, after recording the search.
    Q_INVOKABLE void tocar(int indice);
    // Plays the result songs shuffled, without recording.
    Q_INVOKABLE void mezclar();

    void setRetraso(std::chrono::milliseconds retraso) { _retraso.setInterval(retraso); }
    void setReproducir(Reproducir r) { _reproducir = std::move(r); }

Q_SIGNALS:
    void consultaChanged();
    void tipoChanged();
    void cargandoChanged();
    void atenuadoChanged();
    void errorChanged();
    void cuerpoChanged();
    void resultadosChanged();
    void historialChanged();
    void esperandoChanged();

private:
    struct Resultados {
        QList<Song> canciones;
        QList<Playlist> playlists;
        QList<Album> albumes;
        QList<Artist> artistas;
        QList<Perfil> usuarios;
    };
    struct Fallo {
        QString mensaje;
        int codigo = 0;
        bool sinConexion = false;
    };

    QCoro::Task<> _buscar(QString texto);
    QCoro::Task<> _cargarHistorial();
    void _pararRetraso();
    void _ponerConsulta(const QString &consulta);
    void _ponerCargando(bool si);
    void _ponerAtenuado(bool si);
    void _ponerError(std::optional<Fallo> f);
    void _ponerResultados(std::optional<Resultados> r);
    void _ponerHistorial(const QStringList &h);
    void _anunciarCuerpo();
    [[nodiscard]] static Resultados _leer(const nlohmann::json &respuesta);

    QTimer _retraso;
    QString _texto; // the field's text as last typed
    QString _consulta;
    QString _tipo = QStringLiteral("todo");
    bool _cargando = false;
    bool _atenuado = false;
    std::optional<Fallo> _error;
    std::optional<Resultados> _resultados;
    QStringList _historial;
    QString _cuerpo;
    // Grows with every search started and every change of kind: an answer
    // applies only while it still belongs to the latest one.
    quint64 _generacion = 0;
    int _enCurso = 0;
    Reproducir _reproducir;
};
