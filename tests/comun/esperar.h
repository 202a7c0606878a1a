#pragma once

#include <QCoroTask>
#include <QEventLoop>

#include <exception>
#include <optional>
#include <type_traits>

namespace pruebas {

// Runs the event loop until the task ends and gives its result (or throws
// its exception). Unlike QCoro::waitFor in QCoro 0.8, it also returns for a
// task that finished before the call (which waitFor waits on forever).
template<typename T>
T esperar(QCoro::Task<T> &&tarea)
{
    QEventLoop bucle;
    bool hecho = false;
    std::exception_ptr error;
    std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> resultado {};
    // Named: a coroutine lambda reads its captures from the closure, which
    // must outlive the coroutine (a temporary one dies at the semicolon).
    auto cuerpo = [&]() -> QCoro::Task<> {
        try {
            if constexpr (std::is_void_v<T>)
                co_await std::move(tarea);
            else
                resultado.emplace(co_await std::move(tarea));
        } catch (...) {
            error = std::current_exception();
        }
        hecho = true;
        bucle.quit();
    };
    auto ayudante = cuerpo();
    if (!hecho)
        bucle.exec();
    if (error)
        std::rethrow_exception(error);
    if constexpr (!std::is_void_v<T>)
        return std::move(*resultado);
}

// A task kept in a variable, waited for later (it may have finished by then).
template<typename T>
T esperar(QCoro::Task<T> &tarea)
{
    return esperar(std::move(tarea));
}

} // namespace pruebas
