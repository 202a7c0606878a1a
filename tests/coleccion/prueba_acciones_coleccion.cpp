/*
 * Drives the home, playlist, album and artist screens with simulated mouse clicks against a demo
 * service that the suite starts itself. Outcomes are checked in button labels, notices, the
 * clipboard, the local session and the service's own answers. initTestCase brings up the service,
 * the account, the home feed and one shared window, and the cases then pick their playlists, album
 * and artist from that loaded data. Collection screens are opened through abrir, which first
 * resets the page stack, and then worked through pulsar and opcion. Cases run in declaration order
 * and leave their changes behind, so a toggled follow or a new copy is still there for the next
 * one.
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
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;
using pruebas::centro;
using pruebas::RaizPrueba;

// The collection screens' own controls against the demo service: the
// playlist's follow button, copy, share and delete, the album's share link
// and the artist's follow button.
class PruebaAccionesColeccion : public QObject {
    Q_OBJECT
    std::unique_ptr<pruebas::ServicioDemo> _demo;
    // Declared after _demo so that it is destroyed first: the window goes while the service it
    // talks to is still there.
    std::unique_ptr<RaizPrueba> _raiz;
    // Lets playlist() question the service directly, apart from what the app's own Session
    // believes.
    QString _token;

    QQuickWindow *ventana() { return &_raiz->vista(); }

    // Cuts the stack back to its root before pushing, so the new page sits at depth 2 whatever the
    // previous case left open. Returns null when no stack appears within 5 s or the page is not
    // ready within 8 s.
    QQuickItem *abrir(const QString &vista, const QVariantMap &propiedades)
    {
        QQuickItem *pila = nullptr;
        if (!QTest::qWaitFor([&] { return (pila = AppNav::i().actual()) != nullptr; }, 5000))
            return nullptr;
        AppNav::desapilarHastaRaiz(pila);
        QQuickItem *pagina = AppNav::apilar(pila, QJSValue(AppNav::vista(vista).toString()), propiedades);
        // Both conditions count: while the stack is busy the page may still be moving, and a click
        // aimed at an item's centre could miss; the "coleccion" item shows that the page has built
        // its content.
        const bool listo = QTest::qWaitFor(
            [&] {
                return !pila->property("busy").toBool()
                    && pruebas::conPropiedad(pagina, "objectName", u"coleccion"_s);
            },
            8000);
        return listo ? pagina : nullptr;
    }

    // Clicks the visible item whose property has the value.
    bool pulsar(const char *propiedad, const QVariant &valor)
    {
        // The search covers the whole window rather than one page, so it also reaches menus and
        // dialogs drawn above the pages.
        QQuickItem *i = pruebas::esperarConPropiedad(ventana()->contentItem(), propiedad, valor);
        if (!i || !pruebas::esperarEmergente(i)) // menus and dialogs fade in
            return false;
        QTest::mouseClick(ventana(), Qt::LeftButton, {}, centro(i));
        return true;
    }

    // Chooses an entry of the collection's "Más opciones" menu.
    bool opcion(const QString &texto)
    {
        // The && stops the second click from being sent when the menu button could not be pressed.
        return pulsar("sugerencia", u"Más opciones"_s) && pulsar("text", texto);
    }

    // Each call asks the service again, so it can be retried inside QTRY_COMPARE. A reply without
    // a "playlist" object gives an empty QJsonObject, which borrarPlaylistPropia relies on.
    [[nodiscard]] QJsonObject playlist(qint64 id)
    {
        return _demo->obtener(u"/api/v1/playlists/"_s + QString::number(id), _token)
            .value(u"playlist"_s)
            .toObject();
    }

    // A community playlist of somebody else from the home feed.
    [[nodiscard]] std::optional<Playlist> ajena() const
    {
        // Needs the home data that initTestCase has loaded and verified. The first match wins, so
        // the follow and copy cases pick the same playlist while that data stays unchanged.
        for (const Playlist &p : Portada::i().datos()->playlists()) {
            if (!p.isOwner() && p.isPublic() && p.songCount() > 0)
                return p;
        }
        return std::nullopt;
    }

private Q_SLOTS:
    void initTestCase()
    {
        _demo = std::make_unique<pruebas::ServicioDemo>();
        QVERIFY2(_demo->enMarcha(), qPrintable(_demo->error()));
        // An empty string means success; anything else is the reason, shown by QVERIFY2.
        const QString fallo = RaizPrueba::prepararConCuentaDemo(_demo->origen());
        QVERIFY2(fallo.isEmpty(), qPrintable(fallo));
        _token = _demo->iniciarSesion();
        pruebas::esperar(Portada::i().cargar());
        QVERIFY(Portada::i().datos().has_value());
        _raiz = std::make_unique<RaizPrueba>(QSize {1400, 900});
        QVERIFY(_raiz->esperarShell());
        // Keeps notices up for long enough that the cases can still read their text after waiting
        // on other things.
        Avisos::i().setDuracion(60000);
    }

    void cleanupTestCase() { _raiz.reset(); }

    // The home's "Sorpréndeme" chip and a mix card each start a queue.
    void sorpresaYMix()
    {
        QQuickItem *pila = AppNav::i().actual();
        QVERIFY(pila);
        AppNav::desapilarHastaRaiz(pila);
        MusicHandler &h = MusicHandler::i();
        QVERIFY(pulsar("objectName", u"chipSorprendeme"_s));
        QTRY_COMPARE_WITH_TIMEOUT(h.property("origen").toString(), u"Sorpréndeme"_s, 8000);
        QVERIFY(h.actual().has_value());
        QTRY_COMPARE(Avisos::i().texto(), u"Suena «"_s + h.cola().first().title() + u"»"_s);

        QQuickItem *mix = nullptr;
        // The assignment sits inside the retried expression, so each attempt searches again and
        // mix is left pointing at the card once it exists.
        QTRY_VERIFY((mix = pruebas::conPropiedad(ventana()->contentItem(), "titulo", u"Mix de Openings"_s))
            != nullptr);
        QVERIFY(pruebas::traerALaVista(mix, ventana()));
        QTest::mouseClick(ventana(), Qt::LeftButton, {}, pruebas::centro(mix));
        QTRY_COMPARE_WITH_TIMEOUT(h.property("origen").toString(), u"Mix de Openings"_s, 8000);
        QVERIFY(h.cola().size() <= 60);
        for (const Song &c : h.cola())
            QCOMPARE(c.type(), u"opening"_s);
    }

    void seguirPlaylistAjena()
    {
        const auto p = ajena();
        QVERIFY(p);
        // The starting state is read from the service, so the case works either way: if not
        // followed, it expects "Seguir", clicks, and then expects "Siguiendo" and isFollowing
        // true.
        const bool antes = playlist(p->id()).value(u"isFollowing"_s).toBool();
        QVERIFY(abrir(u"PantallaPlaylist"_s, {{u"idPlaylist"_s, p->id()}}));
        const QString ahora = antes ? u"Siguiendo"_s : u"Seguir"_s;
        const QString despues = antes ? u"Seguir"_s : u"Siguiendo"_s;
        QVERIFY(pulsar("text", ahora));
        QTRY_VERIFY(pruebas::conPropiedad(ventana()->contentItem(), "text", despues));
        // The label alone would not prove that the change was stored, so the service is asked
        // until it agrees.
        QTRY_COMPARE(playlist(p->id()).value(u"isFollowing"_s).toBool(), !antes);
        // The library follows the change.
        QTRY_COMPARE(std::any_of(Session::i().seguidas().cbegin(), Session::i().seguidas().cend(),
                         [&](const Playlist &s) { return s.id() == p->id(); }),
            !antes);
    }

    void copiarYCompartirPlaylistAjena()
    {
        const auto p = ajena();
        QVERIFY(p);
        QVERIFY(abrir(u"PantallaPlaylist"_s, {{u"idPlaylist"_s, p->id()}}));
        QVERIFY(opcion(u"Compartir"_s));
        const QString enlace = EnlaceServicio::origen() + u"/playlist/"_s + QString::number(p->id());
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), enlace);
        QTRY_COMPARE(Avisos::i().texto(), u"Enlace copiado: "_s + enlace);

        // Counted before the click, since the check is for exactly one more playlist. The copy
        // opens on top of the original: root, original and copy make the depth of 3 expected
        // below.
        const qsizetype antes = Session::i().mias().size();
        QVERIFY(opcion(u"Guardar una copia en mi cuenta"_s));
        QTRY_COMPARE(Session::i().mias().size(), antes + 1);
        QTRY_VERIFY(Avisos::i().texto().startsWith(u"Copia creada: «"_s));
        // The copy opens.
        QTRY_VERIFY(pruebas::conPropiedad(AppNav::i().actual(), "objectName", u"pantallaPlaylist"_s)
            && AppNav::profundidad(AppNav::i().actual()) == 3);
    }

    void borrarPlaylistPropia()
    {
        Playlist propia;
        // There is no break, so the last own playlist in the list is the one deleted.
        for (const Playlist &p : Session::i().mias()) {
            if (p.isOwner())
                propia = p;
        }
        QVERIFY(propia.id() > 0);
        QVERIFY(abrir(u"PantallaPlaylist"_s, {{u"idPlaylist"_s, propia.id()}}));
        QVERIFY(opcion(u"Borrar playlist"_s));
        const QString pregunta = u"«"_s + propia.title() + u"» se borrará para siempre."_s;
        // Seeing the question with this title confirms that the dialog is about the right playlist
        // before "Borrar" is pressed.
        QTRY_VERIFY(pruebas::conPropiedad(ventana()->contentItem(), "text", pregunta));
        QVERIFY(pulsar("text", u"Borrar"_s));
        QTRY_VERIFY(std::none_of(Session::i().mias().cbegin(), Session::i().mias().cend(),
            [&](const Playlist &p) { return p.id() == propia.id(); }));
        // Back to where it was opened from.
        QTRY_COMPARE(AppNav::profundidad(AppNav::i().actual()), 1);
        QCOMPARE(playlist(propia.id()), QJsonObject());
    }

    void compartirAlbumYSeguirArtista()
    {
        const Album album = Portada::i().datos()->albums().first();
        QVERIFY(abrir(u"PantallaAlbum"_s, {{u"idAlbum"_s, album.id()}}));
        QVERIFY(opcion(u"Compartir"_s));
        const QString enlace = EnlaceServicio::origen() + u"/album/"_s + QString::number(album.id());
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), enlace);

        const QString artista = Portada::i().datos()->sections().first().songs().first().artist();
        QVERIFY(!artista.isEmpty());
        QVERIFY(abrir(u"PantallaArtista"_s, {{u"nombre"_s, artista}}));
        // Following an artist is read from Preferencias, not from the service as with playlists.
        // The old state decides which label to click, which notice to expect and which label must
        // follow.
        const bool antes = Preferencias::i().sigueA(artista);
        QVERIFY(pulsar("text", antes ? u"Siguiendo"_s : u"Seguir"_s));
        QTRY_COMPARE(Preferencias::i().sigueA(artista), !antes);
        QTRY_COMPARE(Avisos::i().texto(),
            antes ? u"Has dejado de seguir a "_s + artista : artista + u" está ahora en tu biblioteca"_s);
        QTRY_VERIFY(
            pruebas::conPropiedad(ventana()->contentItem(), "text", antes ? u"Seguir"_s : u"Siguiendo"_s));
    }
};

QTEST_MAIN(PruebaAccionesColeccion)
#include "prueba_acciones_coleccion.moc"
