/*
 * Simulates time for code that takes its clock and timers from Reloj. Each timer keeps its due
 * moment on the clock's own scale, and avanzar jumps from one due moment to the next, so no real
 * waiting happens.
 */
#include "reloj_falso.h"

namespace pruebas {

using std::chrono::milliseconds;

class RelojFalso::Falso final : public Temporizador {
public:
    Falso(RelojFalso &reloj, QObject *padre) : Temporizador(padre), _reloj(reloj) { }
    void iniciar(milliseconds intervalo, bool repetir) override
    {
        // At least 1 ms: a repeating timer of 0 would stay due at the same moment and avanzar
        // would never end.
        _intervalo = std::max(intervalo, milliseconds {1});
        _repetir = repetir;
        _vence = _reloj._ahora + _intervalo;
        _activo = true;
    }
    void parar() override { _activo = false; }
    [[nodiscard]] bool activo() const override { return _activo; }

    RelojFalso &_reloj;
    milliseconds _intervalo {0};
    milliseconds _vence {0};
    bool _repetir = false;
    bool _activo = false;
};

RelojFalso::RelojFalso(QDateTime inicio) : _inicio(std::move(inicio))
{
}

QDateTime RelojFalso::ahora() const
{
    return _inicio.addMSecs(_ahora.count());
}

Temporizador *RelojFalso::crear(QObject *padre)
{
    auto *t = new Falso(*this, padre);
    _temporizadores.append(t);
    return t;
}

void RelojFalso::avanzar(milliseconds d)
{
    const milliseconds fin = _ahora + d;
    for (;;) {
        Falso *siguiente = nullptr;
        for (const QPointer<Falso> &t : std::as_const(_temporizadores)) {
            // On a tie the timer created first fires first, as only a strictly earlier one
            // replaces it.
            if (t && t->_activo && t->_vence <= fin && (!siguiente || t->_vence < siguiente->_vence))
                siguiente = t;
        }
        if (!siguiente)
            break;
        _ahora = siguiente->_vence;
        // Rearmed or stopped before the signal, so that a handler can restart, stop or delete the
        // timer and have the last word. A repeating 300 ms timer advanced by 1000 fires at 300,
        // 600 and 900 and is left due at 1200.
        if (siguiente->_repetir)
            siguiente->_vence += siguiente->_intervalo;
        else
            siguiente->_activo = false;
        Q_EMIT siguiente->disparado();
    }
    _ahora = fin;
    _temporizadores.removeIf([](const QPointer<Falso> &t) { return t.isNull(); });
}

} // namespace pruebas
