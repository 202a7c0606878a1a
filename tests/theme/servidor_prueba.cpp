/*
 * Answers scripted replies to picture requests and keeps a record of what was asked. A new
 * connection hands its socket to atender, which collects bytes until a header block is complete,
 * appends the parsed request to peticiones and looks the path up in _guion. It all runs from
 * socket signals, so a test must let the event loop turn before a reply can arrive.
 */
#include "servidor_prueba.h"

#include <QTcpSocket>

using namespace Qt::StringLiterals;

ServidorPrueba::ServidorPrueba()
{
    listen(QHostAddress::LocalHost, 0);
    connect(this, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *s = nextPendingConnection()) {
            connect(s, &QTcpSocket::readyRead, this, [this, s] { atender(s); });
            connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        }
    });
}

QUrl ServidorPrueba::url(const QByteArray &ruta) const
{
    return QUrl(u"http://127.0.0.1:%1"_s.arg(serverPort()) + QString::fromUtf8(ruta));
}

QUrl ServidorPrueba::origen() const
{
    return QUrl(u"http://127.0.0.1:%1"_s.arg(serverPort()));
}

void ServidorPrueba::atender(QTcpSocket *s)
{
    // A request may come in pieces, so the bytes so far wait in a property of the socket and are
    // joined with the new ones.
    QByteArray pedido = s->property("pedido").toByteArray() + s->readAll();
    s->setProperty("pedido", pedido);
    const qsizetype fin = pedido.indexOf("\r\n\r\n");
    if (fin < 0)
        return;
    s->setProperty("pedido", pedido.mid(fin + 4));
    const QList<QByteArray> lineas = pedido.left(fin).split('\n');
    Peticion p;
    // "GET /a.png HTTP/1.1" gives "/a.png"; value() turns a line with too few words into an empty
    // path instead of reading out of range.
    p.ruta = lineas.value(0).split(' ').value(1);
    for (qsizetype i = 1; i < lineas.size(); ++i) {
        const QByteArray l = lineas[i].trimmed();
        const qsizetype dos = l.indexOf(':');
        // Names are stored in lower case, so tests must look headers up that way.
        if (dos > 0)
            p.cabeceras.insert(l.left(dos).trimmed().toLower(), l.mid(dos + 1).trimmed());
    }
    peticiones.append(p);
    // A path without a script gets a 404.
    const Respuesta r = _guion.value(p.ruta, Respuesta{404, "no", "text/plain", false});
    if (r.callar)
        return;
    QByteArray salida = "HTTP/1.1 " + QByteArray::number(r.estado) + " X\r\nContent-Type: " + r.tipo
                        + "\r\nContent-Length: " + QByteArray::number(r.cuerpo.size())
                        + "\r\nCache-Control: no-store\r\n\r\n" + r.cuerpo;
    s->write(salida);
}
