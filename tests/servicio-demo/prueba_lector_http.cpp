// The request reader that the demo service and the tests' scripted server
// share: framing, the limits on header and body size, what is not HTTP,
// and a request left half sent; then the same answers over real sockets
// from both servers.
#include "entrada_http.h"
#include "lector_http.h"
#include "servicio_demo.h"
#include "servidor_http.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// What a raw client gets back for `envio` before the server closes, or
// after `ms` when it does not.
QByteArray respuestaCruda(quint16 puerto, const QByteArray &envio, int ms = 10000)
{
    QTcpSocket s;
    s.connectToHost(QHostAddress::LocalHost, puerto);
    if (!s.waitForConnected(5000))
        return "no conecta";
    s.write(envio);
    QByteArray r;
    (void)QTest::qWaitFor(
        [&] {
            r += s.readAll();
            return s.state() == QAbstractSocket::UnconnectedState;
        },
        ms);
    return r + s.readAll();
}

QByteArray lineaDeEstado(const QByteArray &respuesta)
{
    return respuesta.left(respuesta.indexOf("\r\n"));
}

} // namespace

class PruebaLectorHttp : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Bytes fed in pieces of `trozo` (0: at once); the requests that come
    // out, as "METHOD target body", and the error the stream ends with.
    void lectura_data()
    {
        QTest::addColumn<QByteArray>("entrada");
        QTest::addColumn<int>("trozo");
        QTest::addColumn<QByteArrayList>("peticiones");
        QTest::addColumn<int>("error");
        const QByteArray get = "GET /a?x=1 HTTP/1.1\r\nHost: h\r\n\r\n";
        const QByteArray post = "POST /b HTTP/1.1\r\nContent-Length: 5\r\n\r\nhola!";
        QTest::newRow("una") << get << 0 << QByteArrayList {"GET /a?x=1 "} << 0;
        QTest::newRow("byte a byte") << get + post << 1 << QByteArrayList {"GET /a?x=1 ", "POST /b hola!"}
                                     << 0;
        QTest::newRow("seguidas") << post + get << 0 << QByteArrayList {"POST /b hola!", "GET /a?x=1 "} << 0;
        QTest::newRow("cuerpo a medias") << post.chopped(2) << 0 << QByteArrayList {} << 0;
        QTest::newRow("tls") << QByteArray("\x16\x03\x01\x02\x00", 5) << 0 << QByteArrayList {} << 400;
        QTest::newRow("linea rota") << QByteArray("GET\r\n\r\n") << 0 << QByteArrayList {} << 400;
        QTest::newRow("cabecera sin dos puntos")
            << QByteArray("GET / HTTP/1.1\r\nmal\r\n\r\n") << 0 << QByteArrayList {} << 400;
        QTest::newRow("longitud negativa") << QByteArray("POST / HTTP/1.1\r\nContent-Length: -4\r\n\r\nabcd")
                                           << 0 << QByteArrayList {} << 400;
        QTest::newRow("longitud con letras")
            << QByteArray("POST / HTTP/1.1\r\nContent-Length: 4x\r\n\r\nabcd") << 0 << QByteArrayList {}
            << 400;
        QTest::newRow("por trozos") << QByteArray(
            "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n4\r\nabcd\r\n0\r\n\r\n")
                                    << 0 << QByteArrayList {} << 501;
        // Told as soon as the size is known: the body is never buffered.
        QTest::newRow("cuerpo enorme") << QByteArray("POST / HTTP/1.1\r\nContent-Length: 99999999999\r\n\r\n")
                                       << 0 << QByteArrayList {} << 413;
        // Told before the end of the headers ever comes.
        QTest::newRow("cabeceras sin fin")
            << "GET / HTTP/1.1\r\nX: " + QByteArray(70 * 1024, 'a') << 4096 << QByteArrayList {} << 431;
        QTest::newRow("cabeceras enormes")
            << "GET / HTTP/1.1\r\nX: " + QByteArray(70 * 1024, 'a') + "\r\n\r\n"
            << 0 << QByteArrayList {} << 431;
        // An error ends the stream: what follows is not read.
        QTest::newRow("tras un error")
            << get + "\x16\x03" + get << 0 << QByteArrayList {"GET /a?x=1 "} << 400;
    }

    void lectura()
    {
        QFETCH(QByteArray, entrada);
        QFETCH(int, trozo);
        QFETCH(QByteArrayList, peticiones);
        QFETCH(int, error);
        LectorHttp lector;
        QByteArrayList salieron;
        for (qsizetype i = 0; i<entrada.size(); i += trozo> 0 ? trozo : entrada.size()) {
            lector.anadir(entrada.mid(i, trozo > 0 ? trozo : -1));
            while (auto p = lector.siguiente())
                salieron << p->metodo + ' ' + p->destino + ' ' + p->cuerpo;
        }
        QCOMPARE(salieron, peticiones);
        QCOMPARE(lector.error(), error);
    }

    void partes()
    {
        LectorHttp lector;
        lector.anadir("GET /x/y%20z?a=1&b=2 HTTP/1.1\r\nCONTENT-length: 0\r\nX-Dos:  con blancos \r\n\r\n");
        const auto p = lector.siguiente();
        QVERIFY(p);
        QCOMPARE(p->ruta(), "/x/y%20z");
        QCOMPARE(p->consulta(), "a=1&b=2");
        QCOMPARE(p->cabecera("content-length"), std::optional<QByteArray>("0"));
        QCOMPARE(p->cabecera("x-dos"), std::optional<QByteArray>("con blancos"));
        QCOMPARE(p->cabecera("nada"), std::nullopt);
        QVERIFY(!lector.aMedias());
    }

    // Both servers answer what cannot be read and close the connection.
    void servidoresRechazan_data()
    {
        QTest::addColumn<QByteArray>("envio");
        QTest::addColumn<QByteArray>("estado");
        QTest::newRow("tls") << QByteArray("\x16\x03\x01\x02\x00", 5)
                             << QByteArray("HTTP/1.1 400 Bad Request");
        QTest::newRow("cabeceras enormes") << "GET / HTTP/1.1\r\nX: " + QByteArray(70 * 1024, 'a')
                + "\r\n\r\n" << QByteArray("HTTP/1.1 431 Request Header Fields Too Large");
        QTest::newRow("cuerpo enorme") << QByteArray("POST /api/v1/auth/login HTTP/1.1\r\nContent-Length: "
                                                     "99999999999\r\n\r\n")
                                       << QByteArray("HTTP/1.1 413 Content Too Large");
    }

    void servidoresRechazan()
    {
        QFETCH(QByteArray, envio);
        QFETCH(QByteArray, estado);
        pruebas::ServicioDemo demo;
        QVERIFY2(demo.enMarcha(), qPrintable(demo.error()));
        QCOMPARE(lineaDeEstado(respuestaCruda(quint16(demo.origen().port()), envio)), estado);
        pruebas::ServidorHttp guion;
        QCOMPARE(lineaDeEstado(respuestaCruda(guion.puerto(), envio)), estado);
        QVERIFY(guion.peticiones().isEmpty());
    }

    // A request that stops half way is answered 408 once the limit passes
    // (counted from its first byte), and the connection closed; a whole one
    // kept waiting by its answer is not.
    void aMediasCaduca()
    {
        QTcpServer servidor;
        QVERIFY(servidor.listen(QHostAddress::LocalHost, 0));
        LectorHttp::Limites limites;
        limites.espera = 300ms;
        QList<QByteArray> recibidas;
        connect(&servidor, &QTcpServer::newConnection, this, [&] {
            while (QTcpSocket *s = servidor.nextPendingConnection()) {
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
                new EntradaHttp(
                    s,
                    [&recibidas](PeticionHttp p) {
                        recibidas << p.destino;
                        return false; // busy: never answers
                    },
                    limites);
            }
        });
        QCOMPARE(lineaDeEstado(respuestaCruda(servidor.serverPort(), "GET /a HTTP/1.1\r\nHost: h\r\n")),
            "HTTP/1.1 408 Request Timeout");
        QVERIFY(recibidas.isEmpty());
        // Whole, left unanswered: the connection stays open past the limit.
        QCOMPARE(respuestaCruda(servidor.serverPort(), "GET /b HTTP/1.1\r\n\r\n", 1500), QByteArray());
        QCOMPARE(recibidas, QList<QByteArray> {"/b"});
    }
};

QTEST_GUILESS_MAIN(PruebaLectorHttp)
#include "prueba_lector_http.moc"
