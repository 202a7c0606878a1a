/*
 * Logs requests as plain strings in arrival order and gives them back as JSON, with a running
 * total kept apart from the bounded list.
 */
#include "registro.h"

#include <QDeadlineTimer>

void Registro::apuntar(const Peticion &p)
{
    Entrada e;
    e.metodo = p.metodo.toStdString();
    e.ruta = p.ruta.toStdString();
    e.consulta = p.consulta.toString(QUrl::FullyDecoded).toStdString();
    // The clock the tests read with QDeadlineTimer too (CLOCK_MONOTONIC).
    e.us = QDeadlineTimer::current(Qt::PreciseTimer).deadlineNSecs() / 1000;
    _entradas.push_back(std::move(e));
    // The 5001st entry pushes out the first, leaving 5000.
    if (_entradas.size() > capacidad)
        _entradas.pop_front();
    ++_total;
}

void Registro::olvidar()
{
    _entradas.clear();
    _total = 0;
}

Json Registro::describir(const QString &prefijo) const
{
    const std::string p = prefijo.toStdString();
    Json lista = Json::array();
    for (const Entrada &e : _entradas) {
        // Compares just the first p.size() characters; a path shorter than the prefix never
        // matches.
        if (e.ruta.compare(0, p.size(), p) != 0)
            continue;
        lista.push_back({{"metodo", e.metodo}, {"ruta", e.ruta}, {"consulta", e.consulta}, {"us", e.us}});
    }
    return {{"total", _total}, {"peticiones", std::move(lista)}};
}
