/*
 * Answers HTTP requests with scripted replies and records what was asked. Each connection's bytes
 * are gathered until the blank line that ends the headers; the path then selects the reply, whose
 * body goes out in one or more timed pieces before the connection is closed. Everything runs on
 * the event loop, so the loop must keep turning while a client waits. Connection counters keep the
 * highest number open at once.
 */
#include "servidor_descargas.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

ServidorDescargas::ServidorDescargas(QObject *padre) : QObject(padre)
{
    // Port 0 lets the system pick a free one, which `url` reads back.
    _servidor.listen(QHostAddress::LocalHost, 0);
    connect(&_servidor, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *s = _servidor.nextPendingConnection()) {
            ++abiertasAhora;
            maxAbiertas = std::max(maxAbiertas, abiertasAhora);
            connect(s, &QTcpSocket::disconnected, this, [this, s] {
                --abiertasAhora;
                s->deleteLater();
            });
            connect(s, &QTcpSocket::readyRead, this, [this, s] { _atender(s); });
        }
    });
}

QUrl ServidorDescargas::url(const QString &ruta) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(_servidor.serverPort()).arg(ruta));
}

void ServidorDescargas::_atender(QTcpSocket *s)
{
    // A request may arrive split over several reads, so the unfinished part is kept as a property
    // of its socket.
    const QByteArray leido = s->property("leido").toByteArray() + s->readAll();
    s->setProperty("leido", leido);
    const qsizetype fin = leido.indexOf("\r\n\r\n");
    if (fin < 0)
        return;
    s->setProperty("leido", leido.mid(fin + 4));
    const QList<QByteArray> lineas = leido.left(fin).split('\n');
    Peticion p;
    p.ruta = lineas.value(0).split(' ').value(1);
    for (qsizetype k = 1; k < lineas.size(); ++k) {
        const QByteArray l = lineas.at(k).trimmed();
        const qsizetype dos = l.indexOf(':');
        if (dos > 0)
            p.cabeceras.insert(l.left(dos).trimmed().toLower(), l.mid(dos + 1).trimmed());
    }
    peticiones.append(p);
    const Respuesta r = _rutas.value(p.ruta, Respuesta{404, "no existe", true, 1, 0, -1});

    QByteArray cabecera = "HTTP/1.1 " + QByteArray::number(r.estado) + " X\r\nContent-Type: application/octet-stream\r\n";
    if (r.conLargo)
        cabecera += "Content-Length: " + QByteArray::number(r.cuerpo.size()) + "\r\n";
    cabecera += "Connection: close\r\n\r\n";
    s->write(cabecera);

    QByteArray cuerpo = r.cuerpo;
    if (r.cortarTras >= 0)
        cuerpo = cuerpo.left(r.cortarTras);
    const int trozos = std::max(1, r.trozos);
    // Rounded up: 10 bytes in 4 pieces gives 3, 3, 3 and 1.
    const qsizetype tam = (cuerpo.size() + trozos - 1) / trozos;
    // A delayed piece may fire after the client has left and the socket was deleted; the guarded
    // pointer is then null.
    QPointer<QTcpSocket> socket = s;
    for (int k = 0; k < trozos; ++k) {
        const QByteArray trozo = cuerpo.mid(k * tam, tam);
        const bool ultimo = k == trozos - 1;
        // A cut body still claims its full length: the client sees the
        // connection close early.
        auto enviar = [socket, trozo, ultimo] {
            if (!socket)
                return;
            socket->write(trozo);
            if (ultimo)
                socket->disconnectFromHost();
        };
        // Pieces are timed from now, the first included: a 40 ms pause sends at 40, 80 and 120 ms.
        if (r.pausaMs <= 0)
            enviar();
        else
            QTimer::singleShot(r.pausaMs * (k + 1), this, enviar);
    }
}
