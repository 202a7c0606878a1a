#include "entrada_http.h"

#include <QTcpSocket>

EntradaHttp::EntradaHttp(QTcpSocket *socket, AlRecibir alRecibir, LectorHttp::Limites limites)
    : QObject(socket), _s(socket), _alRecibir(std::move(alRecibir)), _lector(limites)
{
    _espera.setSingleShot(true);
    _espera.setInterval(_lector.limites().espera);
    connect(&_espera, &QTimer::timeout, this, [this] { fallar(408); });
    connect(socket, &QTcpSocket::readyRead, this, [this] { leer(); });
}

void EntradaHttp::seguir()
{
    // Called from within alRecibir, it has nothing to restart; later, the
    // next request is taken from the event loop, never nested in an answer.
    if (!_parada)
        return;
    _parada = false;
    QTimer::singleShot(0, this, [this] { leer(); });
}

void EntradaHttp::leer()
{
    _lector.anadir(_s->readAll());
    while (!_parada) {
        std::optional<PeticionHttp> p = _lector.siguiente();
        if (!p)
            break;
        _espera.stop(); // the answer may take as long as it takes
        _parada = !_alRecibir(std::move(*p));
    }
    if (_lector.error() != 0) {
        _espera.stop();
        fallar(_lector.error());
    } else if (_lector.aMedias() && !_parada) {
        if (!_espera.isActive())
            _espera.start(); // counted from the request's first byte, not its last
    } else {
        _espera.stop();
    }
}

void EntradaHttp::fallar(int estado)
{
    if (_s->state() != QAbstractSocket::ConnectedState)
        return;
    _s->write(respuestaHttpFallida(estado));
    _s->disconnectFromHost();
}
