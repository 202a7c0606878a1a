/*
 * Drives one player from a queue and an index into it, and mirrors both to views and the media
 * session. Edits to the queue put the new list in _cola, adjust _indice if needed and then call
 * _publicarCola(); loading goes through _cargar(), which picks the source, opens it and starts
 * playback. Player signals come in through _escuchar(), and the end of a song reaches
 * _alTerminar(), which stops, repeats or moves on. Coroutines that touch members after waiting on
 * a load hold a QPointer, because the handler can be destroyed meanwhile.
 */
#include "music_handler.h"

#include "audio/audio_log.h"
#include "audio/reproductor_mpv.h"
#include "downloads/downloads.h"

#include <QPointer>
#include <QQmlEngine>
#include <QRandomGenerator>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The first handler built; later ones leave it alone, and only its own destructor clears it.
MusicHandler *instancia = nullptr;

void barajar(QList<Song> &l, qsizetype desde = 0)
{
    if (l.size() - desde > 1)
        std::shuffle(l.begin() + desde, l.end(), *QRandomGenerator::global());
}

} // namespace

// The helpers are created before _escuchar() connects the player, since its handlers use them. The
// sleep timer's chain is disparado, then Fundidos::dormir(), then dormido, which pauses the player
// directly and so skips the save made in pause().
MusicHandler::MusicHandler(Downloads &descargas, std::unique_ptr<Reproductor> reproductor, Reloj &reloj,
    Servicio servicio, QObject *padre)
    : QObject(padre), _descargas(descargas), _p(std::move(reproductor)), _reloj(reloj),
      _servicio(std::move(servicio))
{
    if (!instancia)
        instancia = this;
    if (!_p)
        _p = std::make_unique<ReproductorMpv>();
    _siguientes = new ModeloCola(this);
    _fundidos = new Fundidos(_reloj, this);
    connect(_fundidos, &Fundidos::factorChanged, this, &MusicHandler::_aplicarVolumen);
    connect(_fundidos, &Fundidos::dormido, this, [this] { _p->pausar(); });
    _sueno = new TemporizadorSueno(_reloj, this);
    connect(_sueno, &TemporizadorSueno::finChanged, this, &MusicHandler::finTemporizadorChanged);
    connect(_sueno, &TemporizadorSueno::pararAlAcabarChanged, this, &MusicHandler::pararAlAcabarChanged);
    connect(_sueno, &TemporizadorSueno::disparado, _fundidos, &Fundidos::dormir);
    _guardado = new ColaGuardada(
        _reloj,
        [this] {
            return ColaGuardada::Estado {_cola, _indice, _p->posicion(), _origen};
        },
        this);
    _escuchar();
}

MusicHandler::~MusicHandler()
{
    if (instancia == this)
        instancia = nullptr;
}

MusicHandler &MusicHandler::i()
{
    Q_ASSERT_X(instancia, "MusicHandler::i", "start-up creates the handler first");
    return *instancia;
}

MusicHandler *MusicHandler::create(QQmlEngine *, QJSEngine *)
{
    MusicHandler *h = &i();
    // Without this the QML engine would own the singleton and delete it when the engine goes.
    QQmlEngine::setObjectOwnership(h, QQmlEngine::CppOwnership);
    return h;
}

void MusicHandler::_escuchar()
{
    Reproductor *p = _p.get();
    connect(p, &Reproductor::evento, this, [this] {
        _emitirEstado();
        Q_EMIT estadoProcesoChanged();
    });
    connect(p, &Reproductor::error, this, [this](const QString &e) {
        _emitirEstado();
        _alFallar(e);
    });
    connect(p, &Reproductor::sonandoChanged, this, [this] {
        _emitirEstado();
        Q_EMIT sonandoChanged();
    });
    connect(p, &Reproductor::estadoChanged, this, [this](Reproductor::Estado e) {
        // Any reported state, even a repeated one, ends the idle state forced by stop(), so this
        // comes before the test for repeats. That test also keeps _alTerminar() from running twice
        // if Completado is reported twice in a row.
        _procesoForzado.reset();
        if (e == _ultimoEstado)
            return;
        _ultimoEstado = e;
        Q_EMIT estadoProcesoChanged();
        if (e == Reproductor::Estado::Completado)
            _alTerminar();
    });
    connect(p, &Reproductor::duracionChanged, this, [this](std::optional<ms> d) {
        if (d != _duracion) {
            _duracion = d;
            Q_EMIT duracionChanged();
        }
        if (_itemActual && d && _itemActual->duracion != d) {
            ItemMedio item = *_itemActual;
            item.duracion = d;
            _publicarItem(item);
        }
    });
    connect(p, &Reproductor::posicionChanged, this, [this](ms pos) {
        Q_EMIT posicionChanged();
        _cadaPosicion(pos);
    });
    connect(p, &Reproductor::salidaPerdida, this, [this] {
        if (_prefs) // the audio session is set up by iniciar
            pause();
    });
}

// ---------------------------------------------------------------- values

std::optional<Song> MusicHandler::actual() const
{
    if (_indice >= 0 && _indice < _cola.size())
        return _cola.at(_indice);
    return std::nullopt;
}

bool MusicHandler::sonando() const
{
    return _p->sonando();
}

Reproductor::Estado MusicHandler::estadoProceso() const
{
    return _procesoForzado.value_or(_p->estado());
}

MusicHandler::ms MusicHandler::posicion() const
{
    return _p->posicion();
}

bool MusicHandler::cargando() const
{
    const Reproductor::Estado e = estadoProceso();
    return e == Reproductor::Estado::Cargando || e == Reproductor::Estado::Almacenando;
}

int MusicHandler::segundosRestantesCola() const
{
    if (_indice < 0)
        return 0;
    qint64 total = 0;
    for (qsizetype k = _indice + 1; k < _cola.size(); ++k)
        total += _cola.at(k).duration().value_or(0);
    return int(total);
}

QVariantList MusicHandler::copiaCola() const
{
    return comoVariantes(_cola);
}

QVariant MusicHandler::actualQml() const
{
    const auto a = actual();
    return a ? QVariant::fromValue(*a) : QVariant();
}

QVariant MusicHandler::duracionQml() const
{
    return _duracion ? QVariant(qint64(_duracion->count())) : QVariant();
}

// ---------------------------------------------------------------- setters

void MusicHandler::_ponerCola(QList<Song> cola)
{
    // Replaced whole every time: every change of the queue notifies.
    _cola = std::move(cola);
    // The rows are updated before colaChanged goes out, so its listeners find rows and queue in
    // step.
    _siguientes->sincronizar(_cola, _indice);
    Q_EMIT colaChanged();
    // Callers often set _cola before publishing it: compare with what was
    // last announced.
    if (hayCola() != _hayColaAnunciada) {
        _hayColaAnunciada = hayCola();
        Q_EMIT hayColaChanged();
    }
    Q_EMIT restanteChanged();
    _revisarActual();
}

void MusicHandler::_ponerIndice(int i)
{
    if (i == _indice)
        return;
    _indice = i;
    _siguientes->sincronizar(_cola, _indice);
    Q_EMIT indiceChanged();
    Q_EMIT restanteChanged();
    _revisarActual();
}

void MusicHandler::_revisarActual()
{
    const auto a = actual();
    // Ids are compared, not indexes: when song 7 moves from place 2 to place 5 and stays current,
    // actualChanged stays silent, while a different song at the same index is announced.
    const std::optional<qint64> id = a ? std::optional(a->id()) : std::nullopt;
    if (id != _idActual) {
        _idActual = id;
        Q_EMIT actualChanged();
    }
}

void MusicHandler::_ponerOrigen(std::optional<QString> origen)
{
    if (origen && origen->isEmpty())
        origen.reset(); // an empty label names no source
    if (origen == _origen)
        return;
    _origen = std::move(origen);
    Q_EMIT origenChanged();
}

void MusicHandler::_ponerAleatorio(bool si)
{
    if (si == _aleatorio)
        return;
    _aleatorio = si;
    Q_EMIT aleatorioChanged();
}

// ---------------------------------------------------------------- media session

ItemMedio MusicHandler::item(const Song &c) const
{
    ItemMedio m;
    m.id = QString::number(c.id());
    m.titulo = c.title();
    m.album = c.work().value_or(u"Brisalumen Music"_s);
    m.artista = c.subtitle();
    if (c.duration())
        m.duracion = std::chrono::seconds(*c.duration());
    if (const auto portada = _descargas.rutaPortada(c.id())) {
        m.arte = QUrl::fromLocalFile(*portada);
    } else if (c.cover() && !c.cover()->isEmpty()) {
        const QUrl u(*c.cover());
        if (u.isValid() && !u.scheme().isEmpty())
            m.arte = u;
    }
    return m;
}

void MusicHandler::_publicarItem(std::optional<ItemMedio> item)
{
    if (item == _itemActual)
        return;
    _itemActual = std::move(item);
    Q_EMIT itemPublicado();
}

void MusicHandler::_publicarCola()
{
    _ponerCola(QList<Song>(_cola));
    QList<ItemMedio> items;
    items.reserve(_cola.size());
    for (const Song &c : std::as_const(_cola))
        items.append(item(c));
    _colaPublicada = std::move(items);
    Q_EMIT colaPublicadaChanged();
}

void MusicHandler::_emitirEstado()
{
    EstadoPublicado e;
    e.proceso = estadoProceso();
    e.sonando = _p->sonando();
    e.posicion = _p->posicion();
    e.buffer = _p->posicionBuffer();
    e.velocidad = _p->velocidad();
    if (_indice >= 0)
        e.indiceCola = _indice;
    e.aleatorio = _aleatorio;
    e.repetir = _modoRepetir;
    _estadoPublicado = e;
    Q_EMIT estadoPublicadoChanged();
}

void MusicHandler::refrescarControles()
{
    _emitirEstado();
}

// ---------------------------------------------------------------- loading

QCoro::Task<> MusicHandler::_cargar(int i, std::optional<ms> desde, bool reproducir)
{
    if (i < 0 || i >= _cola.size())
        co_return;
    QPointer<MusicHandler> yo = this;
    _ponerIndice(i);
    const Song cancion = _cola.at(i);
    _publicarItem(item(cancion));
    _escuchaContada.reset();
    // Called before the open, so a fade left from the previous song cannot carry on into this one.
    _fundidos->alCargar(_fundido, reproducir);

    Reproductor::Fuente fuente;
    fuente.etiqueta = cancion.id();
    if (const auto ruta = _descargas.rutaAudio(cancion.id())) {
        fuente.direccion = *ruta;
        fuente.local = true;
    } else {
        fuente.direccion = cancion.url();
    }

    std::optional<QString> fallo;
    try {
        co_await _p->abrir(fuente, desde);
        if (!yo)
            co_return;
        // Taken after the open, so that a start at desde counts as the starting point and not as
        // playback.
        _sinSonarDesde = _p->posicion();
        _reanudarEn.reset(); // applied; a later reload starts where the player is
        if (reproducir) {
            _p->reproducir();
            _fundidos->alEmpezar(_fundido);
        }
    } catch (const Reproductor::Error &e) {
        // An interrupted open also skips the state and the save below, which are left to the load
        // that replaced it.
        if (e.interrumpido())
            co_return; // a newer load took over; it reports for itself
        fallo = e.texto();
    }
    if (!yo)
        co_return;
    if (fallo) {
        if (reproducir)
            _alFallar(*fallo);
        else
            qCDebug(lcAudio) << "restored song did not open:" << *fallo;
    }
    _emitirEstado();
    // Reached after a failed open too, so the stored index follows the queue even then.
    _guardado->guardar();
}

// ---------------------------------------------------------------- queue

QCoro::Task<> MusicHandler::reproducirLista(
    QList<Song> canciones, std::optional<QString> origen, std::optional<int> inicio, bool mezclar)
{
    if (canciones.isEmpty())
        co_return;
    // The order as given is kept before any shuffling, for setShuffleMode(false) to return to.
    _ordenOriginal = canciones;
    _ponerOrigen(std::move(origen));
    _ponerAleatorio(mezclar);
    // An inicio of 12 in a list of 10 gives 9. With mezclar it is not used: playback starts at the
    // first song of the shuffled list.
    int desde = std::clamp(inicio.value_or(0), 0, int(canciones.size()) - 1);
    if (mezclar) {
        barajar(canciones);
        desde = 0;
    }
    // _cola must be replaced first, because _cargar() checks its index against it. Until _cargar()
    // sets it, _indice still holds the old place and may lie past the end, which actual() and
    // sincronizar() both tolerate.
    _cola = std::move(canciones);
    _publicarCola();
    co_await _cargar(desde);
}

QCoro::Task<> MusicHandler::reproducirCancion(Song cancion, std::optional<QString> desde)
{
    QList<Song> una;
    una.append(std::move(cancion));
    co_await reproducirLista(std::move(una), std::move(desde));
}

void MusicHandler::anadirSiguiente(const Song &cancion)
{
    if (_cola.isEmpty()) {
        reproducirCancion(cancion);
        return;
    }
    QList<Song> nueva = _cola;
    // With _indice 2 the song goes to place 3; with -1 it goes to 0. In _ordenOriginal it goes to
    // the end, so that is its place once shuffle is switched off.
    nueva.insert(std::clamp<qsizetype>(_indice + 1, 0, nueva.size()), cancion);
    _ordenOriginal.append(cancion);
    _cola = std::move(nueva);
    _publicarCola();
}

void MusicHandler::anadirAlFinal(const Song &cancion)
{
    if (_cola.isEmpty()) {
        reproducirCancion(cancion);
        return;
    }
    _cola.append(cancion);
    _ordenOriginal.append(cancion);
    _publicarCola();
}

void MusicHandler::moverEnCola(int desde, int hasta)
{
    if (desde == hasta || desde < 0 || desde >= _cola.size())
        return;
    const auto a = actual();
    QList<Song> nueva = _cola;
    const Song movida = nueva.takeAt(desde);
    // hasta counts places after the song was taken out: in [A, B, C, D], moving 1 to 3 leaves [A,
    // C, D] and gives [A, C, D, B]. A larger hasta also lands at the end.
    const int destino = int(std::clamp<qsizetype>(hasta, 0, nueva.size()));
    nueva.insert(destino, movida);
    _cola = std::move(nueva);
    // The same song stays current: the first entry with its id.
    const int indice = a ? int(_cola.indexOf(*a)) : -1;
    // Rows start after the current song, so with _indice 2, queue place 5 is row 2. The row must
    // move before the queue is synchronised; when either end is not after the current song,
    // sincronizar() works out the change from the ids.
    if (indice == _indice && _indice >= 0 && desde > _indice && destino > _indice)
        _siguientes->moverFila(desde - _indice - 1, destino - _indice - 1);
    _ponerIndice(indice);
    _publicarCola();
}

void MusicHandler::quitarDeCola(int i)
{
    if (i == _indice || i < 0 || i >= _cola.size())
        return;
    QList<Song> nueva = _cola;
    nueva.removeAt(i);
    _cola = std::move(nueva);
    // With _indice 2, place 4 is row 1. A song before the current one has no row, but its removal
    // shifts the current song down one place.
    if (i > _indice && _indice >= 0)
        _siguientes->quitarFila(i - _indice - 1);
    if (i < _indice)
        _ponerIndice(_indice - 1);
    _publicarCola();
}

void MusicHandler::vaciarCola()
{
    if (_indice < 0 || _indice >= _cola.size() - 1)
        return;
    _cola = _cola.mid(0, _indice + 1);
    // The removed songs leave the original order too, or switching shuffle off would bring them
    // back.
    _ordenOriginal = _cola;
    _publicarCola();
}

void MusicHandler::mezclarRestantes()
{
    if (_indice < 0 || _cola.size() - _indice - 1 < 2)
        return;
    QList<Song> nueva = _cola;
    barajar(nueva, _indice + 1);
    _cola = std::move(nueva);
    _publicarCola();
}

QCoro::Task<> MusicHandler::reproducirDeCola(int i)
{
    co_await _cargar(i);
}

void MusicHandler::setShuffleMode(bool si)
{
    if (si == _aleatorio)
        return;
    _ponerAleatorio(si);
    const auto a = actual();
    if (!a)
        return;
    if (si) {
        QList<Song> nueva = _cola;
        barajar(nueva, _indice + 1);
        _cola = std::move(nueva);
    } else {
        // The current song stays the same, so its place in the original order becomes the index:
        // with [A, B, C, D] shuffled to [C, A, D, B] and D current, it goes from 2 to 3. If the
        // song is not found there, the queue is left as it is.
        const qsizetype k = _ordenOriginal.indexOf(*a);
        if (k >= 0) {
            _cola = _ordenOriginal;
            _ponerIndice(int(k));
        }
    }
    _publicarCola();
    _emitirEstado();
}

void MusicHandler::alternarAleatorio()
{
    setShuffleMode(!_aleatorio);
}

void MusicHandler::setRepeatMode(ModoRepetir modo)
{
    if (modo != _modoRepetir) {
        _modoRepetir = modo;
        Q_EMIT modoRepetirChanged();
    }
    _emitirEstado();
}

void MusicHandler::siguienteModoRepetir()
{
    switch (_modoRepetir) {
    case ModoRepetir::Ninguno:
        setRepeatMode(ModoRepetir::Todo);
        break;
    case ModoRepetir::Todo:
        setRepeatMode(ModoRepetir::Uno);
        break;
    case ModoRepetir::Uno:
        setRepeatMode(ModoRepetir::Ninguno);
        break;
    }
}

// ---------------------------------------------------------------- transport

QCoro::Task<> MusicHandler::play()
{
    if (_p->estado() == Reproductor::Estado::Inactivo && actual()) {
        // A waiting resume position wins over the player's own. _cargar() clears it once the song
        // opens; the reset below clears it after a failed open too.
        const ms desde = _reanudarEn.value_or(_p->posicion());
        QPointer<MusicHandler> yo = this;
        co_await _cargar(_indice, desde);
        if (yo)
            _reanudarEn.reset();
        co_return;
    }
    // Silence is set before the player starts, otherwise the first moment would be heard at the
    // old factor.
    _fundidos->alReanudar(_fundido);
    _p->reproducir();
}

QCoro::Task<> MusicHandler::pause()
{
    _p->pausar();
    _guardado->guardar();
    co_return;
}

QCoro::Task<> MusicHandler::stop()
{
    _p->parar();
    // Set after parar(), because a state reported during that call would clear it again.
    _procesoForzado = Reproductor::Estado::Inactivo;
    Q_EMIT estadoProcesoChanged();
    _emitirEstado();
    co_return;
}

QCoro::Task<> MusicHandler::alternar()
{
    if (_p->sonando())
        co_await pause();
    else
        co_await play();
}

QCoro::Task<> MusicHandler::seek(ms posicion)
{
    _fundidos->alBuscar();
    _p->buscar(posicion);
    co_return;
}

QCoro::Task<> MusicHandler::saltar(ms desplazamiento)
{
    if (!actual())
        co_return;
    // At 5 s, a jump of -10 s gives 0. In a 200 s song, +10 s from 195 s gives 199.7 s, just short
    // of the end; without a known duration there is no upper limit.
    ms destino = std::max(_p->posicion() + desplazamiento, ms {0});
    if (const auto d = _p->duracion(); d && destino > *d)
        destino = std::max(*d - 300ms, ms {0});
    co_await seek(destino);
}

QCoro::Task<> MusicHandler::skipToNext()
{
    if (_cola.isEmpty())
        co_return;
    // Repeat-one plays no part here: a skip still moves on. On the last song repeat-all goes back
    // to the first, ahead of autoplay; with neither on, nothing happens.
    if (_indice < _cola.size() - 1)
        co_await _cargar(_indice + 1);
    else if (_modoRepetir == ModoRepetir::Todo)
        co_await _cargar(0);
    else if (_autoplay)
        co_await _seguirConParecidas();
}

QCoro::Task<> MusicHandler::skipToPrevious()
{
    // Past 3 s, or on the first song, the current song restarts; at exactly 3 s it still goes back
    // one.
    if (_p->posicion() > 3s)
        co_await seek(0ms);
    else if (_indice > 0)
        co_await _cargar(_indice - 1);
    else
        co_await seek(0ms);
}

void MusicHandler::_alTerminar()
{
    // The order sets the priority: a stop requested for the end of the song beats repeat-one and
    // falls through to the pause below. Repeat-all with a single song reloads index 0 through
    // skipToNext().
    if (_sueno->pararAlAcabar()) {
        cancelarTemporizador();
    } else if (_modoRepetir == ModoRepetir::Uno) {
        _p->buscar(0ms);
        play();
        return;
    } else if (_indice < _cola.size() - 1 || _modoRepetir == ModoRepetir::Todo || _autoplay) {
        skipToNext();
        return;
    }
    // Stay on the song that ended, at its start, ready to play it again.
    _p->pausar();
    seek(0ms);
}
