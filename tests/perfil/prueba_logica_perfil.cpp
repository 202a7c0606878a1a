/*
 * Checks the functions behind a profile page without a window: link icons, labels and openability,
 * counters, the "no music" condition, short texts and the five-song top. Except for the links, the
 * slots build a PerfilCompleto from JSON through perfil(), often with text from perfilCon(), and
 * compare what LogicaPerfil returns. A slot ending in _data fills the table for the slot it is
 * named after, which Qt Test runs once per row. The slots share no state, so their order does not
 * matter.
 */
#include "ui/screens/perfil/logica_perfil.h"

#include <QTest>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

// The parser throws on malformed JSON, so a typo in a test's text shows up as an exception, not as
// a failed comparison.
PerfilCompleto perfil(const std::string &json)
{
    return PerfilCompleto::fromJson(nlohmann::json::parse(json));
}

// A profile with some lists filled: "t" top, "f" favourites, "p" playlists,
// "r" recent; "m" makes it the viewer's own.
std::string perfilCon(const QString &que)
{
    // textos() depends on the empty artist here: it expects "Obra" as the author.
    const std::string cancion = "{\"id\":1,\"title\":\"Canción\",\"artist\":\"\",\"work\":\"Obra\"}";
    const std::string lista = "{\"id\":3,\"title\":\"Lista\",\"isPublic\":false,\"songCount\":4}";
    // An unchosen list becomes "[]" instead of being left out. With "tp", top and playlists hold
    // one item each while favorites and recent are empty arrays.
    auto con = [&](QChar c, const std::string &cosa) {
        return que.contains(c) ? "[" + cosa + "]" : std::string("[]");
    };
    // The std::string around the ternary is required, since two character pointers cannot be
    // added.
    return "{\"user\":{\"id\":2,\"username\":\"ana\",\"displayName\":\"Ana\",\"isMe\":"
        + std::string(que.contains(u'm') ? "true" : "false") + ",\"stats\":{\"plays\":15320,\"comments\":3}}"
        + ",\"top\":" + con(u't', cancion) + ",\"favorites\":" + con(u'f', cancion)
        + ",\"playlists\":" + con(u'p', lista) + ",\"recent\":" + con(u'r', cancion) + "}";
}

} // namespace

// The profile's link chips, counters and what the page shows.
class PruebaLogicaPerfil : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void enlaces_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("icono");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("abrible");
        QTest::newRow("youtube") << u"youtube"_s << u"https://youtube.com/@ana"_s << u"smart_display"_s
                                 << u"Mi canal"_s << true;
        QTest::newRow("twitter") << u"twitter"_s << u"https://x.example/ana"_s << u"alternate_email"_s
                                 << u"Mi canal"_s << true;
        QTest::newRow("instagram") << u"instagram"_s << u"http://instagram.com/ana"_s << u"photo_camera"_s
                                   << u"Mi canal"_s << true;
        QTest::newRow("tiktok") << u"tiktok"_s << u"https://tiktok.com/@ana"_s << u"music_video"_s
                                << u"Mi canal"_s << true;
        QTest::newRow("discord muestra la cuenta")
            << u"discord"_s << u"ana#2014"_s << u"chat"_s << u"ana#2014"_s << false;
        // The type decides before the address does: an https value that would open under "web"
        // stays closed under "discord".
        QTest::newRow("discord con web tampoco")
            << u"discord"_s << u"https://discord.gg/x"_s << u"chat"_s << u"https://discord.gg/x"_s << false;
        QTest::newRow("otro tipo") << u"web"_s << u"https://ana.example"_s << u"public"_s << u"Mi canal"_s
                                   << true;
        // URL schemes ignore case, so HTTPS has to pass as https.
        QTest::newRow("esquema en mayúsculas")
            << u"web"_s << u"HTTPS://ana.example"_s << u"public"_s << u"Mi canal"_s << true;
        QTest::newRow("archivo local")
            << u"web"_s << u"file:///home/ana/x"_s << u"public"_s << u"Mi canal"_s << false;
        QTest::newRow("javascript") << u"web"_s << u"javascript:alert(1)"_s << u"public"_s << u"Mi canal"_s
                                    << false;
        QTest::newRow("sin esquema") << u"web"_s << u"ana.example"_s << u"public"_s << u"Mi canal"_s << false;
        // An accepted scheme is not enough; the address needs a host too.
        QTest::newRow("sin host") << u"web"_s << u"https://"_s << u"public"_s << u"Mi canal"_s << false;
        QTest::newRow("otro protocolo")
            << u"web"_s << u"smb://srv/x"_s << u"public"_s << u"Mi canal"_s << false;
    }
    void enlaces()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, valor);
        QFETCH(QString, icono);
        QFETCH(QString, texto);
        QFETCH(bool, abrible);
        // The title is the same in every row, so the "texto" column tells whether the label came
        // from the title or, as with Discord, from the value.
        const EnlacePerfil e(u"Mi canal"_s, tipo, valor);
        QCOMPARE(LogicaPerfil::iconoEnlace(tipo), icono);
        QCOMPARE(LogicaPerfil::textoEnlace(e), texto);
        QCOMPARE(LogicaPerfil::abrible(e), abrible);
        // abrirEnlace() must answer false wherever abrible() does. Openable rows skip the call, so
        // a run never asks for a web address to be opened.
        if (!abrible)
            QVERIFY(!LogicaPerfil::i().abrirEnlace(e));
    }

    void datos()
    {
        // The stats carry only plays and comments and the lists are empty, yet favourites and
        // playlists must still appear, as 0.
        const QVariantList d = LogicaPerfil::datosDe(perfil(perfilCon({})));
        QCOMPARE(d.size(), 4);
        QStringList vistos;
        // Joining number and word lets one comparison check order, wording and shortening: 15320
        // becomes "15.3K", while 3 stays whole.
        for (const QVariant &v : d)
            vistos << v.toMap().value(u"numero"_s).toString() + u' '
                    + v.toMap().value(u"palabra"_s).toString();
        QCOMPARE(vistos,
            (QStringList {u"15.3K escuchas"_s, u"0 favoritas"_s, u"0 playlists"_s, u"3 comentarios"_s}));
    }

    void sinMusica_data()
    {
        QTest::addColumn<QString>("que");
        QTest::addColumn<bool>("sinMusica");
        QTest::newRow("nada, de otro") << QString() << true;
        // Recent songs alone do not count as music to show.
        QTest::newRow("solo recientes, de otro") << u"r"_s << true;
        // The viewer's own profile answers false even with every list empty.
        QTest::newRow("nada, el propio") << u"m"_s << false;
        QTest::newRow("top") << u"t"_s << false;
        QTest::newRow("favoritas") << u"f"_s << false;
        QTest::newRow("playlists") << u"p"_s << false;
    }
    void sinMusica()
    {
        QFETCH(QString, que);
        QFETCH(bool, sinMusica);
        QCOMPARE(LogicaPerfil::sinMusica(perfil(perfilCon(que))), sinMusica);
    }

    void textos()
    {
        const PerfilCompleto p = perfil(perfilCon(u"tp"_s));
        QCOMPARE(LogicaPerfil::subtituloPlaylist(p.playlists().at(0)), u"4 canciones · privada"_s);
        // No artist: the work names the song.
        QCOMPARE(LogicaPerfil::autorCancion(p.top().at(0)), u"Obra"_s);
        // The doubled backslash leaves an escape for the JSON parser, so the biography is only
        // spaces and a line break, which must trim to nothing.
        QCOMPARE(
            LogicaPerfil::biografia(perfil("{\"user\":{\"id\":1,\"username\":\"a\",\"bio\":\"  \\n \"}}")),
            QString());
        QCOMPARE(
            LogicaPerfil::biografia(perfil("{\"user\":{\"id\":1,\"username\":\"a\",\"bio\":\" Hola \"}}")),
            u"Hola"_s);
        // The larger size starts above 600: 601 gives 120, while 600 itself still gives 92.
        QCOMPARE(LogicaPerfil::ladoAvatar(601), 120);
        QCOMPARE(LogicaPerfil::ladoAvatar(600), 92);
    }

    void cincoDeDiez()
    {
        std::string top;
        // The comma goes before each element but the first, because JSON allows none after the
        // last.
        for (int k = 1; k <= 10; ++k)
            top += (k > 1 ? "," : "") + std::string("{\"id\":") + std::to_string(k) + ",\"title\":\"c\"}";
        const PerfilCompleto p = perfil("{\"user\":{\"id\":1,\"username\":\"a\"},\"top\":[" + top + "]}");
        const QVariantList cinco = LogicaPerfil::topCinco(p);
        QCOMPARE(cinco.size(), 5);
        // The ids run from 1 to 10, so a last id of 5 points to the first five in their order; the
        // size alone would accept other songs.
        QCOMPARE(cinco.last().value<Song>().id(), 5);
    }
};

QTEST_GUILESS_MAIN(PruebaLogicaPerfil)
#include "prueba_logica_perfil.moc"
