#pragma once

#include <cstdint>
#include <optional>

namespace host {

enum class TemaTitulo { Oscuro, Claro, SinCambio };

// The title bar follows the per-user "AppsUseLightTheme" value: 0 means the
// user chose dark apps, anything else light; an unreadable value changes
// nothing.
[[nodiscard]] TemaTitulo decidirTemaTitulo(std::optional<std::uint32_t> appsUseLightTheme);

} // namespace host
