/*
 * Pins the library's list logic to exact expected values, with no window or service involved. Test
 * data starts in datos(), which builds a fresh Datos per call from small JSON records; the
 * functions of biblioteca turn it into entries or chips, and the results are reduced to strings or
 * numbers that QCOMPARE can print. Qt Test runs each slot ending in _data first, then the slot of
 * the same name once per row, handing values over by column name. The slots share nothing but the
 * constant demo artists, so they can run alone or in any order.
 */
#include "ui/screens/biblioteca/logica_biblioteca.h"

#include <QTest>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
namespace biblioteca = bl::biblioteca;

// What the library shows for a session, a local history, downloads and
// followed artists: chips, entries per filter, sort order and search, and
// the grid's arithmetic.
class PruebaLogicaBiblioteca : public QObject {
    Q_OBJECT

    static Playlist playlist(const char *json) { return Playlist::fromJson(nlohmann::json::parse(json)); }

    // The demo user (id 7, 23 favourites) with two own playlists, three
    // followed ones and three artists; `sesion` false keeps only the
    // device's state.
    static biblioteca::Datos datos(
        bool sesion, QStringList artistas, qsizetype historial, qsizetype descargas)
    {
        biblioteca::Datos d;
        // A guest leaves the user and both playlist lists at their defaults, while artists,
        // history and downloads are still filled below. That is how the rows without a session can
        // show a followed artist or a history.
        if (sesion) {
            d.usuario = User::fromJson(nlohmann::json::parse(
                "{\"id\":7,\"username\":\"demo\",\"displayName\":\"Demo\",\"stats\":{\"favorites\":23}}"));
            // Each own playlist shows its ownership differently: the first by isOwner alone, the
            // second by an ownerId equal to the user's id 7. subtitulos() expects "Tuya" for both.
            d.mias = {
                playlist("{\"id\":1,\"title\":\"Noches de "
                         "estudio\",\"isOwner\":true,\"owner\":\"Demo\",\"songCount\":12}"),
                playlist("{\"id\":2,\"title\":\"Favs del "
                         "coche\",\"ownerId\":7,\"owner\":\"Demo\",\"songCount\":40}"),
            };
            // Chosen for the edge cases: id 4 has no owner and ties with id 2 at 40 songs, its
            // lowercase title tests the name order, and the owner "Favorito" of id 5 must not
            // match a search for "fav".
            d.seguidas = {
                playlist(
                    "{\"id\":3,\"title\":\"Opening Mix\",\"owner\":\"Rin\",\"ownerId\":9,\"songCount\":25}"),
                playlist("{\"id\":4,\"title\":\"aurora\",\"songCount\":40}"),
                playlist("{\"id\":5,\"title\":\"Lluvia\",\"owner\":\"Favorito\",\"songCount\":3}"),
            };
        }
        d.artistas = std::move(artistas);
        d.historial = historial;
        d.descargas = descargas;
        return d;
    }

    // Flattens entries to "tipo:titulo", so one list comparison checks kind, title and order
    // together, and a failure prints readable text.
    static QStringList claves(const QList<biblioteca::Entrada> &e)
    {
        QStringList r;
        for (const auto &x : e)
            r << x.tipo + u":"_s + x.titulo;
        return r;
    }

    // Neither sorted nor in uniform case, so each order gives a different list: as given Zeta,
    // aimi, Mika; by name aimi, Mika, Zeta; a case-sensitive sort would give Mika, Zeta, aimi.
    static const QStringList &artistasDemo()
    {
        static const QStringList a {u"Zeta"_s, u"aimi"_s, u"Mika"_s};
        return a;
    }

private Q_SLOTS:
    void entradas_data()
    {
        QTest::addColumn<bool>("sesion");
        QTest::addColumn<QStringList>("artistas");
        // The column type has to match both the int literals streamed into the rows and the QFETCH
        // in entradas(), as Qt Test checks types exactly. The conversion to qsizetype happens only
        // in the call to datos().
        QTest::addColumn<int>("historial");
        QTest::addColumn<QString>("filtro");
        QTest::addColumn<QString>("orden");
        QTest::addColumn<QString>("busqueda");
        QTest::addColumn<QStringList>("esperadas");

        // The fixed entries of a signed-in user, first and in this order whatever the sort. The
        // history is among them even at 0 songs, whereas a guest gets it only with something
        // played.
        const QStringList fijas {u"favoritas:Tus favoritas"_s, u"resumen:Tu resumen"_s,
            u"historial:Escuchado recientemente"_s, u"descargas:Descargas"_s};
        const QStringList playlists {u"playlist:Noches de estudio"_s, u"playlist:Favs del coche"_s,
            u"playlist:Opening Mix"_s, u"playlist:aurora"_s, u"playlist:Lluvia"_s};
        const QStringList artistas {u"artista:Zeta"_s, u"artista:aimi"_s, u"artista:Mika"_s};

        QTest::newRow("sin sesión, sin historial ni descargas")
            << false << QStringList() << 0 << u"todo"_s << u"recientes"_s << QString()
            << QStringList {u"descargas:Descargas"_s};
        QTest::newRow("sin sesión con historial")
            << false << QStringList() << 5 << u"todo"_s << u"recientes"_s << QString()
            << QStringList {u"historial:Escuchado recientemente"_s, u"descargas:Descargas"_s};
        QTest::newRow("sin sesión, un artista seguido")
            << false << QStringList {u"Aimi"_s} << 0 << u"todo"_s << u"recientes"_s << QString()
            << QStringList {u"descargas:Descargas"_s, u"artista:Aimi"_s};
        QTest::newRow("con sesión, todo, recientes")
            << true << artistasDemo() << 0 << u"todo"_s << u"recientes"_s << QString()
            << fijas + playlists + artistas;
        // Sorting ignores case, or "aurora" would come after "Opening Mix". Groups never mix:
        // "aimi" stays behind every playlist.
        QTest::newRow("por nombre: cada grupo aparte")
            << true << artistasDemo() << 0 << u"todo"_s << u"nombre"_s << QString()
            << fijas
                + QStringList {u"playlist:aurora"_s, u"playlist:Favs del coche"_s, u"playlist:Lluvia"_s,
                    u"playlist:Noches de estudio"_s, u"playlist:Opening Mix"_s}
                + QStringList {u"artista:aimi"_s, u"artista:Mika"_s, u"artista:Zeta"_s};
        // Expected counts run 40, 40, 25, 12, 3. The tie keeps the given order, "Favs del coche"
        // before "aurora", so the sort must be stable; artists have no count and stay put.
        QTest::newRow("por canciones: 40 antes que 12, artistas como están")
            << true << artistasDemo() << 0 << u"todo"_s << u"canciones"_s << QString()
            << fijas
                + QStringList {u"playlist:Favs del coche"_s, u"playlist:aurora"_s, u"playlist:Opening Mix"_s,
                    u"playlist:Noches de estudio"_s, u"playlist:Lluvia"_s}
                + artistas;
        QTest::newRow("orden desconocido: como recientes")
            << true << artistasDemo() << 0 << u"todo"_s << u"alfabetico"_s << QString()
            << fijas + playlists + artistas;
        QTest::newRow("creadas por ti")
            << true << artistasDemo() << 0 << u"mias"_s << u"recientes"_s << QString() << playlists.mid(0, 2);
        QTest::newRow("seguidas") << true << artistasDemo() << 0 << u"seguidas"_s << u"recientes"_s
                                  << QString() << playlists.mid(2);
        QTest::newRow("artistas") << true << artistasDemo() << 0 << u"artistas"_s << u"recientes"_s
                                  << QString() << artistas;
        QTest::newRow("creadas por ti tras cerrar sesión: las de todo")
            << false << QStringList() << 3 << u"mias"_s << u"recientes"_s << QString()
            << QStringList {u"historial:Escuchado recientemente"_s, u"descargas:Descargas"_s};
        QTest::newRow("artistas tras dejar de seguirlos: las de todo")
            << false << QStringList() << 0 << u"artistas"_s << u"recientes"_s << QString()
            << QStringList {u"descargas:Descargas"_s};
        // "Tus favoritas" and "Favs del coche" match by title. "Lluvia" stays out although its
        // subtitle contains the owner "Favorito".
        QTest::newRow("fav: títulos en cualquier grafía, no dueños")
            << true << artistasDemo() << 0 << u"todo"_s << u"recientes"_s << u"fav"_s
            << QStringList {u"favoritas:Tus favoritas"_s, u"playlist:Favs del coche"_s};
        QTest::newRow("blancos y mayúsculas") << true << artistasDemo() << 0 << u"todo"_s << u"recientes"_s
                                              << u"  MIX "_s << QStringList {u"playlist:Opening Mix"_s};
        // The word occurs in the subtitle of every artist and in that of "Tu resumen", but in no
        // title, so the result is empty.
        QTest::newRow("los subtítulos no cuentan")
            << true << artistasDemo() << 0 << u"todo"_s << u"recientes"_s << u"artista"_s << QStringList();
        // Filter and search both apply: "Opening Mix" also contains "mi" but is no artist.
        QTest::newRow("búsqueda dentro de un filtro")
            << true << artistasDemo() << 0 << u"artistas"_s << u"nombre"_s << u"mi"_s
            << QStringList {u"artista:aimi"_s, u"artista:Mika"_s};
        QTest::newRow("solo blancos: sin filtrar")
            << false << QStringList() << 0 << u"todo"_s << u"recientes"_s << u"   "_s
            << QStringList {u"descargas:Descargas"_s};
    }
    void entradas()
    {
        QFETCH(bool, sesion);
        QFETCH(QStringList, artistas);
        QFETCH(int, historial);
        QFETCH(QString, filtro);
        QFETCH(QString, orden);
        QFETCH(QString, busqueda);
        QFETCH(QStringList, esperadas);
        // Downloads are fixed at 0 here, so these rows also show that the downloads entry stays
        // without any download.
        const auto d = datos(sesion, artistas, historial, 0);
        QCOMPARE(claves(biblioteca::entradas(d, filtro, orden, busqueda)), esperadas);
    }

    void subtitulos()
    {
        const auto d = datos(true, artistasDemo(), 0, 14);
        QStringList subs;
        QList<bool> redondas;
        for (const auto &e : biblioteca::entradas(d, u"todo"_s, u"recientes"_s, {})) {
            subs << e.subtitulo;
            redondas << e.redonda;
        }
        // Order is four fixed entries, five playlists, three artists. The 23 comes from the user's
        // stats and the 14 from the downloads passed in; a playlist without owner keeps both
        // separators around an empty name.
        QCOMPARE(subs,
            (QStringList {u"Playlist · 23 canciones"_s, u"Tus minutos, artistas y canción número 1"_s,
                u"Tu historial"_s, u"14 canciones en este dispositivo"_s, u"Playlist · Tuya · 12 canciones"_s,
                u"Playlist · Tuya · 40 canciones"_s, u"Playlist · Rin · 25 canciones"_s,
                u"Playlist ·  · 40 canciones"_s, u"Playlist · Favorito · 3 canciones"_s, u"Artista"_s,
                u"Artista"_s, u"Artista"_s}));
        QCOMPARE(redondas,
            (QList<bool> {false, false, false, false, false, false, false, false, false, true, true, true}));

        // For a guest the history's subtitle counts songs on the device, where a signed-in user
        // reads "Tu historial".
        const auto invitado = biblioteca::entradas(datos(false, {}, 6, 0), u"todo"_s, u"recientes"_s, {});
        QCOMPARE(invitado[0].subtitulo, u"6 canciones en este dispositivo"_s);
        QCOMPARE(invitado[1].subtitulo, u"0 canciones en este dispositivo"_s);

        // Each fixed entry keeps its own picture.
        const auto todas = biblioteca::entradas(d, u"todo"_s, u"recientes"_s, {});
        QCOMPARE(todas[0].colores, (QStringList {u"#FF3D5A"_s, u"#B44DFF"_s}));
        QCOMPARE(todas[1].colores, (QStringList {u"#FF3D5A"_s, u"#B44DFF"_s, u"#4D7CFF"_s}));
        QCOMPARE(todas[2].colores, (QStringList {u"#4D7CFF"_s, u"#B44DFF"_s}));
        QCOMPARE(todas[3].colores, (QStringList {u"#22C55E"_s, u"#4D7CFF"_s}));
        QStringList iconos;
        for (int i = 0; i < 4; ++i)
            iconos << todas[i].icono;
        // A set drops duplicates, so size 4 means the four icons differ, without pinning which
        // ones they are.
        QCOMPARE(QSet<QString>(iconos.cbegin(), iconos.cend()).size(), 4);
        // Index 4 is the first playlist after the fixed entries; index 9 is the first artist,
        // after 4 + 5 entries.
        QCOMPARE(todas[4].playlist->id(), 1);
        QCOMPARE(todas[9].inicial, u"Z"_s);
    }

    void chips_data()
    {
        QTest::addColumn<bool>("sesion");
        QTest::addColumn<QStringList>("artistas");
        QTest::addColumn<QStringList>("claves");
        QTest::newRow("invitado") << false << QStringList() << QStringList {u"todo"_s};
        QTest::newRow("invitado con un artista")
            << false << QStringList {u"Aimi"_s} << QStringList {u"todo"_s, u"artistas"_s};
        QTest::newRow("con sesión") << true << QStringList()
                                    << QStringList {u"todo"_s, u"mias"_s, u"seguidas"_s};
        QTest::newRow("con sesión y artistas")
            << true << artistasDemo() << QStringList {u"todo"_s, u"mias"_s, u"seguidas"_s, u"artistas"_s};
    }
    void chips()
    {
        QFETCH(bool, sesion);
        QFETCH(QStringList, artistas);
        // Inside this slot the fetched list hides the static helper claves(), which takes entries
        // and not chips; hence the loop below.
        QFETCH(QStringList, claves);
        QStringList r;
        for (const auto &c : biblioteca::chips(datos(sesion, artistas, 0, 0)))
            r << c.clave;
        QCOMPARE(r, claves);
        const auto chips = biblioteca::chips(datos(sesion, artistas, 0, 0));
        for (const QString &k : claves)
            QCOMPARE(biblioteca::filtroEfectivo(k, chips), k);
        if (!claves.contains(u"mias"_s))
            QCOMPARE(biblioteca::filtroEfectivo(u"mias"_s, chips), u"todo"_s);
        QCOMPARE(biblioteca::filtroEfectivo(u"otra"_s, chips), u"todo"_s);
    }

    void textos()
    {
        QCOMPARE(biblioteca::textoVacio(QString()), u"Aquí no hay nada todavía."_s);
        // Blanks alone count as no search, yet a real query is quoted untrimmed, as "Xyz " with
        // its trailing space shows.
        QCOMPARE(biblioteca::textoVacio(u"   "_s), u"Aquí no hay nada todavía."_s);
        QCOMPARE(biblioteca::textoVacio(u"Xyz "_s), u"Nada coincide con «Xyz »."_s);
        QCOMPARE(biblioteca::textoOrden(u"recientes"_s), u"Recientes"_s);
        QCOMPARE(biblioteca::textoOrden(u"nombre"_s), u"Nombre (A-Z)"_s);
        QCOMPARE(biblioteca::textoOrden(u"canciones"_s), u"Número de canciones"_s);
        QCOMPARE(biblioteca::textoOrden(u"fecha"_s), u"Recientes"_s);
        QCOMPARE(biblioteca::inicial(u"aimi"_s), u"A"_s);
        QCOMPARE(biblioteca::inicial(u"ñandú"_s), u"Ñ"_s);
        // The emoji takes two UTF-16 units, so taking just the first QChar would give half a
        // character.
        QCOMPARE(biblioteca::inicial(u"🎵 Coro"_s), u"🎵"_s);
        QCOMPARE(biblioteca::inicial(QString()), u"?"_s);
    }

    void rejilla_data()
    {
        QTest::addColumn<double>("disponible");
        QTest::addColumn<double>("ancho");
        QTest::addColumn<int>("columnas");
        QTest::addColumn<double>("anchoCelda");
        // The rows fit a margin of 16 and as many columns of at least 150 as fit: 600 - 16 = 584,
        // where three give 194.67 and four would give only 146.
        QTest::newRow("600: tres de 194.67") << 600.0 << 584.0 << 3 << 584.0 / 3;
        // Two columns are the minimum, even when cells drop below 150: 284 / 2 = 142.
        QTest::newRow("estrecha: aún dos") << 300.0 << 284.0 << 2 << 142.0;
        QTest::newRow("316: dos de 150") << 316.0 << 300.0 << 2 << 150.0;
        QTest::newRow("466: tres justas") << 466.0 << 450.0 << 3 << 150.0;
        QTest::newRow("1000: seis") << 1000.0 << 984.0 << 6 << 164.0;
    }
    void rejilla()
    {
        QFETCH(double, disponible);
        QFETCH(double, ancho);
        QFETCH(int, columnas);
        QFETCH(double, anchoCelda);
        const auto g = biblioteca::rejilla(disponible);
        QCOMPARE(g.ancho, ancho);
        QCOMPARE(g.columnas, columnas);
        QCOMPARE(g.anchoCelda, anchoCelda);
        // Height and picture follow from the cell's width: at 150 wide, the cell is 208 high and
        // the picture 134 a side.
        QCOMPARE(g.altoCelda, anchoCelda + 58);
        QCOMPARE(g.ladoImagen, anchoCelda - 16);
    }
};

// Needs no GUI application, so it runs without a display. The moc include below is required
// because the Q_OBJECT class lives in a source file.
QTEST_GUILESS_MAIN(PruebaLogicaBiblioteca)
#include "prueba_logica_biblioteca.moc"
