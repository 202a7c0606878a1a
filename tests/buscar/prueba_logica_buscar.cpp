/*
 * Feeds fixed inputs to the functions of bl::buscar and compares what they return, so no case
 * depends on another or on the order they run in. Where many inputs share one check, a slot ending
 * in _data fills a table and Qt runs the slot of the same base name once per row, fetching the
 * columns by name. The subtitle and tile cases build their models from JSON text, so they rest on
 * the models' fromJson as well.
 */
#include "models/bl.h"
#include "ui/screens/buscar/logica_buscar.h"

#include <QTest>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
namespace buscar = bl::buscar;

// The search screen's rules without requests: the recent searches, the
// cards' texts, the grids and the category tiles.
class PruebaLogicaBuscar : public QObject {
    Q_OBJECT

    static QStringList numeradas(int n)
    {
        // Position stands for age: "búsqueda 1" comes first and is the newest. A shorter list is
        // therefore the front part of a longer one, which lets the rows below write "the oldest
        // dropped" as numeradas(9).
        QStringList r;
        for (int i = 1; i <= n; ++i)
            r << u"búsqueda %1"_s.arg(i);
        return r;
    }

private Q_SLOTS:
    void recordar_data()
    {
        QTest::addColumn<QStringList>("antes");
        QTest::addColumn<QString>("consulta");
        QTest::addColumn<QStringList>("despues");

        QTest::newRow("la primera") << QStringList() << u"ending"_s << QStringList {u"ending"_s};
        QTest::newRow("la nueva va delante") << QStringList {u"kaze"_s, u"sora"_s} << u"hana"_s
                                             << QStringList {u"hana"_s, u"kaze"_s, u"sora"_s};
        // A repeated search leaves its old place, so the list keeps its three entries instead of
        // growing to four.
        QTest::newRow("repetida: sube al frente") << QStringList {u"kaze"_s, u"sora"_s,
            u"hana"_s} << u"hana"_s << QStringList {u"hana"_s, u"kaze"_s, u"sora"_s};
        // Entries are matched without regard to case, but the spelling just typed is the one
        // stored.
        QTest::newRow("otra grafía: queda la nueva")
            << QStringList {u"ending"_s, u"kaze"_s} << u"Ending"_s << QStringList {u"Ending"_s, u"kaze"_s};
        // The match has to fold accented letters too: Ó and ó count as the same, which an
        // ASCII-only comparison would miss.
        QTest::newRow("mayúsculas con tilde") << QStringList {u"CANCIÓN DEL MAR"_s} << u"canción del mar"_s
                                              << QStringList {u"canción del mar"_s};
        // Both "Sora" and "SORA" must go, so removal cannot stop at the first match.
        QTest::newRow("duplicados viejos en otra grafía se van todos") << QStringList {
            u"Sora"_s, u"kaze"_s, u"SORA"_s} << u"sora"_s << QStringList {u"sora"_s, u"kaze"_s};
        // The list holds ten at most: the new entry plus the first nine old ones, and "búsqueda
        // 10" falls off the end.
        QTest::newRow("la undécima echa a la más vieja")
            << numeradas(10) << u"nueva"_s << (QStringList {u"nueva"_s} + numeradas(9));
        // The repeated entry is the tenth, so moving it to the front leaves searches 1 to 9 in
        // place and the total at ten.
        QTest::newRow("diez con la repetida: ninguna se pierde")
            << numeradas(10) << u"BÚSQUEDA 10"_s << (QStringList {u"BÚSQUEDA 10"_s} + numeradas(9));
        // The limit applies to the result, not just to one extra entry: of fourteen stored,
        // numbers 10 to 14 all go.
        QTest::newRow("una lista guardada más larga se recorta")
            << numeradas(14) << u"nueva"_s << (QStringList {u"nueva"_s} + numeradas(9));
        // Below two characters the list comes back as it was, neither reordered nor emptied.
        QTest::newRow("una letra no se recuerda")
            << QStringList {u"kaze"_s} << u"k"_s << QStringList {u"kaze"_s};
        QTest::newRow("vacía no se recuerda")
            << QStringList {u"kaze"_s} << QString() << QStringList {u"kaze"_s};
        QTest::newRow("dos letras sí") << QStringList() << u"ka"_s << QStringList {u"ka"_s};
    }
    void recordar()
    {
        QFETCH(QStringList, antes);
        QFETCH(QString, consulta);
        QFETCH(QStringList, despues);
        QCOMPARE(buscar::recordar(antes, consulta), despues);
    }

    // Nothing stored reads as an empty list, and a stored list of twelve is cut to its first ten,
    // the same limit that recordar keeps.
    void historialGuardado()
    {
        QCOMPARE(buscar::historialGuardado(std::nullopt), QStringList());
        QCOMPARE(buscar::historialGuardado(numeradas(3)), numeradas(3));
        QCOMPARE(buscar::historialGuardado(numeradas(12)), numeradas(10));
    }

    void textos()
    {
        QCOMPARE(buscar::origen(u"kaze"_s), u"Búsqueda «kaze»"_s);
        QCOMPARE(buscar::sinResultados(u"xyz"_s),
            u"No hay nada que coincida con «xyz».\nPrueba con otras palabras."_s);
        // The noun does not inflect: 1 takes the same plural as 37, and the subtitles below expect
        // this too.
        QCOMPARE(buscar::cuentaCanciones(1), u"1 canciones"_s);
        QCOMPARE(buscar::cuentaCanciones(37), u"37 canciones"_s);
        QStringList claves, textos;
        // Keys and labels are gathered in one pass and compared as ordered lists, so the order of
        // the kinds and the pairing of each key with its label are both fixed here.
        for (const auto &t : buscar::tipos()) {
            claves << t.clave;
            textos << t.texto;
        }
        QCOMPARE(claves,
            (QStringList {u"todo"_s, u"songs"_s, u"playlists"_s, u"albums"_s, u"artists"_s, u"users"_s}));
        QCOMPARE(textos,
            (QStringList {
                u"Todo"_s, u"Canciones"_s, u"Playlists"_s, u"Álbumes"_s, u"Artistas"_s, u"Usuarios"_s}));
        QVERIFY(buscar::esTipo(u"users"_s));
        QVERIFY(!buscar::esTipo(u"works"_s));
    }

    void subtitulos_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("clase");
        QTest::addColumn<QString>("subtitulo");
        QTest::newRow("playlist con dueño")
            << QByteArray("{\"id\":1,\"title\":\"A\",\"owner\":\"Rin\",\"songCount\":12}") << u"playlist"_s
            << u"Rin · 12 canciones"_s;
        QTest::newRow("playlist sin dueño") << QByteArray("{\"id\":1,\"title\":\"A\",\"songCount\":1}")
                                            << u"playlist"_s << u"alguien · 1 canciones"_s;
        // An empty owner is treated like a missing one and shows "alguien"; a count of zero is
        // still written.
        QTest::newRow("playlist de dueño vacío")
            << QByteArray("{\"id\":1,\"title\":\"A\",\"owner\":\"\",\"songCount\":0}") << u"playlist"_s
            << u"alguien · 0 canciones"_s;
        QTest::newRow("álbum con año y obra")
            << QByteArray("{\"id\":2,\"title\":\"B\",\"year\":2019,\"work\":\"Sora\"}") << u"album"_s
            << u"2019 · Sora"_s;
        // A missing part takes the separator with it, so no stray " · " is left before or after
        // the other one.
        QTest::newRow("álbum sin año")
            << QByteArray("{\"id\":2,\"title\":\"B\",\"work\":\"Sora\"}") << u"album"_s << u"Sora"_s;
        QTest::newRow("álbum sin obra")
            << QByteArray("{\"id\":2,\"title\":\"B\",\"year\":2019}") << u"album"_s << u"2019"_s;
        QTest::newRow("álbum sin nada")
            << QByteArray("{\"id\":2,\"title\":\"B\"}") << u"album"_s << QString();
        QTest::newRow("artista") << QByteArray("{\"name\":\"Aimi\",\"songCount\":8}") << u"artista"_s
                                 << u"8 canciones"_s;
    }
    void subtitulos()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, clase);
        QFETCH(QString, subtitulo);
        // The class column picks both the parser and the function under test; a value other than
        // "playlist" or "album" is handled as an artist.
        const auto j = nlohmann::json::parse(json.toStdString());
        if (clase == u"playlist")
            QCOMPARE(buscar::subtituloPlaylist(Playlist::fromJson(j)), subtitulo);
        else if (clase == u"album")
            QCOMPARE(buscar::subtituloAlbum(Album::fromJson(j)), subtitulo);
        else
            QCOMPARE(buscar::subtituloArtista(Artist::fromJson(j)), subtitulo);
    }

    void rejillaDeTarjetas_data()
    {
        QTest::addColumn<double>("ancho");
        QTest::addColumn<int>("columnas");
        QTest::addColumn<double>("anchoCelda");
        // The rows agree with as many columns of at least 176 as fit, but never fewer than two:
        // 300 holds only one such column, so two of 150 are used. Likewise 1000 / 176 is 5.7,
        // giving five columns of 200.
        QTest::newRow("estrecha: aún dos") << 300.0 << 2 << 150.0;
        QTest::newRow("justo 352") << 352.0 << 2 << 176.0;
        QTest::newRow("351: dos") << 351.0 << 2 << 175.5;
        QTest::newRow("528: tres") << 528.0 << 3 << 176.0;
        QTest::newRow("1000: cinco") << 1000.0 << 5 << 200.0;
        // A width of zero must still give two columns, with cells of zero size.
        QTest::newRow("sin ancho aún") << 0.0 << 2 << 0.0;
    }
    void rejillaDeTarjetas()
    {
        QFETCH(double, ancho);
        QFETCH(int, columnas);
        QFETCH(double, anchoCelda);
        const auto c = buscar::rejillaTarjetas(ancho);
        QCOMPARE(c.columnas, columnas);
        QCOMPARE(c.ancho, anchoCelda);
        // Height follows from the cell's width, so a cell of 176 is about 237.8 high.
        QCOMPARE(c.alto, anchoCelda / 0.74);
    }

    void rejillaDeCategorias_data()
    {
        QTest::addColumn<double>("ventana");
        QTest::addColumn<double>("disponible");
        QTest::addColumn<int>("columnas");
        QTest::addColumn<double>("anchoCelda");
        // The cells share what is left after gaps of 12: (328 - 12) / 2 = 158. With six columns
        // there are five gaps, so (1032 - 60) / 6 = 162.
        QTest::newRow("ventana estrecha: dos") << 360.0 << 328.0 << 2 << 158.0;
        QTest::newRow("379: aún dos") << 379.0 << 347.0 << 2 << 167.5;
        QTest::newRow("380: dos justas") << 380.0 << 348.0 << 2 << 168.0;
        QTest::newRow("1280: seis, por la ventana") << 1280.0 << 1032.0 << 6 << 162.0;
    }
    void rejillaDeCategorias()
    {
        QFETCH(double, ventana);
        QFETCH(double, disponible);
        QFETCH(int, columnas);
        QFETCH(double, anchoCelda);
        const auto c = buscar::rejillaCategorias(ventana, disponible);
        QCOMPARE(c.columnas, columnas);
        QCOMPARE(c.ancho, anchoCelda);
        QCOMPARE(c.alto, anchoCelda / 1.7);
    }

    void ladoALado()
    {
        // The limit itself is excluded: 900 is still stacked and 901 is the first width placed
        // side by side.
        QVERIFY(!buscar::ladoALado(900));
        QVERIFY(buscar::ladoALado(901));
    }

    void categorias()
    {
        const auto obras = QList<Work> {
            Work::fromJson(nlohmann::json::parse("{\"id\":3,\"name\":\"Sora\",\"color\":\"#22C55E\","
                                                 "\"cover\":\"https://portadas.example/c/3.jpg\"}")),
            Work::fromJson(nlohmann::json::parse("{\"id\":4,\"name\":\"Kaze\",\"color\":\"azul\"}")),
        };
        const auto c = buscar::categorias(obras);
        // Five fixed tiles come first and the two works follow in the order given, so indexes 5
        // and 6 below are Sora and Kaze.
        QCOMPARE(c.size(), 7);
        QStringList tipos;
        for (int i = 0; i < 5; ++i)
            tipos << c[i].tipo;
        QCOMPARE(tipos,
            (QStringList {u"opening"_s, u"ending"_s, u"ost"_s, u"character_song"_s, u"special_theme"_s}));
        QCOMPARE(c[0].titulo, BL::nombreTipo(u"opening"_s) + u"s"_s);
        QCOMPARE(c[0].color, BL::tipo(u"opening"_s));
        QVERIFY(c[0].portada.isEmpty());
        QCOMPARE(c[5].titulo, u"Sora"_s);
        // The leading FF is the alpha byte, which this QColor constructor ignores; the colour is
        // opaque either way.
        QCOMPARE(c[5].color, QColor(0xFF22C55E));
        QCOMPARE(c[5].portada, u"https://portadas.example/c/3.jpg"_s);
        QCOMPARE(c[5].obra->id(), 3);
        // A colour that does not read falls back to blue; no cover, the note.
        QCOMPARE(c[6].color, QColor(0xFF4D7CFF));
        QVERIFY(c[6].portada.isEmpty());
        QVERIFY(c[6].tipo.isEmpty());
        // Without works the fixed tiles remain, so the grid is never empty.
        QCOMPARE(buscar::categorias({}).size(), 5);
    }
};

// Only a QCoreApplication is created, so the functions tested here must not need a window system.
QTEST_GUILESS_MAIN(PruebaLogicaBuscar)
#include "prueba_logica_buscar.moc"
