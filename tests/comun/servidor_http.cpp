#include "servidor_http.h"

#include <QTcpSocket>
#include <QTimer>

#include <sys/socket.h>

using namespace Qt::StringLiterals;

namespace pruebas {

std::optional<QByteArray> Peticion::cabecera(QByteArrayView nombre) const
{
    for (const auto &[n, v] : cabeceras) {
        if (n.compare(nombre, Qt::CaseInsensitive) == 0)
            return v;
    }
    return std::nullopt;
}

QList<std::pair<QString, QString>> Peticion::parametros() const
{
    QList<std::pair<QString, QString>> lista;
    for (QByteArray pieza : consulta.split('&')) {
        if (pieza.isEmpty())
            continue;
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
    qint64 hasta = datos.size() - 1;
    if (ok && guion + 1 < limites.size())
        hasta = qMin(hasta, limites.mid(guion + 1).toLongLong(&ok));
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

QByteArray razonDe(int estado)
{
    switch (estado) {
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 204:
        return "No Content";
    case 206:
        return "Partial Content";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 304:
        return "Not Modified";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 416:
        return "Range Not Satisfiable";
    case 500:
        return "Internal Server Error";
    case 502:
        return "Bad Gateway";
    case 503:
        return "Service Unavailable";
    default:
        return "Estado";
    }
}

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
        connect(socket, &QTcpSocket::readyRead, this, [this] { leer(); });
        connect(socket, &QTcpSocket::disconnected, this, [this] {
            acabar();
            deleteLater();
        });
    }

private:
    void leer()
    {
        _entrada += _s->readAll();
        while (!_ocupada && !_entrada.isEmpty()) {
            const char c = _entrada.front();
            if (c < 'A' || c > 'Z') {
                _s->write("HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                _s->disconnectFromHost();
                _entrada.clear();
                return;
            }
            const qsizetype finCabeceras = _entrada.indexOf("\r\n\r\n");
            if (finCabeceras < 0)
                return;
            Peticion p;
            const QList<QByteArray> lineas = _entrada.left(finCabeceras).split('\n');
            const QList<QByteArray> inicio = lineas.value(0).trimmed().split(' ');
            p.metodo = inicio.value(0);
            const QByteArray destino = inicio.value(1);
            const qsizetype q = destino.indexOf('?');
            p.ruta = q < 0 ? destino : destino.left(q);
            p.consulta = q < 0 ? QByteArray() : destino.mid(q + 1);
            for (qsizetype k = 1; k < lineas.size(); ++k) {
                const QByteArray linea = lineas[k].trimmed();
                const qsizetype dos = linea.indexOf(':');
                if (dos > 0)
                    p.cabeceras.append({linea.left(dos).trimmed(), linea.mid(dos + 1).trimmed()});
            }
            const qsizetype longitud = p.cabecera("Content-Length").value_or("0").toLongLong();
            if (_entrada.size() < finCabeceras + 4 + longitud)
                return;
            p.cuerpo = _entrada.mid(finCabeceras + 4, longitud);
            _entrada.remove(0, finCabeceras + 4 + longitud);

            _ocupada = true;
            _enCurso = true;
            const Respuesta r = _servidor->responderA(p);
            if (r.modo == Respuesta::Modo::NuncaResponder)
                return; // stays busy: nothing more is answered here
            if (r.modo == Respuesta::Modo::CerrarSinResponder) {
                _s->disconnectFromHost();
                return;
            }
            if (r.retraso.count() > 0) {
                QTimer::singleShot(r.retraso, this, [this, r, p] { enviar(r, p); });
                return;
            }
            enviar(r, p);
        }
    }

    void enviar(const Respuesta &r, const Peticion &p)
    {
        QByteArray cabeza = "HTTP/1.1 " + QByteArray::number(r.estado) + ' '
            + (r.razon.isEmpty() ? razonDe(r.estado) : r.razon) + "\r\n";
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
        if (r.modo == Respuesta::Modo::SinFin && !cuerpo.isEmpty()) {
            enviarSinFin(cuerpo);
            return;
        }
        if (cortada(r))
            cuerpo.truncate(r.cortarTras < 0 ? cuerpo.size() / 2 : qMin(r.cortarTras, cuerpo.size()));
        if (r.trozo > 0 && cuerpo.size() > r.trozo) {
            enviarTrozos(cuerpo, 0, r);
            return;
        }
        _s->write(cuerpo);
        terminar(r);
    }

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
        if (r.sinLongitud || r.modo == Respuesta::Modo::CortarCuerpo) {
            _s->disconnectFromHost();
            return;
        }
        _ocupada = false;
        if (!_entrada.isEmpty())
            QTimer::singleShot(0, this, [this] { leer(); });
    }

    ServidorHttp *_servidor;
    QTcpSocket *_s;
    QByteArray _entrada;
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
    const quint16 puerto = s.serverPort();
    s.close();
    return puerto;
}

} // namespace pruebas
