#include "api/api.h"
#include "api/portada_inicio.h"
#include "audio/handler/music_handler.h"
#include "captura.h"
#include "esperar.h"
#include "raiz_prueba.h"
#include "servicio_demo.h"
#include "session/session.h"
#include "ui/nav/app_nav.h"
#include "ui/vistas/avisos.h"
#include "vistas_prueba.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QJSValue>
#include <QJsonArray>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace Qt::StringLiterals;
using pruebas::centro;
using pruebas::conPropiedad;
using pruebas::porNombre;
using pruebas::RaizPrueba;

// Profiles against the demo service: the demo account's own from the side
// bar, another user's from a playlist's owner, and a banner that fails.
class PruebaPerfilVistas : public QObject {
    Q_OBJECT
    std::unique_ptr<pruebas::ServicioDemo> _demo;
    std::unique_ptr<RaizPrueba> _raiz;

    QQuickWindow *ventana() { return &_raiz->vista(); }

    QQuickItem *esperar(const char *propiedad, const QVariant &valor, int ms = 10000)
    {
        return pruebas::esperarConPropiedad(ventana()->contentItem(), propiedad, valor, ms);
    }

    bool pulsar(QQuickItem *i) { return pruebas::pulsarALaVista(i, ventana()); }

    // The home tab at its root, nothing moving.
    void aInicio()
    {
        AppNav::i().cambiarPestana(0);
        QQuickItem *pila = AppNav::i().actual();
        AppNav::desapilarHastaRaiz(pila);
        (void)QTest::qWaitFor([&] { return !pila->property("busy").toBool(); });
    }

    // The profile page once loaded, from the side bar's "Tu perfil".
    QQuickItem *abrirPropio()
    {
        aInicio();
        if (!pulsar(esperar("subtitulo", u"Tu perfil"_s)))
            return nullptr;
        QQuickItem *pagina = esperar("objectName", u"paginaPerfil"_s);
        // A stack in its transition takes no clicks.
        QQuickItem *pila = AppNav::i().actual();
        if (!pagina || !QTest::qWaitFor([&] { return !pila->property("busy").toBool(); }))
            return nullptr;
        return pagina;
    }

private Q_SLOTS:
    void initTestCase()
    {
        _demo = std::make_unique<pruebas::ServicioDemo>();
        QVERIFY2(_demo->enMarcha(), qPrintable(_demo->error()));
        const QString fallo = RaizPrueba::prepararConCuentaDemo(_demo->origen());
        QVERIFY2(fallo.isEmpty(), qPrintable(fallo));
        pruebas::esperar(Portada::i().cargar());
        QVERIFY(Portada::i().datos().has_value());
        Avisos::i().setDuracion(60000);
        _raiz = std::make_unique<RaizPrueba>(QSize {1400, 900});
        QVERIFY(_raiz->esperarShell());
    }

    void cleanup() { QVERIFY(_demo->restablecer()); }
    void cleanupTestCase()
    {
        Avisos::i().setDuracion(Avisos::kDuracion);
        _raiz.reset();
    }

    // First, before any banner is cached: a banner that does not load
    // leaves the brand gradient.
    void bannerRoto()
    {
        QVERIFY(_demo->fallar({{u"sin_portadas"_s, true}}));
        QQuickItem *pagina = abrirPropio();
        QVERIFY(pagina);
        QTRY_VERIFY(porNombre(pagina, u"degradadoCabecera"_s));
        QVERIFY(!porNombre(pagina, u"bannerPerfil"_s));
    }

    // The demo account's own profile: header, biography, links (the
    // Discord one shows the account and opens nothing), counters, the
    // summary entry, and the most played playing from the row tapped.
    void perfilPropio()
    {
        QQuickItem *pagina = abrirPropio();
        QVERIFY(pagina);
        QCOMPARE(porNombre(pagina, u"nombrePerfil"_s)->property("text").toString(), u"Demo Brisalumen"_s);
        QVERIFY(conPropiedad(pagina, "text", u"@demo"_s));
        QTRY_VERIFY(porNombre(pagina, u"bannerPerfil"_s));
        pruebas::capturar(ventana(), u"perfil-propio"_s);
        QVERIFY(porNombre(pagina, u"bioPerfil"_s)
                    ->property("text")
                    .toString()
                    .startsWith(u"La cuenta de demostración"_s));

        QQuickItem *discord = conPropiedad(pagina, "text", u"demo#2014"_s);
        QVERIFY(discord);
        QCOMPARE(QAccessible::queryAccessibleInterface(discord)->role(), QAccessible::StaticText);
        QQuickItem *youtube = conPropiedad(pagina, "text", u"YouTube"_s);
        QVERIFY(youtube);
        QCOMPARE(QAccessible::queryAccessibleInterface(youtube)->text(QAccessible::Name), u"YouTube"_s);
        QVERIFY(youtube->property("checkable").isValid()); // a chip, pressed to open it

        const QJsonObject servicio = _demo->obtener(u"/api/v1/users/demo"_s, _demo->iniciarSesion());
        const qint64 comentarios = servicio[u"user"_s][u"stats"_s][u"comments"_s].toInteger();
        QVERIFY(conPropiedad(porNombre(pagina, u"datosPerfil"_s), "text", QString::number(comentarios)));
        QVERIFY(conPropiedad(pagina, "text", u"Tu resumen"_s));
        QVERIFY(!porNombre(pagina, u"sinMusica"_s));

        // Five numbered rows of the most played; the second plays them all from it.
        QList<QQuickItem *> filas;
        for (QQuickItem *i : RaizPrueba::descendientes(porNombre(pagina, u"topPerfil"_s))) {
            if (pruebas::seVe(i) && i->property("conPortada").isValid())
                filas << i;
        }
        QCOMPARE(filas.size(), 5);
        QCOMPARE(filas.at(4)->property("numero").toInt(), 5);
        QVERIFY(pulsar(filas.at(1)));
        MusicHandler &h = MusicHandler::i();
        QTRY_COMPARE_WITH_TIMEOUT(
            h.property("origen").toString(), u"Lo que más escucha Demo Brisalumen"_s, 8000);
        QCOMPARE(h.indice(), 1);
        QCOMPARE(h.cola().size(), servicio[u"top"_s].toArray().size());

        // "Compartir perfil" copies the profile's link.
        QVERIFY(pulsar(esperar("sugerencia", u"Compartir perfil"_s)));
        const QString enlace = _demo->origen().toString(QUrl::StripTrailingSlash) + u"/u/demo"_s;
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), enlace);
        QTRY_COMPARE(Avisos::i().texto(), u"Enlace copiado: "_s + enlace);
    }

    // Another user's profile from the owner entry of a community playlist.
    void perfilDelDuenoDeUnaPlaylist()
    {
        std::optional<Playlist> ajena;
        for (const Playlist &p : Portada::i().datos()->playlists()) {
            if (!p.isOwner() && p.ownerUsername() && !p.ownerUsername()->isEmpty()) {
                ajena = p;
                break;
            }
        }
        QVERIFY(ajena);
        aInicio();
        AppNav::i().abrir(
            QJSValue(AppNav::vista(u"PantallaPlaylist"_s).toString()), {{u"idPlaylist"_s, ajena->id()}});
        QVERIFY(esperar("objectName", u"pantallaPlaylist"_s));
        QTRY_VERIFY(!AppNav::i().actual()->property("busy").toBool());
        QQuickItem *mas = esperar("objectName", u"botonMasOpciones"_s);
        QVERIFY(mas);
        QTest::mouseClick(ventana(), Qt::LeftButton, {}, centro(mas));
        QQuickItem *entrada = esperar("text", QString(u"Ver perfil de "_s + *ajena->owner()));
        QVERIFY(entrada);
        QVERIFY(pruebas::esperarAbierto(entrada));
        QTest::mouseClick(ventana(), Qt::LeftButton, {}, centro(entrada));

        QQuickItem *pantalla = esperar("objectName", u"pantallaPerfil"_s);
        QVERIFY(pantalla);
        QTRY_VERIFY(!AppNav::i().actual()->property("busy").toBool());
        QCOMPARE(pantalla->property("usuario").toString(), *ajena->ownerUsername());
        QQuickItem *pagina = esperar("objectName", u"paginaPerfil"_s);
        QVERIFY(pagina);
        QCOMPARE(porNombre(pagina, u"nombrePerfil"_s)->property("text").toString(), *ajena->owner());
        QVERIFY(conPropiedad(pagina, "text", QString(u"@"_s + *ajena->ownerUsername())));
        QVERIFY(!conPropiedad(pagina, "text", u"Tu resumen"_s));
        pruebas::capturar(ventana(), u"perfil-ajeno"_s);
        // Either their music or the notice that they keep it to themselves.
        const QJsonObject servicio = _demo->obtener(u"/api/v1/users/"_s + *ajena->ownerUsername());
        const bool ensena = !servicio[u"top"_s].toArray().isEmpty()
            || !servicio[u"favorites"_s].toArray().isEmpty() || !servicio[u"playlists"_s].toArray().isEmpty();
        QCOMPARE(porNombre(pagina, u"sinMusica"_s) != nullptr, !ensena);
    }
};

QTEST_MAIN(PruebaPerfilVistas)
#include "prueba_perfil_vistas.moc"
