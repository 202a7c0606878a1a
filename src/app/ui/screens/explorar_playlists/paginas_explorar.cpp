/*
 * Tracks which page to request next and rejects answers from a superseded turn before they alter
 * any state.
 */
#include "paginas_explorar.h"

std::optional<PaginasExplorar::Peticion> PaginasExplorar::siguiente()
{
    if (_cargando || _fin)
        return std::nullopt;
    _cargando = true;
    _error.reset();
    return Peticion {_orden, _paginas + 1, _turno};
}

bool PaginasExplorar::alLlegar(const Peticion &p, int recibidas)
{
    if (!_vigente(p))
        return false;
    // Only an accepted arrival counts a page, so a failed one is requested again under the same
    // number.
    ++_paginas;
    // A page under 30 is the last; when the total is an exact multiple of 30, an empty page ends
    // the list.
    if (recibidas < kPorPagina)
        _fin = true;
    _cargando = false;
    return true;
}

bool PaginasExplorar::alFallar(const Peticion &p, const QString &mensaje)
{
    if (!_vigente(p))
        return false;
    _error = mensaje;
    _cargando = false;
    return true;
}

void PaginasExplorar::cambiarOrden(const QString &orden)
{
    _orden = orden;
    _paginas = 0;
    _fin = false;
    _cargando = false;
    _error.reset();
    ++_turno;
}
