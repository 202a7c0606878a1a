/*
 * Saves the play queue as JSON text under one key of the store and reads it back. guardar asks the
 * callback for the current state, texto cuts it to a window around the current song, and leerTexto
 * rebuilds as much as the text allows. Without a store, saving does nothing and reading gives no
 * result.
 */
#include "cola_guardada.h"

#include "almacen/almacen.h"
#include "audio/audio_log.h"

#include <algorithm>
#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr qsizetype antesDeLaActual = 50;
constexpr qsizetype desdeLaActual = 150;
constexpr auto periodo = 15s;
const QString clave = u"cola"_s;

} // namespace

ColaGuardada::ColaGuardada(Reloj &reloj, std::function<Estado()> estado, QObject *padre)
    : QObject(padre), _estado(std::move(estado)), _cadaRato(reloj.crear(this))
{
    connect(_cadaRato, &Temporizador::disparado, this, &ColaGuardada::guardar);
}

void ColaGuardada::guardar()
{
    if (!_almacen)
        return;
    // An empty queue yields no text, so the queue saved earlier stays in the store.
    if (const auto t = texto(_estado()))
        _almacen->ponerTexto(clave, *t);
}

void ColaGuardada::guardarCadaRato()
{
    _cadaRato->iniciar(periodo, true);
}

std::optional<ColaGuardada::Lectura> ColaGuardada::leer() const
{
    if (!_almacen)
        return std::nullopt;
    const auto t = _almacen->leerTexto(clave);
    return t ? leerTexto(*t) : std::nullopt;
}

std::optional<QString> ColaGuardada::texto(const Estado &e)
{
    if (e.cola.isEmpty())
        return std::nullopt;
    const qsizetype n = e.cola.size();
    const qsizetype i = std::clamp<qsizetype>(e.indice, 0, n - 1);
    // Keeps at most 200 songs: 50 before the current one and 150 from it on. With 500 songs and
    // index 200, songs 150 to 349 are saved; with index 20 the window starts at 0 and ends at 169.
    const qsizetype desde = std::max<qsizetype>(i - antesDeLaActual, 0);
    const qsizetype hasta = std::min(n, i + desdeLaActual);
    nlohmann::ordered_json canciones = nlohmann::ordered_json::array();
    for (qsizetype k = desde; k < hasta; ++k)
        canciones.push_back(e.cola.at(k).toJson());
    nlohmann::ordered_json o;
    o["songs"] = std::move(canciones);
    // The index is stored relative to the window: 200 in the full queue becomes 50 when the window
    // starts at 150.
    o["index"] = e.indice - desde;
    o["pos"] = qint64(e.posicion.count());
    if (e.origen)
        o["origen"] = e.origen->toStdString();
    else
        o["origen"] = nullptr;
    return QString::fromStdString(o.dump());
}

std::optional<ColaGuardada::Lectura> ColaGuardada::leerTexto(const QString &texto)
{
    Lectura l;
    // A missing field reads as null, so both cases are handled alike below.
    const auto campo = [](const nlohmann::json &o, const char *nombre) {
        return o.contains(nombre) ? o.at(nombre) : nlohmann::json();
    };
    try {
        const nlohmann::json o = nlohmann::json::parse(texto.toStdString());
        if (!o.is_object())
            return std::nullopt;
        l.canciones = songsFrom(campo(o, "songs"));
        if (l.canciones.isEmpty())
            return std::nullopt;
        const nlohmann::json origen = campo(o, "origen");
        if (!origen.is_null())
            l.origen = QString::fromStdString(origen.get<std::string>());
        const nlohmann::json pos = campo(o, "pos");
        // A position of the wrong type ends the reading here, keeping the songs and the origin
        // already read; a null one counts as 0.
        if (!pos.is_null() && !pos.is_number_integer())
            return l;
        l.reanudarEn = ms(pos.is_null() ? 0 : pos.get<qint64>());
        const nlohmann::json indice = campo(o, "index");
        if (!indice.is_number_integer())
            return l;
        // Clamped as 64 bits before narrowing to int, so a huge value cannot wrap: index 9 with 4
        // songs gives 3.
        l.indice = int(std::clamp<qint64>(indice.get<qint64>(), 0, l.canciones.size() - 1));
    } catch (const std::exception &e) {
        qCDebug(lcAudio) << "saved queue read only in part:" << e.what();
        // The songs are filled in first, so a later field that throws, such as an origin that is
        // not text, still returns them. Text that does not parse leaves the list empty and gives
        // no result.
        if (l.canciones.isEmpty())
            return std::nullopt;
    }
    return l;
}
