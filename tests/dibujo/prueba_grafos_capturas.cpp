// The same screens drawn by both scene graphs: the default one (OpenGL, here
// Mesa's software rasterizer) and Qt's software one, which draws no shader.
// Each is captured by a child process of this suite (a process has one
// scene graph), and the captures must agree block by block: a picture
// that exists only on one of them (a cover, a mix, a gradient title, a
// shadow) shows as a large patch of differing blocks.
#include "api/portada_inicio.h"
#include "captura.h"
#include "esperar.h"
#include "raiz_prueba.h"
#include "servicio_demo.h"
#include "session/session.h"
#include "ui/dibujo/foto_redondeada.h"
#include "ui/enlaces/pantallas.h"
#include "ui/nav/app_nav.h"
#include "vistas_prueba.h"

#include <QDir>
#include <QProcess>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

constexpr char kCarpeta[] = "BRISALUMEN_CAPTURAS_EN";

// Pictures shown that did not load, named in the child's output.
void avisarFallidas(QQuickItem *raiz, const QString &nombre)
{
    for (QQuickItem *i : pruebas::RaizPrueba::descendientes(raiz)) {
        auto *f = qobject_cast<FotoRedondeada *>(i);
        if (f && f->parentItem() && f->parentItem()->isVisible() && f->estado() != FotoRedondeada::Lista
            && !f->fuente().isEmpty())
            qWarning().noquote() << nombre << u": not loaded (%1): "_s.arg(int(f->estado()))
                                 << f->fuente().toString() << f->size();
    }
}

// The album header's cover has its picture: it is made once the album has
// answered, so a page at rest may still show the frame before it.
bool portadaLista(QQuickItem *raiz)
{
    QQuickItem *p = pruebas::porNombre(raiz, u"portadaColeccion"_s);
    if (!p)
        return false;
    for (QQuickItem *i : pruebas::RaizPrueba::descendientes(p)) {
        if (auto *f = qobject_cast<FotoRedondeada *>(i); f && f->estado() == FotoRedondeada::Lista)
            return true;
    }
    return false;
}

void guardar(const QImage &img, const QString &nombre)
{
    const QDir carpeta(qEnvironmentVariable(kCarpeta));
    img.save(carpeta.filePath(nombre + u".png"_s));
}

// Blocks of 16 × 16 pixels whose mean colours differ by more than `umbral`
// in some channel. Text is rasterized differently by the two scene graphs
// (distance fields against hinted glyphs); averaged over a block that
// mostly stays within the threshold, where a missing picture does not.
int bloquesDistintos(const QImage &a, const QImage &b, int umbral, QImage *marcas)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    int distintos = 0;
    constexpr int k = 16;
    for (int by = 0; by + k <= x.height(); by += k) {
        for (int bx = 0; bx + k <= x.width(); bx += k) {
            int suma[2][3] = {};
            for (int j = 0; j < k; ++j) {
                for (int i = 0; i < k; ++i) {
                    const QRgb p = x.pixel(bx + i, by + j);
                    const QRgb q = y.pixel(bx + i, by + j);
                    suma[0][0] += qRed(p), suma[0][1] += qGreen(p), suma[0][2] += qBlue(p);
                    suma[1][0] += qRed(q), suma[1][1] += qGreen(q), suma[1][2] += qBlue(q);
                }
            }
            bool distinto = false;
            for (int c = 0; c < 3; ++c)
                distinto = distinto || std::abs(suma[0][c] - suma[1][c]) / (k * k) > umbral;
            if (distinto) {
                ++distintos;
                if (marcas)
                    for (int j = 0; j < k; ++j)
                        for (int i = 0; i < k; ++i)
                            marcas->setPixel(bx + i, by + j, qRgb(255, 0, 255));
            }
        }
    }
    return distintos;
}

} // namespace

class PruebaGrafosCapturas : public QObject {
    Q_OBJECT
    QTemporaryDir _capturas;
    bool _hijo = false;

    // Runs this suite's `capturar` in a child on one scene graph.
    static QString capturarEn(const QString &carpeta, bool software)
    {
        QDir().mkpath(carpeta + u"/hogar"_s);
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert(QString::fromLatin1(kCarpeta), carpeta);
        // A world of its own: stored state of one run is not the other's.
        e.insert(u"HOME"_s, carpeta + u"/hogar"_s);
        e.insert(u"XDG_CONFIG_HOME"_s, carpeta + u"/hogar/.config"_s);
        e.insert(u"XDG_DATA_HOME"_s, carpeta + u"/hogar/.local/share"_s);
        e.insert(u"XDG_CACHE_HOME"_s, carpeta + u"/hogar/.cache"_s);
        e.remove(u"QSG_RHI_BACKEND"_s);
        if (software)
            e.insert(u"QT_QUICK_BACKEND"_s, u"software"_s);
        else
            e.remove(u"QT_QUICK_BACKEND"_s);
        QProcess p;
        p.setProcessEnvironment(e);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QCoreApplication::applicationFilePath(), {u"capturar"_s});
        if (!p.waitForFinished(240000))
            p.kill();
        const QString salida = QString::fromUtf8(p.readAll());
        for (const QString &l : salida.split(u'\n'))
            if (l.contains(u"not loaded"_s))
                qWarning().noquote() << l;
        if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            qWarning().noquote() << salida;
            return u"the child on the %1 scene graph failed (its output above)"_s.arg(
                software ? u"software"_s : u"default"_s);
        }
        return {};
    }

private Q_SLOTS:
    void initTestCase()
    {
        _hijo = qEnvironmentVariableIsSet(kCarpeta);
        if (_hijo)
            return;
        QVERIFY(_capturas.isValid());
        const QString fallo = capturarEn(_capturas.filePath(u"predeterminado"_s), false);
        QVERIFY2(fallo.isEmpty(), qPrintable(fallo));
        const QString falloSoftware = capturarEn(_capturas.filePath(u"software"_s), true);
        QVERIFY2(falloSoftware.isEmpty(), qPrintable(falloSoftware));
    }

    // In the child: the start screen at a fixed moment, the home, an album
    // and the sign-in screen.
    void capturar()
    {
        if (!_hijo)
            QSKIP("runs in the child processes of this suite");
        pruebas::ServicioDemo demo;
        QVERIFY2(demo.enMarcha(), qPrintable(demo.error()));
        const QString fallo = pruebas::RaizPrueba::prepararConCuentaDemo(demo.origen());
        QVERIFY2(fallo.isEmpty(), qPrintable(fallo));
        pruebas::esperar(Portada::i().cargar());
        QVERIFY(Portada::i().datos().has_value());
        // The notice about the test's keyring comes sooner or later: not on the captures.
        (void)Session::i().tomarAviso();
        {
            pruebas::RaizPrueba r({1280, 820});
            QVERIFY(r.esperarShell());
            QTRY_VERIFY_WITH_TIMEOUT(pruebas::porNombre(r.raiz(), u"feedInicio"_s), 10000);
            guardar(pruebas::capturaQuieta(&r.vista(), r.raiz()), u"inicio"_s);
            avisarFallidas(r.raiz(), u"inicio"_s);

            const Song cancion = Portada::i().datos()->sections().first().songs().first();
            QVERIFY(cancion.albumId().has_value());
            (void)Pantallas::i().abrirAlbum(*cancion.albumId());
            QTRY_VERIFY_WITH_TIMEOUT(portadaLista(r.raiz()), 30000);
            guardar(pruebas::capturaQuieta(&r.vista(), r.raiz()), u"album"_s);
            avisarFallidas(r.raiz(), u"album"_s);

            QQuickItem *login = AppNav::i().abrirEnRaiz(QJSValue(u"qrc:/Brisalumen/PantallaLogin.qml"_s));
            QVERIFY(login);
            QTRY_COMPARE_WITH_TIMEOUT(login->opacity(), 1.0, 10000);
            guardar(pruebas::capturaQuieta(&r.vista(), r.raiz()), u"login"_s);
        }
        // The start screen, its animations stopped where the title shows.
        {
            QQuickView v;
            v.setColor(QColor(0xFF07080D));
            v.engine()->addImportPath(u"qrc:/"_s);
            v.setResizeMode(QQuickView::SizeRootObjectToView);
            v.resize(1280, 820);
            // From the start: a status text set later cross-fades in, and a grab
            // could catch it halfway.
            v.setInitialProperties({{u"textoEstado"_s, u"Preparando tu música"_s}});
            v.setSource(QUrl(u"qrc:/Brisalumen/EscenaIntro.qml"_s));
            QVERIFY(v.rootObject());
            for (QObject *o : v.rootObject()->findChildren<QObject *>()) {
                if (o->inherits("QQuickAbstractAnimation"))
                    o->setProperty("running", false);
            }
            v.rootObject()->setProperty("entrada", 1.0);
            v.rootObject()->setProperty("giro", 0.3);
            v.rootObject()->setProperty("fondo", 0.5);
            v.show();
            QVERIFY(QTest::qWaitForWindowExposed(&v, 20000));
            guardar(pruebas::capturaQuieta(&v, v.rootObject()), u"intro"_s);
        }
        // Qt's software scene graph frees the textures of pictures released
        // after its last frame only at its next frame (the grab above was
        // the last one), so they would stay allocated to the end of the run.
        // A window drawn once more lets it free them.
        if (QQuickWindow::sceneGraphBackend() == u"software"_s) {
            QQuickWindow otra;
            otra.resize(8, 8);
            (void)otra.grabWindow();
        }
    }

    void comparar_data()
    {
        QTest::addColumn<QString>("pantalla");
        for (const char *p : {"inicio", "album", "login", "intro"})
            QTest::newRow(p) << QString::fromLatin1(p);
    }
    void comparar()
    {
        if (_hijo)
            QSKIP("the parent compares");
        QFETCH(QString, pantalla);
        const QImage gl(_capturas.filePath(u"predeterminado/"_s + pantalla + u".png"_s));
        const QImage sw(_capturas.filePath(u"software/"_s + pantalla + u".png"_s));
        QVERIFY(!gl.isNull());
        QVERIFY(!sw.isNull());
        QCOMPARE(sw.size(), gl.size());
        QImage marcas = gl.convertToFormat(QImage::Format_RGB32);
        const int distintos = bloquesDistintos(gl, sw, 24, &marcas);
        const int total = (gl.width() / 16) * (gl.height() / 16);
        qInfo("%s: %d of %d blocks differ; strongly coloured samples %d (default) and %d (software)",
            qPrintable(pantalla), distintos, total, pruebas::contarVivos(gl), pruebas::contarVivos(sw));
        // Kept beside the other captures of the suites for a reviewer.
        QDir carpeta(QCoreApplication::applicationDirPath() + u"/../../capturas"_s);
        carpeta.mkpath(u"."_s);
        gl.save(carpeta.filePath(u"grafo-predeterminado-"_s + pantalla + u".png"_s));
        sw.save(carpeta.filePath(u"grafo-software-"_s + pantalla + u".png"_s));
        marcas.save(carpeta.filePath(u"grafo-diferencias-"_s + pantalla + u".png"_s));
        // A missing avatar is four blocks, a missing cover some eighty.
        QVERIFY2(distintos <= 3,
            qPrintable(
                u"%1 of %2 blocks differ (see grafo-diferencias-%3.png)"_s.arg(distintos).arg(total).arg(
                    pantalla)));
        // Both show the covers and accents (not both without them).
        QVERIFY(pruebas::contarVivos(sw) * 4 >= pruebas::contarVivos(gl) * 3);
    }
};

QTEST_MAIN(PruebaGrafosCapturas)
#include "prueba_grafos_capturas.moc"
