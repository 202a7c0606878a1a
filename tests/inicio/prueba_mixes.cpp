/*
 * Feeds hand-made home data to the functions that build the mix cards, the quick-access tiles and
 * the surprise queue, and checks which entries come out and in what order. cancion() and feed()
 * write the JSON, and HomeData::fromJson() turns it into the input of construirMixes(). The
 * expected values rest on the ids, covers and positions in feed(), so a change there moves the
 * indexes used by the tests.
 */
#include "ui/screens/inicio/mixes.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace bl::inicio;
using nlohmann::json;

namespace {

// Without a cover the key is left out altogether, which is how a song with no picture is tried.
json cancion(int id, const char *portada = nullptr)
{
    json c = {{"id", id}, {"title", "c" + std::to_string(id)}};
    if (portada)
        c["cover"] = std::string("http://h/") + portada;
    return c;
}

// Five works are given though four become mixes. Their ids run from 101 to 105 with 10 to 50
// songs, and work 2 carries a colour that cannot be parsed.
HomeData feed(bool conParaTi)
{
    json secciones = json::array();
    if (conParaTi)
        secciones.push_back({{"id", "forYou"}, {"title", "Para ti"},
            {"songs", {cancion(1, "a"), cancion(2), cancion(3, "b"), cancion(4, "c"), cancion(5, "d")}}});
    secciones.push_back(
        {{"id", "recent"}, {"title", "Nuevo"}, {"songs", {cancion(6, "r1"), cancion(7, "r2")}}});
    secciones.push_back({{"id", "opening"}, {"title", "Openings"}, {"songs", {cancion(8, "o1")}}});
    json obras = json::array();
    for (int i = 1; i <= 5; ++i)
        obras.push_back({{"id", 100 + i}, {"name", "Obra " + std::to_string(i)}, {"songCount", 10 * i},
            {"color", i == 2 ? "nada" : "#102030"}, {"cover", "http://h/w" + std::to_string(i)}});
    return HomeData::fromJson({{"sections", secciones}, {"works", obras}});
}

QStringList titulos(const QList<Mix> &m)
{
    QStringList r;
    for (const Mix &x : m)
        r << x.titulo;
    return r;
}

} // namespace

class PruebaMixes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void listaSegunLaSesion_data()
    {
        QTest::addColumn<bool>("conSesion");
        QTest::addColumn<bool>("conParaTi");
        QTest::addColumn<QStringList>("esperado");
        const QStringList comunes {u"Mix Obra 1"_s, u"Mix Obra 2"_s, u"Mix Obra 3"_s, u"Mix Obra 4"_s,
            u"Mix de Openings"_s, u"Mix de Endings"_s, u"Mix de Bandas sonoras"_s};
        // A guest gets no Descubrimiento even though this feed has forYou songs.
        QTest::newRow("invitado") << false << true << comunes;
        QTest::newRow("con sesión") << true << true
                                    << (QStringList {u"Descubrimiento"_s, u"Mix de tus favoritas"_s}
                                           + comunes);
        QTest::newRow("con sesión sin forYou")
            << true << false << (QStringList {u"Mix de tus favoritas"_s} + comunes);
    }
    void listaSegunLaSesion()
    {
        QFETCH(bool, conSesion);
        QFETCH(bool, conParaTi);
        QFETCH(QStringList, esperado);
        QCOMPARE(titulos(construirMixes(feed(conParaTi), conSesion, 12)), esperado);
    }

    void contenidoDeCadaMix()
    {
        // Positions for this signed-in feed: 0 Descubrimiento, 1 favourites, 2 to 5 the works, 6
        // openings. The references below point into this list, so it must stay alive.
        const auto mixes = construirMixes(feed(true), true, 3);
        const Mix &descubrimiento = mixes.at(0);
        // Covers stop at three and songs without one are passed over: song 2 adds nothing and "d"
        // of song 5 is left out, while all five songs stay in the mix.
        QCOMPARE(descubrimiento.portadas, (QStringList {u"http://h/a"_s, u"http://h/b"_s, u"http://h/c"_s}));
        QCOMPARE(descubrimiento.canciones.size(), 5);
        QCOMPARE(descubrimiento.cargador, Mix::Cargador::Lista);
        // The favourites mix takes its covers from the "recent" sections.
        QCOMPARE(mixes.at(1).portadas, (QStringList {u"http://h/r1"_s, u"http://h/r2"_s}));
        QCOMPARE(mixes.at(1).cargador, Mix::Cargador::Favoritas);

        const Mix &obra1 = mixes.at(2);
        QCOMPARE(obra1.subtitulo, u"10 canciones para elegir"_s);
        QCOMPARE(obra1.obra, 101);
        QCOMPARE(obra1.colores.at(0), QColor(0xFF102030));
        QCOMPARE(obra1.colores.at(1), mezclar(QColor(0xFF102030), QColor(0xFF07080D), 0.5));
        QCOMPARE(obra1.portadas, QStringList {u"http://h/w1"_s});
        // A work whose colour does not parse is drawn in the default blue.
        QCOMPARE(mixes.at(3).colores.at(0), QColor(0xFF4D7CFF));

        const Mix &openings = mixes.at(6);
        QCOMPARE(openings.tipo, u"opening"_s);
        QCOMPARE(openings.subtitulo, u"Los mejores, sin parar"_s);
        QCOMPARE(openings.portadas, QStringList {u"http://h/o1"_s});
        QCOMPARE(openings.colores.at(0), QColor(0xFF3B6FE0));
    }

    void rejillaYSorpresa()
    {
        // Five recent songs over two sections: only the first four count.
        const HomeData d = HomeData::fromJson({{"sections",
            {{{"id", "recent"}, {"title", "A"}, {"songs", {cancion(1), cancion(2), cancion(3)}}},
                {{"id", "opening"}, {"title", "B"}, {"songs", {cancion(9)}}},
                {{"id", "recent"}, {"title", "C"}, {"songs", {cancion(4), cancion(5)}}}}}});
        // Gives songs 1, 2, 3 and 4; song 9 sits between them in the feed, but its section is not
        // "recent".
        QCOMPARE(recientes(d).size(), 4);
        QCOMPARE(recientes(d).at(3).id(), 4);
        QList<Playlist> mias;
        for (int i = 1; i <= 5; ++i)
            mias << Playlist::fromJson({{"id", i}, {"title", "P" + std::to_string(i)}});
        // The eight tiles are favourites at 0, the first three of five playlists at 1 to 3 and the
        // four recent songs at 4 to 7. indice counts within the songs, so tile 7 holds 3.
        const auto tiles = rapidos(d, mias);
        QCOMPARE(tiles.size(), 8);
        QCOMPARE(tiles.at(0).tipo, Rapido::Tipo::Favoritas);
        QCOMPARE(tiles.at(3).playlist.id(), 3);
        QCOMPARE(tiles.at(4).tipo, Rapido::Tipo::Cancion);
        QCOMPARE(tiles.at(7).indice, 3);
        // 1 + 0 + 4: with no playlists, their places are not filled by more songs.
        QCOMPARE(rapidos(d, {}).size(), 5);

        const Song elegida = Song::fromJson(cancion(2));
        const QList<Song> cola =
            colaSorpresa(elegida, songsFrom(json::array({cancion(5), cancion(2), cancion(6)})));
        // The page also holds the chosen song 2; it is put first and not repeated, giving 2, 5, 6.
        QCOMPARE(cola.size(), 3);
        QCOMPARE(cola.at(0).id(), 2);
        QCOMPARE(cola.at(1).id(), 5);
        QCOMPARE(cola.at(2).id(), 6);
    }

    void ordenDeLasObrasSegunElDia()
    {
        // The same day gives the same choices; each is "plays" or "recent".
        const auto ordenes = [](int dia) {
            QStringList r;
            for (const Mix &m : construirMixes(feed(false), false, dia)) {
                if (m.cargador == Mix::Cargador::Obra)
                    r << m.orden;
            }
            return r;
        };
        QCOMPARE(ordenes(7), ordenes(7));
        bool cambia = false;
        for (int dia = 1; dia <= 31; ++dia) {
            const QStringList o = ordenes(dia);
            QCOMPARE(o.size(), 4);
            for (const QString &x : o)
                QVERIFY(x == u"plays" || x == u"recent");
            // One day that differs from day 1 is enough; without this, an order fixed for the
            // whole month would pass.
            cambia = cambia || o != ordenes(1);
        }
        QVERIFY(cambia);
    }
};

QTEST_APPLESS_MAIN(PruebaMixes)
#include "prueba_mixes.moc"
