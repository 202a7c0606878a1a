/*
 * Clicks through the song menu in a real shell window and checks each result in the app's
 * singletons, on the screen and in the demo service's own answers. initTestCase must run first: it
 * starts the service, prepares the demo account, picks two own playlists and builds the window
 * that the tests share. Each test then opens the playlist with abrirPropia, which sets the list
 * that elegir searches for its row. Favourites, downloads, the queue and playlist contents carry
 * over from one test to the next, so cadaEntrada arranges or reads the state it needs before it
 * clicks.
 */
#include "api/api.h"
#include "api/enlace_servicio.h"
#include "api/portada_inicio.h"
#include "audio/handler/music_handler.h"
#include "captura.h"
#include "downloads/downloads.h"
#include "esperar.h"
#include "prefs/preferencias.h"
#include "raiz_prueba.h"
#include "servicio_demo.h"
#include "session/proteccion_token.h"
#include "session/session.h"
#include "ui/intro/preparacion_intro.h"
#include "ui/nav/app_nav.h"
#include "ui/vistas/avisos.h"
#include "vistas_prueba.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;
using pruebas::centro;
using pruebas::porNombre;
using pruebas::RaizPrueba;

namespace {

// The song row (not its list wrapper) that shows the song of that id.
QQuickItem *filaDe(QQuickItem *lista, qint64 id)
{
    // Hidden items are passed over, and an item without a "descargada" property is taken for a
    // wrapper, even when it carries the same song.
    for (QQuickItem *i : RaizPrueba::descendientes(lista)) {
        if (!pruebas::seVe(i) || !i->property("descargada").isValid())
            continue;
        // The type is checked before the id, because a variant holding something else would
        // convert to a default-made Song.
        const QVariant c = i->property("cancion");
        if (c.canConvert<Song>() && c.value<Song>().id() == id)
            return i;
    }
    // Null is a normal result while rows are still being built; elegir polls until it gets a row.
    return nullptr;
}

QList<qint64> idsDe(const QJsonObject &respuesta)
{
    // An answer without "songs" gives an empty list, the same as a playlist with no songs in it.
    QList<qint64> r;
    for (const auto &v : respuesta.value(u"songs"_s).toArray())
        r << v.toObject().value(u"id"_s).toInteger();
    return r;
}

} // namespace

// Every entry of the song menu, chosen with the mouse on a row of one of the
// demo account's own playlists, does its work against the demo service.
class PruebaMenuCancion : public QObject {
    Q_OBJECT
    std::unique_ptr<pruebas::ServicioDemo> _demo;
    // Declared after _demo, so it is destroyed before it and the window does not outlive the
    // service it talks to.
    std::unique_ptr<RaizPrueba> _raiz;
    // Used only for direct requests to the service, beside the session that the app itself holds.
    QString _token;
    // Copies taken once in initTestCase. Later tests read only their ids and titles, since the
    // song counts may no longer match after a row adds or removes a song.
    Playlist _propia;
    Playlist _otra;
    // Not owned: it belongs to the page that abrirPropia opened last, so that has to succeed
    // before elegir or filaDe uses it.
    QQuickItem *_lista = nullptr;

    QQuickWindow *ventana() { return &_raiz->vista(); }

    // Opens a screen on the current tab and waits for it to settle.
    QQuickItem *abrir(const QString &vista, const QVariantMap &propiedades)
    {
        // The lambda assigns the stack while testing it, so the wait covers the time in which
        // there is no current tab yet.
        QQuickItem *pila = nullptr;
        if (!QTest::qWaitFor([&] { return (pila = AppNav::i().actual()) != nullptr; }, 5000))
            return nullptr;
        QQuickItem *pagina = AppNav::apilar(pila, QJSValue(AppNav::vista(vista).toString()), propiedades);
        // A stack is busy while its transition runs; a click sent then could miss an item that is
        // still moving.
        if (!QTest::qWaitFor([pila] { return !pila->property("busy").toBool(); }, 5000))
            return nullptr;
        return pagina;
    }

    void volverARaiz()
    {
        // Giving up quietly is enough here: abrir waits for the same stack next and reports the
        // failure to its caller.
        QQuickItem *pila = nullptr;
        if (!QTest::qWaitFor([&] { return (pila = AppNav::i().actual()) != nullptr; }, 5000))
            return;
        // Pages pushed by an earlier row are popped, so a page found by name later was opened by
        // the current choice.
        AppNav::desapilarHastaRaiz(pila);
        (void)QTest::qWaitFor([pila] { return !pila->property("busy").toBool(); }, 5000);
    }

    [[nodiscard]] QList<qint64> cancionesDe(qint64 playlist)
    {
        // Asks the service and not the app's models, so a check on this list proves that the
        // change was stored there.
        return idsDe(_demo->obtener(u"/api/v1/playlists/"_s + QString::number(playlist), _token));
    }

    // The own playlist's screen, its list once rows are in it.
    bool abrirPropia()
    {
        // Starts from the root each time, so that a fresh page loads the playlist again.
        volverARaiz();
        QQuickItem *p = abrir(u"PantallaPlaylist"_s, {{u"idPlaylist"_s, _propia.id()}});
        if (!p)
            return false;
        return QTest::qWaitFor(
            [&] {
                // Looked up again on each poll, as the list may appear after the page. More than
                // two rows are needed because cadaEntrada reads filas.at(2); a playlist of 4 songs
                // still has 3 after "quitarPlaylist" takes one out.
                _lista = porNombre(p, u"listaColeccion"_s);
                return _lista && _lista->property("count").toInt() > 2;
            },
            8000);
    }

    // Right-clicks the row of the song and chooses the entry.
    bool elegir(qint64 cancion, const QString &entrada)
    {
        // The last choice's menu or sheet has gone: while one fades out its
        // entries are still found, and a right click opens nothing.
        if (!QTest::qWaitFor([&] { return !pruebas::hayEmergente(ventana()); }, 10000))
            return false;
        // The row is found right before each click: the list reloads after
        // an earlier choice and builds new rows, and a click on a row that
        // went opens nothing, so the click is given again.
        QQuickItem *e = nullptr;
        // Stops as soon as the entry is found. Each of the four tries waits up to 10 s for the row
        // and 5 s for the entry.
        for (int intento = 0; intento < 4 && !e; ++intento) {
            QQuickItem *fila = nullptr;
            if (!QTest::qWaitFor([&] { return (fila = filaDe(_lista, cancion)) != nullptr; }, 10000))
                return false;
            QTest::mouseClick(ventana(), Qt::RightButton, {}, centro(fila));
            (void)QTest::qWaitFor(
                [&] {
                    return (e = pruebas::conPropiedad(ventana()->contentItem(), "text", entrada)) != nullptr;
                },
                5000);
        }
        // An entry can be found before its popup has settled, so the left click waits for that;
        // otherwise its centre could be out of date.
        if (!e || !pruebas::esperarEmergente(e))
            return false;
        QTest::mouseClick(ventana(), Qt::LeftButton, {}, centro(e));
        // True means only that the click was sent. The work behind the entry may finish later,
        // which is why callers poll for its effect.
        return true;
    }

    // initTestCase gives notices a long duration, so the text is still there when a slow check
    // gets to read it.
    [[nodiscard]] static QString ultimoAviso() { return Avisos::i().texto(); }

private Q_SLOTS:
    void initTestCase()
    {
        // The order matters: the account is prepared against the origin of a running service, and
        // the window is built last, once the session has its playlists.
        _demo = std::make_unique<pruebas::ServicioDemo>();
        QVERIFY2(_demo->enMarcha(), qPrintable(_demo->error()));
        // An empty string means success; otherwise it holds the reason, which becomes the failure
        // message.
        const QString fallo = RaizPrueba::prepararConCuentaDemo(_demo->origen());
        QVERIFY2(fallo.isEmpty(), qPrintable(fallo));
        _token = _demo->iniciarSesion();
        pruebas::esperar(Portada::i().cargar());

        // Two own playlists: one to work in, one to add songs to.
        QList<Playlist> propias;
        // The library may also list playlists of other people, and those would not offer the
        // removal of a song.
        for (const Playlist &p : Session::i().mias()) {
            if (p.isOwner())
                propias << p;
        }
        QVERIFY(propias.size() >= 2);
        // Largest first: with counts 3, 9 and 5 the test works in the one with 9 and adds to the
        // one with 5.
        std::sort(propias.begin(), propias.end(),
            [](const Playlist &a, const Playlist &b) { return a.songCount() > b.songCount(); });
        _propia = propias.at(0);
        _otra = propias.at(1);
        // One song is removed along the way and three must remain for abrirPropia to accept the
        // list.
        QVERIFY(_propia.songCount() >= 4);

        _raiz = std::make_unique<RaizPrueba>(QSize {1400, 900});
        QVERIFY(_raiz->esperarShell());
        Avisos::i().setDuracion(60000);
    }

    // Takes the window down while the service is still running; _demo goes later, with the test
    // object.
    void cleanupTestCase() { _raiz.reset(); }

    // The tag picks the branch in cadaEntrada and the column holds the label to click. Two labels
    // are finished there: "artista" is only a prefix here, and "favorita" changes when the song is
    // already a favourite.
    void cadaEntrada_data()
    {
        QTest::addColumn<QString>("entrada");
        QTest::newRow("favorita") << u"Añadir a favoritas"_s;
        QTest::newRow("playlist") << u"Añadir a una playlist"_s;
        QTest::newRow("siguiente") << u"Reproducir a continuación"_s;
        QTest::newRow("cola") << u"Añadir a la cola"_s;
        QTest::newRow("descargar") << u"Descargar para escuchar sin conexión"_s;
        QTest::newRow("quitarDescarga") << u"Quitar del dispositivo"_s;
        QTest::newRow("detalles") << u"Letra y detalles"_s;
        QTest::newRow("album") << u"Ir al álbum"_s;
        QTest::newRow("artista") << u"Más de "_s;
        QTest::newRow("radio") << u"Radio de esta canción"_s;
        QTest::newRow("quitarPlaylist") << u"Quitar de esta playlist"_s;
        QTest::newRow("compartir") << u"Compartir"_s;
    }

    void cadaEntrada()
    {
        QFETCH(QString, entrada);
        QVERIFY(abrirPropia());
        MusicHandler &h = MusicHandler::i();
        const QVariantList filas =
            _lista->property("model").value<QObject *>()->property("canciones").toList();
        // Guards at(1) and at(2) below.
        QVERIFY(filas.size() > 2);
        // The second row: a song with an album and an artist when there is one.
        Song cancion = filas.at(1).value<Song>();
        // The first song with an album, an artist and the right to be removed replaces the second
        // row, because "album", "artista" and "quitarPlaylist" are offered only for such songs.
        for (const QVariant &v : filas) {
            const Song s = v.value<Song>();
            if (s.albumId() && !s.artist().isEmpty() && s.canRemove()) {
                cancion = s;
                break;
            }
        }
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        QString texto = entrada;
        // The label must match in full, so the artist's name is added.
        if (tag == u"artista")
            texto = u"Más de "_s + cancion.artist();
        if (tag == u"favorita" && Session::i().esFavorita(cancion.id()))
            texto = u"Quitar de favoritas"_s;
        // "Quitar del dispositivo" is offered only for a downloaded song, so the download is
        // finished first. The next step does the reverse for "descargar".
        if (tag == u"quitarDescarga")
            pruebas::esperar(Downloads::i().descargar(cancion));
        if (tag == u"descargar" && Downloads::i().descargada(cancion.id()))
            pruebas::esperar(Downloads::i().borrar(cancion.id()));
        // A known queue of two songs gives both entries something to insert into; its length must
        // then go from 2 to 3.
        if (tag == u"siguiente" || tag == u"cola")
            pruebas::esperar(
                h.reproducirLista({filas.at(0).value<Song>(), filas.at(2).value<Song>()}, u"x"_s));

        // Taken after the preparation and before the click, since the checks below compare against
        // these values.
        const bool eraFavorita = Session::i().esFavorita(cancion.id());
        const qsizetype enCola = h.cola().size();
        const QList<qint64> enOtra = cancionesDe(_otra.id());
        QVERIFY2(elegir(cancion.id(), texto), qPrintable(texto));

        if (tag == u"favorita") {
            // Expects the opposite of the earlier state, so the row passes whether or not the song
            // began as a favourite.
            QTRY_COMPARE(Session::i().esFavorita(cancion.id()), !eraFavorita);
            QTRY_COMPARE(
                ultimoAviso(), eraFavorita ? u"Quitada de tus favoritas"_s : u"Añadida a tus favoritas"_s);
            // The row's heart follows.
            QTRY_COMPARE(filaDe(_lista, cancion.id())->property("favorita").toBool(), !eraFavorita);
        } else if (tag == u"playlist") {
            QQuickItem *fila = nullptr;
            QTRY_VERIFY(
                (fila = pruebas::conPropiedad(ventana()->contentItem(), "titulo", _otra.title())) != nullptr);
            QVERIFY(pruebas::conPropiedad(ventana()->contentItem(), "titulo", u"Nueva playlist"_s));
            QVERIFY(pruebas::esperarEmergente(fila)); // the sheet's enter transition
            pruebas::capturar(ventana(), u"menu-cancion-elegir-playlist"_s);
            QTest::mouseClick(ventana(), Qt::LeftButton, {}, centro(fila));
            const QString ya = u"Ya estaba en «"_s + _otra.title() + u"»"_s;
            const QString nueva = u"Añadida a «"_s + _otra.title() + u"»"_s;
            // Either notice can be right: enOtra, read before the click, tells whether the song
            // was already there. In both cases the service must list it afterwards.
            QTRY_VERIFY(ultimoAviso() == (enOtra.contains(cancion.id()) ? ya : nueva));
            QVERIFY(cancionesDe(_otra.id()).contains(cancion.id()));
        } else if (tag == u"siguiente") {
            // Waits for the length first, as the position means nothing until the song is in. With
            // index 0 playing, the song must be at 1.
            QTRY_COMPARE(h.cola().size(), enCola + 1);
            QCOMPARE(h.cola().at(h.indice() + 1).id(), cancion.id());
            QTRY_COMPARE(ultimoAviso(), u"Sonará a continuación"_s);
        } else if (tag == u"cola") {
            QTRY_COMPARE(h.cola().size(), enCola + 1);
            QCOMPARE(h.cola().last().id(), cancion.id());
            QTRY_COMPARE(ultimoAviso(), u"Añadida a la cola"_s);
        } else if (tag == u"descargar") {
            // A longer limit than the default, because a whole file has to arrive.
            QTRY_VERIFY_WITH_TIMEOUT(Downloads::i().descargada(cancion.id()), 20000);
            QTRY_COMPARE(ultimoAviso(), u"«"_s + cancion.title() + u"» ya está en el dispositivo"_s);
        } else if (tag == u"quitarDescarga") {
            QTRY_VERIFY(!Downloads::i().descargada(cancion.id()));
        } else if (tag == u"detalles" || tag == u"album" || tag == u"artista") {
            // Three entries open a page; they differ only in the page's object name and in the
            // property that identifies its subject.
            const QString nombre = tag == u"detalles" ? u"pantallaCancion"_s
                : tag == u"album"                     ? u"pantallaAlbum"_s
                                                      : u"pantallaArtista"_s;
            QQuickItem *pila = AppNav::i().actual();
            QTRY_VERIFY(porNombre(pila, nombre) != nullptr);
            QQuickItem *p = porNombre(pila, nombre);
            // The album id can be dereferenced here: a song without one has no "Ir al álbum"
            // entry, and elegir would have failed already.
            if (tag == u"detalles")
                QCOMPARE(p->property("idCancion").toLongLong(), cancion.id());
            else if (tag == u"album")
                QCOMPARE(p->property("idAlbum").toLongLong(), *cancion.albumId());
            else
                QCOMPARE(p->property("nombre").toString(), cancion.artist());
        } else if (tag == u"radio") {
            // The origin text shows that the radio has replaced the queue; only then are its first
            // song and its length checked.
            QTRY_COMPARE_WITH_TIMEOUT(
                h.property("origen").toString(), u"Radio de «"_s + cancion.title() + u"»"_s, 8000);
            QCOMPARE(h.cola().first().id(), cancion.id());
            QVERIFY(h.cola().size() > 1);
        } else if (tag == u"quitarPlaylist") {
            const int antes = _lista->property("count").toInt();
            // The service is checked before the screen, so a row that merely vanished from the
            // list would not pass.
            QTRY_VERIFY(!cancionesDe(_propia.id()).contains(cancion.id()));
            // The screen reloads its list.
            QTRY_COMPARE(_lista->property("count").toInt(), antes - 1);
        } else if (tag == u"compartir") {
            // For song 12 the link ends in "/song/12".
            const QString enlace = EnlaceServicio::origen() + u"/song/"_s + QString::number(cancion.id());
            QTRY_COMPARE(QGuiApplication::clipboard()->text(), enlace);
            QTRY_COMPARE(ultimoAviso(), u"Enlace copiado: "_s + enlace);
        }
    }

    // "Añadir a una playlist" → "Nueva playlist": the dialog creates the
    // playlist, the song goes into it and the library follows.
    void nuevaPlaylistDesdeElMenu()
    {
        QVERIFY(abrirPropia());
        const Song cancion =
            _lista->property("model").value<QObject *>()->property("canciones").toList().at(0).value<Song>();
        // Counted before the menu opens, so that exactly one new playlist can be asserted at the
        // end.
        const qsizetype antes = Session::i().mias().size();
        QVERIFY(elegir(cancion.id(), u"Añadir a una playlist"_s));
        QQuickItem *nueva = nullptr;
        QTRY_VERIFY((nueva = pruebas::conPropiedad(ventana()->contentItem(), "titulo", u"Nueva playlist"_s))
            != nullptr);
        QVERIFY(pruebas::esperarEmergente(nueva));
        QTest::mouseClick(ventana(), Qt::LeftButton, {}, centro(nueva));
        QQuickItem *campo = nullptr;
        QTRY_VERIFY((campo = porNombre(ventana()->contentItem(), u"campoNombrePlaylist"_s)) != nullptr);
        // Keys are sent to the window, which hands them to the focused item, so typing has to wait
        // for the field.
        QTRY_VERIFY(campo->hasActiveFocus());
        // The whole text goes in as one key event. Its outer spaces must be gone from the title,
        // as the notice and the search below expect "Para el tren".
        QTest::sendKeyEvent(QTest::KeyAction::Click, ventana(), Qt::Key_unknown, u"  Para el tren  "_s, {});
        QTest::keyClick(ventana(), Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(ultimoAviso(), u"Añadida a «Para el tren»"_s, 8000);
        QTRY_COMPARE(Session::i().mias().size(), antes + 1);
        const auto creada = std::find_if(Session::i().mias().cbegin(), Session::i().mias().cend(),
            [](const Playlist &p) { return p.title() == u"Para el tren"; });
        QVERIFY(creada != Session::i().mias().cend());
        // Compares the whole list, so a second song or a duplicate would fail too.
        QCOMPARE(cancionesDe(creada->id()), QList<qint64> {cancion.id()});
    }
};

QTEST_MAIN(PruebaMenuCancion)
#include "prueba_menu_cancion.moc"
