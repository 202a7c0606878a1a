// Pictures loaded by the views themselves (FotoRedondeada): one load per
// picture and size however many items show it, web pictures bounded in
// bytes, failures that leave the placeholder, and the cover view's states;
// mosaics made into one picture; and the glow whose corner views bind to
// its own radius.
#include "api/limite_respuesta.h"
#include "qml_prueba.h"
#include "servidor_http.h"
#include "ui/dibujo/foto_redondeada.h"
#include "ui/dibujo/resplandor.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// One flat colour, so a pixel check away from the edges gives the same answer at whatever size the
// picture is drawn.
QByteArray png(QColor color, QSize tamano = {64, 64})
{
    QImage img(tamano, QImage::Format_RGB32);
    img.fill(color);
    QByteArray datos;
    QBuffer b(&datos);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "PNG");
    return datos;
}

// A view with `n` pictures of one source side by side, `lado` pixels each.
std::unique_ptr<QQuickView> vista(const QString &fuente, int n, const QList<int> &lados)
{
    auto v = std::make_unique<QQuickView>();
    QString qml = u"Row {\n"_s;
    for (int i = 0; i < n; ++i) {
        // A list shorter than n repeats its last size: {48, 96} with four pictures gives 48, 96,
        // 96, 96. The list must not be empty, as last() needs an element.
        const int lado = lados.value(i, lados.last());
        // The source is put in last, so a percent sign in an address is not taken for a
        // placeholder.
        qml +=
            u"FotoRedondeada { width: %1; height: %1; radios: Qt.vector4d(8, 8, 8, 8); fuente: \"%2\" }\n"_s
                .arg(lado)
                .arg(fuente);
    }
    qml += u"}\n"_s;
    v->setResizeMode(QQuickView::SizeViewToRootObject);
    std::unique_ptr<QObject> raiz = pruebas::crearDesdeQml(v->engine(), qml.toUtf8());
    // On a QML error the view comes back without a root object; callers find out through
    // rootObject() or by never seeing the pictures settle.
    if (!raiz)
        return v;
    // The view takes ownership of the root, hence release().
    v->setContent(QUrl(), nullptr, raiz.release());
    v->show();
    return v;
}

QList<FotoRedondeada *> fotos(QQuickView &v)
{
    return v.rootObject() ? v.rootObject()->findChildren<FotoRedondeada *>() : QList<FotoRedondeada *>();
}

// Settled means loaded or failed. An empty state counts as unsettled, because a load may not have
// begun yet, so this cannot be used to wait on a picture whose source is empty.
bool asentadas(QQuickView &v)
{
    for (FotoRedondeada *f : fotos(v)) {
        if (f->estado() == FotoRedondeada::Cargando || f->estado() == FotoRedondeada::Vacia)
            return false;
    }
    // Without pictures the answer is no, so a view that failed to build runs into the timeout and
    // does not pass.
    return !fotos(v).isEmpty();
}

// The pictures' states, for a failure's message.
QByteArray estados(QQuickView &v)
{
    QByteArray r;
    for (FotoRedondeada *f : fotos(v))
        r += QByteArray::number(int(f->estado())) + ' ';
    return r;
}

} // namespace

class PruebaFotos : public QObject {
    Q_OBJECT
    QTemporaryDir _dir;
    // One server for the whole run. Its list of requests grows across slots and rows, so a test
    // that counts them calls olvidar first.
    pruebas::ServidorHttp _servidor;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(_dir.isValid());
        {
            // A real picture with 17 MiB of trailing bytes: readable, were it not for the cap.
            QFile f(_dir.filePath(u"enorme.png"_s));
            // The inner block closes the file, and so writes out its last bytes, before a test
            // reads it.
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(png(Qt::blue) + QByteArray(17 * 1024 * 1024, '\0'));
        }
        // Rows also ask for addresses such as /verde.png?dos and expect the same picture: the
        // query serves only to make the address a new one.
        _servidor.setGuion([](const pruebas::Peticion &p) {
            if (p.ruta == "/verde.png")
                return pruebas::Respuesta::con(200, "image/png", png(Qt::green));
            // The colour is the name in the path: "/color/red.png" loses its first 7 characters
            // and its last 4, which leaves "red".
            if (p.ruta.startsWith("/color/"))
                return pruebas::Respuesta::con(
                    200, "image/png", png(QColor(QString::fromUtf8(p.ruta.mid(7).chopped(4)))));
            // One MiB over the cap. These bytes are no picture and would fail in the decoder too,
            // so the zero in the row's lecturas is what shows they never got there.
            if (p.ruta == "/enorme.png")
                return pruebas::Respuesta::con(
                    200, "image/png", QByteArray(bl::maximoImagen + 1024 * 1024, 'x'));
            // Declares no length and never ends, so the size can be judged only by counting what
            // arrives.
            if (p.ruta == "/sinfin.png") {
                pruebas::Respuesta r = pruebas::Respuesta::con(200, "image/png", QByteArray(64 * 1024, 'x'));
                r.modo = pruebas::Respuesta::Modo::SinFin;
                r.sinLongitud = true;
                return r;
            }
            // A success status under a picture's name, with a body that is not one: it is fetched
            // and handed to the decoder, which fails.
            if (p.ruta == "/texto.png")
                return pruebas::Respuesta::con(200, "text/html", "<html>no</html>");
            return pruebas::Respuesta::json(404, R"({"ok":false})");
        });
    }

    // lecturas is how far the decode counter rises and pedidas how many requests reach the server.
    // Together they tell a shared load from a repeated one, and a failure in the download from one
    // in the decoder.
    void cargar_data()
    {
        QTest::addColumn<QString>("fuente");
        QTest::addColumn<int>("cuantas");
        QTest::addColumn<QList<int>>("lados");
        QTest::addColumn<int>("estado");
        QTest::addColumn<int>("lecturas");
        QTest::addColumn<int>("pedidas");
        const QString web = _servidor.origen().toString();
        const QString archivo = QUrl::fromLocalFile(_dir.filePath(u"rojo.png"_s)).toString();
        // Twelve covers of one picture at one size: one download, one decode.
        QTest::newRow("una tira de la misma portada")
            << web + u"/verde.png"_s << 12 << QList<int> {48} << int(FotoRedondeada::Lista) << 1 << 1;
        // Two sizes: one decode each (the second download comes from the same address).
        QTest::newRow("dos tamaños") << web + u"/verde.png?dos"_s << 4 << QList<int> {48, 96}
                                     << int(FotoRedondeada::Lista) << 2 << 2;
        // Three items share one decode, and the server is not asked.
        QTest::newRow("archivo local")
            << archivo << 3 << QList<int> {40} << int(FotoRedondeada::Lista) << 1 << 0;
        // The failure is shared as well: two items, one request, and nothing to decode after the
        // 404.
        QTest::newRow("no existe") << web + u"/falta.png"_s << 2 << QList<int> {40}
                                   << int(FotoRedondeada::Fallida) << 0 << 1;
        QTest::newRow("no es una imagen")
            << web + u"/texto.png"_s << 1 << QList<int> {40} << int(FotoRedondeada::Fallida) << 1 << 1;
        // Past the pictures' cap the answer is cut, never decoded.
        QTest::newRow("más que el límite")
            << web + u"/enorme.png"_s << 1 << QList<int> {40} << int(FotoRedondeada::Fallida) << 0 << 1;
        QTest::newRow("archivo local de más de 16 MiB")
            << QUrl::fromLocalFile(_dir.filePath(u"enorme.png"_s)).toString() << 1 << QList<int> {40}
            << int(FotoRedondeada::Fallida) << 0 << 0;
        // Refused before a request or a decode is made.
        QTest::newRow("esquema no admitido")
            << u"ftp://127.0.0.1/x.png"_s << 1 << QList<int> {40} << int(FotoRedondeada::Fallida) << 0 << 0;
        // The loader has to give up by itself, within the 20 seconds that cargar waits, and both
        // items must fail from the one request.
        QTest::newRow("nunca termina")
            << web + u"/sinfin.png"_s << 2 << QList<int> {40} << int(FotoRedondeada::Fallida) << 0 << 1;
    }
    void cargar()
    {
        QFETCH(QString, fuente);
        QFETCH(int, cuantas);
        QFETCH(QList<int>, lados);
        QFETCH(int, estado);
        QFETCH(int, lecturas);
        QFETCH(int, pedidas);
        {
            // Written again for each row, also for those that do not use it; the block closes it
            // before the view opens it.
            QFile f(_dir.filePath(u"rojo.png"_s));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(png(Qt::red));
        }
        // Both starting points are taken before the view exists, since building it may already
        // start loads. The decode counter is static and keeps growing over the run, so only its
        // difference means anything.
        _servidor.olvidar();
        const int antes = FotoRedondeada::lecturasHechas();
        auto v = vista(fuente, cuantas, lados);
        QVERIFY(v->rootObject());
        QTRY_VERIFY2_WITH_TIMEOUT(asentadas(*v), estados(*v).constData(), 20000);
        for (FotoRedondeada *f : fotos(*v))
            QCOMPARE(int(f->estado()), estado);
        // Counted after the pictures have settled; earlier, a second load could still be on its
        // way.
        QCOMPARE(FotoRedondeada::lecturasHechas() - antes, lecturas);
        QCOMPARE(int(_servidor.peticiones().size()), pedidas);
    }

    // A picture shows rounded at its corners, whole in its middle.
    void pintada()
    {
        auto v = vista(_servidor.origen().toString() + u"/verde.png?pintada"_s, 1, {80});
        QTRY_VERIFY_WITH_TIMEOUT(asentadas(*v), 20000);
        // A loaded state may come before the frame that shows it, so the window is grabbed again
        // until the middle is green.
        QTRY_VERIFY_WITH_TIMEOUT(v->grabWindow().pixelColor(40, 40) == QColor(Qt::green), 10000);
        const QImage img = v->grabWindow();
        // The corner's arc has its centre at (8, 8) and radius 8, and (0, 0) lies about 11 away,
        // so it is outside. The next check, at the middle of the top edge, makes sure the picture
        // is not simply drawn smaller.
        QVERIFY(img.pixelColor(0, 0) != QColor(Qt::green));
        QCOMPARE(img.pixelColor(40, 1), QColor(Qt::green));
    }

    // A new source replaces the picture; an empty one leaves nothing.
    void cambiarFuente()
    {
        auto v = vista(_servidor.origen().toString() + u"/verde.png?cambio"_s, 1, {40});
        QTRY_VERIFY_WITH_TIMEOUT(asentadas(*v), 20000);
        FotoRedondeada *f = fotos(*v).first();
        f->setFuente(QUrl(_servidor.origen().toString() + u"/falta.png"_s));
        QTRY_COMPARE_WITH_TIMEOUT(f->estado(), FotoRedondeada::Fallida, 20000);
        f->setFuente(QUrl());
        // Clearing the source must also clear the earlier failure: the state becomes Vacia and
        // does not stay Fallida.
        QTRY_COMPARE(f->estado(), FotoRedondeada::Vacia);
    }

    // Four pictures shown as one 2 × 2 picture: each quarter in its place,
    // one load for every item that shows the same mosaic; one part that
    // cannot be read fails it whole (the placeholder shows); fewer than
    // four parts leave the single source.
    void mosaico_data()
    {
        QTest::addColumn<QStringList>("partes");
        QTest::addColumn<int>("estado");
        QTest::addColumn<QStringList>("cuartos");
        QTest::addColumn<int>("lecturas");
        QTest::addColumn<int>("pedidas");
        const QString web = _servidor.origen().toString();
        // A bare name becomes a colour address, while one starting with a slash is used as a path.
        // Both branches are made QString because with QStringBuilder the two sums would have
        // different types.
        const auto de = [&](const QStringList &nombres) {
            QStringList r;
            for (const QString &n : nombres)
                r << (n.startsWith(u'/') ? QString(web + n) : QString(web + u"/color/"_s + n + u".png"_s));
            return r;
        };
        // In reading order: top left, top right, bottom left, bottom right, the order of centros
        // in the test.
        const QStringList colores {u"red"_s, u"lime"_s, u"blue"_s, u"yellow"_s};
        QTest::newRow("cuatro partes") << de(colores) << int(FotoRedondeada::Lista) << colores << 4 << 4;
        // The fifth part is not even requested, hence still four and four.
        QTest::newRow("más de cuatro: las cuatro primeras")
            << de(colores + QStringList {u"black"_s}) << int(FotoRedondeada::Lista) << colores << 4 << 4;
        // The three good parts are decoded and the fourth request ends in a 404, so one failure
        // does not hold back the others.
        QTest::newRow("una parte falta") << de({u"red"_s, u"lime"_s, u"blue"_s, u"/falta.png"_s})
                                         << int(FotoRedondeada::Fallida) << QStringList() << 3 << 4;
        // An empty part fails the mosaic without a request of its own, so only three are counted.
        QTest::newRow("una parte vacía") << (de({u"red"_s, u"lime"_s, u"blue"_s}) << QString())
                                         << int(FotoRedondeada::Fallida) << QStringList() << 3 << 3;
        // The single source is /verde.png, painted in Qt::green, which is (0, 255, 0). That
        // colour's name is "lime"; "green" would be the darker (0, 128, 0).
        QTest::newRow("tres partes: la fuente")
            << de({u"red"_s, u"lime"_s, u"blue"_s}) << int(FotoRedondeada::Lista) << QStringList(4, u"lime"_s)
            << 1 << 1;
    }
    void mosaico()
    {
        QFETCH(QStringList, partes);
        QFETCH(int, estado);
        QFETCH(QStringList, cuartos);
        QFETCH(int, lecturas);
        QFETCH(int, pedidas);
        // Every row its own addresses: nothing comes from an earlier row's pictures.
        const QString fila = QString::fromUtf8(QTest::currentDataTag());
        // The row's hash goes on as a query. An empty part is left alone, or it would turn into an
        // address and the row would no longer test emptiness.
        QStringList unicas;
        for (const QString &p : partes)
            unicas << (p.isEmpty() ? p : p + u"?"_s + QString::number(qHash(fila)));
        _servidor.olvidar();
        const int antes = FotoRedondeada::lecturasHechas();
        // The comma after the last entry is harmless: a JavaScript array gains no element from it.
        QString lista;
        for (const QString &p : unicas)
            lista += u'"' + p + u"\","_s;
        auto v = std::make_unique<QQuickView>();
        const QString verde = _servidor.origen().toString() + u"/verde.png?"_s + QString::number(qHash(fila));
        // Both values go in with one call to arg, so percent signs in the first are not searched
        // for the second.
        const QString una =
            u"FotoRedondeada { width: 80; height: 80; radios: Qt.vector4d(8, 8, 8, 8); fuente: \"%1\"; "
            "mosaico: [%2] }\n"_s.arg(verde, lista);
        v->setResizeMode(QQuickView::SizeViewToRootObject);
        // The same mosaic twice, so the counts below would double if the items did not share their
        // load.
        std::unique_ptr<QObject> raiz =
            pruebas::crearDesdeQml(v->engine(), (u"Row {\n"_s + una + una + u"}\n"_s).toUtf8());
        QVERIFY(raiz);
        v->setContent(QUrl(), nullptr, raiz.release());
        v->show();
        QTRY_VERIFY2_WITH_TIMEOUT(asentadas(*v), estados(*v).constData(), 20000);
        for (FotoRedondeada *f : fotos(*v))
            QCOMPARE(int(f->estado()), estado);
        QCOMPARE(FotoRedondeada::lecturasHechas() - antes, lecturas);
        QCOMPARE(int(_servidor.peticiones().size()), pedidas);
        if (cuartos.isEmpty())
            return;
        // Middles of the 40 pixel quarters of the first item, which covers x from 0 to 79; the
        // second item's pixels are not looked at.
        const QList<QPoint> centros {{20, 20}, {60, 20}, {20, 60}, {60, 60}};
        QTRY_VERIFY_WITH_TIMEOUT(v->grabWindow().pixelColor(centros[3]) == QColor(cuartos[3]), 10000);
        const QImage img = v->grabWindow();
        for (int i = 0; i < 4; ++i)
            QCOMPARE(img.pixelColor(centros[i]), QColor(cuartos[i]));
        // Rounded as one picture: its outer corner, not each quarter's.
        QVERIFY(img.pixelColor(0, 0) != QColor(cuartos[0]));
        // These two pixels touch at the very centre: the quarters must meet there with no gap,
        // rounding or blending.
        QCOMPARE(img.pixelColor(39, 39), QColor(cuartos[0]));
        QCOMPARE(img.pixelColor(40, 40), QColor(cuartos[3]));
    }

    // Views write "cornerRadius: r + glowRadius": the corner follows the
    // radius without a binding loop, and until set it is the radius itself.
    void resplandorEsquina()
    {
        // Qt reports a binding loop only as a warning, so it has to be turned into a failure, and
        // before the QML is built.
        QTest::failOnWarning(QRegularExpression(u"[Bb]inding loop"_s));
        // Declared before the root object so that it outlives it.
        QQmlEngine motor;
        std::unique_ptr<QObject> raiz = pruebas::crearDesdeQml(&motor,
            "Item {\n"
            "  Resplandor { objectName: \"atada\"; width: 40; height: 40; glowRadius: 8;"
            " cornerRadius: 6 + glowRadius }\n"
            "  Resplandor { objectName: \"suelta\"; width: 40; height: 40; glowRadius: 8 }\n}\n");
        QVERIFY(raiz);
        auto *atada = raiz->findChild<Resplandor *>(u"atada"_s);
        auto *suelta = raiz->findChild<Resplandor *>(u"suelta"_s);
        QVERIFY(atada && suelta);
        // 6 + 8 = 14 for the bound one; the other was given no corner and answers with its radius,
        // 8.
        QCOMPARE(atada->cornerRadius(), 14.0);
        QCOMPARE(suelta->cornerRadius(), 8.0);
        QSignalSpy esquina(suelta, &Resplandor::cornerRadiusChanged);
        // Only the radius is set from here on; the binding must work out 6 + 20 = 26 by itself.
        atada->setGlowRadius(20);
        suelta->setGlowRadius(20);
        QCOMPARE(atada->cornerRadius(), 26.0);
        QCOMPARE(suelta->cornerRadius(), 20.0);
        // An unset corner changes along with the radius and has to say so, exactly once, or
        // bindings that read it would go stale.
        QCOMPARE(esquina.count(), 1);
    }
};

// Unlike the guiless main, this one starts a GUI application, which the windows grabbed above
// need.
QTEST_MAIN(PruebaFotos)
#include "prueba_fotos.moc"
