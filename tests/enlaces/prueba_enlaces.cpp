/*
 * Checks how links are recognised, completed with an origin and judged fit for the browser. The
 * table tests call the static functions of `EnlaceServicio` with a fixed origin, so they depend on
 * no shared state. The remaining tests go through the `Enlaces` and `Api` singletons, where the
 * origin is shared by the whole process and has to be put back after a change.
 */
#include "api/api.h"
#include "api/enlace_servicio.h"
#include "ui/enlaces/enlaces.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QTest>

using namespace Qt::StringLiterals;
using Tipo = EnlaceServicio::Tipo;
Q_DECLARE_METATYPE(Tipo)

namespace {
const QString origen = u"https://music.example.org"_s;
}

class PruebaEnlaces : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void reconocer_data()
    {
        QTest::addColumn<QString>("enlace");
        QTest::addColumn<Tipo>("tipo");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("usuario");
        QTest::newRow("canción") << u"/song/42"_s << Tipo::Cancion << 42 << QString();
        // The same path is recognised with the origin in front, and a query after the id is
        // ignored.
        QTest::newRow("canción con origen") << origen + u"/song/42?t=1"_s << Tipo::Cancion << 42 << QString();
        QTest::newRow("canción forma antigua")
            << u"/pages/song.php?id=7&x=1"_s << Tipo::Cancion << 7 << QString();
        QTest::newRow("playlist") << u"/playlist/3"_s << Tipo::Playlist << 3 << QString();
        QTest::newRow("playlist antigua")
            << u"/pages/playlist.php?id=3"_s << Tipo::Playlist << 3 << QString();
        QTest::newRow("álbum") << origen + u"/album/19"_s << Tipo::Album << 19 << QString();
        QTest::newRow("álbum antiguo") << u"/pages/album.php?id=19"_s << Tipo::Album << 19 << QString();
        // The user name ends at the next slash, so the extra segment is dropped.
        QTest::newRow("usuario") << u"/u/ana_88/extra"_s << Tipo::Usuario << 0 << u"ana_88"_s;
        QTest::newRow("usuario forma antigua")
            << origen + u"/pages/user.php?u=Kaito"_s << Tipo::Usuario << 0 << u"Kaito"_s;
        QTest::newRow("id que no es de cifras") << u"/song/abc"_s << Tipo::Ninguno << 0 << QString();
        QTest::newRow("mayúsculas no valen") << u"/Song/4"_s << Tipo::Ninguno << 0 << QString();
        QTest::newRow("anclado al principio") << u"/x/song/4"_s << Tipo::Ninguno << 0 << QString();
        QTest::newRow("otro sitio") << u"https://otro.example/song/4"_s << Tipo::Ninguno << 0 << QString();
        // The number does not fit in a 32-bit int. It must yield no link with id 0, not a wrapped
        // number that would point to some other song.
        QTest::newRow("id desbordado") << u"/song/99999999999999999"_s << Tipo::Ninguno << 0 << QString();
        QTest::newRow("resumen") << u"/pages/resumen.php"_s << Tipo::Ninguno << 0 << QString();
    }
    void reconocer()
    {
        QFETCH(QString, enlace);
        QFETCH(Tipo, tipo);
        QFETCH(int, id);
        QFETCH(QString, usuario);
        const auto d = EnlaceServicio::reconocer(enlace, origen);
        QCOMPARE(d.tipo, tipo);
        QCOMPARE(d.id, id);
        QCOMPARE(d.usuario, usuario);
    }

    void navegador_data()
    {
        QTest::addColumn<QString>("enlace");
        QTest::addColumn<QString>("direccion");
        QTest::addColumn<bool>("abrible");
        QTest::newRow("ruta sin patrón") << u"/song/abc"_s << origen + u"/song/abc"_s << true;
        QTest::newRow("podcast") << u"/podcast"_s << origen + u"/podcast"_s << true;
        QTest::newRow("http ajeno") << u"http://otro.example/x"_s << u"http://otro.example/x"_s << true;
        QTest::newRow("esquema raro tras el origen")
            << u"javascript:alert(1)"_s << origen + u"javascript:alert(1)"_s << false;
        // It begins with "http", so no origin is put before it, yet its scheme is `httpx` and it
        // must not be opened.
        QTest::newRow("empieza por http pero no lo es") << u"httpx:algo"_s << u"httpx:algo"_s << false;
    }
    void navegador()
    {
        QFETCH(QString, enlace);
        QFETCH(QString, direccion);
        QFETCH(bool, abrible);
        const QUrl url = EnlaceServicio::direccionNavegador(enlace, origen);
        // Both sides pass through QUrl, so differences in encoding alone do not count.
        QCOMPARE(url.toString(QUrl::FullyEncoded), QUrl(direccion).toString(QUrl::FullyEncoded));
        QCOMPARE(EnlaceServicio::abribleEnNavegador(url), abrible);
    }

    void compartirCopiaElEnlaceCompleto()
    {
        const QString completo = Enlaces::i().copiarEnlace(u"/song/12"_s);
        QCOMPARE(completo, EnlaceServicio::origen() + u"/song/12"_s);
        QVERIFY(!EnlaceServicio::origen().endsWith(u'/'));
        QCOMPARE(QGuiApplication::clipboard()->text(), completo);
        // The copied link is fed back in, so what is shared must also be recognised.
        QCOMPARE(Enlaces::i().destino(completo).value(u"tipo"_s).toString(), u"cancion"_s);
    }

    // Links follow the client's origin, not the one the build was given.
    void origenDelCliente()
    {
        const QUrl antes = Api::i().origen();
        // A failing QCOMPARE returns from the function at once; the guard restores the origin even
        // then, so later tests are not affected.
        auto volver = qScopeGuard([antes] { Api::i().setOrigen(antes); });
        Api::i().setOrigen(QUrl(u"http://127.0.0.1:4567/"_s));
        // The origin was set with a final slash and comes back without it, since paths bring their
        // own: otherwise the album link would contain `//album/3`.
        QCOMPARE(EnlaceServicio::origen(), u"http://127.0.0.1:4567"_s);
        QCOMPARE(Enlaces::i().enlaceCompleto(u"/album/3"_s), u"http://127.0.0.1:4567/album/3"_s);
        QCOMPARE(Enlaces::i().destino(u"http://127.0.0.1:4567/playlist/8"_s).value(u"tipo"_s).toString(),
            u"playlist"_s);
    }
};

// The clipboard needs a GUI application, which this macro creates.
QTEST_MAIN(PruebaEnlaces)
#include "prueba_enlaces.moc"
