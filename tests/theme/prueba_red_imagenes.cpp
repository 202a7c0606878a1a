// Pictures that never end: every way the program fetches a picture reads it
// as it arrives, fails it past the cap and aborts the reply, and what the
// network reads stays bounded even while the reading thread is busy; large
// pictures within the cap still load whole.
#include "api/limite_respuesta.h"
#include "api/respuesta_acotada.h"
#include "esperar.h"
#include "qml_prueba.h"
#include "servidor_http.h"
#include "theme/bajar_imagen.h"
#include "theme/red_imagenes.h"

#include <QBuffer>
#include <QImage>
#include <QNetworkReply>
#include <QQmlEngine>
#include <QQuickItem>
#include <QStandardPaths>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>
#include <mutex>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using bl::maximoImagen;

namespace {

constexpr qint64 kTrozo = 64 * 1024;
// What the sockets' buffers on the way may hold (loopback's receive buffer
// grows up to 32 MiB here).
constexpr qint64 kSockets = 48LL * 1024 * 1024;

// A JPEG start, then filler: what a picture that never ends looks like.
QByteArray trozoJpeg()
{
    QByteArray b(kTrozo, 'x');
    b.replace(0, 4, "\xFF\xD8\xFF\xE0");
    return b;
}

pruebas::Respuesta sinFin(std::optional<qint64> anunciada = std::nullopt)
{
    pruebas::Respuesta r = pruebas::Respuesta::con(200, "image/jpeg", trozoJpeg());
    r.modo = pruebas::Respuesta::Modo::SinFin;
    r.cabecera("Cache-Control", "no-store");
    if (anunciada)
        r.cabecera("Content-Length", QByteArray::number(*anunciada));
    else
        r.sinLongitud = true;
    return r;
}

pruebas::Respuesta entera(const QByteArray &cuerpo, bool sinLongitud)
{
    pruebas::Respuesta r = pruebas::Respuesta::con(200, "image/jpeg", cuerpo);
    r.cabecera("Cache-Control", "no-store");
    r.sinLongitud = sinLongitud;
    r.trozo = 1 << 20;
    return r;
}

QByteArray cuerpoDe(qint64 bytes)
{
    QByteArray b(bytes, 'c');
    for (qint64 i = 0; i < bytes; i += 4093)
        b[i] = char(i / 4093);
    return b;
}

// What a reader on its own thread saw of one picture (as Qt Quick's picture
// loader reads: nothing until the reply has finished).
struct Lectura {
    std::atomic<bool> hecha {false};
    std::mutex m;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    bool excedida = false;
    qint64 recibidos = 0;
    QByteArray cuerpo;
};

// A thread with the pictures' network on it.
class HiloLector {
public:
    HiloLector()
    {
        _hilo.start();
        _contexto = new QObject;
        _contexto->moveToThread(&_hilo);
        QMetaObject::invokeMethod(
            _contexto, [this] { _red = _fabrica.create(_contexto); }, Qt::BlockingQueuedConnection);
    }
    ~HiloLector()
    {
        QMetaObject::invokeMethod(
            _contexto, [this] { delete _contexto; }, Qt::BlockingQueuedConnection);
        _hilo.quit();
        _hilo.wait();
    }

    void pedir(const QUrl &url, Lectura *lectura)
    {
        QMetaObject::invokeMethod(_contexto, [this, url, lectura] {
            QNetworkReply *r = _red->get(QNetworkRequest(url));
            QObject::connect(r, &QNetworkReply::finished, r, [r, lectura] {
                {
                    const std::lock_guard cerrojo(lectura->m);
                    lectura->error = r->error();
                    lectura->excedida = bl::excedida(r);
                    if (auto *a = qobject_cast<bl::RespuestaAcotada *>(r))
                        lectura->recibidos = a->recibidos();
                    lectura->cuerpo = r->readAll();
                }
                lectura->hecha = true;
                r->deleteLater();
            });
        });
    }

    // The thread does something else for a while (decoding, say).
    void ocupar(int ms)
    {
        QMetaObject::invokeMethod(_contexto, [ms] { QThread::msleep(ms); });
    }

private:
    QThread _hilo;
    bl::FabricaRedImagenes _fabrica {QUrl(u"http://127.0.0.1"_s)};
    QObject *_contexto = nullptr;
    QNetworkAccessManager *_red = nullptr;
};

} // namespace

class PruebaRedImagenes : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { bl::reservaImagenes().olvidarPico(); }
    void cleanup() { QTRY_COMPARE(bl::reservaImagenes().enUso(), 0); }

    void unaImagen_data()
    {
        QTest::addColumn<int>("caso");
        QTest::addColumn<int>("ocupadoMs");
        QTest::addColumn<qint64>("largo"); // of the body that loads; -1: the picture fails at the cap
        QTest::newRow("pequeña") << 0 << 0 << qint64(40 * 1024);
        QTest::newRow("grande dentro del límite, sin longitud") << 1 << 0 << maximoImagen - 300 * 1024;
        QTest::newRow("justo el límite, con longitud") << 0 << 0 << maximoImagen;
        QTest::newRow("grande, lector ocupado") << 0 << 400 << maximoImagen / 2;
        QTest::newRow("nunca termina") << 2 << 0 << qint64(-1);
        QTest::newRow("nunca termina, lector ocupado") << 2 << 600 << qint64(-1);
        QTest::newRow("anuncia más del límite") << 3 << 0 << qint64(-1);
    }
    // One picture through the pictures' network on a thread of its own.
    void unaImagen()
    {
        QFETCH(int, caso);
        QFETCH(int, ocupadoMs);
        QFETCH(qint64, largo);
        pruebas::ServidorHttp s;
        const QByteArray cuerpo = largo > 0 ? cuerpoDe(largo) : QByteArray();
        switch (caso) {
        case 0:
            s.responderRuta("/p.jpg", entera(cuerpo, false));
            break;
        case 1:
            s.responderRuta("/p.jpg", entera(cuerpo, true));
            break;
        case 2:
            s.responderRuta("/p.jpg", sinFin());
            break;
        default:
            s.responderRuta("/p.jpg", sinFin(4 * maximoImagen));
            break;
        }
        HiloLector lector;
        Lectura lectura;
        lector.pedir(s.url(u"/p.jpg"_s), &lectura);
        if (ocupadoMs > 0) {
            QTRY_COMPARE_WITH_TIMEOUT(s.peticiones().size(), 1, 10000);
            lector.ocupar(ocupadoMs);
        }
        QTRY_VERIFY_WITH_TIMEOUT(lectura.hecha, 30000);
        const std::lock_guard cerrojo(lectura.m);
        if (largo > 0) {
            QCOMPARE(lectura.error, QNetworkReply::NoError);
            QCOMPARE(lectura.cuerpo.size(), largo);
            QVERIFY(lectura.cuerpo == cuerpo);
            return;
        }
        // Failed, aborted for its size, and read no further than the cap
        // and the small buffer behind it, however busy the reader was.
        QCOMPARE(lectura.error, QNetworkReply::OperationCanceledError);
        QVERIFY(lectura.excedida);
        QVERIFY(lectura.cuerpo.isEmpty());
        QVERIFY2(lectura.recibidos <= maximoImagen + bl::RespuestaAcotada::bufferInterno + kTrozo,
            qPrintable(QString::number(lectura.recibidos)));
        // What the server got rid of: the cap and what the sockets' buffers
        // hold on the way. Unbounded, a busy reader let it send gigabytes.
        QVERIFY2(
            s.enviadosSinFin() < maximoImagen + kSockets, qPrintable(QString::number(s.enviadosSinFin())));
        if (caso == 3)
            QCOMPARE(lectura.recibidos, 0);
    }

    // A picture the disk cache keeps comes from it the second time, whole,
    // through the same bounded reply.
    void desdeLaCache()
    {
        pruebas::ServidorHttp s;
        const QByteArray cuerpo = cuerpoDe(200 * 1024);
        pruebas::Respuesta r = pruebas::Respuesta::con(200, "image/jpeg", cuerpo);
        r.cabecera("Cache-Control", "max-age=3600");
        s.responderRuta("/guardada.jpg", r);
        bl::FabricaRedImagenes fabrica(s.origen());
        QObject padre;
        QNetworkAccessManager *red = fabrica.create(&padre);
        for (const bool deCache : {false, true}) {
            std::unique_ptr<QNetworkReply> respuesta(red->get(QNetworkRequest(s.url(u"/guardada.jpg"_s))));
            QTRY_VERIFY_WITH_TIMEOUT(respuesta->isFinished(), 10000);
            QCOMPARE(respuesta->error(), QNetworkReply::NoError);
            QCOMPARE(respuesta->attribute(QNetworkRequest::SourceIsFromCacheAttribute).toBool(), deCache);
            QCOMPARE(respuesta->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
            QVERIFY(respuesta->readAll() == cuerpo);
        }
        QCOMPARE(s.peticiones().size(), 1);
    }

    // The pool: below its capacity everyone takes; once full, the first to
    // ask holds it and goes on alone, the others wait and are woken when it
    // lets go, and the next to ask holds it then.
    void reserva()
    {
        bl::ReservaBytes r(100);
        int a = 0, b = 0, c = 0, d = 0;
        int despertadas = 0;
        const auto despertar = [&despertadas] { ++despertadas; };
        QVERIFY(r.puede(&a, despertar));
        r.sumar(60);
        QVERIFY(r.puede(&b, despertar));
        r.sumar(60);
        QCOMPARE(r.enUso(), 120);
        QVERIFY(!r.titular());
        QVERIFY(r.puede(&c, despertar)); // full: c holds it
        QCOMPARE(r.titular(), &c);
        r.sumar(500);
        QVERIFY(r.puede(&c, despertar));
        QVERIFY(!r.puede(&a, despertar));
        QVERIFY(!r.puede(&d, despertar));
        QCOMPARE(despertadas, 0);
        r.soltar(&c, 500); // c is done: a and d ask again
        QCOMPARE(despertadas, 2);
        QVERIFY(!r.titular());
        QCOMPARE(r.enUso(), 120);
        QVERIFY(r.puede(&d, despertar)); // still full: d holds it now
        QCOMPARE(r.titular(), &d);
        QVERIFY(!r.puede(&a, despertar));
        r.soltar(&a, 60); // a gave up (aborted): not woken, and room again
        QCOMPARE(despertadas, 2);
        QVERIFY(r.puede(&b, despertar));
        r.soltar(&d, 0);
        r.soltar(&b, 60);
        QCOMPARE(r.enUso(), 0);
        QCOMPARE(r.pico(), 620);
    }

    // Six pictures that never end beside pictures that do, on one network:
    // the others load, the six fail, and all of them together never held
    // more than the pool and one cap.
    void variasSinFin()
    {
        pruebas::ServidorHttp s;
        QList<QByteArray> cuerpos;
        for (int i = 0; i < 6; ++i)
            s.responderRuta("/sinfin/" + QByteArray::number(i), sinFin());
        for (int i = 0; i < 4; ++i) {
            cuerpos.append(cuerpoDe(300 * 1024 + i));
            s.responderRuta("/bien/" + QByteArray::number(i), entera(cuerpos.last(), i % 2 == 0));
        }
        bl::FabricaRedImagenes fabrica(s.origen());
        QObject padre;
        QNetworkAccessManager *red = fabrica.create(&padre);
        QList<QNetworkReply *> malas, buenas;
        for (int i = 0; i < 6; ++i)
            malas.append(red->get(QNetworkRequest(s.url(u"/sinfin/%1"_s.arg(i)))));
        for (int i = 0; i < 4; ++i)
            buenas.append(red->get(QNetworkRequest(s.url(u"/bien/%1"_s.arg(i)))));
        const auto todas = [&] {
            for (const QList<QNetworkReply *> *l : {&malas, &buenas}) {
                for (QNetworkReply *r : *l) {
                    if (!r->isFinished())
                        return false;
                }
            }
            return true;
        };
        QTRY_VERIFY_WITH_TIMEOUT(todas(), 60000);
        for (QNetworkReply *r : std::as_const(malas))
            QVERIFY(bl::excedida(r));
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(buenas[i]->error(), QNetworkReply::NoError);
            QVERIFY(buenas[i]->readAll() == cuerpos[i]);
        }
        // Each reply may overshoot by what it takes at once.
        const qint64 tope = bl::reservaImagenes().capacidad() + maximoImagen
            + 10 * (bl::RespuestaAcotada::bufferInterno + kTrozo);
        const qint64 pico = bl::reservaImagenes().pico();
        QVERIFY2(pico > maximoImagen && pico <= tope, qPrintable(QString::number(pico)));
        qDeleteAll(malas);
        qDeleteAll(buenas);
    }

    // The other ways a picture is fetched: Qt Quick's own Image (a banner)
    // through the engine's network, and the download the rounded covers and
    // the blurred background share.
    void caminos_data()
    {
        QTest::addColumn<bool>("qml");
        QTest::addColumn<bool>("termina");
        QTest::newRow("Image, nunca termina") << true << false;
        QTest::newRow("Image, normal") << true << true;
        QTest::newRow("bajarImagen, nunca termina") << false << false;
        QTest::newRow("bajarImagen, normal") << false << true;
    }
    void caminos()
    {
        QFETCH(bool, qml);
        QFETCH(bool, termina);
        pruebas::ServidorHttp s;
        QImage verde(8, 8, QImage::Format_RGB32);
        verde.fill(Qt::green);
        QByteArray png;
        {
            QBuffer b(&png);
            b.open(QIODevice::WriteOnly);
            verde.save(&b, "PNG");
        }
        s.responderRuta("/p.png", termina ? entera(png, false) : sinFin());
        bl::FabricaRedImagenes fabrica(s.origen());
        QQmlEngine motor;
        motor.setNetworkAccessManagerFactory(&fabrica);
        if (qml) {
            std::unique_ptr<QObject> imagen = pruebas::crearDesdeQml(
                &motor, "Image { asynchronous: true; source: \"" + s.url(u"/p.png"_s).toEncoded() + "\" }\n");
            QVERIFY(imagen);
            const int esperado = termina ? 1 : 3; // Image.Ready, Image.Error
            QTRY_COMPARE_WITH_TIMEOUT(imagen->property("status").toInt(), esperado, 30000);
        } else {
            const auto bytes =
                pruebas::esperar(bl::bajarImagen(motor.networkAccessManager(), s.url(u"/p.png"_s), 30s));
            QCOMPARE(bytes.has_value(), termina);
            if (termina)
                QVERIFY(*bytes == png);
        }
        if (!termina)
            QVERIFY2(s.enviadosSinFin() < maximoImagen + kSockets,
                qPrintable(QString::number(s.enviadosSinFin())));
    }
};

QTEST_MAIN(PruebaRedImagenes)
#include "prueba_red_imagenes.moc"
