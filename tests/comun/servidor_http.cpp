/*
 * Plays scripted HTTP answers over real loopback sockets, with delays, cut bodies, resets and
 * endless answers. An accepted socket gets a Conexion, whose EntradaHttp hands parsed requests to
 * recibir; that asks the server's responderA for a Respuesta, enviar writes it at once, late or in
 * pieces, and terminar closes, resets or frees the connection. Timers and sockets run on the event
 * loop of the thread that made the server, so a test has to keep that loop turning.
 */
#include "servidor_http.h"

#include "entrada_http.h"

#include <QTcpSocket>
#include <QTimer>

#include <sys/socket.h>

using namespace Qt::StringLiterals;

namespace pruebas {

std::optional<QByteArray> Peticion::cabecera(QByteArrayView nombre) const
{
    return buscarCabecera(cabeceras, nombre);
}

QList<std::pair<QString, QString>> Peticion::parametros() const
{
    QList<std::pair<QString, QString>> lista;
    for (QByteArray pieza : consulta.split('&')) {
        if (pieza.isEmpty())
            continue;
        // Splitting comes before decoding, so an encoded %26 stays inside its value, and + becomes
        // a blank before percent-decoding, so %2B survives as a plus: "q=a+b%2Bc&x" gives (q, "a
        // b+c") and (x, "").
        pieza.replace('+', ' ');
        const qsizetype igual = pieza.indexOf('=');
        const QByteArray clave = igual < 0 ? pieza : pieza.left(igual);
        const QByteArray valor = igual < 0 ? QByteArray() : pieza.mid(igual + 1);
        lista.append({QUrl::fromPercentEncoding(clave), QUrl::fromPercentEncoding(valor)});
    }
    return lista;
}

QString Peticion::rutaDecodificada() const
{
    return QUrl::fromPercentEncoding(ruta);
}

Respuesta Respuesta::json(int estado, QByteArray cuerpo)
{
    return con(estado, "application/json", std::move(cuerpo));
}

Respuesta Respuesta::con(int estado, QByteArray tipo, QByteArray cuerpo)
{
    Respuesta r;
    r.estado = estado;
    r.cabeceras.append(std::pair<QByteArray, QByteArray>("Content-Type", std::move(tipo)));
    r.cuerpo = std::move(cuerpo);
    return r;
}

Respuesta Respuesta::rango(const Peticion &peticion, const QByteArray &datos, QByteArray tipo)
{
    const auto pedido = peticion.cabecera("Range");
    Respuesta r = con(200, tipo, datos);
    r.cabeceras.append(std::pair<QByteArray, QByteArray>("Accept-Ranges", "bytes"));
    if (!pedido || !pedido->startsWith("bytes="))
        return r;
    const QByteArray limites = pedido->mid(6);
    const qsizetype guion = limites.indexOf('-');
    bool ok = guion > 0;
    const qint64 desde = ok ? limites.left(guion).toLongLong(&ok) : 0;
    // Both ends are inclusive and an open end runs to the last byte. Of 10 bytes, "bytes=2-99" is
    // clamped to 2-9, giving 8 bytes and "bytes 2-9/10".
    qint64 hasta = datos.size() - 1;
    if (ok && guion + 1 < limites.size())
        hasta = qMin(hasta, limites.mid(guion + 1).toLongLong(&ok));
    // toLongLong clears ok on text that is no number, so "bytes=0-1,5-6" ends here too. With empty
    // data hasta is -1 and even "bytes=0-" gets 416.
    if (!ok || desde > hasta || desde >= datos.size()) {
        r = con(416, tipo, {});
        r.cabeceras.append({"Content-Range", "bytes */" + QByteArray::number(datos.size())});
        return r;
    }
    r.estado = 206;
    r.cuerpo = datos.mid(desde, hasta - desde + 1);
    r.cabeceras.append({"Content-Range",
        "bytes " + QByteArray::number(desde) + '-' + QByteArray::number(hasta) + '/'
            + QByteArray::number(datos.size())});
    return r;
}

Respuesta Respuesta::modoEspecial(Modo modo)
{
    Respuesta r;
    r.modo = modo;
    return r;
}

namespace {

void reiniciar(QTcpSocket *s)
{
    s->flush();
    // SO_LINGER with a zero time makes close() send RST instead of FIN.
    const linger l {1, 0};
    ::setsockopt(int(s->socketDescriptor()), SOL_SOCKET, SO_LINGER, &l, sizeof l);
    s->abort();
}

} // namespace

// One accepted connection: reads requests one after another and answers
// each as scripted.
class ServidorHttp::Conexion : public QObject {
public:
    Conexion(ServidorHttp *servidor, QTcpSocket *socket) : QObject(servidor), _servidor(servidor), _s(socket)
    {
        socket->setParent(this);
        _entrada = new EntradaHttp(socket, [this](PeticionHttp leida) { return recibir(std::move(leida)); });
        // abort() in terminar can emit this while that method still runs, hence deleteLater.
        // Requests that got no answer leave the server's count here.
        connect(socket, &QTcpSocket::disconnected, this, [this] {
            acabar();
            deleteLater();
        });
    }

private:
    // Answers one request; whether the next may be read now.
    bool recibir(PeticionHttp leida)
    {
        Peticion p;
        p.metodo = std::move(leida.metodo);
        p.ruta = leida.ruta();
        p.consulta = leida.consulta();
        p.cabeceras = std::move(leida.cabeceras);
        p.cuerpo = std::move(leida.cuerpo);

        _ocupada = true;
        _enCurso = true;
        const Respuesta r = _servidor->responderA(p);
        if (r.modo == Respuesta::Modo::NuncaResponder)
            return false; // stays busy: nothing more is answered here
        if (r.modo == Respuesta::Modo::CerrarSinResponder) {
            _s->disconnectFromHost();
            return false;
        }
        // Both locals are gone when the timer fires, so it holds copies; with this as context it
        // is dropped if the connection is deleted first. Returning false holds the reader back
        // until terminar calls seguir.
        if (r.retraso.count() > 0) {
            QTimer::singleShot(r.retraso, this, [this, r, p] { enviar(r, p); });
            return false;
        }
        enviar(r, p);
        return !_ocupada;
    }

    void enviar(const Respuesta &r, const Peticion &p)
    {
        QByteArray cabeza = "HTTP/1.1 " + QByteArray::number(r.estado) + ' '
            + (r.razon.isEmpty() ? fraseHttp(r.estado) : r.razon) + "\r\n";
        bool conLongitud = false;
        for (const auto &[n, v] : r.cabeceras) {
            cabeza += n + ": " + v + "\r\n";
            conLongitud = conLongitud || n.compare("Content-Length", Qt::CaseInsensitive) == 0;
        }
        if (r.sinLongitud)
            cabeza += "Connection: close\r\n";
        else if (!conLongitud)
            cabeza += "Content-Length: " + QByteArray::number(r.cuerpo.size()) + "\r\n";
        cabeza += "\r\n";
        _s->write(cabeza);

        QByteArray cuerpo = p.metodo == "HEAD" ? QByteArray() : r.cuerpo;
        // An empty body, as for HEAD, must not get in: writing nothing never raises bytesToWrite
        // and the refill loop would not end. This path skips terminar, so the request counts as in
        // progress until the connection ends.
        if (r.modo == Respuesta::Modo::SinFin && !cuerpo.isEmpty()) {
            enviarSinFin(cuerpo);
            return;
        }
        // An announced length stays whole, so the client can notice the loss. Of 9 bytes,
        // cortarTras -1 sends 4, 3 sends 3 and 50 sends all 9.
        if (cortada(r))
            cuerpo.truncate(r.cortarTras < 0 ? cuerpo.size() / 2 : qMin(r.cortarTras, cuerpo.size()));
        if (r.trozo > 0 && cuerpo.size() > r.trozo) {
            enviarTrozos(cuerpo, 0, r);
            return;
        }
        _s->write(cuerpo);
        terminar(r);
    }

    // Sends one piece and leaves the next to a timer with its own copies. With trozo 4, 10 bytes
    // go out as 4, 4 and 2 with two pauses; terminar follows the last directly.
    void enviarTrozos(const QByteArray &cuerpo, qsizetype desde, const Respuesta &r)
    {
        _s->write(cuerpo.mid(desde, r.trozo));
        const qsizetype siguiente = desde + r.trozo;
        if (siguiente >= cuerpo.size()) {
            terminar(r);
            return;
        }
        QTimer::singleShot(
            r.pausa, this, [this, cuerpo, siguiente, r] { enviarTrozos(cuerpo, siguiente, r); });
    }

    // Keeps a little queued in the socket, refilled as it drains.
    void enviarSinFin(const QByteArray &cuerpo)
    {
        // Runs again on bytesWritten, so a peer that stops reading also stops the refill and
        // _enviadosSinFin. The state check ends the loop on a closed socket, whose queue would no
        // longer grow.
        const auto seguir = [this, cuerpo] {
            while (_s->state() == QAbstractSocket::ConnectedState && _s->bytesToWrite() < 256 * 1024) {
                _s->write(cuerpo);
                _servidor->_enviadosSinFin += cuerpo.size();
            }
        };
        connect(_s, &QTcpSocket::bytesWritten, this, seguir);
        seguir();
    }

    static bool cortada(const Respuesta &r)
    {
        return r.modo == Respuesta::Modo::CortarCuerpo || r.modo == Respuesta::Modo::Reiniciar;
    }

    // Reached from terminar and again on disconnection; _enCurso lets only the first call lower
    // the server's count for a request.
    void acabar()
    {
        if (_enCurso)
            _servidor->_terminada();
        _enCurso = false;
    }

    void terminar(const Respuesta &r)
    {
        acabar();
        if (r.modo == Respuesta::Modo::Reiniciar) {
            reiniciar(_s);
            return;
        }
        // disconnectFromHost() sends what is queued before closing. _ocupada stays set, so recibir
        // returns false and the reader is not told to go on.
        if (r.sinLongitud || r.modo == Respuesta::Modo::CortarCuerpo) {
            _s->disconnectFromHost();
            return;
        }
        _ocupada = false;
        _entrada->seguir();
    }

    ServidorHttp *_servidor;
    QTcpSocket *_s;
    EntradaHttp *_entrada = nullptr; // the socket's child
    bool _ocupada = false;
    bool _enCurso = false;
};

ServidorHttp::ServidorHttp(QObject *padre) : QObject(padre)
{
    connect(&_servidor, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *s = _servidor.nextPendingConnection()) {
            ++_conexiones;
            new Conexion(this, s);
        }
    });
    if (!_servidor.listen(QHostAddress::LocalHost, 0))
        qFatal("ServidorHttp: cannot listen on 127.0.0.1: %s", qPrintable(_servidor.errorString()));
}

ServidorHttp::~ServidorHttp() = default;

QUrl ServidorHttp::origen() const
{
    return QUrl(u"http://127.0.0.1:%1"_s.arg(puerto()));
}

QUrl ServidorHttp::url(const QString &ruta) const
{
    return QUrl(origen().toString() + ruta);
}

QUrl ServidorHttp::origenHttps() const
{
    return QUrl(u"https://127.0.0.1:%1"_s.arg(puerto()));
}

Respuesta ServidorHttp::responderA(const Peticion &p)
{
    _peticiones.append(p);
    _simultaneasMaximo = std::max(_simultaneasMaximo, ++_simultaneas);
    // Emitted before the answer is chosen, so a directly connected slot can still queue the answer
    // to this very request.
    Q_EMIT peticionRecibida(p);
    if (!_cola.isEmpty())
        return _cola.takeFirst();
    if (const auto fija = _rutas.constFind(p.ruta); fija != _rutas.cend())
        return *fija;
    if (_guion)
        return _guion(p);
    return Respuesta::json(404, R"({"ok":false,"error":"sin guion"})");
}

quint16 ServidorHttp::puertoCerrado()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    // Read before close(), after which serverPort() gives 0. The port is merely free at this
    // moment; nothing reserves it.
    const quint16 puerto = s.serverPort();
    s.close();
    return puerto;
}

} // namespace pruebas
