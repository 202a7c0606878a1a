/*
 * Drives the cover colour code against a local HTTP server that the networked tests each create
 * for themselves: the server is told what to answer, the shared ColorPortada is pointed at it, and
 * the colour that comes back is compared with a known value. ColorPortada is one instance for the
 * whole run, so its cache and time limit are reset before each test, while the origin is set by
 * the tests that depend on it. The picture network and ColorDeCancion are tested on top of the
 * same server, the first through its factory and replies, the second through its change signal.
 */
#include "api/limite_respuesta.h"
#include "comun.h"
#include "esperar.h"
#include "servidor_http.h"
#include "theme/color_de_cancion.h"
#include "theme/color_portada.h"
#include "theme/red_imagenes.h"

#include <QCoroTask>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;
using bl::ColorPortada;

namespace {

// A file that cannot be opened gives empty bytes, so a wrong name shows up as an unexpected colour
// in the tests that compare one.
QByteArray imagen(const char *nombre)
{
    QFile f(pruebas::carpetaFuentes() + u"/tests/theme/colores-referencia/"_s + QLatin1StringView(nombre));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A picture answer, never to be cached by the client on its own.
pruebas::Respuesta imagenHttp(int estado, QByteArray cuerpo, QByteArray tipo = "image/png")
{
    pruebas::Respuesta r = pruebas::Respuesta::con(estado, std::move(tipo), std::move(cuerpo));
    // A copy kept by the HTTP client could answer a repeated request, and the server's request
    // counts would then no longer measure ColorPortada's own cache.
    r.cabecera("Cache-Control", "no-store");
    return r;
}

// Waits for the asynchronous task, so that a test reads as plain calls. `propio` is the colour
// used when the cover gives none; without it a failed cover ends in kRespaldo.
QColor color(std::optional<QString> portada, std::optional<QColor> propio = std::nullopt)
{
    return pruebas::esperar(ColorPortada::i().colorDePortada(std::move(portada), propio));
}

} // namespace

// Loading covers over real HTTP: the colour, the cache, the fallbacks, the
// Referer and the time limit.
class PruebaColorPortada : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this before each data row too, so the 20 s limit of the endless row does not
    // leak into the next one.
    void init()
    {
        ColorPortada::i().vaciarCache();
        ColorPortada::i().setLimite(ColorPortada::kLimite);
    }

    void derivaYRecuerda()
    {
        pruebas::ServidorHttp s;
        s.responderRuta("/portadas/1.png", imagenHttp(200, imagen("01_solido_vivo.png")));
        ColorPortada::i().setOrigen(s.origen());
        const QString portada = s.url(u"/portadas/1.png"_s).toString();

        // The song's own colour is passed as well, to show that a cover that loads wins over it.
        QCOMPARE(color(portada, QColor(u"#112233"_s)).name(), u"#aa3818"_s);
        QCOMPARE(s.peticiones().size(), 1);
        QCOMPARE(s.peticiones()[0].cabecera("referer"), s.origen().toString().toUtf8() + '/');

        // From the cache: same colour, no second request.
        QCOMPARE(color(portada).name(), u"#aa3818"_s);
        QCOMPARE(s.peticiones().size(), 1);
        QCOMPARE(ColorPortada::i().enCache(portada)->name(), u"#aa3818"_s);
    }

    void sinPortada()
    {
        QCOMPARE(color(std::nullopt).rgba(), ColorPortada::kRespaldo);
        // An empty address counts as no cover, and the song's own colour comes before kRespaldo.
        QCOMPARE(color(u""_s, QColor(u"#1e4d9c"_s)).name(), u"#1e4d9c"_s);
    }

    // The strings choose the branch in the test; the refused port is its final else, so a new row
    // needs a branch of its own.
    void fallaYSeReintenta_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::newRow("404") << u"404"_s;
        QTest::newRow("no es imagen") << u"texto"_s;
        QTest::newRow("rechazada") << u"rechazada"_s;
        QTest::newRow("tiempo agotado") << u"calla"_s;
        QTest::newRow("más grande que el máximo") << u"enorme"_s;
        QTest::newRow("nunca termina") << u"sinfin"_s;
    }

    // A cover that does not come gives the fallback, is not remembered, and
    // the next request derives it once the server serves it.
    void fallaYSeReintenta()
    {
        QFETCH(QString, caso);
        pruebas::ServidorHttp s;
        ColorPortada::i().setOrigen(s.origen());
        // Short, because the silent server makes both failing calls below wait the limit out,
        // about 0.8 s in all.
        ColorPortada::i().setLimite(std::chrono::milliseconds(400));
        QUrl url = s.url(u"/c.png"_s);
        if (caso == u"404"_s) {
            s.responderRuta("/c.png", imagenHttp(404, "no está", "text/plain"));
        } else if (caso == u"texto"_s) {
            s.responderRuta("/c.png", imagenHttp(200, "esto no es una imagen", "image/png"));
        } else if (caso == u"enorme"_s) {
            // Time enough for the body to arrive, so that its size, 1 KiB over the cap, is what
            // makes it fail and not the clock.
            ColorPortada::i().setLimite(std::chrono::milliseconds(5000));
            s.responderRuta("/c.png", imagenHttp(200, QByteArray(bl::maximoImagen + 1024, 'p')));
        } else if (caso == u"sinfin"_s) {
            ColorPortada::i().setLimite(std::chrono::milliseconds(20000));
            pruebas::Respuesta r = imagenHttp(200, QByteArray(64 * 1024, 'p'));
            r.modo = pruebas::Respuesta::Modo::SinFin;
            // With no length announced, the excess can only be noticed by counting the bytes as
            // they arrive.
            r.sinLongitud = true;
            s.responderRuta("/c.png", r);
        } else if (caso == u"calla"_s) {
            s.responderRuta(
                "/c.png", pruebas::Respuesta::modoEspecial(pruebas::Respuesta::Modo::NuncaResponder));
        } else {
            // A port nobody listens on.
            QTcpServer cerrado;
            // Port 0 lets the system pick a free port. It has to be read before close(), since a
            // closed server reports port 0.
            QVERIFY(cerrado.listen(QHostAddress::LocalHost, 0));
            url.setPort(cerrado.serverPort());
            cerrado.close();
        }
        const QString portada = url.toString();
        QCOMPARE(color(portada, QColor(u"#1e4d9c"_s)).name(), u"#1e4d9c"_s);
        // Asked again without an own colour: had the first fallback been remembered, this would
        // give #1e4d9c.
        QCOMPARE(color(portada).rgba(), ColorPortada::kRespaldo);
        QVERIFY(!ColorPortada::i().enCache(portada));

        // The refused row is left out, as its address points at a port where the test server does
        // not listen.
        if (caso != u"rechazada"_s) {
            // Counted after the failures, so the check holds however many requests those took.
            const qsizetype antes = s.peticiones().size();
            s.responderRuta("/c.png", imagenHttp(200, imagen("11_ajedrez_dos_vivos.png")));
            QCOMPARE(color(portada).name(), u"#aa1818"_s);
            QCOMPARE(s.peticiones().size(), antes + 1);
        }
    }

    // Only the service's own origin gets the Referer.
    void refererSoloAlOrigen()
    {
        pruebas::ServidorHttp s;
        s.responderRuta("/c.png", imagenHttp(200, imagen("05_dos_colores_70_30.png")));
        // The pictures come from the local server, which makes them foreign to this origin.
        ColorPortada::i().setOrigen(QUrl(u"https://musica.example.org"_s));
        QCOMPARE(color(s.url(u"/c.png"_s).toString()).name(), u"#368c7e"_s);
        QVERIFY(!s.peticiones()[0].cabecera("referer"));

        QVERIFY(bl::esDelOrigen(
            QUrl(u"https://musica.example.org/x.jpg"_s), QUrl(u"https://musica.example.org"_s)));
        // Case in the host does not matter, and 443 is the default port of https, so both name the
        // same origin.
        QVERIFY(bl::esDelOrigen(
            QUrl(u"https://MUSICA.example.org:443/x"_s), QUrl(u"https://musica.example.org"_s)));
        QVERIFY(
            !bl::esDelOrigen(QUrl(u"http://musica.example.org/x"_s), QUrl(u"https://musica.example.org"_s)));
        // The host only begins with the origin's text; comparing the addresses as string prefixes
        // would accept it.
        QVERIFY(!bl::esDelOrigen(
            QUrl(u"https://musica.example.org.evil.test/x"_s), QUrl(u"https://musica.example.org"_s)));
    }

    // The engine's network adds the Referer to pictures of the origin and
    // keeps them on disk.
    void redDeImagenes()
    {
        pruebas::ServidorHttp s;
        s.responderRuta("/a.png", imagenHttp(200, imagen("03_negro.png")));
        bl::FabricaRedImagenes fabrica(s.origen());
        QObject padre;
        QNetworkAccessManager *red = fabrica.create(&padre);
        QNetworkReply *r = red->get(QNetworkRequest(s.url(u"/a.png"_s)));
        // The spy is in place before the event loop runs again, so the end of the reply cannot be
        // missed.
        QSignalSpy fin(r, &QNetworkReply::finished);
        QVERIFY(fin.wait(5000));
        QCOMPARE(r->error(), QNetworkReply::NoError);
        QCOMPARE(s.peticiones()[0].cabecera("referer"), s.origen().toString().toUtf8() + '/');
        QVERIFY(red->cache());
        QVERIFY(bl::FabricaRedImagenes::carpetaCache(0).startsWith(
            QStandardPaths::writableLocation(QStandardPaths::CacheLocation)));

        // A picture that never ends (here: four times the cap, in pieces as
        // over a network) stops being read soon after the cap, announced or not.
        for (const bool sinLongitud : {false, true}) {
            pruebas::Respuesta enorme = imagenHttp(200, QByteArray(4 * bl::maximoImagen, 'p'));
            enorme.sinLongitud = sinLongitud;
            enorme.trozo = 1 << 20;
            enorme.pausa = std::chrono::milliseconds(1);
            s.responderRuta("/enorme.png", enorme);
            QNetworkReply *e = red->get(QNetworkRequest(s.url(u"/enorme.png"_s)));
            qint64 recibidos = 0;
            QObject::connect(
                e, &QNetworkReply::downloadProgress, e, [&recibidos](qint64 r, qint64) { recibidos = r; });
            QTRY_VERIFY_WITH_TIMEOUT(e->isFinished(), 10000);
            QVERIFY(bl::excedida(e));
            // The server has four caps to send; stopping below two leaves room for what was
            // already on its way.
            QVERIFY2(recibidos < 2 * bl::maximoImagen, qPrintable(QString::number(recibidos)));
        }
    }

    // What a player wants to show: nothing playing, the song's own colour
    // until the cover answers, then the cover's colour.
    void colorDeCancion()
    {
        pruebas::ServidorHttp s;
        s.responderRuta("/p.png", imagenHttp(200, imagen("01_solido_vivo.png")));
        ColorPortada::i().setOrigen(s.origen());
        bl::ColorDeCancion c;
        QCOMPARE(c.deseado().rgba(), bl::ColorDeCancion::kSinCancion);

        QSignalSpy cambios(&c, &bl::ColorDeCancion::deseadoChanged);
        c.setHayCancion(true);
        c.setColorPropio(QColor(u"#1e4d9c"_s));
        c.setPortada(s.url(u"/p.png"_s).toString());
        QTRY_COMPARE_WITH_TIMEOUT(c.deseado().name(), u"#aa3818"_s, 5000);
        // Three setters and the cover's answer add up to two changes, so the wanted colour does
        // not change once per setter.
        QCOMPARE(cambios.size(), 2);

        // Without a cover and without a colour: the song's tint is none yet.
        c.setPortada(QString());
        c.setColorPropio(QColor());
        QTRY_COMPARE(c.deseado().rgba(), ColorPortada::kRespaldo);
        // With no song, kSinCancion replaces the fallback that a song without colours gets.
        c.setHayCancion(false);
        QTRY_COMPARE(c.deseado().rgba(), bl::ColorDeCancion::kSinCancion);
    }
};

// QImage and QColor need no GUI application, so this runs without a display.
QTEST_GUILESS_MAIN(PruebaColorPortada)
#include "prueba_color_portada.moc"
