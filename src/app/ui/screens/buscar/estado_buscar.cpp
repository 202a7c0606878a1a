/*
 * Turns typed text, submitted text and changes of kind into searches and publishes their outcome
 * as the properties QML binds to. Each route to a search ends in one coroutine, which stamps
 * itself with a growing generation, waits for the API and applies its answer only if no later
 * search has started. State changes go through small setters that skip needless signals, and those
 * that can alter the body recompute its name. Recent searches are read from and written to the
 * store, with a copy held for display.
 */
#include "estado_buscar.h"

#include "almacen/almacen.h"
#include "api/api.h"
#include "audio/handler/music_handler.h"
#include "logica_buscar.h"
#include "models/error_decodificacion.h"
#include "models/reglas_json.h"

#include <QPointer>

using namespace Qt::StringLiterals;
namespace buscar = bl::buscar;

namespace {

const QString kBusquedas = u"busquedas"_s;

void reproducirConHandler(
    const QList<Song> &canciones, const QString &origen, std::optional<int> inicio, bool mezclar)
{
    (void)MusicHandler::i().reproducirLista(canciones, origen, inicio, mezclar);
}

} // namespace

EstadoBuscar::EstadoBuscar(QObject *padre) : QObject(padre), _reproducir(reproducirConHandler)
{
    // A precise timer: a coarse one may fire up to 5 % early.
    _retraso.setSingleShot(true);
    _retraso.setTimerType(Qt::PreciseTimer);
    _retraso.setInterval(retrasoPorDefecto);
    // A single-shot timer is already inactive when it times out, so `esperando` reads false by the
    // time the signal is handled.
    connect(&_retraso, &QTimer::timeout, this, [this] {
        Q_EMIT esperandoChanged();
        (void)_buscar(_texto);
    });
    // Seeds the cached name, so that the first announcement is compared with the real starting
    // body.
    _cuerpo = cuerpo();
    (void)_cargarHistorial();
}

QVariant EstadoBuscar::error() const
{
    if (!_error)
        return {};
    return QVariantMap {{u"mensaje"_s, _error->mensaje}, {u"codigo"_s, _error->codigo},
        {u"sinConexion"_s, _error->sinConexion}};
}

QString EstadoBuscar::cuerpo() const
{
    // The order of the tests is the priority: results held from an earlier search stay in view
    // while a later one runs, and also after it fails.
    if (_consulta.size() < buscar::minimoConsulta)
        return u"explorar"_s;
    if (_resultados)
        return u"resultados"_s;
    if (_error)
        return u"error"_s;
    return u"progreso"_s;
}

bool EstadoBuscar::conChips() const
{
    return _consulta.size() >= buscar::minimoConsulta;
}

QString EstadoBuscar::origen() const
{
    return buscar::origen(_consulta);
}

QString EstadoBuscar::textoSinResultados() const
{
    return buscar::sinResultados(_consulta);
}

QVariantList EstadoBuscar::canciones() const
{
    return _resultados ? comoVariantes(_resultados->canciones) : QVariantList();
}

QVariantList EstadoBuscar::playlists() const
{
    return _resultados ? comoVariantes(_resultados->playlists) : QVariantList();
}

QVariantList EstadoBuscar::albumes() const
{
    return _resultados ? comoVariantes(_resultados->albumes) : QVariantList();
}

QVariantList EstadoBuscar::artistas() const
{
    return _resultados ? comoVariantes(_resultados->artistas) : QVariantList();
}

QVariantList EstadoBuscar::usuarios() const
{
    return _resultados ? comoVariantes(_resultados->usuarios) : QVariantList();
}

QVariantList EstadoBuscar::primerasCanciones() const
{
    return _resultados ? comoVariantes(_resultados->canciones.mid(0, buscar::cancionesEnTodo))
                       : QVariantList();
}

QVariantList EstadoBuscar::primerosUsuarios() const
{
    return _resultados ? comoVariantes(_resultados->usuarios.mid(0, buscar::usuariosEnTodo)) : QVariantList();
}

bool EstadoBuscar::verTodasLasCanciones() const
{
    // Strictly more: with five songs the short list already shows them all, with six it leaves one
    // out.
    return _resultados && _resultados->canciones.size() > buscar::cancionesEnTodo;
}

bool EstadoBuscar::vacio() const
{
    // No answer yet is not the same as an empty answer, so nothing claims "no matches" while a
    // search is running.
    if (!_resultados)
        return false;
    const Resultados &r = *_resultados;
    if (_tipo == u"songs")
        return r.canciones.isEmpty();
    if (_tipo == u"playlists")
        return r.playlists.isEmpty();
    if (_tipo == u"albums")
        return r.albumes.isEmpty();
    if (_tipo == u"artists")
        return r.artistas.isEmpty();
    if (_tipo == u"users")
        return r.usuarios.isEmpty();
    return r.canciones.isEmpty() && r.playlists.isEmpty() && r.albumes.isEmpty() && r.artistas.isEmpty()
        && r.usuarios.isEmpty();
}

void EstadoBuscar::escribir(const QString &texto)
{
    _texto = texto;
    // Read before start(), which makes the timer active. Restarting a running timer resets its
    // interval, so a burst of keys gives one search and one signal at its beginning.
    const bool antes = _retraso.isActive();
    _retraso.start();
    if (!antes)
        Q_EMIT esperandoChanged();
}

void EstadoBuscar::enviar(const QString &texto)
{
    // The delay would only search the same text a second time.
    _pararRetraso();
    _texto = texto;
    (void)_buscar(texto);
    // Works right after the call because a QCoro task runs at once up to its first suspension:
    // `_consulta` already holds the trimmed text.
    recordar();
}

void EstadoBuscar::limpiar()
{
    _pararRetraso();
    _texto.clear();
    (void)_buscar(QString());
}

void EstadoBuscar::usar(const QString &texto)
{
    _pararRetraso();
    _texto = texto;
    (void)_buscar(texto);
}

void EstadoBuscar::cambiarTipo(const QString &tipo)
{
    if (tipo == _tipo || !buscar::esTipo(tipo))
        return;
    _tipo = tipo;
    Q_EMIT tipoChanged();
    // Dropped before the new search starts, so the body goes to progress instead of dimming an
    // answer fetched for the previous kind. The search repeats `_consulta`, not the text being
    // typed; a pending delay keeps running and will search that text under the new kind.
    _ponerResultados(std::nullopt);
    (void)_buscar(_consulta);
}

void EstadoBuscar::reintentar()
{
    (void)_buscar(_consulta);
}

void EstadoBuscar::recordar()
{
    if (_consulta.size() < buscar::minimoConsulta)
        return;
    // From what the store holds: the first read may not have finished yet.
    releerHistorial();
    const QStringList nueva = buscar::recordar(_historial, _consulta);
    (void)Almacen::i().ponerLista(kBusquedas, nueva);
    _ponerHistorial(nueva);
}

void EstadoBuscar::releerHistorial()
{
    _ponerHistorial(buscar::historialGuardado(Almacen::i().leerLista(kBusquedas)));
}

void EstadoBuscar::borrarHistorial()
{
    (void)Almacen::i().eliminar(kBusquedas);
    _ponerHistorial({});
}

void EstadoBuscar::tocar(int indice)
{
    // The index counts in the full song list. The short list is a prefix of it, so its positions
    // mean the same here.
    if (!_resultados || indice < 0 || indice >= _resultados->canciones.size())
        return;
    recordar();
    _reproducir(_resultados->canciones, origen(), indice, false);
}

void EstadoBuscar::mezclar()
{
    if (!_resultados || _resultados->canciones.isEmpty())
        return;
    _reproducir(_resultados->canciones, origen(), std::nullopt, true);
}

QCoro::Task<> EstadoBuscar::_buscar(QString texto)
{
    const QString consulta = texto.trimmed();
    const QString tipo = _tipo;
    // Taken before the length test, so that clearing the field also invalidates a request still in
    // flight.
    const quint64 generacion = ++_generacion;
    _ponerConsulta(consulta);
    if (consulta.size() < buscar::minimoConsulta) {
        _ponerResultados(std::nullopt);
        _ponerCargando(false);
        co_return;
    }
    _ponerCargando(true);
    _ponerError(std::nullopt);

    // The object may be destroyed while the request is pending; the guarded pointer lives in the
    // coroutine frame and tells so afterwards.
    QPointer<EstadoBuscar> yo = this;
    ++_enCurso;
    std::optional<Resultados> resultados;
    std::optional<Fallo> fallo;
    try {
        nlohmann::json respuesta;
        if (tipo == u"todo")
            respuesta = co_await Api::i().buscar(consulta);
        else
            respuesta = co_await Api::i().buscarTipo(consulta, tipo);
        resultados = _leer(respuesta);
    } catch (const ApiError &e) {
        fallo = Fallo {e.mensaje, e.codigo, e.sinConexion};
    } catch (const ErrorDecodificacion &e) {
        // An answer that cannot be decoded is shown like a failed request, with code 0 and not as
        // a lost connection.
        fallo = Fallo {e.mensaje(), 0, false};
    }
    if (!yo)
        co_return;
    // Counted down before the generation test, since superseded searches were counted too.
    --_enCurso;
    // If search 4 answers after search 5 has begun, it leaves here without touching the loading
    // flag, which now belongs to search 5.
    if (generacion != _generacion)
        co_return;
    // Must come before loading is switched off: that step also removes the dimming, so replaced
    // results brighten only once the new ones are in.
    if (resultados)
        _ponerResultados(std::move(resultados));
    else
        _ponerError(std::move(fallo));
    _ponerCargando(false);
}

EstadoBuscar::Resultados EstadoBuscar::_leer(const nlohmann::json &respuesta)
{
    using namespace bl::reglas;
    if (!respuesta.is_object())
        throw ErrorDecodificacion(u"la respuesta de la búsqueda no es un objeto"_s);
    Resultados r;
    // A missing "songs" key leaves the list empty; only an answer that is not an object is
    // rejected outright here.
    if (const auto c = respuesta.find("songs"); c != respuesta.end())
        r.canciones = songsFrom(*c);
    r.artistas = lista<Artist>(respuesta, "artists");
    r.albumes = lista<Album>(respuesta, "albums");
    r.playlists = lista<Playlist>(respuesta, "playlists");
    r.usuarios = lista<Perfil>(respuesta, "users");
    return r;
}

QCoro::Task<> EstadoBuscar::_cargarHistorial()
{
    QPointer<EstadoBuscar> yo = this;
    Almacen *a = co_await Almacen::abrir();
    // Opening the store suspends, so the screen may be gone by now; the member is reached only if
    // it still exists.
    if (yo)
        _ponerHistorial(buscar::historialGuardado(a->leerLista(kBusquedas)));
}

void EstadoBuscar::_pararRetraso()
{
    if (!_retraso.isActive())
        return;
    _retraso.stop();
    Q_EMIT esperandoChanged();
}

void EstadoBuscar::_ponerConsulta(const QString &consulta)
{
    if (consulta == _consulta)
        return;
    _consulta = consulta;
    Q_EMIT consultaChanged();
    // A new query can cross the two-character minimum, which alone switches the body to or from
    // "explorar".
    _anunciarCuerpo();
}

void EstadoBuscar::_ponerCargando(bool si)
{
    if (si == _cargando)
        return;
    _cargando = si;
    // Decided when a search starts only: the answer's results arrive while
    // it still counts as running.
    _ponerAtenuado(si && _resultados.has_value());
    Q_EMIT cargandoChanged();
}

void EstadoBuscar::_ponerAtenuado(bool si)
{
    if (si == _atenuado)
        return;
    _atenuado = si;
    Q_EMIT atenuadoChanged();
}

void EstadoBuscar::_ponerError(std::optional<Fallo> f)
{
    // Only the none-to-none case is skipped. Two failures in a row both signal, as their contents
    // are not compared.
    if (!f && !_error)
        return;
    _error = std::move(f);
    Q_EMIT errorChanged();
    _anunciarCuerpo();
}

void EstadoBuscar::_ponerResultados(std::optional<Resultados> r)
{
    if (!r && !_resultados)
        return;
    _resultados = std::move(r);
    // With no results left there is nothing to dim, even if a search is still running.
    if (!_resultados)
        _ponerAtenuado(false);
    Q_EMIT resultadosChanged();
    _anunciarCuerpo();
}

void EstadoBuscar::_ponerHistorial(const QStringList &h)
{
    if (h == _historial)
        return;
    _historial = h;
    Q_EMIT historialChanged();
}

void EstadoBuscar::_anunciarCuerpo()
{
    const QString c = cuerpo();
    if (c == _cuerpo)
        return;
    _cuerpo = c;
    Q_EMIT cuerpoChanged();
}
