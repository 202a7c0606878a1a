/*
 * Checks, without a window, how a notification's link is turned into the name of a destination,
 * and which kinds count as podcast ones. The table pairs each link with its expected destination,
 * and destino passes the link together with the service's origin. An empty result means the link
 * is not offered.
 */
#include "ui/screens/notificaciones/logica_notificaciones.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {
const QString origen = u"https://music.example.org"_s;
}

// Which screen a notification's link opens, and which links are not offered.
class PruebaLogicaNotificaciones : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void destino_data()
    {
        QTest::addColumn<QString>("enlace");
        QTest::addColumn<QString>("destino");
        QTest::newRow("sin enlace") << QString() << QString();
        QTest::newRow("en blanco") << u"  "_s << QString();
        QTest::newRow("canción") << u"/song/12"_s << u"cancion"_s;
        // A full address on the service's own origin must give the same result as the bare path.
        QTest::newRow("canción con el origen") << origen + u"/song/12"_s << u"cancion"_s;
        QTest::newRow("playlist") << u"/playlist/4"_s << u"playlist"_s;
        QTest::newRow("álbum") << u"/album/9"_s << u"album"_s;
        QTest::newRow("usuario") << u"/u/sakurako92"_s << u"usuario"_s;
        QTest::newRow("usuario forma antigua") << u"/pages/user.php?u=kana"_s << u"usuario"_s;
        QTest::newRow("página del servicio") << u"/podcast"_s << u"navegador"_s;
        QTest::newRow("otra web") << u"https://otra.example/x"_s << u"navegador"_s;
        // A song path needs a numeric id; without one it goes to the browser instead of the song
        // screen.
        QTest::newRow("canción sin cifras va a la web") << u"/song/abc"_s << u"navegador"_s;
        QTest::newRow("esquema ajeno") << u"file:///etc/passwd"_s << QString();
        // Without a leading slash or a web scheme the link is refused, even if the rest looks like
        // a song path.
        QTest::newRow("sin barra") << u"song/12"_s << QString();
        QTest::newRow("javascript") << u"javascript:alert(1)"_s << QString();
    }
    void destino()
    {
        QFETCH(QString, enlace);
        QFETCH(QString, destino);
        QCOMPARE(LogicaNotificaciones::destino(enlace, origen), destino);
    }

    void insignia()
    {
        QVERIFY(LogicaNotificaciones::esPodcast(u"podcast_reply"_s));
        QVERIFY(!LogicaNotificaciones::esPodcast(u"comment_reply"_s));
        QVERIFY(!LogicaNotificaciones::esPodcast(QString()));
    }
};

QTEST_GUILESS_MAIN(PruebaLogicaNotificaciones)
#include "prueba_logica_notificaciones.moc"
