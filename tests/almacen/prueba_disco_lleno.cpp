// Saves on a full disk: a small file system of the test's own (tmpfs, which
// needs root; skipped with a message elsewhere) mounted where the
// preferences live.
#include "almacen/almacen.h"
#include "almacen/escritura_segura.h"
#include "esperar.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

bool ejecutar(const QString &programa, const QStringList &argumentos, QString *salida = nullptr)
{
    QProcess p;
    p.start(programa, argumentos);
    if (!p.waitForFinished(10000))
        return false;
    if (salida)
        *salida = QString::fromLocal8Bit(p.readAllStandardError()).trimmed();
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

QByteArray leer(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

} // namespace

class PruebaDiscoLleno : public QObject {
    Q_OBJECT

    QString _montaje;
    bool _montado = false;

    // Fills what is left of the small disk.
    static void llenar(const QString &carpeta)
    {
        QFile relleno(carpeta + u"/relleno"_s);
        QVERIFY(relleno.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered));
        const QByteArray trozo(1024, 'r');
        while (relleno.write(trozo) == trozo.size()) { }
        // A last few bytes may still fit in a partial block.
        while (relleno.write("r", 1) == 1) { }
    }

    static void vaciarRelleno(const QString &carpeta) { QFile::remove(carpeta + u"/relleno"_s); }

private Q_SLOTS:
    void initTestCase()
    {
        _montaje = *Almacen::carpetaSoporte();
        QVERIFY(QDir().mkpath(_montaje));
        QString error;
        if (!ejecutar(u"mount"_s, {u"-t"_s, u"tmpfs"_s, u"-o"_s, u"size=1m"_s, u"tmpfs"_s, _montaje}, &error))
            QSKIP(qPrintable(u"A small file system cannot be mounted here (root is needed): "_s + error));
        _montado = true;
    }

    void cleanupTestCase()
    {
        if (_montado)
            ejecutar(u"umount"_s, {u"-l"_s, _montaje});
    }

    void cleanup() { vaciarRelleno(_montaje); }

    void archivoSuelto_data()
    {
        QTest::addColumn<int>("bytes");
        QTest::newRow("más de lo que queda") << 200 * 1024;
        QTest::newRow("unos pocos bytes") << 64;
    }

    // The helper alone: what the downloads index and covers go through.
    void archivoSuelto()
    {
        QFETCH(int, bytes);
        const QString ruta = _montaje + u"/descargas.json"_s;
        QVERIFY(!bl::escribirSeguro(ruta, "[\"viejo\"]"));
        llenar(_montaje);

        const QByteArray nuevo(bytes, 'n');
        const auto error = bl::escribirSeguro(ruta, nuevo);
        QVERIFY2(error, "a save on a full disk reported success");
        QCOMPARE(leer(ruta), QByteArray("[\"viejo\"]"));
        QVERIFY(!QFile::exists(ruta + u".nuevo"_s));

        vaciarRelleno(_montaje);
        QCOMPARE(bl::escribirSeguro(ruta, nuevo), std::nullopt);
        QCOMPARE(leer(ruta), nuevo);
        QVERIFY(QFile::remove(ruta));
    }

    // The preferences: the failed save is logged, the old file survives,
    // and the next save after space returns holds everything.
    void preferencias()
    {
        Almacen &a = Almacen::i();
        a.reiniciar();
        QVERIFY(pruebas::esperar(a.ponerTexto(u"usuario"_s, u"demo"_s)));
        const QByteArray antes = leer(*Almacen::rutaArchivo());
        QVERIFY(antes.contains("demo"));
        llenar(_montaje);

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^Error saving preferences to disk: .+"_s));
        const QString grande(40 * 1024, u'g');
        QCOMPARE(pruebas::esperar(a.ponerTexto(u"cola"_s, grande)), false);
        QCOMPARE(leer(*Almacen::rutaArchivo()), antes);

        vaciarRelleno(_montaje);
        QVERIFY(pruebas::esperar(a.ponerBool(u"reanudar"_s, true)));
        a.reiniciar();
        QCOMPARE(a.leerTexto(u"usuario"_s), u"demo"_s);
        QCOMPARE(a.leerTexto(u"cola"_s), grande);
        QCOMPARE(a.leerBool(u"reanudar"_s), true);
    }
};

QTEST_GUILESS_MAIN(PruebaDiscoLleno)
#include "prueba_disco_lleno.moc"
