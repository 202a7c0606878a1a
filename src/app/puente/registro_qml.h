#pragma once

#include <QCoroQmlTask>
#include <QMetaType>
#include <QVariant>

#include <functional>
#include <source_location>
#include <type_traits>
#include <utility>

// Records (Q_GADGET values) that views hand to C++ come in as a QVariant and
// are unwrapped here, never as a parameter of the record's own type. For a
// record type QML knows, Qt 6.4 does not check such a parameter: given
// undefined, null, a JS object or another record, it copy-constructs the
// record from the address of a null QObject pointer (a fallback meant for
// QObject types), and the function reads memory of another type. A QVariant
// parameter always receives a sound value; its type is checked here.
namespace bl::qml {

namespace detalle {
// Warns (debug builds only) that a view passed something else.
void avisarRegistroAjeno(const QVariant &dado, QMetaType esperado, const std::source_location &donde);
// Settles at once as a failure: an operation given no record did nothing.
QCoro::QmlTask tareaFallida();
} // namespace detalle

// The T that v holds, or null when it holds anything else. Points into v.
template<typename T>
[[nodiscard]] const T *registro(
    const QVariant &v, const std::source_location &donde = std::source_location::current())
{
    if (v.metaType() == QMetaType::fromType<T>())
        return static_cast<const T *>(v.constData());
    detalle::avisarRegistroAjeno(v, QMetaType::fromType<T>(), donde);
    return nullptr;
}

// f's answer for the T that v holds; anything else gets the empty answer:
// a value-initialised result, nothing for void, a failure for a QmlTask.
template<typename T, typename F>
auto conRegistro(const QVariant &v, F &&f,
    const std::source_location &donde = std::source_location::current()) -> std::invoke_result_t<F, const T &>
{
    using R = std::invoke_result_t<F, const T &>;
    if (const T *r = registro<T>(v, donde))
        return std::invoke(std::forward<F>(f), *r);
    if constexpr (std::is_same_v<R, QCoro::QmlTask>)
        return detalle::tareaFallida();
    else if constexpr (!std::is_void_v<R>)
        return R {};
}

} // namespace bl::qml
