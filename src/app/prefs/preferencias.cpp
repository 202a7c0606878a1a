/*
 * Keeps the settings, followed artists and listening history in memory and copies changes to a
 * key-value store. cargar opens the store, keeps the pointer in _prefs and replaces the fields
 * with what was stored or a default; until then the setters change memory alone. A setter updates
 * its field first, then writes the key, then emits changed(), so listeners read the new value. The
 * history is stored as one JSON text, rewritten whole on each change.
 */
#include "preferencias.h"

#include "almacen/almacen.h"
#include "models/error_decodificacion.h"

#include <QCoreApplication>
#include <QQmlEngine>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

// These texts are the names under which values are already stored: changing one makes the saved
// value unreachable and the default return.
const QString kPestana = u"pestana_inicial"_s;
const QString kReanudar = u"reanudar"_s;
const QString kFondo = u"fondo_animado"_s;
const QString kBarra = u"barra_compacta"_s;
const QString kMaximizada = u"abrir_maximizada"_s;
const QString kDescargar = u"descargar_favoritas"_s;
const QString kRestante = u"tiempo_restante"_s;
const QString kRejilla = u"biblioteca_rejilla"_s;
const QString kOrden = u"orden_biblioteca"_s;
const QString kEscala = u"escala_letra"_s;
const QString kVersion = u"version_vista"_s;
const QString kArtistas = u"artistas"_s;
const QString kHistorial = u"historial_local"_s;
const QString kBusquedas = u"busquedas"_s;

// The stored history; a text that is not JSON, or any song in it that does
// not decode, gives an empty history.
QList<Song> leerHistorial(const QString &texto)
{
    const QByteArray utf8 = texto.toUtf8();
    // The last argument turns exceptions off, so malformed text comes back as a discarded value,
    // tested below.
    const nlohmann::json valor = nlohmann::json::parse(utf8.cbegin(), utf8.cend(), nullptr, false);
    if (valor.is_discarded())
        return {};
    try {
        return songsFrom(valor);
    } catch (const ErrorDecodificacion &) {
        return {};
    }
}

QString escribirHistorial(const QList<Song> &historial)
{
    nlohmann::ordered_json lista = nlohmann::ordered_json::array();
    for (const Song &s : historial)
        lista.push_back(s.toJson());
    // With -1 the JSON is written on one line. The replace handler substitutes invalid UTF-8,
    // where the default one would throw.
    return QString::fromStdString(
        lista.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

} // namespace

Preferencias::Preferencias(QObject *padre) : QObject(padre)
{
}

Preferencias &Preferencias::i()
{
    // Parented to qApp, so the first call must come after the application object exists.
    static Preferencias *instancia = new Preferencias(qApp);
    return *instancia;
}

Preferencias *Preferencias::create(QQmlEngine *, QJSEngine *)
{
    // Without this the QML engine would own the singleton and delete it, though C++ goes on using
    // the same instance.
    QQmlEngine::setObjectOwnership(&i(), QQmlEngine::CppOwnership);
    return &i();
}

int Preferencias::limitarPestana(qint64 pestana)
{
    // Clamps while still 64 bits wide, then narrows: 4294967297 gives 4, whereas narrowing first
    // would give 1.
    return int(std::clamp<qint64>(pestana, 0, 4));
}

double Preferencias::limitarEscala(double escala)
{
    // NaN compares false with both limits, so clamp would let it through.
    if (std::isnan(escala))
        return 1.0;
    return std::clamp(escala, escalaMinima, escalaMaxima);
}

QCoro::Task<> Preferencias::cargar()
{
    Almacen *a = co_await Almacen::abrir();
    _prefs = a;
    // Must look before anything here writes a key, or a new installation would no longer seem
    // empty.
    _primeraVez = a->claves().isEmpty();

    // Stored numbers pass through the same limits as the setters, so a saved 9 loads as 4.
    _pestanaInicial = limitarPestana(a->leerEntero(kPestana).value_or(0));
    _reanudar = a->leerBool(kReanudar).value_or(false);
    _fondoAnimado = a->leerBool(kFondo).value_or(true);
    _barraCompacta = a->leerBool(kBarra).value_or(false);
    _abrirMaximizada = a->leerBool(kMaximizada).value_or(true);
    _descargarFavoritas = a->leerBool(kDescargar).value_or(false);
    _tiempoRestante = a->leerBool(kRestante).value_or(false);
    _bibliotecaEnRejilla = a->leerBool(kRejilla).value_or(false);
    _ordenBiblioteca = a->leerTexto(kOrden).value_or(u"recientes"_s);
    _escalaLetra = limitarEscala(a->leerReal(kEscala).value_or(1.0));
    _versionVista = a->leerTexto(kVersion);
    _artistas = a->leerLista(kArtistas).value_or(QStringList());
    _historial = leerHistorial(a->leerTexto(kHistorial).value_or(u"[]"_s));
    // One signal after all the fields are read, so no listener sees a half-loaded state.
    Q_EMIT changed();
}

// Shared body of the boolean setters; campo refers to the member that belongs to clave, so the two
// must be passed as a pair.
void Preferencias::_bool(const QString &clave, bool &campo, bool valor)
{
    campo = valor;
    if (_prefs)
        (void)_prefs->ponerBool(clave, valor);
    Q_EMIT changed();
}

void Preferencias::cambiarPestanaInicial(int pestana)
{
    _pestanaInicial = limitarPestana(pestana);
    // Stores the clamped value, not the argument.
    if (_prefs)
        (void)_prefs->ponerEntero(kPestana, _pestanaInicial);
    Q_EMIT changed();
}

void Preferencias::cambiarReanudar(bool si)
{
    _bool(kReanudar, _reanudar, si);
}

void Preferencias::cambiarFondoAnimado(bool si)
{
    _bool(kFondo, _fondoAnimado, si);
}

void Preferencias::cambiarBarraCompacta(bool si)
{
    _bool(kBarra, _barraCompacta, si);
}

void Preferencias::cambiarAbrirMaximizada(bool si)
{
    _bool(kMaximizada, _abrirMaximizada, si);
}

void Preferencias::cambiarDescargarFavoritas(bool si)
{
    _bool(kDescargar, _descargarFavoritas, si);
}

void Preferencias::cambiarTiempoRestante(bool si)
{
    _bool(kRestante, _tiempoRestante, si);
}

void Preferencias::cambiarBibliotecaEnRejilla(bool si)
{
    _bool(kRejilla, _bibliotecaEnRejilla, si);
}

void Preferencias::cambiarOrdenBiblioteca(const QString &orden)
{
    _ordenBiblioteca = orden;
    if (_prefs)
        (void)_prefs->ponerTexto(kOrden, orden);
    Q_EMIT changed();
}

void Preferencias::cambiarEscalaLetra(double escala)
{
    _escalaLetra = limitarEscala(escala);
    if (_prefs)
        (void)_prefs->ponerReal(kEscala, _escalaLetra);
    Q_EMIT changed();
}

void Preferencias::marcarVersionVista(const QString &version)
{
    _versionVista = version;
    if (_prefs)
        (void)_prefs->ponerTexto(kVersion, version);
}

bool Preferencias::sigueA(const QString &nombre) const
{
    return std::any_of(_artistas.cbegin(), _artistas.cend(),
        [&](const QString &a) { return a.compare(nombre, Qt::CaseInsensitive) == 0; });
}

bool Preferencias::alternarArtista(const QString &nombre)
{
    const bool seguia = sigueA(nombre);
    QStringList nueva;
    if (seguia) {
        // Drops every spelling that differs just in case: with "Aimer" in the list, toggling
        // "AIMER" removes it. The order of the rest is kept.
        for (const QString &a : std::as_const(_artistas)) {
            if (a.compare(nombre, Qt::CaseInsensitive) != 0)
                nueva.append(a);
        }
    } else {
        nueva.reserve(_artistas.size() + 1);
        nueva.append(nombre);
        nueva.append(_artistas);
    }
    _artistas = nueva;
    if (_prefs)
        (void)_prefs->ponerLista(kArtistas, _artistas);
    Q_EMIT changed();
    // seguia was taken before the change, so its opposite is the new state.
    return !seguia;
}

void Preferencias::apuntarEscucha(const Song &cancion)
{
    QList<Song> nueva;
    nueva.reserve(std::min<qsizetype>(_historial.size() + 1, limiteHistorial));
    nueva.append(cancion);
    for (const Song &s : std::as_const(_historial)) {
        if (nueva.size() >= limiteHistorial)
            break;
        // Skipping the older entry with this id moves a repeated song to the head instead of
        // duplicating it. With 100 songs stored, a repeat keeps 100; a new song pushes out the
        // oldest.
        if (s.id() != cancion.id())
            nueva.append(s);
    }
    _historial = nueva;
    if (_prefs)
        (void)_prefs->ponerTexto(kHistorial, escribirHistorial(_historial));
    Q_EMIT changed();
}

void Preferencias::borrarHistorial()
{
    _historial.clear();
    // Removing the key loads later as an empty history, through the "[]" default in cargar.
    if (_prefs)
        (void)_prefs->eliminar(kHistorial);
    Q_EMIT changed();
}

QCoro::Task<> Preferencias::borrarBusquedas()
{
    // Opens the store itself rather than using _prefs, so it also works before cargar. No field
    // here mirrors the searches, so nothing is announced.
    Almacen *a = co_await Almacen::abrir();
    co_await a->eliminar(kBusquedas);
}
