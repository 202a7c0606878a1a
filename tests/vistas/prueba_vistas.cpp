#include "arranque/recursos.h"
#include "comun.h"
#include "models/perfil.h"
#include "models/playlist.h"
#include "models/song.h"
#include "qml_prueba.h"
#include "raiz_prueba.h"
#include "ui/vistas/avisos.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSet>
#include <QTest>
#include <QThread>

#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

using namespace Qt::StringLiterals;
using json = nlohmann::json;

// The table of hooks QtCore keeps for debugging tools (exported, versioned):
// it tells every QObject made and destroyed.
extern Q_DECL_IMPORT quintptr qtHookData[];

namespace {

// The QObjects made while counting and not destroyed yet, on any thread.
std::mutex mutexVivos;
QSet<QObject *> objetosVivos;

// Follows the QObjects made from now until dejarDeContar; false when this
// Qt's hook table is not the layout known here (index 1 its size, 2 the
// version, 3 and 4 the callbacks on making and destroying an object).
bool contarObjetos()
{
    if (qtHookData[1] < 5 || qtHookData[2] != QT_VERSION || qtHookData[3] || qtHookData[4])
        return false;
    objetosVivos.clear();
    qtHookData[3] = reinterpret_cast<quintptr>(+[](QObject *o) {
        const std::lock_guard cerrojo(mutexVivos);
        objetosVivos.insert(o);
    });
    qtHookData[4] = reinterpret_cast<quintptr>(+[](QObject *o) {
        const std::lock_guard cerrojo(mutexVivos);
        objetosVivos.remove(o);
    });
    return true;
}

// Stops following and names the classes of the objects still alive on
// this thread. Other threads' objects are left out: a render thread that
// has just stopped may still be freeing its own.
QStringList dejarDeContar()
{
    qtHookData[3] = 0;
    qtHookData[4] = 0;
    const std::lock_guard cerrojo(mutexVivos);
    QStringList clases;
    for (QObject *o : std::as_const(objetosVivos))
        if (o->thread() == QThread::currentThread())
            clases << QString::fromLatin1(o->metaObject()->className());
    objetosVivos.clear();
    return clases;
}

QVariant cancion(json j)
{
    if (!j.contains("id"))
        j["id"] = 7;
    return QVariant::fromValue(Song::fromJson(j));
}

QQuickItem *hijo(QObject *raiz, const char *nombre)
{
    return raiz->findChild<QQuickItem *>(QString::fromLatin1(nombre));
}

QString texto(QObject *raiz, const char *nombre)
{
    QQuickItem *i = hijo(raiz, nombre);
    return i ? i->property("text").toString() : u"<falta>"_s;
}

} // namespace

// The shared views built with sample records, in a real window.
class PruebaVistas : public QObject {
    Q_OBJECT

    std::unique_ptr<QQuickView> _vista;

    QObject *crear(const QByteArray &qml, const QVariantMap &propiedades = {})
    {
        std::unique_ptr<QObject> o = pruebas::crearDesdeQml(_vista->engine(), qml, propiedades);
        auto *item = qobject_cast<QQuickItem *>(o.get());
        if (!item)
            return nullptr;
        item->setParentItem(_vista->contentItem());
        item->setParent(_vista->contentItem()); // the window owns it from here
        return o.release();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(bl::cargarFuentes());
        pruebas::RaizPrueba::crearObjetosCompartidos(); // rows and covers read them
    }

    // A fresh window for every case: views never outlive their window.
    void init()
    {
        _vista = pruebas::mostrarVista({1100, 800}, QColor(u"#07080D"_s));
        QVERIFY(_vista);
    }

    void cleanup() { _vista.reset(); }

    void filaDeCancion_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("ancho");
        QTest::addColumn<QString>("segunda");
        QTest::addColumn<bool>("obra");
        QTest::addColumn<QString>("escuchas");
        QTest::newRow("opening ancha") << QByteArray(
            R"({"title":"Cielo","artist":"Aoi","work":"Brisa","type":"opening","plays":1500,"duration":95})")
                                       << 900 << u"Opening</font> · Aoi"_s << true << u"1.5K"_s;
        QTest::newRow("otro sin tipo")
            << QByteArray(R"({"title":"Cielo","artist":"Aoi","type":"other","plays":0})") << 900 << u"Aoi"_s
            << false << QString();
        QTest::newRow("sin artista: la obra en la segunda línea")
            << QByteArray(R"({"title":"Cielo","artist":"","work":"Brisa","type":"ending","plays":3})") << 900
            << u"Ending</font> · Brisa"_s << false << u"3"_s;
        QTest::newRow("estrecha sin columnas")
            << QByteArray(R"({"title":"Cielo","artist":"Aoi","work":"Brisa","plays":1500})") << 600
            << u"Aoi"_s << false << QString();
    }

    void filaDeCancion()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, ancho);
        QFETCH(QString, segunda);
        QFETCH(bool, obra);
        QFETCH(QString, escuchas);
        QObject *f = crear("SongTile { width: " + QByteArray::number(ancho) + "; numero: 3 }",
            {{u"cancion"_s, cancion(json::parse(json.toStdString()))}});
        QVERIFY(f);
        QCOMPARE(texto(f, "titulo"), u"Cielo"_s);
        QVERIFY2(texto(f, "segundaLinea").endsWith(segunda), qPrintable(texto(f, "segundaLinea")));
        QCOMPARE(hijo(f, "obra")->isVisible(), obra);
        QCOMPARE(hijo(f, "escuchas")->isVisible(), !escuchas.isEmpty());
        if (!escuchas.isEmpty()) {
            QCOMPARE(texto(f, "escuchas"), escuchas);
            QVERIFY(hijo(f, "escuchas")->property("sugerencia").toString().endsWith(u" escuchas"_s));
        }
    }

    void filaActual()
    {
        QObject *f = crear("SongTile { width: 900; numero: 1; esActual: true; sonando: true }",
            {{u"cancion"_s, cancion({{"title", "Cielo"}, {"duration", 200}})}});
        QVERIFY(f);
        QCOMPARE(hijo(f, "titulo")->property("color").value<QColor>(), QColor(u"#FF3D5A"_s));
        QCOMPARE(texto(f, "duracion"), u"3:20"_s);
        QQuickItem *mas = hijo(f, "masOpciones");
        QCOMPARE(mas->property("sugerencia").toString(), u"Más opciones"_s);
        f->setProperty("esActual", false);
        QCOMPARE(hijo(f, "titulo")->property("color").value<QColor>(), QColor(u"#F2F4F8"_s));
    }

    // Arrows show on mouse hover only where there is more to see.
    void carrusel()
    {
        QObject *c = crear("Carrusel { width: 700; height: 240; alto: 240; model: 20;"
                           " delegate: Rectangle { width: 176; height: 230; color: '#181B26' } }");
        QVERIFY(c);
        auto *item = qobject_cast<QQuickItem *>(c);
        QQuickItem *anterior = hijo(c, "flechaAnteriores");
        QQuickItem *siguiente = hijo(c, "flechaSiguientes");
        QVERIFY(anterior && siguiente);
        QTRY_VERIFY(c->property("maximo").toDouble() > 0);
        QVERIFY(!c->property("flechaSiguienteVisible").toBool());

        QTest::mouseMove(_vista.get(), item->mapToScene(QPointF(300, 100)).toPoint());
        QTRY_VERIFY(c->property("flechaSiguienteVisible").toBool());
        QVERIFY(!c->property("flechaAnteriorVisible").toBool());
        QTRY_COMPARE(siguiente->opacity(), 1.0);
        QCOMPARE(anterior->isVisible(), false);

        QTest::mouseClick(_vista.get(), Qt::LeftButton, {}, siguiente->mapToScene(QPointF(20, 20)).toPoint());
        QTRY_COMPARE(c->property("posicion").toDouble(), 700.0 * 0.8);
        QTRY_VERIFY(c->property("flechaAnteriorVisible").toBool());

        auto *lista = c->property("lista").value<QQuickItem *>();
        lista->setProperty(
            "contentX", c->property("maximo").toDouble() + lista->property("originX").toDouble() - 8);
        QTRY_VERIFY(!c->property("flechaSiguienteVisible").toBool());

        // Shift and the wheel move the strip; a plain vertical wheel does not.
        const double antes = c->property("posicion").toDouble();
        const QPointF punto = item->mapToScene(QPointF(300, 100));
        QWheelEvent vertical(punto, _vista->mapToGlobal(punto.toPoint()), {}, QPoint(0, 120), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QGuiApplication::sendEvent(_vista.get(), &vertical);
        QCOMPARE(c->property("posicion").toDouble(), antes);
        QWheelEvent conMayus(punto, _vista->mapToGlobal(punto.toPoint()), {}, QPoint(0, 120), Qt::NoButton,
            Qt::ShiftModifier, Qt::NoScrollPhase, false);
        QGuiApplication::sendEvent(_vista.get(), &conMayus);
        QCOMPARE(c->property("posicion").toDouble(), antes - 120);

        QTest::mouseMove(_vista.get(), QPoint(1050, 780));
        QTRY_VERIFY(!c->property("flechaAnteriorVisible").toBool());
    }

    // Strips in a page that scrolls build their cards only once they come
    // near what the page shows; hidden ones not at all.
    void carruselCercaDeLaVista()
    {
        QObject *f = crear(
            "Flickable { width: 800; height: 600; contentHeight: columna.height\n"
            " property alias arriba: arriba; property alias abajo: abajo; property alias oculto: oculto\n"
            " Column { id: columna; width: 800\n"
            "  Carrusel { id: arriba; width: 800; alto: 240; model: 20; delegate: Rectangle { width: 176; "
            "height: 230 } }\n"
            "  Carrusel { id: oculto; visible: false; width: 800; alto: 240; model: 20; delegate: Rectangle "
            "{ width: 176; height: 230 } }\n"
            "  Item { width: 800; height: 2000 }\n"
            "  Carrusel { id: abajo; width: 800; alto: 240; model: 20; delegate: Rectangle { width: 176; "
            "height: 230 } }\n"
            " } }");
        QVERIFY(f);
        auto tira = [&](const char *nombre) { return f->property(nombre).value<QObject *>(); };
        auto tarjetas = [&](const char *nombre) {
            return tira(nombre)->property("lista").value<QObject *>()->property("count").toInt();
        };
        QTRY_VERIFY(tira("arriba")->property("cerca").toBool());
        QCOMPARE(tarjetas("arriba"), 20);
        // Let a few frames pass: the far and the hidden strips stay empty.
        QTest::qWait(200);
        QVERIFY(!tira("abajo")->property("cerca").toBool());
        QCOMPARE(tarjetas("abajo"), 0);
        QCOMPARE(tarjetas("oculto"), 0);

        // Half a view above it is near enough.
        f->setProperty("contentY", 2240 - 600 - 300 + 20);
        QTRY_VERIFY(tira("abajo")->property("cerca").toBool());
        QCOMPARE(tarjetas("abajo"), 20);
        QCOMPARE(tarjetas("oculto"), 0);
        // Once built, a strip keeps its cards when the page scrolls away.
        f->setProperty("contentY", 0);
        QTest::qWait(100);
        QCOMPARE(tarjetas("abajo"), 20);
        delete f;
    }

    // A strip waits for the page's frames to know when it comes near. A
    // window's signals about its frames come from the render thread, and
    // QML hands each one to its listener through a helper object that Qt
    // never frees when the window has closed before it arrives: one object
    // left behind each time a page with strips closes. A strip listens to
    // none of them.
    void carruselAlCerrarLaVentana_data()
    {
        QTest::addColumn<QByteArray>("senal");
        for (const char *s : {"frameSwapped()", "afterRendering()", "beforeRendering()",
                 "afterSynchronizing()", "beforeSynchronizing()", "beforeFrameBegin()", "afterFrameEnd()"})
            QTest::newRow(s) << QByteArray(s);
    }
    void carruselAlCerrarLaVentana()
    {
        QFETCH(QByteArray, senal);
        // A page whose strip is far below what it shows: it waits for frames.
        const auto abrirYCerrar = [&senal] {
            std::unique_ptr<QQuickView> v = pruebas::mostrarVista({800, 600});
            QVERIFY(v);
            std::unique_ptr<QObject> pagina = pruebas::crearDesdeQml(v->engine(),
                "Flickable { width: 800; height: 600; contentHeight: 2600\n"
                " Item { width: 800; height: 2400 }\n"
                " Carrusel { y: 2400; width: 800; alto: 200; model: 5;"
                " delegate: Rectangle { width: 176; height: 190 } } }");
            auto *item = qobject_cast<QQuickItem *>(pagina.get());
            QVERIFY(item);
            item->setParentItem(v->contentItem());
            // The strip is waiting: its listener is on the window.
            const QList<QObject *> hijos = pagina->findChildren<QObject *>();
            QVERIFY(std::any_of(hijos.begin(), hijos.end(), [&v](QObject *o) {
                return o->inherits("QQmlConnections") && o->property("target").value<QObject *>() == v.get();
            }));
            const QMetaMethod metodo = v->metaObject()->method(v->metaObject()->indexOfSignal(senal));
            QVERIFY(metodo.isValid());
            // As the render thread sends it, right before the window closes.
            std::thread hilo([&v, &metodo] { metodo.invoke(v.get(), Qt::DirectConnection); });
            hilo.join();
            pagina.reset();
            v.reset();
            QCoreApplication::sendPostedEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        };
        // The first round fills Qt's own caches (types, fonts, pictures).
        abrirYCerrar();
        if (QTest::currentTestFailed())
            return;
        if (!contarObjetos())
            QSKIP("this Qt's table of debugging hooks is not the one known here");
        abrirYCerrar();
        const QStringList quedan = dejarDeContar();
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(quedan.isEmpty(), qPrintable(quedan.join(u", "_s)));
    }

    void aviso()
    {
        QObject *a = crear("AreaAvisos { width: 800; height: 600 }");
        QVERIFY(a);
        // Shown for longer than a loaded machine can take to draw it; a
        // short time below checks that it goes by itself.
        Avisos::i().setDuracion(60000);
        Avisos::i().aviso(u"No se pudo añadir"_s);
        QQuickItem *barra = hijo(a, "barraAviso");
        QTRY_COMPARE_WITH_TIMEOUT(barra->opacity(), 1.0, 15000);
        QCOMPARE(texto(a, "textoAviso"), u"No se pudo añadir"_s);
        Avisos::i().setDuracion(300);
        Avisos::i().aviso(u"No se pudo añadir"_s);
        QTRY_VERIFY_WITH_TIMEOUT(!barra->isVisible(), 15000);
        Avisos::i().setDuracion(60000);

        // The bar grows with its text: one line while it fits, wrapped
        // within the widest bar beyond that.
        QQuickItem *linea = hijo(a, "textoAviso");
        Avisos::i().aviso(u"No se pudo reproducir «Una noche en Kazahana»."_s);
        QTRY_COMPARE_WITH_TIMEOUT(barra->opacity(), 1.0, 15000);
        QCOMPARE(linea->property("lineCount").toInt(), 1);
        QVERIFY(barra->width() > 240 && barra->width() < 560);
        Avisos::i().aviso(
            u"No se pudo reproducir «Una noche en Kazahana», ni la siguiente, ni la otra, ni ninguna de esta lista."_s);
        QTRY_COMPARE(linea->property("lineCount").toInt(), 2);
        QCOMPARE(barra->width(), 560.0);
        Avisos::i().ocultar();
        QTRY_VERIFY_WITH_TIMEOUT(!barra->isVisible(), 15000);

        // For a view: shown when its window has a notice area, else nothing.
        QObject *fila = crear("Item {}");
        Avisos::i().aviso(fila, u"Sonará a continuación"_s);
        QVERIFY(Avisos::i().visible());
        QCOMPARE(Avisos::i().texto(), u"Sonará a continuación"_s);
        Avisos::i().ocultar();
        delete a;
        QQuickItem suelta;
        Avisos::i().aviso(&suelta, u"Nadie lo ve"_s);
        QVERIFY(!Avisos::i().visible());
        Avisos::i().aviso(fila, u"Nadie lo ve"_s);
        QVERIFY(!Avisos::i().visible());
        Avisos::i().setDuracion(Avisos::kDuracion);
    }

    void campana_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("insignia");
        QTest::addColumn<QString>("icono");
        QTest::newRow("0") << 0 << QString() << u"notifications_none"_s;
        QTest::newRow("9") << 9 << u"9"_s << u"notifications_active"_s;
        QTest::newRow("10") << 10 << u"9+"_s << u"notifications_active"_s;
    }

    void campana()
    {
        QFETCH(int, n);
        QFETCH(QString, insignia);
        QFETCH(QString, icono);
        QObject *b = crear("BotonNotificaciones { sinLeer: " + QByteArray::number(n) + " }");
        QVERIFY(b);
        QCOMPARE(b->property("insignia").toString(), insignia);
        QCOMPARE(b->property("icono").toString(), icono);
        QCOMPARE(b->property("sugerencia").toString(), u"Notificaciones"_s);
    }

    void mosaico()
    {
        const auto lista = [](int n) {
            json m = json::array();
            for (int i = 0; i < n; ++i)
                m.push_back("http://127.0.0.1:1/" + std::to_string(i) + ".jpg");
            return QVariant::fromValue(Playlist::fromJson({{"id", 1}, {"mosaic", m}}));
        };
        QObject *tres = crear("Mosaico { lado: 80 }", {{u"playlist"_s, lista(3)}});
        QVERIFY(tres);
        QCOMPARE(tres->property("enRejilla").toBool(), false);
        QObject *cuatro = crear("Mosaico { lado: 80 }", {{u"playlist"_s, lista(4)}});
        QCOMPARE(cuatro->property("enRejilla").toBool(), true);
        // Its pictures cannot be had (nothing listens there): the grid is
        // then four covers, each asking for its own picture and showing its
        // placeholder, not one placeholder for all four.
        QTRY_VERIFY_WITH_TIMEOUT(cuatro->property("porPartes").toBool(), 10000);
        QStringList direcciones;
        for (QQuickItem *parte : pruebas::RaizPrueba::descendientes(qobject_cast<QQuickItem *>(cuatro))) {
            if (parte->objectName() == u"parteMosaico"_s)
                direcciones << parte->property("direccion").toString();
        }
        direcciones.sort();
        QCOMPARE(direcciones,
            QStringList({u"http://127.0.0.1:1/0.jpg"_s, u"http://127.0.0.1:1/1.jpg"_s,
                u"http://127.0.0.1:1/2.jpg"_s, u"http://127.0.0.1:1/3.jpg"_s}));
    }

    // One page with every view, saved as a picture in the build folder.
    void galeria()
    {
        QFile archivo(pruebas::carpetaFuentes() + u"/tests/vistas/Galeria.qml"_s);
        QVERIFY(archivo.open(QIODevice::ReadOnly));
        _vista->resize(1100, 900);
        QObject *g = crear(archivo.readAll());
        QVERIFY(g);
        QVariantList canciones;
        canciones << cancion(
            {{"id", 1}, {"title", "Hikari no Michi"}, {"artist", "Aoi Sora"}, {"work", "Brisa Eterna"},
                {"type", "opening"}, {"plays", 15300}, {"duration", 92}, {"color", "#3b6fe0"}})
                  << cancion({{"id", 2}, {"title", "Sayonara no Kaze"}, {"artist", "Lumen"},
                         {"work", "Brisa Eterna"}, {"type", "ending"}, {"plays", 1500}, {"duration", 245},
                         {"color", "#8b5cf6"}})
                  << cancion({{"id", 3}, {"title", "Tema de la batalla final"}, {"artist", ""},
                         {"work", "Brisa: la película"}, {"type", "ost"}, {"plays", 0}, {"duration", 188},
                         {"color", "#10b981"}})
                  << cancion({{"id", 4}, {"title", "Canción de Mei"}, {"artist", "Mei (CV: Hana Ito)"},
                         {"type", "character_song"}, {"plays", 980}, {"duration", 201}});
        g->setProperty("canciones", canciones);
        g->setProperty("perfiles",
            QVariantList {QVariant::fromValue(Perfil::fromJson(
                              {{"id", 1}, {"username", "mara"}, {"displayName", "Mara"}, {"role", "admin"}})),
                QVariant::fromValue(Perfil::fromJson(
                    {{"id", 2}, {"username", "iker"}, {"displayName", "iker"}, {"role", "moderator"}})),
                QVariant::fromValue(
                    Perfil::fromJson({{"id", 8}, {"username", "zoe"}, {"displayName", "Zoé"}}))});
        g->setProperty("listas",
            QVariantList {QVariant::fromValue(
                Playlist::fromJson({{"id", 1}, {"mosaic", json::array({"", "", "", ""})}}))});
        Avisos::i().setDuracion(60000);
        Avisos::i().aviso(u"Añadida a tus favoritas"_s);
        QQuickItem *barra = hijo(g, "barraAviso");
        QVERIFY(barra);
        QTRY_COMPARE(barra->opacity(), 1.0);
        // The notice rises into place.
        QQuickItem *area = barra->parentItem();
        QTRY_COMPARE(
            barra->y(), area->height() - area->property("margenInferior").toReal() - barra->height());
        const QImage imagen = _vista->grabWindow();
        QVERIFY(!imagen.isNull());
        const QString ruta =
            QDir(QStringLiteral(BRISALUMEN_CARPETA_GALERIA)).filePath(u"galeria-vistas.png"_s);
        QVERIFY(imagen.save(ruta));
        Avisos::i().ocultar();
        Avisos::i().setDuracion(Avisos::kDuracion);
    }
};

QTEST_MAIN(PruebaVistas)
#include "prueba_vistas.moc"
