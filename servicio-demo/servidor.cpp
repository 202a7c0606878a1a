/*
 * Turns each request read off a connection into an answer written by hand on the same socket, with
 * the chosen faults applied on the way. recibir() normalizes the path, finds the user and passes
 * the request to control() or to atender(), which looks up the fault, waits if it asks for a delay
 * and then calls the router. Sockets are deleted after they disconnect, so the later steps hold
 * them through a QPointer, and both writers check for null and for a live connection.
 */
#include "servidor.h"

#include "entrada_http.h"
#include "servicio.h"

#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

namespace {

// Anything under /media/ counts as a picture except what lies under /media/audio/.
bool esImagen(const QString &ruta)
{
    return ruta.startsWith(QLatin1String("/media/")) && !ruta.startsWith(QLatin1String("/media/audio/"));
}

// A 200 answer that never ends: a JSON object opening a text (or, for a
// picture, a JPEG's first bytes) and then filler, written as the peer reads
// it, until the peer closes the connection.
void escribirSinFin(QTcpSocket *socket, bool imagen)
{
    if (!socket || socket->state() != QAbstractSocket::ConnectedState)
        return;
    // No Content-Length is sent, so the client can only take the closing of the connection as the
    // end.
    socket->write(QByteArray("HTTP/1.1 200 OK\r\nContent-Type: ")
        + (imagen ? "image/jpeg" : "application/json") + "\r\nConnection: close\r\n\r\n"
        + (imagen ? QByteArray("\xFF\xD8\xFF\xE0") : QByteArray("{\"relleno\":\"")));
    static const QByteArray trozo(64 * 1024, 'x');
    // Tops the queue up to 256 KiB and then waits for bytesWritten, so memory stays bounded
    // however long the peer reads. Starting from the short header, four 64 KiB pieces reach the
    // limit.
    auto seguir = [socket] {
        while (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < 256 * 1024)
            socket->write(trozo);
    };
    QObject::connect(socket, &QTcpSocket::bytesWritten, socket, seguir);
    seguir();
}

} // namespace

void escribirRespuesta(
    QTcpSocket *socket, const Peticion &p, const Respuesta &r, bool cortar, bool sinLongitud)
{
    if (!socket || socket->state() != QAbstractSocket::ConnectedState)
        return;
    // Without a length only closing marks the end of the body, and after a cut one the connection
    // can't carry another answer.
    const bool cerrar =
        cortar || sinLongitud || p.cabecera("Connection").compare("close", Qt::CaseInsensitive) == 0;
    QByteArray salida = "HTTP/1.1 " + QByteArray::number(r.estado) + ' ' + fraseHttp(r.estado) + "\r\n";
    if (!r.tipo.isEmpty())
        salida += "Content-Type: " + r.tipo + "\r\n";
    // Announces the full size even when the body is cut: of 101 bytes, 50 are sent and 101
    // promised, which lets the client notice. A HEAD answer also keeps the length but carries no
    // body.
    if (!sinLongitud)
        salida += "Content-Length: " + QByteArray::number(r.cuerpo.size()) + "\r\n";
    for (const auto &[k, v] : r.cabeceras)
        salida += k + ": " + v + "\r\n";
    if (cerrar)
        salida += "Connection: close\r\n";
    salida += "\r\n";
    if (!p.esHead())
        salida += cortar ? r.cuerpo.left(r.cuerpo.size() / 2) : r.cuerpo;
    socket->write(salida);
    // disconnectFromHost() first sends what is still queued, so the answer isn't lost.
    if (cerrar)
        socket->disconnectFromHost();
}

Servidor::Servidor(Servicio &servicio, QObject *parent) : QObject(parent), _servicio(servicio)
{
    connect(&_tcp, &QTcpServer::newConnection, this, [this] {
        // One signal may stand for several waiting connections, hence the loop.
        while (QTcpSocket *s = _tcp.nextPendingConnection()) {
            connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            new EntradaHttp(s, [this, s](PeticionHttp p) {
                recibir(s, p);
                return true; // answers go out as they are ready, as with any keep-alive client
            });
        }
    });
}

quint16 Servidor::escuchar(quint16 puerto)
{
    if (!_tcp.listen(QHostAddress::LocalHost, puerto))
        return 0;
    return _tcp.serverPort();
}

void Servidor::recibir(QTcpSocket *socket, const PeticionHttp &leida)
{
    // Read through QUrl, so that paths compare in one percent-encoded form.
    const QUrl url = QUrl::fromEncoded("http://127.0.0.1" + leida.destino);
    Peticion p;
    p.metodo = leida.metodo;
    p.ruta = url.path(QUrl::FullyEncoded);
    p.consulta = QUrlQuery(url);
    p.cabeceras = leida.cabeceras;
    p.cuerpo = leida.cuerpo;
    p.deLoopback = socket->peerAddress().isLoopback();

    const QByteArray autorizacion = p.cabecera("Authorization");
    // The prefix is seven characters long, so "Bearer abc" leaves "abc".
    if (autorizacion.startsWith("Bearer "))
        p.token = autorizacion.mid(7).trimmed().toStdString();
    p.usuario = _servicio.estado.usuarioDeToken(p.token);

    QPointer<QTcpSocket> s(socket);
    // Control requests skip the log, the counter and the faults, so reading the counts doesn't
    // change them and an active fault can't block the order that lifts it.
    if (p.ruta == QLatin1String("/__control")) {
        control(s, p);
    } else {
        _servicio.registro.apuntar(p);
        atender(s, std::move(p));
    }
}

void Servidor::atender(QPointer<QTcpSocket> socket, Peticion p)
{
    ++_servicio.peticiones[p.ruta.toStdString()];
    // The fault is fixed on arrival; orders given during a delay don't affect this request.
    const Fallo f = _servicio.fallos.para(p.ruta, esImagen(p.ruta));
    auto responder = [this, socket, f](Peticion p) {
        if (!socket)
            return;
        // The first fault that applies wins: a fixed status, then the endless body, then the
        // missing pictures. With both a status and sinFin set, the status page goes out.
        if (f.estado > 0) {
            escribirRespuesta(socket, p, respuestaTexto(f.estado, "text/html; charset=utf-8", f.html),
                f.cortar, f.sinLongitud);
            return;
        }
        if (f.sinFin) {
            escribirSinFin(socket, esImagen(p.ruta));
            return;
        }
        if (f.sinPortadas) {
            escribirRespuesta(socket, p, respuestaTexto(404, "text/plain; charset=utf-8", "No encontrado."));
            return;
        }
        // Shared with the callback, so the request still exists if the route answers after this
        // lambda has returned.
        auto peticion = std::make_shared<Peticion>(p);
        _servicio.rutas.despachar(*peticion, [socket, peticion, f](Respuesta r) {
            escribirRespuesta(socket, *peticion, r, f.cortar, f.sinLongitud);
        });
    };
    if (f.retrasoMs > 0)
        QTimer::singleShot(f.retrasoMs, this, [responder, p = std::move(p)]() { responder(p); });
    else
        responder(std::move(p));
}

void Servidor::control(QPointer<QTcpSocket> socket, const Peticion &p)
{
    // Only this machine may switch faults on; the service listens on
    // loopback anyway, this keeps it so if that ever changes.
    if (!p.deLoopback) {
        escribirRespuesta(socket, p, respuestaError(403, "Prohibido."));
        return;
    }
    if (p.metodo == "GET") {
        Json j = okJson();
        j["fallos"] = _servicio.fallos.describir();
        j["version_publicada"] = _servicio.versionPublicada;
        j["peticiones"] = _servicio.peticiones;
        // The log only when asked for: it may hold thousands of requests.
        if (const auto prefijo = p.parametro(QStringLiteral("registro")))
            j["registro"] = _servicio.registro.describir(*prefijo);
        escribirRespuesta(socket, p, respuestaJson(j));
        return;
    }
    if (p.metodo != "POST") {
        escribirRespuesta(socket, p, respuestaError(405, "Método no permitido."));
        return;
    }
    const auto orden = cuerpoJson(p);
    if (!orden) {
        escribirRespuesta(socket, p, respuestaError(400, "La orden debe ser un objeto JSON."));
        return;
    }
    // Comes before the other orders, so a rejected one leaves the version, the log and the tokens
    // as they were.
    if (auto error = _servicio.fallos.ordenar(*orden)) {
        escribirRespuesta(socket, p, respuestaError(422, *error));
        return;
    }
    // The reset precedes version_publicada, so an order carrying both ends with the version it
    // names, not the initial one.
    if (orden->value("reiniciar", false))
        _servicio.versionPublicada = _servicio.versionInicial;
    if (orden->value("olvidar_registro", false))
        _servicio.registro.olvidar();
    if (orden->value("revocar_tokens", false))
        _servicio.estado.revocarTodos();
    if (orden->contains("version_publicada"))
        _servicio.versionPublicada = (*orden)["version_publicada"].get<std::string>();
    Json j = okJson();
    j["fallos"] = _servicio.fallos.describir();
    j["version_publicada"] = _servicio.versionPublicada;
    escribirRespuesta(socket, p, respuestaJson(j));
}
