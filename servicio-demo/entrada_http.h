#pragma once

#include "lector_http.h"

#include <QObject>
#include <QTimer>

#include <functional>

class QTcpSocket;

// The reading side of one connection: requests read off the socket with
// LectorHttp's limits go to `alRecibir`, one at a time. A request that
// cannot be read is answered (400, 413, 431, 501) and the connection
// closed; one left half sent for longer than the limit gets 408 and the
// same. Lives as long as the socket, its child.
class EntradaHttp : public QObject {
public:
    // Returns whether to go on reading; after false, nothing more is taken
    // until seguir().
    using AlRecibir = std::function<bool(PeticionHttp)>;

    EntradaHttp(QTcpSocket *socket, AlRecibir alRecibir, LectorHttp::Limites limites = {});

    // Takes the requests that arrived meanwhile, after alRecibir said to
    // wait; from the event loop, so it may be called inside an answer.
    void seguir();

private:
    void leer();
    void fallar(int estado);

    QTcpSocket *_s;
    AlRecibir _alRecibir;
    LectorHttp _lector;
    QTimer _espera;
    bool _parada = false;
};
