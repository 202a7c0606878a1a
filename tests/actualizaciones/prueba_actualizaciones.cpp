/*
 * Tests the update check: comparing versions, the default options, and what buscarActualizacion
 * makes of a server's answers. ServidorFijo plays the server with one canned HTTP answer per test
 * row, or stays silent to exercise the time limit. The helper opciones fixes the program's own
 * version at 1.2.2, so the published versions in the rows are to be read against that. The last
 * test runs the same search against the demo service and also fetches the address it returns.
 */
#include "actualizaciones/actualizaciones.h"
#include "api/api.h"
#include "configuracion.h"
#include "esperar.h"
#include "servicio_demo.h"

#include <QCoroNetworkReply>
#include <QCoroTask>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Answers every request with one fixed HTTP answer, or never answers.
class ServidorFijo : public QObject {
public:
    explicit ServidorFijo(QByteArray respuesta, bool mudo = false)
        : _respuesta(std::move(respuesta)), _mudo(mudo)
    {
        // Port 0 lets the system pick a free port, so tests do not collide; origen() reports the
        // one chosen.
        _servidor.listen(QHostAddress::LocalHost, 0);
        connect(&_servidor, &QTcpServer::newConnection, this, [this] {
            // One signal may stand for several waiting connections, so the queue is emptied until
            // it returns null.
            while (QTcpSocket *s = _servidor.nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    // A request may arrive in pieces, so they are gathered until the blank line
                    // that ends the headers. A silent server reads too, but leaves the connection
                    // open without an answer.
                    _leido += s->readAll();
                    if (!_leido.contains("\r\n\r\n") || _mudo)
                        return;
                    // Stored before the answer is written, so a test that has received the answer
                    // can already read it.
                    primeraLinea = QString::fromLatin1(_leido.left(_leido.indexOf("\r\n")));
                    s->write(_respuesta);
                    // Closes only after the pending bytes have been sent, so the answer is not cut
                    // short.
                    s->disconnectFromHost();
                });
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }

    // Builds a whole answer with a matching length: http(404, "{}") starts with "HTTP/1.1 404 X"
    // and carries Content-Length: 2.
    static QByteArray http(int estado, const QByteArray &cuerpo)
    {
        return "HTTP/1.1 " + QByteArray::number(estado)
            + " X\r\nContent-Type: application/json\r\nContent-Length: " + QByteArray::number(cuerpo.size())
            + "\r\nConnection: close\r\n\r\n" + cuerpo;
    }

    [[nodiscard]] QString origen() const { return u"http://127.0.0.1:%1"_s.arg(_servidor.serverPort()); }
    QString primeraLinea;

private:
    QTcpServer _servidor;
    QByteArray _respuesta;
    QByteArray _leido;
    bool _mudo;
};

bl::OpcionesActualizacion opciones(const QString &origen, std::chrono::milliseconds limite = 5s)
{
    return {origen, limite, u"1.2.2"_s};
}

} // namespace

Q_DECLARE_METATYPE(std::optional<QString>)

class PruebaActualizaciones : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The column nueva says whether a is strictly newer than b, so equal versions give false.
    void comparacion_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("nueva");
        QTest::newRow("parche") << u"1.2.3"_s << u"1.2.2"_s << true;
        QTest::newRow("igual") << u"1.2.2"_s << u"1.2.2"_s << false;
        QTest::newRow("más vieja") << u"1.2.1"_s << u"1.2.2"_s << false;
        // As text "1.10.0" would sort before "1.9.9"; part by part, 10 is greater than 9.
        QTest::newRow("números, no textos") << u"1.10.0"_s << u"1.9.9"_s << true;
        QTest::newRow("al revés") << u"1.9.9"_s << u"1.10.0"_s << false;
        // A missing part counts as 0, so "1.2" equals "1.2.0" and is not newer.
        QTest::newRow("parte que falta") << u"1.2"_s << u"1.2.0"_s << false;
        QTest::newRow("parte que falta, más nueva") << u"1.3"_s << u"1.2.9"_s << true;
        // The last part, "0-beta", counts as 0, which makes the two versions equal.
        QTest::newRow("beta cuenta como 0") << u"2.0.0-beta"_s << u"2.0.0"_s << false;
        QTest::newRow("beta sobre la anterior") << u"2.0.0-beta"_s << u"1.9.9"_s << true;
        // Only the first three parts are compared, so the trailing 7 changes nothing.
        QTest::newRow("cuarta parte no cuenta") << u"1.2.2.7"_s << u"1.2.2"_s << false;
        QTest::newRow("mayor") << u"10"_s << u"9.99.99"_s << true;
        // Unreadable versions must not be offered as updates, even against the lowest version
        // numbers.
        QTest::newRow("vacía") << u""_s << u"0.0.0"_s << false;
        QTest::newRow("basura") << u"x.y.z"_s << u"0.0.1"_s << false;
    }

    void comparacion()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, nueva);
        QCOMPARE(bl::esMasNueva(a, b), nueva);
    }

    void versionPropiaSinCompilacion()
    {
        const QString v = bl::versionPropia();
        QVERIFY(!v.isEmpty());
        QVERIFY(!v.contains(u'+'));
        // The built-in version has a "+" suffix after the part that is compared; versionPropia
        // must return exactly what stands before it.
        QVERIFY(QString::fromUtf8(bl::config::version).startsWith(v + u'+'));
        QCOMPARE(bl::OpcionesActualizacion::porDefecto().versionPropia, v);
        QCOMPARE(bl::OpcionesActualizacion::porDefecto().limite, 10s);
    }

    // The update file is asked of the client's origin, the build's unless
    // something points the client elsewhere; never with a doubled "/".
    void origenDelCliente_data()
    {
        QTest::addColumn<QString>("puesto");
        QTest::addColumn<QString>("origen");
        QTest::newRow("sin barra") << u"http://127.0.0.1:9"_s << u"http://127.0.0.1:9"_s;
        QTest::newRow("con barra") << u"http://127.0.0.1:9/"_s << u"http://127.0.0.1:9"_s;
        QTest::newRow("https") << u"https://musica.example"_s << u"https://musica.example"_s;
    }
    void origenDelCliente()
    {
        QFETCH(QString, puesto);
        QFETCH(QString, origen);
        // The client is shared by the whole process, so its origin is put back. This comes before
        // QCOMPARE, which leaves the function at once when it fails.
        const QUrl antes = Api::i().origen();
        Api::i().setOrigen(QUrl(puesto));
        const QString leido = bl::OpcionesActualizacion::porDefecto().origen;
        Api::i().setOrigen(antes);
        QCOMPARE(leido, origen);
    }

    // Each row pairs a server answer with the version and path expected from it. Unless a row is
    // about the version itself, the rejected ones offer version 9, which is newer than 1.2.2, so
    // they can fail only for the reason in their name.
    void archivoPublicado_data()
    {
        QTest::addColumn<int>("estado");
        QTest::addColumn<QByteArray>("cuerpo");
        QTest::addColumn<QString>("version"); // empty: no update
        QTest::addColumn<QString>("ruta");
        const auto win = [](const QByteArray &dentro) -> QByteArray {
            return "{\"archivos\": {\"windows\": {" + dentro + "}}}";
        };
        QTest::newRow("más nueva") << 200 << win(R"("version": "1.2.3", "nombre": "setup.exe")") << u"1.2.3"_s
                                   << u"/descargas/setup.exe"_s;
        QTest::newRow("nombre con blancos")
            << 200 << win(R"("version": "1.3.0", "nombre": "Brisalumen Music Setup 1.3.0.exe")") << u"1.3.0"_s
            << u"/descargas/Brisalumen%20Music%20Setup%201.3.0.exe"_s;
        // The name must stay a single path segment: "/" becomes %2F, "?" becomes %3F so that it
        // starts no query, and "ñ" becomes its two UTF-8 bytes, %C3%B1.
        QTest::newRow("nombre con barras") << 200 << win(R"("version": "2", "nombre": "../a b/ñ?.exe")")
                                           << u"2"_s << u"/descargas/..%2Fa%20b%2F%C3%B1%3F.exe"_s;
        // Unknown keys are ignored, and 1.2.10 is newer than 1.2.2 because 10 is greater than 2.
        QTest::newRow("claves de más")
            << 200 << QByteArray(R"({"x": 1, "archivos": {"mac": {}, "windows": {"version": "1.2.10",
                                            "nombre": "s.exe", "sha": "ab"}}})")
            << u"1.2.10"_s << u"/descargas/s.exe"_s;
        QTest::newRow("la misma") << 200 << win(R"("version": "1.2.2", "nombre": "s.exe")") << QString()
                                  << QString();
        QTest::newRow("más vieja") << 200 << win(R"("version": "1.1.9", "nombre": "s.exe")") << QString()
                                   << QString();
        QTest::newRow("sin windows") << 200
                                     << QByteArray(
                                            R"({"archivos": {"mac": {"version": "9", "nombre": "m"}}})")
                                     << QString() << QString();
        QTest::newRow("sin archivos") << 200 << QByteArray(R"({"version": "9"})") << QString() << QString();
        QTest::newRow("archivos no es objeto")
            << 200 << QByteArray(R"({"archivos": []})") << QString() << QString();
        QTest::newRow("versión no es texto")
            << 200 << win(R"("version": 9, "nombre": "s.exe")") << QString() << QString();
        QTest::newRow("sin nombre") << 200 << win(R"("version": "9")") << QString() << QString();
        QTest::newRow("nombre no es texto")
            << 200 << win(R"("version": "9", "nombre": null)") << QString() << QString();
        QTest::newRow("JSON roto") << 200 << QByteArray(R"({"archivos": )") << QString() << QString();
        QTest::newRow("lista") << 200 << QByteArray("[]") << QString() << QString();
        // The body alone would be a valid update, so only the status can reject it.
        QTest::newRow("404") << 404 << win(R"("version": "9", "nombre": "s.exe")") << QString() << QString();
        QTest::newRow("500") << 500 << QByteArray("<html>fallo</html>") << QString() << QString();
        QTest::newRow("204") << 204 << QByteArray() << QString() << QString();
    }

    void archivoPublicado()
    {
        QFETCH(int, estado);
        QFETCH(QByteArray, cuerpo);
        QFETCH(QString, version);
        QFETCH(QString, ruta);
        ServidorFijo servidor(ServidorFijo::http(estado, cuerpo));
        const auto a = pruebas::esperar(bl::buscarActualizacion(opciones(servidor.origen())));
        // Checked before the branch, so a row that expects no update cannot pass without the file
        // having been requested.
        QCOMPARE(servidor.primeraLinea, u"GET /descargas/version.json HTTP/1.1"_s);
        if (version.isEmpty()) {
            QVERIFY(!a);
            return;
        }
        QVERIFY(a);
        QCOMPARE(a->version(), version);
        // The address is built on the origin that was asked.
        QCOMPARE(a->url(), servidor.origen() + ruta);
    }

    void servidorQueNoContesta()
    {
        // The connection is accepted but never answered, so only the limit can end the search; 200
        // ms keeps the test short.
        ServidorFijo mudo(QByteArray(), true);
        QVERIFY(!pruebas::esperar(bl::buscarActualizacion(opciones(mudo.origen(), 200ms))));
    }

    void sinServidor()
    {
        // The system hands out a free port and the inner block closes it again, which leaves an
        // address where nothing is expected to listen.
        quint16 puerto;
        {
            QTcpServer cerrado;
            QVERIFY(cerrado.listen(QHostAddress::LocalHost, 0));
            puerto = cerrado.serverPort();
        }
        QVERIFY(!pruebas::esperar(bl::buscarActualizacion(opciones(u"http://127.0.0.1:%1"_s.arg(puerto)))));
    }

    void servicioDeDemostracion()
    {
        pruebas::ServicioDemo demo(1, 50, u"9.9.9"_s);
        QVERIFY2(demo.enMarcha(), qPrintable(demo.error()));
        // The slash is stripped because the expected address below appends "/descargas" to this
        // text.
        const QString origen = demo.origen().toString(QUrl::StripTrailingSlash);
        const auto a = pruebas::esperar(bl::buscarActualizacion(opciones(origen)));
        QVERIFY(a);
        QCOMPARE(a->version(), u"9.9.9"_s);
        QCOMPARE(a->url(), origen + u"/descargas/Brisalumen%20Music%209.9.9.exe"_s);

        // The address leads to the installer the file names.
        QNetworkAccessManager red;
        // Declared after the network manager, so the reply is destroyed before it.
        std::unique_ptr<QNetworkReply> r(red.get(QNetworkRequest(QUrl(a->url()))));
        pruebas::esperar(qCoro(r.get()).waitForFinished());
        QCOMPARE(r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);

        // The service now publishes 1.2.2, the same as the program's own version, so the search
        // that just succeeded must find nothing.
        QVERIFY(demo.fallar({{u"version_publicada"_s, u"1.2.2"_s}}));
        QVERIFY(!pruebas::esperar(bl::buscarActualizacion(opciones(origen))));
    }
};

// The tests need an event loop for the network but no windows, so no GUI application is created.
QTEST_GUILESS_MAIN(PruebaActualizaciones)
#include "prueba_actualizaciones.moc"
