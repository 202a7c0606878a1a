/*
 * Checks which entries the song menu offers, in which order and with which text, colour and key,
 * without a window or a service. The first test feeds a hand-made Estado to entradas; the second
 * goes through AccionesCancion with songs read from JSON, so it also covers how a song becomes a
 * state. The last one checks the header line alone.
 */
#include "ui/menus/acciones_cancion.h"
#include "ui/menus/entradas_menu.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace bl::menu;

namespace {
// Reduces the entries to their labels, so one comparison covers both presence and order.
QStringList textos(const Estado &e)
{
    QStringList t;
    for (const Entrada &x : entradas(e))
        t << x.texto;
    return t;
}
} // namespace

class PruebaMenus : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void entradasSegunElEstado()
    {
        // A plain song: no album, no artist, not removable.
        Estado e;
        // Nine entries are there whatever the song is; the album, artist and removal entries are
        // left out.
        QCOMPARE(textos(e),
            (QStringList {u"Añadir a favoritas"_s, u"Añadir a una playlist"_s, u"Reproducir a continuación"_s,
                u"Añadir a la cola"_s, u"Descargar para escuchar sin conexión"_s, u"Letra y detalles"_s,
                u"Radio de esta canción"_s, u"Comentarios"_s, u"Compartir"_s}));
        QVERIFY(!textos(e).filter(u"Más de "_s).size());

        // Everything on, in its order.
        e = {true, Descarga::Descargada, true, u"Aimer"_s, true};
        // Twelve entries: the nine above, two of them with their opposite label, plus album,
        // artist and removal.
        QCOMPARE(textos(e),
            (QStringList {u"Quitar de favoritas"_s, u"Añadir a una playlist"_s,
                u"Reproducir a continuación"_s, u"Añadir a la cola"_s, u"Quitar del dispositivo"_s,
                u"Letra y detalles"_s, u"Ir al álbum"_s, u"Más de Aimer"_s, u"Radio de esta canción"_s,
                u"Quitar de esta playlist"_s, u"Comentarios"_s, u"Compartir"_s}));
        const auto lista = entradas(e);
        QCOMPARE(lista.at(0).color, QColor(rojo));
        QCOMPARE(lista.at(4).color, QColor(verde));
        QCOMPARE(lista.at(1).color, QColor(grisIcono));

        // While it downloads the row reads "Descargando…" and does what the
        // download row does.
        e = {};
        // Starts again from the defaults, so only the download state differs from the plain song.
        e.descarga = Descarga::Bajando;
        const auto bajando = entradas(e);
        QCOMPARE(bajando.at(4).texto, u"Descargando…"_s);
        QCOMPARE(bajando.at(4).clave, u"descargar"_s);
    }

    void entradasDeUnaCancion()
    {
        // Compares keys and not labels, as a label can carry the artist's name.
        const auto claves = [](const QVariantList &l) {
            QStringList r;
            for (const QVariant &v : l)
                r << v.toMap().value(u"clave"_s).toString();
            return r;
        };
        const Song removible = Song::fromJson({{"id", 9}, {"title", "T"}, {"artist", "Aimer"}, {"albumId", 3},
            {"canRemove", true}, {"duration", 185}});
        // Removable songs offer their removal only inside their playlist.
        QVERIFY(claves(AccionesCancion::entradas(removible, false, QString(), true))
                    .contains(u"quitarPlaylist"_s));
        // The same song with only the last argument changed, so that argument alone decides.
        QVERIFY(!claves(AccionesCancion::entradas(removible, false, QString(), false))
                     .contains(u"quitarPlaylist"_s));
        // No album, artist or removal mark: the removal stays hidden even though the last argument
        // is true.
        const Song sinMarca = Song::fromJson({{"id", 10}, {"title", "T"}, {"work", "Lumen"}});
        const QStringList c = claves(AccionesCancion::entradas(sinMarca, true, u"bajando"_s, true));
        QVERIFY(!c.contains(u"quitarPlaylist"_s));
        QVERIFY(!c.contains(u"album"_s));
        QVERIFY(!c.contains(u"artista"_s));
        // 185 s is 3 × 60 + 5, hence 3:05.
        QCOMPARE(AccionesCancion::lineaCabecera(removible), u"Aimer · 3:05"_s);
        // Without an artist the work takes its place, and without a duration there is no
        // separator.
        QCOMPARE(AccionesCancion::lineaCabecera(sinMarca), u"Lumen"_s);
    }

    void cabecera()
    {
        // The dot appears only between two parts that are both present.
        QCOMPARE(lineaCabecera(u"Aimer"_s, u"3:05"_s), u"Aimer · 3:05"_s);
        QCOMPARE(lineaCabecera(QString(), u"3:05"_s), u"3:05"_s);
        QCOMPARE(lineaCabecera(u"Aimer"_s, QString()), u"Aimer"_s);
        QCOMPARE(lineaCabecera(QString(), QString()), QString());
    }
};

// Runs without an application object, which these plain functions do not need.
QTEST_APPLESS_MAIN(PruebaMenus)
#include "prueba_menus.moc"
