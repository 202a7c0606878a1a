// Run by hand, not by CTest: the main screens at rest, saved into the
// folder $BRISALUMEN_CAPTURAS_EN. A change that must not alter the look
// (constants moved, views reorganised) is checked by running this before
// and after it under the software scene graph and comparing the files:
//   export BRISALUMEN_CAPTURAS_EN=/tmp/antes BRISALUMEN_DEMO=build/debug/brisalumen-demo
//   QT_QUICK_BACKEND=software tests/comun/entorno-prueba.sh --gui -- build/debug/tests/dibujo/capturas_reposo
// Where the system has its own copy of the family the program bundles
// (Debian's fonts-inter), some runs draw text with one copy and some with
// the other: glyph edges differ, places and sizes never. Compare runs of
// the same kind (a screen no change touches tells them apart), and the
// .txt lists, which do not depend on it.
#include "api/portada_inicio.h"
#include "audio/handler/music_handler.h"
#include "captura.h"
#include "esperar.h"
#include "prefs/preferencias.h"
#include "raiz_prueba.h"
#include "servicio_demo.h"
#include "session/session.h"
#include "ui/enlaces/pantallas.h"
#include "ui/nav/app_nav.h"
#include "ui/reproductor/pantalla/acciones_reproductor.h"
#include "ui/screens/resumen/logica_resumen.h"
#include "vistas_prueba.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {

// The window at rest saved as <nombre>.png, and beside it <nombre>.txt: one
// line for each item shown (type, place, size, font, spacings), which
// tells apart the screens whose pixels differ from run to run anyway (the
// chat's clock times, the summary's glyphs over its gradient).
void guardar(QQuickWindow *v, QQuickItem *raiz, const QString &nombre)
{
    const QImage imagen = pruebas::capturaQuieta(v, raiz, 3, 150);
    const QDir carpeta(qEnvironmentVariable("BRISALUMEN_CAPTURAS_EN"));
    imagen.save(carpeta.filePath(nombre + u".png"_s));
    QFile f(carpeta.filePath(nombre + u".txt"_s));
    if (!f.open(QIODevice::WriteOnly))
        return;
    QTextStream s(&f);
    for (QQuickItem *i : pruebas::RaizPrueba::descendientes(raiz)) {
        if (!i->isVisible())
            continue;
        const QPointF p = i->mapToScene({0, 0});
        s << i->metaObject()->className() << ' ' << i->objectName() << ' ' << p.x() << ',' << p.y() << ' '
          << i->width() << 'x' << i->height();
        const QVariant fuente = i->property("font");
        if (fuente.isValid()) {
            const QFont q = fuente.value<QFont>();
            s << " font " << q.pixelSize() << '/' << q.weight() << '/' << q.family();
        }
        for (const char *n : {"spacing", "padding", "leftPadding", "rightPadding", "topPadding",
                 "bottomPadding", "topMargin", "bottomMargin", "leftMargin", "rightMargin"}) {
            const QVariant x = i->property(n);
            if (x.isValid())
                s << ' ' << n << '=' << x.toReal();
        }
        s << '\n';
    }
}

} // namespace

class CapturasReposo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void capturar()
    {
        if (!qEnvironmentVariableIsSet("BRISALUMEN_CAPTURAS_EN"))
            QSKIP("set BRISALUMEN_CAPTURAS_EN");
        QDir().mkpath(qEnvironmentVariable("BRISALUMEN_CAPTURAS_EN"));
        pruebas::ServicioDemo demo;
        QVERIFY2(demo.enMarcha(), qPrintable(demo.error()));
        const QString fallo = pruebas::RaizPrueba::prepararConCuentaDemo(demo.origen());
        QVERIFY2(fallo.isEmpty(), qPrintable(fallo));
        pruebas::esperar(Portada::i().cargar());
        QVERIFY(Portada::i().datos().has_value());
        (void)Session::i().tomarAviso();
        Preferencias::i().cambiarFondoAnimado(false);
        LogicaResumen::i().setDuracionPagina(100000000);

        pruebas::RaizPrueba r({1280, 820});
        QQuickItem *shell = r.esperarShell();
        QVERIFY(shell);
        QQuickWindow *v = &r.vista();
        QTRY_VERIFY_WITH_TIMEOUT(pruebas::porNombre(r.raiz(), u"feedInicio"_s), 10000);
        guardar(v, r.raiz(), u"inicio"_s);

        const Song cancion = Portada::i().datos()->sections().first().songs().first();
        QVERIFY(cancion.albumId().has_value());
        (void)Pantallas::i().abrirAlbum(*cancion.albumId());
        QTRY_VERIFY_WITH_TIMEOUT(pruebas::porNombre(r.raiz(), u"portadaColeccion"_s), 30000);
        guardar(v, r.raiz(), u"album"_s);
        AppNav::desapilarHastaRaiz(AppNav::i().actual());

        for (int p = 1; p <= 3; ++p) {
            AppNav::i().cambiarPestana(p);
            QTest::qWait(500);
            guardar(v, r.raiz(), u"pestana-%1"_s.arg(p));
        }
        AppNav::i().cambiarPestana(0);
        (void)AppNav::i().abrir(QJSValue(AppNav::vista(u"PantallaAjustes"_s).toString()));
        QTRY_VERIFY_WITH_TIMEOUT(pruebas::porNombre(r.raiz(), u"pantallaAjustes"_s), 10000);
        guardar(v, r.raiz(), u"ajustes"_s);
        AppNav::desapilarHastaRaiz(AppNav::i().actual());

        // More pages of the home tab, each opened afresh.
        const auto pagina = [&](const QString &nombre, const QString &objeto) {
            QTRY_VERIFY_WITH_TIMEOUT(pruebas::porNombre(r.raiz(), objeto), 20000);
            QTest::qWait(800);
            guardar(v, r.raiz(), nombre);
            AppNav::desapilarHastaRaiz(AppNav::i().actual());
            QTest::qWait(800);
        };
        (void)Pantallas::i().abrirCancion(cancion.id());
        pagina(u"cancion"_s, u"pantallaCancion"_s);
        (void)Pantallas::i().abrirFavoritas();
        pagina(u"favoritas"_s, u"pantallaFavoritas"_s);
        (void)Pantallas::i().abrirHistorial();
        pagina(u"historial"_s, u"pantallaHistorial"_s);
        (void)Pantallas::i().abrirDescargas();
        pagina(u"descargas"_s, u"pantallaDescargas"_s);
        (void)Pantallas::i().abrirNotificaciones();
        pagina(u"notificaciones"_s, u"pantallaNotificaciones"_s);
        (void)Pantallas::i().abrirExplorarPlaylists();
        pagina(u"explorar-playlists"_s, u"pantallaExplorarPlaylists"_s);
        (void)Pantallas::i().abrirPerfil(u"demo"_s);
        pagina(u"perfil"_s, u"pantallaPerfil"_s);
        (void)Pantallas::i().abrirArtista(cancion.artist());
        pagina(u"artista"_s, u"pantallaArtista"_s);
        if (cancion.workId()) {
            (void)Pantallas::i().abrirObra(*cancion.workId());
            pagina(u"obra"_s, u"pantallaObra"_s);
        }
        AppNav::i().cambiarPestana(4);
        QTest::qWait(1500);
        guardar(v, r.raiz(), u"comunidad"_s);
        AppNav::i().cambiarPestana(0);
        QTest::qWait(800);
        QTest::keyClick(v, Qt::Key_F1);
        QTRY_VERIFY_WITH_TIMEOUT(pruebas::porNombre(v->contentItem(), u"listaAtajos"_s), 10000);
        QTest::qWait(1000);
        guardar(v, v->contentItem(), u"atajos"_s);
        QTest::keyClick(v, Qt::Key_Escape);
        QTest::qWait(1000);

        QList<Song> canciones = Portada::i().datos()->sections().first().songs();
        pruebas::esperar(MusicHandler::i().reproducirLista(canciones, u"Capturas"_s));
        QTRY_VERIFY(MusicHandler::i().sonando());
        pruebas::esperar(MusicHandler::i().pause());
        QTRY_VERIFY(!MusicHandler::i().sonando());
        guardar(v, r.raiz(), u"inicio-barra"_s);

        shell->property("estado").value<QObject *>()->setProperty("panel", u"cola"_s);
        QTRY_VERIFY_WITH_TIMEOUT(pruebas::porNombre(r.raiz(), u"panelCola"_s), 10000);
        guardar(v, r.raiz(), u"cola"_s);
        shell->property("estado").value<QObject *>()->setProperty("panel", u""_s);

        (void)AccionesReproductor::i().abrir();
        QTRY_VERIFY_WITH_TIMEOUT(pruebas::porNombre(r.raiz(), u"pantallaReproductor"_s), 10000);
        guardar(v, r.raiz(), u"reproductor"_s);
        AppNav::i().cerrarArribaRaiz();
        QTest::qWait(1500);

        (void)Pantallas::i().abrirResumen();
        QTRY_VERIFY_WITH_TIMEOUT(pruebas::conPropiedad(r.raiz(), "text", u"Siempre"_s), 20000);
        QTest::qWait(3000);
        for (QQuickItem *i : pruebas::RaizPrueba::descendientes(r.raiz())) {
            if (i->property("_fase").isValid()) {
                i->setProperty("vivo", false);
                i->setProperty("_fase", 0.0);
            }
        }
        guardar(v, r.raiz(), u"resumen"_s);
        AppNav::i().cerrarArribaRaiz();
        QTest::qWait(1500);

        r.redimensionar({420, 800});
        QTest::qWait(1500);
        guardar(v, r.raiz(), u"inicio-estrecho"_s);
        shell->property("estado").value<QObject *>()->setProperty("panel", u"cola"_s);
        QTest::qWait(1500);
        guardar(v, r.raiz(), u"cola-estrecha"_s);
        shell->property("estado").value<QObject *>()->setProperty("panel", u""_s);
        (void)AccionesReproductor::i().abrir();
        QTRY_VERIFY_WITH_TIMEOUT(pruebas::porNombre(r.raiz(), u"pantallaReproductor"_s), 10000);
        QTest::qWait(1500);
        guardar(v, r.raiz(), u"reproductor-estrecho"_s);
        AppNav::i().cerrarArribaRaiz();
        QTest::qWait(1500);
        r.redimensionar({1280, 820});
        QQuickItem *login = AppNav::i().abrirEnRaiz(QJSValue(u"qrc:/Brisalumen/PantallaLogin.qml"_s));
        QVERIFY(login);
        QTRY_COMPARE_WITH_TIMEOUT(login->opacity(), 1.0, 10000);
        guardar(v, r.raiz(), u"login"_s);
    }
};

QTEST_MAIN(CapturasReposo)
#include "capturas_reposo.moc"
