#pragma once

#include "http.h"

#include <QAbstractHttpServer>
#include <QPointer>

class QTcpSocket;
class Servicio;

// The HTTP side: Qt's HTTP server parses the requests and keeps the
// connections; this class routes them and writes the answers itself on the
// socket, which lets the faults delay an answer, cut it mid-body or drop its
// Content-Length.
class Servidor : public QAbstractHttpServer {
    Q_OBJECT
public:
    explicit Servidor(Servicio &servicio, QObject *parent = nullptr);

    // Listens on 127.0.0.1 only; port 0 picks a free one. Gives the port, or 0.
    quint16 escuchar(quint16 puerto);

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    void atender(QPointer<QTcpSocket> socket, Peticion p);
    void control(QPointer<QTcpSocket> socket, const Peticion &p);

    Servicio &_servicio;
};

// Writes one answer. `cortar` sends half the body and closes; `sinLongitud`
// leaves Content-Length out and closes after the body.
void escribirRespuesta(
    QTcpSocket *socket, const Peticion &p, const Respuesta &r, bool cortar = false, bool sinLongitud = false);
