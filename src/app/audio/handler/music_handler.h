#pragma once

#include "audio/reproductor.h"
#include "cola_guardada.h"
#include "fundidos.h"
#include "medios.h"
#include "modelo_cola.h"
#include "models/song.h"
#include "puente/registro_qml.h"
#include "reloj.h"
#include "temporizador_sueno.h"

#include <QCoroQmlTask>
#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class Almacen;
class Downloads;
class QQmlEngine;
class QJSEngine;

// The one object through which the program plays music: the player, the
// queue and the position in it, shuffle and repeat, volume, fades, speed,
// the sleep timer, and what is published to the system's media session.
// Views follow its properties; each notifies only on a real change. The
// fades, the sleep timer and the saved queue are small objects it owns.
class MusicHandler : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Whether the queue holds any song (its rows: `siguientes`).
    Q_PROPERTY(bool hayCola READ hayCola NOTIFY hayColaChanged)
    Q_PROPERTY(int indice READ indice NOTIFY indiceChanged)
    Q_PROPERTY(QVariant actual READ actualQml NOTIFY actualChanged)
    Q_PROPERTY(bool aleatorio READ aleatorio NOTIFY aleatorioChanged)
    Q_PROPERTY(int modoRepetir READ modoRepetirQml NOTIFY modoRepetirChanged)
    Q_PROPERTY(QString origen READ origenQml NOTIFY origenChanged)
    Q_PROPERTY(double volumen READ volumen NOTIFY volumenChanged)
    // undefined when no timer runs
    Q_PROPERTY(QVariant finTemporizador READ finTemporizadorQml NOTIFY finTemporizadorChanged)
    Q_PROPERTY(bool pararAlAcabar READ pararAlAcabar NOTIFY pararAlAcabarChanged)
    Q_PROPERTY(int fundido READ fundido NOTIFY fundidoChanged)
    Q_PROPERTY(bool autoplay READ autoplay NOTIFY autoplayChanged)
    Q_PROPERTY(double velocidad READ velocidad NOTIFY velocidadChanged)
    Q_PROPERTY(bool sonando READ sonando NOTIFY sonandoChanged)
    Q_PROPERTY(int estadoProceso READ estadoProcesoQml NOTIFY estadoProcesoChanged)
    // The source is opening or the player waits for data.
    Q_PROPERTY(bool cargando READ cargando NOTIFY estadoProcesoChanged)
    // A number for views (qmllint of Qt 6.4 knows no 64-bit integer type).
    Q_PROPERTY(double posicion READ posicionMs NOTIFY posicionChanged)
    Q_PROPERTY(QVariant duracion READ duracionQml NOTIFY duracionChanged)
    Q_PROPERTY(int segundosRestantesCola READ segundosRestantesCola NOTIFY restanteChanged)
    // The songs after the current one as list rows (the queue panel's).
    Q_PROPERTY(ModeloCola *siguientes READ siguientes CONSTANT)

public:
    using ms = std::chrono::milliseconds;

    // What the handler asks of the service: similar songs for autoplay and
    // the listening report. Start-up gives the Api calls.
    struct Servicio {
        std::function<QCoro::Task<QList<Song>>(qint64)> relacionadas;
        std::function<QCoro::Task<>(qint64)> contarEscucha;
    };

    // Without a player, one on libmpv is created.
    explicit MusicHandler(Downloads &descargas, std::unique_ptr<Reproductor> reproductor = {},
        Reloj &reloj = Reloj::sistema(), Servicio servicio = {}, QObject *padre = nullptr);
    ~MusicHandler() override;

    // The one created by start-up.
    static MusicHandler &i();
    static MusicHandler *create(QQmlEngine *, QJSEngine *);

    // Reads the settings, restores the saved queue (paused) and starts the
    // periodic save. Once, from the start screen.
    QCoro::Task<> iniciar();

    // --- queue
    QCoro::Task<> reproducirLista(QList<Song> canciones, std::optional<QString> origen = std::nullopt,
        std::optional<int> inicio = std::nullopt, bool mezclar = false);
    QCoro::Task<> reproducirCancion(Song cancion, std::optional<QString> desde = std::nullopt);
    void anadirSiguiente(const Song &cancion);
    Q_INVOKABLE void anadirSiguiente(const QVariant &cancion)
    {
        return bl::qml::conRegistro<Song>(cancion, [&](const Song &x) { return anadirSiguiente(x); });
    }
    void anadirAlFinal(const Song &cancion);
    Q_INVOKABLE void anadirAlFinal(const QVariant &cancion)
    {
        return bl::qml::conRegistro<Song>(cancion, [&](const Song &x) { return anadirAlFinal(x); });
    }
    Q_INVOKABLE void moverEnCola(int desde, int hasta);
    Q_INVOKABLE void quitarDeCola(int i);
    Q_INVOKABLE void vaciarCola();
    Q_INVOKABLE void mezclarRestantes();
    QCoro::Task<> reproducirDeCola(int i);

    // --- transport and modes
    QCoro::Task<> play();
    QCoro::Task<> pause();
    QCoro::Task<> stop();
    QCoro::Task<> alternar();
    QCoro::Task<> seek(ms posicion);
    QCoro::Task<> saltar(ms desplazamiento);
    QCoro::Task<> skipToNext();
    QCoro::Task<> skipToPrevious();
    void setRepeatMode(ModoRepetir modo);
    Q_INVOKABLE void siguienteModoRepetir();
    Q_INVOKABLE void setShuffleMode(bool aleatorio);
    Q_INVOKABLE void alternarAleatorio();
    Q_INVOKABLE void refrescarControles();

    // --- settings, volume, speed, sleep timer
    QCoro::Task<> cambiarAutoplay(bool si);
    QCoro::Task<> cambiarVolumen(double v);
    QCoro::Task<> alternarSilencio();
    QCoro::Task<> cambiarVelocidad(double x);
    QCoro::Task<> cambiarFundido(int segundos);
    void programarTemporizador(ms d);
    Q_INVOKABLE void cancelarTemporizador();
    Q_INVOKABLE void temporizadorAlAcabarCancion();

    // --- the operations as views call them: each coroutine above has a
    // twin named ...Vista, settling through the bridge with {ok}
    // (puente/resultado_qml.h). Positions and offsets are milliseconds;
    // `origen` "" means no label and `inicio` may be undefined.
    Q_INVOKABLE QCoro::QmlTask reproducirListaVista(const QVariantList &canciones,
        const QString &origen = QString(), const QVariant &inicio = QVariant(), bool mezclar = false);
    Q_INVOKABLE QCoro::QmlTask reproducirCancionVista(
        const QVariant &cancion, const QString &desde = QString());
    Q_INVOKABLE QCoro::QmlTask reproducirDeColaVista(int i);
    Q_INVOKABLE QCoro::QmlTask playVista();
    Q_INVOKABLE QCoro::QmlTask pauseVista();
    Q_INVOKABLE QCoro::QmlTask stopVista();
    Q_INVOKABLE QCoro::QmlTask alternarVista();
    Q_INVOKABLE QCoro::QmlTask seekVista(qint64 posicion);
    Q_INVOKABLE QCoro::QmlTask saltarVista(qint64 desplazamiento);
    Q_INVOKABLE QCoro::QmlTask skipToNextVista();
    Q_INVOKABLE QCoro::QmlTask skipToPreviousVista();
    Q_INVOKABLE QCoro::QmlTask cambiarAutoplayVista(bool si);
    Q_INVOKABLE QCoro::QmlTask cambiarVolumenVista(double v);
    Q_INVOKABLE QCoro::QmlTask alternarSilencioVista();
    Q_INVOKABLE QCoro::QmlTask cambiarVelocidadVista(double x);
    Q_INVOKABLE QCoro::QmlTask cambiarFundidoVista(int segundos);
    // The whole queue, read once (saving it as a playlist).
    Q_INVOKABLE [[nodiscard]] QVariantList copiaCola() const;
    // 0 none, 1 all, 2 one.
    Q_INVOKABLE void setRepeatMode(int modo);
    Q_INVOKABLE void programarTemporizador(double milisegundos);

    // --- values
    [[nodiscard]] const QList<Song> &cola() const { return _cola; }
    [[nodiscard]] int indice() const { return _indice; }
    [[nodiscard]] std::optional<Song> actual() const;
    [[nodiscard]] bool aleatorio() const { return _aleatorio; }
    [[nodiscard]] ModoRepetir modoRepetir() const { return _modoRepetir; }
    [[nodiscard]] const std::optional<QString> &origen() const { return _origen; }
    [[nodiscard]] double volumen() const { return _volumen; }
    [[nodiscard]] bool hayCola() const { return !_cola.isEmpty(); }
    [[nodiscard]] const std::optional<QDateTime> &finTemporizador() const { return _sueno->fin(); }
    [[nodiscard]] bool pararAlAcabar() const { return _sueno->pararAlAcabar(); }
    [[nodiscard]] int fundido() const { return _fundido; }
    [[nodiscard]] bool autoplay() const { return _autoplay; }
    [[nodiscard]] double velocidad() const { return _velocidad; }
    [[nodiscard]] const QList<Song> &ordenOriginal() const { return _ordenOriginal; }
    [[nodiscard]] bool sonando() const;
    [[nodiscard]] Reproductor::Estado estadoProceso() const;
    [[nodiscard]] ms posicion() const;
    [[nodiscard]] std::optional<ms> duracion() const { return _duracion; }
    [[nodiscard]] int segundosRestantesCola() const;
    [[nodiscard]] bool cargando() const;
    [[nodiscard]] double factorRampa() const { return _fundidos->factor(); }
    [[nodiscard]] ModeloCola *siguientes() const { return _siguientes; }

    // Run when a listen is counted; start-up points it at the local history.
    std::function<void(const Song &)> alEscuchar;

    // --- what the media session reads
    [[nodiscard]] const std::optional<ItemMedio> &itemActual() const { return _itemActual; }
    [[nodiscard]] const QList<ItemMedio> &colaPublicada() const { return _colaPublicada; }
    [[nodiscard]] const EstadoPublicado &estadoPublicado() const { return _estadoPublicado; }
    [[nodiscard]] ItemMedio item(const Song &cancion) const;
    [[nodiscard]] Reproductor &reproductor() { return *_p; }

Q_SIGNALS:
    void colaChanged();
    void hayColaChanged();
    void indiceChanged();
    void actualChanged();
    void aleatorioChanged();
    void modoRepetirChanged();
    void origenChanged();
    void volumenChanged();
    void finTemporizadorChanged();
    void pararAlAcabarChanged();
    void fundidoChanged();
    void autoplayChanged();
    void velocidadChanged();
    void sonandoChanged();
    void estadoProcesoChanged();
    void posicionChanged();
    void duracionChanged();
    void restanteChanged();
    // A notice for the listener (the shell shows each one).
    void mensajes(const QString &texto);
    // The media session's side.
    void itemPublicado();
    void colaPublicadaChanged();
    void estadoPublicadoChanged();

private:
    // queue, transport, media session
    void _escuchar();
    QCoro::Task<> _cargar(int i, std::optional<ms> desde = std::nullopt, bool reproducir = true);
    void _publicarCola();
    void _publicarItem(std::optional<ItemMedio> item);
    void _emitirEstado();
    void _alTerminar();
    void _ponerCola(QList<Song> cola);
    void _ponerIndice(int i);
    void _ponerOrigen(std::optional<QString> origen);
    void _ponerAleatorio(bool si);
    void _revisarActual();
    // restore, autoplay, failures, listening reports
    QCoro::Task<> _restaurarCola();
    QCoro::Task<> _seguirConParecidas();
    void _alFallar(const QString &error);
    void _cadaPosicion(ms p);
    // volume
    void _aplicarVolumen();

    // For QML.
    [[nodiscard]] QVariant actualQml() const;
    [[nodiscard]] int modoRepetirQml() const { return int(_modoRepetir); }
    [[nodiscard]] QString origenQml() const { return _origen.value_or(QString()); }
    [[nodiscard]] QVariant finTemporizadorQml() const
    {
        return finTemporizador() ? QVariant(*finTemporizador()) : QVariant();
    }
    [[nodiscard]] int estadoProcesoQml() const { return int(estadoProceso()); }
    [[nodiscard]] qint64 posicionMs() const { return posicion().count(); }
    [[nodiscard]] QVariant duracionQml() const;

    Downloads &_descargas;
    std::unique_ptr<Reproductor> _p;
    Reloj &_reloj;
    Servicio _servicio;

    QList<Song> _cola;
    bool _hayColaAnunciada = false;
    int _indice = -1;
    ModeloCola *_siguientes = nullptr;
    bool _aleatorio = false;
    ModoRepetir _modoRepetir = ModoRepetir::Ninguno;
    std::optional<QString> _origen;
    double _volumen = 1.0;
    int _fundido = 0;
    bool _autoplay = true;
    double _velocidad = 1.0;
    QList<Song> _ordenOriginal;
    std::optional<qint64> _escuchaContada;
    Fundidos *_fundidos = nullptr;
    int _fallos = 0;
    // Where the current load opened, until playback has moved past it: only
    // a song that really plays ends a run of failures (an output that cannot
    // start fails every song after it has opened).
    std::optional<ms> _sinSonarDesde;
    TemporizadorSueno *_sueno = nullptr;
    std::optional<ms> _reanudarEn;
    Almacen *_prefs = nullptr;
    double _volumenPrevio = 0.7;
    ColaGuardada *_guardado = nullptr;

    std::optional<qint64> _idActual;
    std::optional<ms> _duracion;
    Reproductor::Estado _ultimoEstado = Reproductor::Estado::Inactivo;
    std::optional<ItemMedio> _itemActual;
    QList<ItemMedio> _colaPublicada;
    EstadoPublicado _estadoPublicado;
    // stop() publishes idle until the player next reports a state.
    std::optional<Reproductor::Estado> _procesoForzado;
};
