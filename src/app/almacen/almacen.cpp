/*
 * Keeps a map of typed values in memory and mirrors it to a JSON file. A change goes through poner
 * or eliminar to _cambiado, which numbers it and sets a zero timer; the timer calls vaciar, and
 * _escribir rewrites the whole file. Those numbers tie changes to rewrites: a rewrite settles the
 * waiters whose number is not above the one it started with. Settled waiters are resumed through
 * _listas, and _terminarEsperas drains them at shutdown. Nothing here locks, so calls must stay on
 * one thread.
 */
#include "almacen.h"

#include "almacen_log.h"
#include "escritura_segura.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using json = nlohmann::json;

namespace {

const QString nombreArchivo = u"preferencias.json"_s;

std::optional<Almacen::Valor> desdeJson(const json &v)
{
    if (v.is_boolean())
        return Almacen::Valor(v.get<bool>());
    if (v.is_number_integer()) {
        // The parser holds non-negative integers as unsigned 64-bit, so a value above
        // 9223372036854775807 would turn negative in the conversion below; such an entry is
        // dropped instead.
        if (v.is_number_unsigned()
            && v.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return Almacen::Valor(qint64(v.get<std::int64_t>()));
    }
    if (v.is_number_float())
        return Almacen::Valor(v.get<double>());
    if (v.is_string())
        return Almacen::Valor(QString::fromStdString(v.get<std::string>()));
    if (v.is_array()) {
        QStringList lista;
        for (const json &e : v) {
            // One element that is not a string discards the whole list, since a shortened list
            // could not be told from a real one. An empty array is a valid empty list.
            if (!e.is_string())
                return std::nullopt;
            lista.append(QString::fromStdString(e.get<std::string>()));
        }
        return Almacen::Valor(lista);
    }
    return std::nullopt;
}

json aJson(const Almacen::Valor &valor)
{
    return std::visit(
        [](const auto &v) -> json {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, QString>) {
                return v.toStdString();
            } else if constexpr (std::is_same_v<T, QStringList>) {
                json a = json::array();
                for (const QString &s : v)
                    a.push_back(s.toStdString());
                return a;
            } else {
                // A whole double such as 2.0 is dumped with its fraction, so it is read back as a
                // double and not as an integer.
                return v;
            }
        },
        valor);
}

// The stored kind must match T exactly: a key that holds a qint64 gives nothing when asked for as
// double, which is why leerReal tries both.
template<typename T>
std::optional<T> como(const QMap<QString, Almacen::Valor> &valores, const QString &clave)
{
    const auto it = valores.constFind(clave);
    if (it == valores.cend())
        return std::nullopt;
    if (const T *v = std::get_if<T>(&*it))
        return *v;
    return std::nullopt;
}

} // namespace

namespace {
// Set by i() and cleared by the destructor, so _alCerrar can see whether the store still exists.
Almacen *instancia = nullptr;
}

Almacen::Almacen(QObject *padre) : QObject(padre)
{
    // A change made in the last turn before quitting still reaches the
    // file, and whoever waits for it hears so while everything is alive:
    // once the event loop is gone nothing else would resume them.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &Almacen::_terminarEsperas);
    // A run that ends without the event loop (tests, an early exit) does
    // the same before the application deletes its objects.
    qAddPostRoutine(&Almacen::_alCerrar);
    _cargar();
}

Almacen::~Almacen()
{
    // Waiters hold a pointer to this store, so they have to go on before its members are
    // destroyed.
    _terminarEsperas();
    if (instancia == this)
        instancia = nullptr;
}

Almacen &Almacen::i()
{
    if (!instancia)
        instancia = new Almacen(qApp);
    return *instancia;
}

void Almacen::_alCerrar()
{
    // The routine stays registered after the store is gone, hence the test.
    if (instancia)
        instancia->_terminarEsperas();
}

QCoro::Task<Almacen *> Almacen::abrir()
{
    // i() reads the file synchronously, so the task has nothing to wait for.
    co_return &i();
}

// Replaces the characters Windows forbids in names with "_", then strips white space and dots from
// the end: "Mi: app. " becomes "Mi_ app". A name made only of dots and spaces comes out empty.
QString Almacen::nombreCarpetaSeguro(const QString &nombre)
{
    static const QString prohibidos = u"<>:\"/\\|?*"_s;
    QString limpio = nombre;
    for (QChar &c : limpio) {
        if (prohibidos.contains(c))
            c = u'_';
    }
    const auto recortar = [](QString &s) {
        qsizetype n = s.size();
        while (n > 0 && (s.at(n - 1).isSpace() || s.at(n - 1) == u'.'))
            --n;
        s.truncate(n);
    };
    recortar(limpio);
    if (limpio.size() > 255) {
        // The cut can leave a space or a dot as the new last character, so the end is trimmed
        // again.
        limpio.truncate(255);
        recortar(limpio);
    }
    return limpio;
}

std::optional<QString> Almacen::carpetaSoporte()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (base.isEmpty())
        return std::nullopt;
    // Qt appends the names as they are; put the safe forms in their place.
    const QString organizacion = QCoreApplication::organizationName();
    const QString aplicacion = QCoreApplication::applicationName();
    QString cola, limpia;
    for (const QString &n : {organizacion, aplicacion}) {
        if (n.isEmpty())
            continue;
        cola += u'/' + n;
        limpia += u'/' + nombreCarpetaSeguro(n);
    }
    // Only the tail that Qt appended is swapped. With organisation "A/B" and application "C", a
    // base of "X/A/B/C" ends in "/A/B/C" and becomes "X/A_B/C". A base with another ending is
    // returned as it is.
    if (!cola.isEmpty() && base.endsWith(cola)) {
        base.chop(cola.size());
        base += limpia;
    }
    return base;
}

std::optional<QString> Almacen::rutaArchivo()
{
    const auto carpeta = carpetaSoporte();
    if (!carpeta)
        return std::nullopt;
    return *carpeta + u'/' + nombreArchivo;
}

void Almacen::_cargar()
{
    // Cleared first, so that the early returns below leave an empty store and not the values held
    // before reiniciar.
    _valores.clear();
    const auto ruta = rutaArchivo();
    if (!ruta)
        return;
    QFile archivo(*ruta);
    if (!archivo.open(QIODevice::ReadOnly))
        return;
    const QByteArray datos = archivo.readAll();
    auto contenido = leerContenido(datos);
    if (!contenido) {
        if (!datos.trimmed().isEmpty()) {
            // The next save replaces the file: keep what it held beside it,
            // so settings, sign-in and queue can still be recovered by hand.
            const QString copia = *ruta + u".ilegible"_s;
            // QFile::copy refuses to overwrite, so a copy kept from an earlier run has to go
            // first.
            QFile::remove(copia);
            const bool copiado = archivo.copy(copia);
            qCWarning(lcAlmacen).noquote() << u"Preferences file is not a JSON object; starting empty"_s
                    + (copiado ? u", its content kept in "_s + QFileInfo(copia).fileName() : QString());
        }
        return;
    }
    _valores = std::move(*contenido);
}

std::optional<QMap<QString, Almacen::Valor>> Almacen::leerContenido(QByteArrayView datos)
{
    const json raiz = json::parse(datos.begin(), datos.end(), nullptr, false);
    if (raiz.is_discarded() || !raiz.is_object())
        return std::nullopt;
    QMap<QString, Valor> valores;
    const std::string_view pre(prefijo);
    for (auto it = raiz.begin(); it != raiz.end(); ++it) {
        const std::string &nombre = it.key();
        // The "<=" also skips an entry named exactly like the prefix, which would give an empty
        // key. Entries skipped here disappear from the file at the next save, because _escribir
        // builds it from _valores alone.
        if (nombre.size() <= pre.size() || nombre.compare(0, pre.size(), pre) != 0)
            continue;
        if (auto valor = desdeJson(it.value()))
            valores.insert(QString::fromStdString(nombre.substr(pre.size())), std::move(*valor));
    }
    return valores;
}

std::optional<bool> Almacen::leerBool(const QString &clave) const
{
    return como<bool>(_valores, clave);
}

std::optional<qint64> Almacen::leerEntero(const QString &clave) const
{
    return como<qint64>(_valores, clave);
}

std::optional<double> Almacen::leerReal(const QString &clave) const
{
    if (const auto entero = como<qint64>(_valores, clave))
        return double(*entero);
    return como<double>(_valores, clave);
}

std::optional<QString> Almacen::leerTexto(const QString &clave) const
{
    return como<QString>(_valores, clave);
}

std::optional<QStringList> Almacen::leerLista(const QString &clave) const
{
    return como<QStringList>(_valores, clave);
}

std::optional<Almacen::Valor> Almacen::leer(const QString &clave) const
{
    const auto it = _valores.constFind(clave);
    if (it == _valores.cend())
        return std::nullopt;
    return *it;
}

QCoro::Task<bool> Almacen::ponerBool(const QString &clave, bool valor)
{
    return poner(clave, Valor(valor));
}

QCoro::Task<bool> Almacen::ponerEntero(const QString &clave, qint64 valor)
{
    return poner(clave, Valor(valor));
}

QCoro::Task<bool> Almacen::ponerReal(const QString &clave, double valor)
{
    return poner(clave, Valor(valor));
}

QCoro::Task<bool> Almacen::ponerTexto(const QString &clave, const QString &valor)
{
    return poner(clave, Valor(valor));
}

QCoro::Task<bool> Almacen::ponerLista(const QString &clave, const QStringList &valor)
{
    return poner(clave, Valor(valor));
}

QCoro::Task<bool> Almacen::poner(const QString &clave, Valor valor)
{
    // The map changes during the call itself, so the new value counts even if the caller drops the
    // task.
    _valores.insert(clave, std::move(valor));
    return _cambiado();
}

QCoro::Task<bool> Almacen::eliminar(const QString &clave)
{
    // Removing a key that is absent still counts as a change and causes a rewrite.
    _valores.remove(clave);
    return _cambiado();
}

// Waits for the rewrite that holds a given change and gives that rewrite's
// result. (Awaiting the signal through QCoro's queued connection could
// resume a waiter twice when two rewrites end before the event loop turns.)
struct Almacen::Espera {
    Almacen *almacen;
    quint64 generacion;
    bool ok = false;
    std::coroutine_handle<> h = {};
    // Takes the last result first, so a change that is already on file ends without suspending.
    bool await_ready() noexcept
    {
        ok = almacen->_ultimaOk;
        return almacen->_generacionGuardada >= generacion;
    }
    void await_suspend(std::coroutine_handle<> quien)
    {
        h = quien;
        // The waiter lives in the frame of the suspended coroutine, so the pointer holds until
        // that coroutine resumes; _escribir takes it off the list before scheduling that.
        almacen->_esperas.push_back(this);
    }
    bool await_resume() const noexcept { return ok; }
};

QCoro::Task<bool> Almacen::_cambiado()
{
    // Changes 4 and 5 made in one turn share a timer, and the one rewrite that starts at
    // generation 5 settles both.
    const quint64 mia = ++_generacion;
    _programar();
    co_return co_await Espera {this, mia};
}

void Almacen::_programar()
{
    if (_programada)
        return;
    _programada = true;
    QTimer::singleShot(0, this, [this] {
        // Lowered before writing, so that a change made by a slot of guardado can set a new timer.
        _programada = false;
        vaciar();
    });
}

bool Almacen::vaciar()
{
    // A timer that fires after an explicit vaciar finds nothing newer and repeats the last result
    // without writing again.
    if (_generacionGuardada >= _generacion)
        return _ultimaOk;
    return _escribir();
}

bool Almacen::_escribir()
{
    const quint64 generacion = _generacion;
    bool ok = false;
    if (const auto ruta = rutaArchivo(); !ruta) {
        qCWarning(lcAlmacen).noquote() << u"Unable to determine where to write preferences."_s;
    } else {
        json raiz = json::object();
        for (auto it = _valores.cbegin(); it != _valores.cend(); ++it)
            raiz[prefijo + it.key().toStdString()] = aJson(it.value());
        // The replace handler keeps dump from throwing on text that is not valid UTF-8.
        const std::string texto = raiz.dump(1, '\t', false, json::error_handler_t::replace);

        // A save that cannot be known good keeps the old file whole.
        QString error;
        if (const auto fallo =
                bl::escribirSeguro(*ruta, QByteArrayView(texto.data(), qsizetype(texto.size()))))
            error = *fallo;
        ok = error.isEmpty();
        if (!ok)
            qCWarning(lcAlmacen).noquote() << u"Error saving preferences to disk: "_s + error;
    }
    // Moves on after a failure too: the waiters get false, and the values stay in memory until the
    // next change brings another rewrite.
    _generacionGuardada = generacion;
    _ultimaOk = ok;
    // Waiters go on from the event loop, not from inside this call, each
    // with the result of the rewrite that held its change.
    for (auto it = _esperas.begin(); it != _esperas.end();) {
        // The result is stored in the waiter before its handle is queued, because await_resume
        // reads it from there.
        if ((*it)->generacion <= generacion) {
            (*it)->ok = ok;
            _listas.programar((*it)->h);
            it = _esperas.erase(it);
        } else {
            ++it;
        }
    }
    Q_EMIT guardado(generacion, ok);
    return ok;
}

void Almacen::_terminarEsperas()
{
    // Writes what is pending and lets every waiter go on now, again while
    // they change the store (a sign-out removes three keys in a row).
    while (!_esperas.empty() || !_listas.vacia()) {
        vaciar();
        _listas.reanudarYa();
    }
    vaciar();
}

void Almacen::reiniciar()
{
    // Saved first, or _cargar would replace a pending change with the older content of the file.
    vaciar();
    _cargar();
}
