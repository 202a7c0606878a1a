/*
 * Turns an optional registry value into a title-bar theme choice.
 */
#include "tema_titulo.h"

namespace host {

TemaTitulo decidirTemaTitulo(std::optional<std::uint32_t> valor)
{
    if (!valor)
        return TemaTitulo::SinCambio;
    return *valor == 0 ? TemaTitulo::Oscuro : TemaTitulo::Claro;
}

} // namespace host
