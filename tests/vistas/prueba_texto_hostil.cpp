// A hostile catalogue: titles and names full of markup, entities and picture
// tags pointing at a canary server of the test. Every screen shows them as
// typed, and nothing is ever fetched from the canary.
#include "api/api.h"
#include "api/portada_inicio.h"
#include "esperar.h"
#include "raiz_prueba.h"
#include "servicio_demo.h"
#include "servidor_http.h"
#include "ui/enlaces/pantallas.h"
#include "vistas_prueba.h"

#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// What a text item would interpret, once the program's own escaped markup
// (the type colour of a song row's second line) is taken out.
QString sinMarcadoPropio(QString texto)
{
    static const QRegularExpression fuente(u"</?font[^>]*>"_s);
    return texto.remove(fuente);
}

} // namespace

class PruebaTextoHostil : public QObject {
    Q_OBJECT
    std::unique_ptr<pruebas::ServidorHttp> _canario;
    std::unique_ptr<pruebas::ServicioDemo> _demo;

    // Every text item (shown or not) with markup in it draws it as plain text; the
    // one styled form the program builds carries the markup escaped.
    static void comprobarTextos(QQuickItem *raiz, int *conMarcado)
    {
        for (QQuickItem *i : pruebas::RaizPrueba::descendientes(raiz)) {
            if (!i->inherits("QQuickText"))
                continue;
            const QString texto = i->property("text").toString();
            if (!texto.contains(u'<') && !texto.contains(u'&'))
                continue;
            const int formato = i->property("textFormat").toInt();
            if (formato == 4 /* Text.StyledText */) {
                QVERIFY2(!sinMarcadoPropio(texto).contains(u'<'), qPrintable(texto));
                continue;
            }
            ++*conMarcado;
            QVERIFY2(formato == 0 /* Text.PlainText */,
                qPrintable(u"«%1» (%2) is drawn as format %3"_s.arg(texto, i->objectName()).arg(formato)));
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        _canario = std::make_unique<pruebas::ServidorHttp>();
        _demo = std::make_unique<pruebas::ServicioDemo>(
            1, 300, QString(), QStringList {u"--hostil"_s, _canario->origen().toString()});
        QVERIFY2(_demo->enMarcha(), qPrintable(_demo->error()));
        const QString fallo = pruebas::RaizPrueba::prepararConCuentaDemo(_demo->origen());
        QVERIFY2(fallo.isEmpty(), qPrintable(fallo));
        pruebas::esperar(Portada::i().cargar());
        QVERIFY(Portada::i().datos().has_value());
    }

    void pantallasMuestranElMarcadoTalCual()
    {
        pruebas::RaizPrueba r({1400, 900});
        QVERIFY(r.esperarShell());
        QTRY_VERIFY_WITH_TIMEOUT(pruebas::porNombre(r.raiz(), u"feedInicio"_s), 10000);

        // The home, then an album and an artist of the catalogue: each new
        // screen adds texts with markup to check.
        int vistos = 0;
        const auto esperarMas = [&](int previos) {
            QTRY_VERIFY_WITH_TIMEOUT(
                [&] {
                    vistos = 0;
                    comprobarTextos(r.raiz(), &vistos);
                    return vistos > previos;
                }(),
                10000);
        };
        esperarMas(0);
        const int enInicio = vistos;

        const HomeData feed = *Portada::i().datos();
        const QList<Song> canciones =
            feed.sections().isEmpty() ? QList<Song>() : feed.sections().first().songs();
        QVERIFY(!canciones.isEmpty());
        const Song &cancion = canciones.first();
        QVERIFY(cancion.albumId());
        (void)Pantallas::i().abrirAlbum(*cancion.albumId());
        esperarMas(enInicio);
        const int conAlbum = vistos;
        (void)Pantallas::i().abrirArtista(cancion.artist());
        esperarMas(conAlbum);

        // By now every picture of the screens shown has been asked for: none
        // of the tags inside the texts reached the canary.
        QCOMPARE(_canario->peticiones().size(), 0);
    }
};

QTEST_MAIN(PruebaTextoHostil)
#include "prueba_texto_hostil.moc"
