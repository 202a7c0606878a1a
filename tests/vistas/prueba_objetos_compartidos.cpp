#include "downloads.h"
#include "esperar.h"
#include "music_handler.h"
#include "raiz_prueba.h"
#include "servidor_http.h"
#include "song.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <nlohmann/json.hpp>

#include <memory>

using namespace Qt::StringLiterals;
using json = nlohmann::json;

namespace {

Song cancion(qint64 id, const QUrl &url = {})
{
    json j = {{"id", id}, {"title", "Canción " + std::to_string(id)}, {"artist", "Aoi"}};
    if (!url.isEmpty())
        j["url"] = url.toString().toStdString();
    return Song::fromJson(j);
}

} // namespace

// QML reaches the very objects start-up made: the downloads store and the
// playback handler, their values and their operations.
class PruebaObjetosCompartidos : public QObject
{
    Q_OBJECT

    std::unique_ptr<QQmlEngine> _motor;

    std::unique_ptr<QObject> crear(const QByteArray &cuerpo)
    {
        QQmlComponent c(_motor.get());
        c.setData("import QtQml\nimport Brisalumen\nQtObject {\n" + cuerpo + "\n}\n", QUrl(u"qrc:/prueba.qml"_s));
        if (!c.isReady()) {
            qWarning().noquote() << c.errorString();
            return nullptr;
        }
        return std::unique_ptr<QObject>(c.create());
    }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        pruebas::RaizPrueba::crearObjetosCompartidos();
        pruebas::esperar(Downloads::i().cargar());
    }

    void init()
    {
        _motor = std::make_unique<QQmlEngine>();
        _motor->addImportPath(u"qrc:/"_s);
    }

    void cleanup()
    {
        _motor.reset();
        pruebas::esperar(MusicHandler::i().stop());
    }

    void lasMismasInstancias()
    {
        auto o = crear("property QtObject d: Downloads\nproperty QtObject h: MusicHandler");
        QVERIFY(o);
        QCOMPARE(o->property("d").value<QObject *>(), &Downloads::i());
        QCOMPARE(o->property("h").value<QObject *>(), &MusicHandler::i());
    }

    // A download started in C++ shows in QML bindings while it runs and
    // once it is done; QML's own call removes it again.
    void descargaDesdeCpp()
    {
        pruebas::ServidorHttp servidor;
        QByteArray audio(200000, 'a');
        audio.replace(0, 3, "ID3");
        pruebas::Respuesta lenta = pruebas::Respuesta::con(200, "audio/mpeg", audio);
        lenta.trozo = 20000;
        lenta.pausa = std::chrono::milliseconds(30);
        servidor.encolar(lenta);
        auto o = crear("property int id: 41\n"
                       "property bool bajando: { Downloads.revision; return Downloads.bajando(id) }\n"
                       "property bool descargada: { Downloads.revision; return Downloads.descargada(id) }\n"
                       "property var fraccion: Downloads.progreso[id]\n"
                       "property int guardadas: Downloads.canciones.length\n"
                       "property string error: '-'\n"
                       "function borrar() { Downloads.borrarVista(id).then((e) => { error = e }) }");
        QVERIFY(o);
        const int antes = o->property("guardadas").toInt();
        auto tarea = Downloads::i().descargar(cancion(41, servidor.origen().resolved(QUrl(u"/41.mp3"_s))));
        QTRY_VERIFY_WITH_TIMEOUT(o->property("bajando").toBool(), 5000);
        QVERIFY(!o->property("descargada").toBool());
        QVERIFY(o->property("fraccion").isValid());
        QTRY_VERIFY_WITH_TIMEOUT(o->property("descargada").toBool(), 10000);
        QVERIFY(!o->property("bajando").toBool());
        QCOMPARE(o->property("guardadas").toInt(), antes + 1);

        QMetaObject::invokeMethod(o.get(), "borrar");
        QTRY_COMPARE_WITH_TIMEOUT(o->property("error").toString(), QString(), 5000);
        QVERIFY(!Downloads::i().descargada(41));
        QCOMPARE(o->property("guardadas").toInt(), antes);
    }

    // The handler's operations called from QML act on the C++ handler.
    void handlerDesdeQml()
    {
        MusicHandler &h = MusicHandler::i();
        QList<Song> lista{cancion(1), cancion(2), cancion(3)};
        QVariantList desdeQml;
        for (const Song &s : lista)
            desdeQml.append(QVariant::fromValue(s));
        auto o = crear("property int indice: MusicHandler.indice\n"
                       "property bool sonando: MusicHandler.sonando\n"
                       "property string origen: MusicHandler.origen\n"
                       "property bool listo: false\n"
                       "function tocar(l) { MusicHandler.reproducirLista(l, 'Prueba', 1).then(() => { listo = true }) }\n"
                       "function alternar() { MusicHandler.alternar() }\n"
                       "function siguiente() { MusicHandler.skipToNext() }\n"
                       "function saltar() { MusicHandler.seek(90000) }");
        QVERIFY(o);
        QMetaObject::invokeMethod(o.get(), "tocar", Q_ARG(QVariant, desdeQml));
        QTRY_VERIFY_WITH_TIMEOUT(o->property("listo").toBool(), 5000);
        QCOMPARE(h.indice(), 1);
        QCOMPARE(o->property("indice").toInt(), 1);
        QCOMPARE(o->property("origen").toString(), u"Prueba"_s);
        QTRY_VERIFY_WITH_TIMEOUT(o->property("sonando").toBool(), 5000);
        QMetaObject::invokeMethod(o.get(), "alternar");
        QTRY_VERIFY_WITH_TIMEOUT(!h.sonando(), 5000);
        QVERIFY(!o->property("sonando").toBool());
        QMetaObject::invokeMethod(o.get(), "siguiente");
        QTRY_COMPARE_WITH_TIMEOUT(o->property("indice").toInt(), 2, 5000);
        QMetaObject::invokeMethod(o.get(), "saltar");
        QTRY_COMPARE_WITH_TIMEOUT(h.posicion(), std::chrono::milliseconds(90000), 5000);
    }
};

QTEST_MAIN(PruebaObjetosCompartidos)
#include "prueba_objetos_compartidos.moc"
