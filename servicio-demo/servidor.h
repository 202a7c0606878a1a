#pragma once

#include "http.h"
#include "lector_http.h"

#include <QObject>
#include <QPointer>
#include <QTcpServer>

class QTcpSocket;
class Servicio;

// The HTTP side: requests are read with the shared reader (its limits on
// header and body size, and on a request left half sent) off connections
// kept alive; this class routes them and writes the answers itself on the
// socket, which lets the faults delay an answer, cut it mid-body or drop its
// Content-Length.
class Servidor : public QObject {
    Q_OBJECT
public:
    explicit Servidor(Servicio &servicio, QObject *parent = nullptr);

    // Listens on 127.0.0.1 only; port 0 picks a free one. Gives the port, or 0.
    quint16 escuchar(quint16 puerto);

private:
    void recibir(QTcpSocket *socket, const PeticionHttp &leida);
    void atender(QPointer<QTcpSocket> socket, Peticion p);
    void control(QPointer<QTcpSocket> socket, const Peticion &p);

    Servicio &_servicio;
    QTcpServer _tcp;
};

// Writes one answer. `cortar` sends half the body and closes; `sinLongitud`
// leaves Content-Length out and closes after the body.
void escribirRespuesta(
    QTcpSocket *socket, const Peticion &p, const Respuesta &r, bool cortar = false, bool sinLongitud = false);
