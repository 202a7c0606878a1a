/*
 * Checks the two fields, awaits the sign-in function and turns its outcome into a busy flag, an
 * error text or the `entrado` signal. Each object copies a process-wide default function when
 * built, so replacing the default later does not touch objects that exist. Requests may overlap:
 * they share a counter for the busy flag and a flag that lets `entrado` out once.
 */
#include "logica_login.h"

#include "api/api_error.h"
#include "session/session.h"

#include <QPointer>

#include <exception>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

LogicaLogin::Entrada &entradaPorDefecto()
{
    static LogicaLogin::Entrada e;
    return e;
}

} // namespace

LogicaLogin::LogicaLogin(QObject *padre) : QObject(padre), _entrada(entradaPorDefecto())
{
    // An empty std::function stands for "no default set"; calling it would throw, so the session's
    // login takes its place.
    if (!_entrada)
        _entrada = [](QString correo, QString contrasena) { return Session::i().login(correo, contrasena); };
}

void LogicaLogin::setEntradaPorDefecto(Entrada e)
{
    entradaPorDefecto() = std::move(e);
}

void LogicaLogin::setMostrar(bool m)
{
    if (m == _mostrar)
        return;
    _mostrar = m;
    Q_EMIT mostrarChanged();
}

void LogicaLogin::_setCargando(bool c)
{
    if (c == _cargando)
        return;
    _cargando = c;
    Q_EMIT cargandoChanged();
}

void LogicaLogin::_setError(const QString &e)
{
    if (e == _error)
        return;
    _error = e;
    Q_EMIT errorChanged();
}

std::optional<QString> LogicaLogin::validar(const QString &correo, const QString &contrasena)
{
    // The password is sent as typed, blanks included.
    if (correo.trimmed().isEmpty() || contrasena.isEmpty())
        return textoVacios;
    return std::nullopt;
}

void LogicaLogin::entrar(const QString &correo, const QString &contrasena)
{
    // Detached: a request outlives a closed screen and still signs in.
    auto t = entrarTarea(correo, contrasena);
    Q_UNUSED(t);
}

QCoro::Task<> LogicaLogin::entrarTarea(QString correo, QString contrasena)
{
    if (const auto aviso = validar(correo, contrasena)) {
        _setError(*aviso);
        co_return;
    }
    // Counted only after validation, so the early return above needs no matching decrement.
    ++_enCurso;
    _setCargando(true);
    _setError({});
    // The object may be destroyed during the await; the pointer then turns null and no member is
    // touched afterwards.
    QPointer<LogicaLogin> yo = this;
    // The local copy keeps the callable, and whatever it captured, alive until the await ends,
    // even if setEntrada replaces the member or the object goes.
    const Entrada entrada = _entrada;
    QString mensaje;
    bool bien = false;
    std::exception_ptr otro;
    try {
        co_await entrada(correo, contrasena);
        bien = true;
    } catch (const ApiError &e) {
        mensaje = e.mensaje;
    } catch (...) {
        otro = std::current_exception();
    }
    if (yo) {
        // With two requests running, the first answer lowers the count from 2 to 1 and the screen
        // stays busy; the second reaches 0 and clears it.
        _setCargando(--_enCurso > 0);
        if (bien) {
            _setError({});
            // Closing twice would take the page below the screen with it.
            if (!std::exchange(_entrado, true))
                Q_EMIT entrado();
        } else {
            // An answer that does not decode still says something went wrong.
            _setError(otro ? u"Algo ha fallado."_s : mensaje);
        }
    }
    // Rethrown only after the state is settled, so the busy flag cannot stay on, and also when the
    // object is gone.
    if (otro)
        std::rethrow_exception(otro);
}
