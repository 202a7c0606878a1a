#pragma once

// A scriptable HTTP/1.1 server on 127.0.0.1 with a port of the system's
// choosing, for tests that need real sockets and real failures.
//
//   pruebas::ServidorHttp servidor;                  // listening already
//   Api::i().setOrigen(servidor.origen());         // http://127.0.0.1:<port>
//   servidor.encolar(pruebas::Respuesta::json(200, R"({"songs":[]})"));
//   servidor.setGuion([](const pruebas::Peticion &p) {
//       if (p.ruta == "/audio.mp3")
//           return pruebas::Respuesta::rango(p, datos, "audio/mpeg");
//       return pruebas::Respuesta::json(404, R"({"error":"no"})");
//   });
//   ... run the code under test ...
//   QCOMPARE(servidor.ultima().metodo, "GET");
//
// Each request is answered by the first queued Respuesta (encolar), else by
// the answer fixed for its path (responderRuta), else by the script
// (setGuion), else with 404 {"ok":false,"error":"sin guion"}.
// Connections are kept alive between requests (Content-Length framing);
// requests are read by the demo service's reader (servicio-demo/lector_http.h),
// with its limits: bodies carry Content-Length (chunked uploads get 501),
// headers over 64 KiB get 431, bodies over 32 MiB 413, and a request left
// half sent for 30 s 408.
// A connection whose first byte cannot start an HTTP request (a TLS
// ClientHello, say) gets a plain "400 Bad Request" and is closed, so a client
// speaking https to this server fails its handshake at once.
//
// Every request is recorded (peticiones(), peticionRecibida) before it is
// answered.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QUrl>
#include <QUrlQuery>

#include <chrono>
#include <functional>
#include <optional>
#include <utility>

namespace pruebas {

using Cabeceras = QList<std::pair<QByteArray, QByteArray>>;

// One request as it arrived.
struct Peticion {
    QByteArray metodo; // "GET", "POST", ...
    QByteArray ruta; // the path as sent, still percent-encoded, without the query
    QByteArray consulta; // the query as sent (encoded), without "?"; empty when none
    Cabeceras cabeceras; // in the order sent, names as sent
    QByteArray cuerpo;

    // The value of a header, by case-insensitive name; nothing when absent.
    [[nodiscard]] std::optional<QByteArray> cabecera(QByteArrayView nombre) const;
    // The query decoded ("+" and %20 as blanks), in order.
    [[nodiscard]] QList<std::pair<QString, QString>> parametros() const;
    // The path decoded.
    [[nodiscard]] QString rutaDecodificada() const;
};

// How to answer one request.
struct Respuesta {
    enum class Modo {
        Normal, // status, headers and the whole body
        NuncaResponder, // read the request and send nothing, keeping the connection open
        CerrarSinResponder, // close the connection without a byte
        CortarCuerpo, // send the headers and `cortarTras` body bytes (in pieces too), then close (FIN)
        Reiniciar, // send the headers and `cortarTras` body bytes (in pieces too), then reset (RST)
        SinFin, // send the headers and the body, then the body again, for as long as the peer reads
    };

    int estado = 200;
    QByteArray razon; // reason phrase; derived from the status when empty
    Cabeceras cabeceras; // Content-Length is added unless given here or sinLongitud
    QByteArray cuerpo;
    Modo modo = Modo::Normal;
    std::chrono::milliseconds retraso {0}; // wait before the status line
    qsizetype cortarTras = -1; // CortarCuerpo/Reiniciar: -1 is half the body
    qsizetype trozo = 0; // > 0: send the body in pieces of this size ...
    std::chrono::milliseconds pausa {0}; // ... with this pause between them
    bool sinLongitud = false; // no Content-Length: the body ends when the connection closes

    // Adds a header; returns *this so calls chain.
    Respuesta &cabecera(QByteArray nombre, QByteArray valor)
    {
        cabeceras.append({std::move(nombre), std::move(valor)});
        return *this;
    }

    // A JSON answer ("Content-Type: application/json").
    [[nodiscard]] static Respuesta json(int estado, QByteArray cuerpo);
    // Any body with its content type.
    [[nodiscard]] static Respuesta con(int estado, QByteArray tipo, QByteArray cuerpo);
    // The answer to a GET of `datos`, honouring a "Range: bytes=a-b" header
    // with 206 and Content-Range (416 when it is out of range).
    [[nodiscard]] static Respuesta rango(const Peticion &peticion, const QByteArray &datos, QByteArray tipo);
    [[nodiscard]] static Respuesta modoEspecial(Modo modo);
};

class ServidorHttp : public QObject {
    Q_OBJECT

public:
    using Guion = std::function<Respuesta(const Peticion &)>;

    explicit ServidorHttp(QObject *padre = nullptr);
    ~ServidorHttp() override;

    [[nodiscard]] quint16 puerto() const { return _servidor.serverPort(); }
    // "http://127.0.0.1:<port>"
    [[nodiscard]] QUrl origen() const;
    // The same address with https, for handshake failures.
    [[nodiscard]] QUrl origenHttps() const;
    // The origin followed by a path: url(u"/a/1.mp3"_s).
    [[nodiscard]] QUrl url(const QString &ruta) const;

    void setGuion(Guion guion) { _guion = std::move(guion); }
    void encolar(Respuesta respuesta) { _cola.append(std::move(respuesta)); }
    // Every request for this path (as sent, without the query) gets this
    // answer, until another is fixed for it.
    void responderRuta(const QByteArray &ruta, Respuesta respuesta)
    {
        _rutas.insert(ruta, std::move(respuesta));
    }

    [[nodiscard]] const QList<Peticion> &peticiones() const { return _peticiones; }
    [[nodiscard]] Peticion ultima() const { return _peticiones.isEmpty() ? Peticion {} : _peticiones.last(); }
    void olvidar() { _peticiones.clear(); }
    // Connections accepted so far.
    [[nodiscard]] int conexiones() const { return _conexiones; }
    // The most requests that were being answered at the same moment (from
    // their arrival until their answer's last byte or the connection's end).
    [[nodiscard]] int simultaneasMaximo() const { return _simultaneasMaximo; }
    // Body bytes handed to the sockets by SinFin answers so far (a peer that
    // stops reading stops them once the sockets' buffers are full).
    [[nodiscard]] qint64 enviadosSinFin() const { return _enviadosSinFin; }

    // A port on 127.0.0.1 where nothing listens (connections are refused).
    [[nodiscard]] static quint16 puertoCerrado();

Q_SIGNALS:
    void peticionRecibida(const pruebas::Peticion &peticion);

private:
    class Conexion;
    friend class Conexion;
    Respuesta responderA(const Peticion &p);
    void _terminada() { --_simultaneas; }

    QTcpServer _servidor;
    Guion _guion;
    QList<Respuesta> _cola;
    QHash<QByteArray, Respuesta> _rutas;
    int _simultaneas = 0;
    int _simultaneasMaximo = 0;
    QList<Peticion> _peticiones;
    int _conexiones = 0;
    qint64 _enviadosSinFin = 0;
};

} // namespace pruebas
