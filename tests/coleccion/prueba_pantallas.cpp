/*
 * Checks the texts, menu options and cover sizes that LogicaColecciones computes for playlists,
 * albums and types. Each case builds what it needs from inline JSON through fromJson() or from
 * plain values and passes it to static functions, so the cases share no state and can run in any
 * order.
 */
#include "ui/screens/coleccion/logica_colecciones.h"

#include <QTest>

using namespace Qt::StringLiterals;
using L = LogicaColecciones;
using nlohmann::json;

class PruebaPantallas : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void playlistDeOtroPublicaYColaborativa()
    {
        // Neither isPublic nor isOwner is given, so this case also depends on their defaults:
        // someone else's playlist, and not private.
        const Playlist p = Playlist::fromJson({{"id", 7}, {"title", "Noches"}, {"collaborative", true},
            {"owner", "Kaito"}, {"ownerId", 4}, {"followers", 1}});
        QCOMPARE(L::etiquetaPlaylist(p), u"PLAYLIST COLABORATIVA"_s);
        QCOMPARE(L::subtituloPlaylist(p), u"Kaito · 1 seguidores"_s);
        QCOMPARE(L::enlacePlaylist(p), u"/playlist/7"_s);
        QCOMPARE(L::opcionesPlaylist(p, true, 3), (QStringList {u"duplicar"_s, u"perfil"_s}));
        QCOMPARE(L::textoDuplicar(p), u"Guardar una copia en mi cuenta"_s);
        QVERIFY(L::conBotonSeguir(p, true));
        // Signed out: neither the follow button nor the copy.
        QCOMPARE(L::opcionesPlaylist(p, false, 3), QStringList {u"perfil"_s});
        QVERIFY(!L::conBotonSeguir(p, false));
        // Without songs there is nothing to copy.
        QCOMPARE(L::opcionesPlaylist(p, true, 0), QStringList {u"perfil"_s});
    }

    void playlistPropiaPrivada()
    {
        const Playlist p = Playlist::fromJson({{"id", 8}, {"title", "Mía"}, {"isPublic", false},
            {"isOwner", true}, {"owner", "Yo"}, {"ownerId", 1}});
        QCOMPARE(L::etiquetaPlaylist(p), u"PLAYLIST PRIVADA"_s);
        QCOMPARE(L::subtituloPlaylist(p), u"Yo"_s);
        // A private playlist gives an empty link, where playlist 7 above gave a path.
        QCOMPARE(L::enlacePlaylist(p), QString());
        QCOMPARE(L::opcionesPlaylist(p, true, 2), (QStringList {u"editar"_s, u"duplicar"_s, u"borrar"_s}));
        QCOMPARE(L::textoDuplicar(p), u"Duplicar"_s);
        QVERIFY(!L::conBotonSeguir(p, true));
        // Visibility missing from the JSON must not read as private.
        QCOMPARE(L::etiquetaPlaylist(Playlist::fromJson({{"id", 1}})), u"PLAYLIST"_s);
    }

    void textosDeLasDemas()
    {
        QCOMPARE(L::subtituloAlbum(Album::fromJson({{"id", 1}, {"work", "Lumen"}, {"year", 2021}})),
            u"Lumen · 2021"_s);
        // The separator stands only between two parts that exist; a year alone goes without it.
        QCOMPARE(L::subtituloAlbum(Album::fromJson({{"id", 1}, {"year", 2021}})), u"2021"_s);
        QCOMPARE(L::subtituloAlbum(Album::fromJson({{"id", 1}})), QString());
        QCOMPARE(L::masEscuchadas(true, 100, 100), QString());
        QCOMPARE(L::masEscuchadas(true, 100, 340), u"Sus 100 más escuchadas de 340"_s);
        QCOMPARE(L::masEscuchadas(false, 80, 1200), u"Las 80 más escuchadas de 1200"_s);
        QCOMPARE(L::tituloTipo(u"ost"_s), u"Soundtracks"_s);
        QCOMPARE(L::tituloTipo(u"opening"_s), u"Openings"_s);
        QCOMPARE(L::tituloTipo(u"vocaloid"_s), u"Otros"_s);
        // The size does not follow the argument in proportion: doubling 200 to 400 adds 60, and
        // going on to 1920 adds just 12.
        QCOMPARE(L::_tamPortada(200), 160.0);
        QCOMPARE(L::_tamPortada(400), 220.0);
        QCOMPARE(L::_tamPortada(1920), 232.0);
    }
};

QTEST_APPLESS_MAIN(PruebaPantallas)
#include "prueba_pantallas.moc"
