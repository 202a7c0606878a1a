#include "almacen/almacen.h"
#include "esperar.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using json = nlohmann::json;

namespace {

QString ruta()
{
    return *Almacen::rutaArchivo();
}

void escribirArchivo(const QByteArray &datos)
{
    QDir().mkpath(*Almacen::carpetaSoporte());
    QFile f(ruta());
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(datos);
}

json leerArchivo()
{
    QFile f(ruta());
    if (!f.open(QIODevice::ReadOnly))
        return json();
    const QByteArray d = f.readAll();
    return json::parse(d.cbegin(), d.cend(), nullptr, false);
}

constexpr int tamanoGrande = 400'000;

// Child mode: rewrites a large value as fast as it can until it is killed.
// It says "escribiendo" just before each rewrite, so the parent can aim.
int escritorSinFin()
{
    Almacen &a = Almacen::i();
    QString grande(tamanoGrande, u'x');
    for (qint64 n = 0;; ++n) {
        grande[n % grande.size()] = QChar(char16_t(u'a' + n % 26));
        (void)a.ponerTexto(u"grande"_s, grande);
        (void)a.ponerEntero(u"n"_s, n);
        std::fputs("escribiendo\n", stdout);
        std::fflush(stdout);
        a.vaciar();
    }
}

// Child mode: three changes in a row waited for by one coroutine (as a
// sign-out makes them), started as the run ends: `con_bucle` quits through
// the event loop in the same turn, otherwise the loop never turns. It says
// how the three rewrites went once the last one has.
int cambiosAlCerrar(QCoreApplication &app, bool conBucle)
{
    // No captures: the coroutine reads nothing from its closure.
    []() -> QCoro::Task<> {
        Almacen &a = Almacen::i();
        bool ok = co_await a.ponerTexto(u"token"_s, u"x"_s);
        ok = co_await a.eliminar(u"token"_s) && ok;
        ok = co_await a.ponerBool(u"salio"_s, true) && ok;
        std::fputs(ok ? "escrito\n" : "fallido\n", stdout);
        std::fflush(stdout);
    }();
    if (!conBucle)
        return 0;
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}

} // namespace

class PruebaAlmacen : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        Almacen::i().vaciar();
        QFile::remove(ruta());
        QFile::remove(ruta() + u".ilegible"_s);
        Almacen::i().reiniciar();
        QVERIFY(Almacen::i().claves().isEmpty());
    }

    void cincoTiposSobrevivenAlReinicio()
    {
        Almacen &a = Almacen::i();
        QVERIFY(pruebas::esperar(a.ponerBool(u"reanudar"_s, true)));
        QVERIFY(pruebas::esperar(a.ponerEntero(u"pestana_inicial"_s, -3)));
        QVERIFY(pruebas::esperar(a.ponerReal(u"escala_letra"_s, 2.0)));
        QVERIFY(pruebas::esperar(a.ponerTexto(u"orden_biblioteca"_s, u"canción «ñ» 🎵"_s)));
        QVERIFY(pruebas::esperar(a.ponerLista(u"artistas"_s, {u"Aimer"_s, u""_s, u"LiSA"_s})));
        QVERIFY(pruebas::esperar(a.ponerLista(u"vacia"_s, {})));

        a.reiniciar();
        QCOMPARE(a.claves().size(), 6);
        QCOMPARE(a.leerBool(u"reanudar"_s), true);
        QCOMPARE(a.leerEntero(u"pestana_inicial"_s), -3);
        // 2.0 stays a real: it is not read back as the integer 2.
        QCOMPARE(a.leerReal(u"escala_letra"_s), 2.0);
        QCOMPARE(a.leerEntero(u"escala_letra"_s), std::nullopt);
        QCOMPARE(a.leerTexto(u"orden_biblioteca"_s), u"canción «ñ» 🎵"_s);
        QCOMPARE(a.leerLista(u"artistas"_s), QStringList({u"Aimer"_s, u""_s, u"LiSA"_s}));
        QCOMPARE(a.leerLista(u"vacia"_s), QStringList());
        // A value of another kind reads as absent.
        QCOMPARE(a.leerBool(u"pestana_inicial"_s), std::nullopt);
        QCOMPARE(a.leerTexto(u"artistas"_s), std::nullopt);
        QCOMPARE(a.leerReal(u"pestana_inicial"_s), -3.0);

        QVERIFY(pruebas::esperar(a.eliminar(u"reanudar"_s)));
        a.reiniciar();
        QVERIFY(!a.contiene(u"reanudar"_s));
        QCOMPARE(a.claves().size(), 5);
    }

    void escribeSinEsperar()
    {
        // Write-through: the file follows a change nobody waits for.
        (void)Almacen::i().ponerEntero(u"fundido"_s, 6);
        const auto escrito = [] {
            const json j = leerArchivo();
            return j.is_object() && j.value("brisalumen.fundido", 0) == 6;
        };
        QTRY_VERIFY_WITH_TIMEOUT(escrito(), 5000);
    }

    void archivoIlegibleCargaVacio_data()
    {
        QTest::addColumn<QByteArray>("contenido");
        QTest::newRow("vacío") << QByteArray();
        QTest::newRow("blancos") << QByteArray("  \n");
        QTest::newRow("no es JSON") << QByteArray("{brisalumen.a: 1");
        QTest::newRow("cortado") << QByteArray("{\"brisalumen.a\": tr");
        QTest::newRow("lista") << QByteArray("[\"brisalumen.a\", 1]");
        QTest::newRow("número") << QByteArray("42");
        QTest::newRow("UTF-8 roto") << QByteArray("{\"brisalumen.a\": \"\xff\xfe\"}");
    }

    void archivoIlegibleCargaVacio()
    {
        QFETCH(QByteArray, contenido);
        escribirArchivo(contenido);
        Almacen &a = Almacen::i();
        a.reiniciar();
        QVERIFY(a.claves().isEmpty());
        // The next change replaces the bad file with a good one; a copy of
        // what it held stays beside it.
        QVERIFY(pruebas::esperar(a.ponerBool(u"autoplay"_s, false)));
        QFile copia(ruta() + u".ilegible"_s);
        if (contenido.trimmed().isEmpty()) {
            QVERIFY(!copia.exists());
        } else {
            QVERIFY(copia.open(QIODevice::ReadOnly));
            QCOMPARE(copia.readAll(), contenido);
        }
        const json j = leerArchivo();
        QVERIFY(j.is_object());
        QCOMPARE(j.size(), 1u);
        QCOMPARE(j.value("brisalumen.autoplay", true), false);
    }

    void soloEntradasConPrefijo()
    {
        escribirArchivo(R"({"autoplay": true, "brisalumen.": 1, "otro.volumen": 0.5,
            "brisalumen.volumen": 0.25, "brisalumen.nulo": null, "brisalumen.objeto": {},
            "brisalumen.mezcla": ["a", 1], "brisalumen.enorme": 18446744073709551615})");
        Almacen &a = Almacen::i();
        a.reiniciar();
        QCOMPARE(a.claves(), QStringList {u"volumen"_s});
        QCOMPARE(a.leerReal(u"volumen"_s), 0.25);
    }

    void unaSolaCopia()
    {
        Almacen *uno = pruebas::esperar(Almacen::abrir());
        Almacen *otro = pruebas::esperar(Almacen::abrir());
        QCOMPARE(uno, otro);
        QCOMPARE(uno, &Almacen::i());
        (void)uno->ponerTexto(u"cola"_s, u"{}"_s);
        QCOMPARE(otro->leerTexto(u"cola"_s), u"{}"_s);
    }

    void cambiosDeUnTurnoEnUnaEscritura()
    {
        Almacen &a = Almacen::i();
        QSignalSpy guardados(&a, &Almacen::guardado);
        auto t1 = a.ponerReal(u"volumen"_s, 0.5);
        auto t2 = a.ponerReal(u"velocidad"_s, 1.25);
        auto t3 = a.eliminar(u"volumen"_s);
        QVERIFY(pruebas::esperar(t3));
        QVERIFY(pruebas::esperar(t1));
        QVERIFY(pruebas::esperar(t2));
        QCOMPARE(guardados.size(), 1);
        const json j = leerArchivo();
        QVERIFY(!j.contains("brisalumen.volumen"));
        QCOMPARE(j.value("brisalumen.velocidad", 0.0), 1.25);
    }

    void fallaAlEscribir()
    {
        Almacen &a = Almacen::i();
        QVERIFY(pruebas::esperar(a.ponerBool(u"reanudar"_s, true)));
        // A file where the folder should be: the rewrite cannot happen.
        const QString carpeta = *Almacen::carpetaSoporte();
        QVERIFY(QDir(carpeta).removeRecursively());
        {
            QFile tapon(carpeta);
            QVERIFY(tapon.open(QIODevice::WriteOnly));
        }
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^Error saving preferences to disk: .+"_s));
        QCOMPARE(pruebas::esperar(a.ponerEntero(u"fundido"_s, 3)), false);
        // Memory keeps the change for the rest of the run.
        QCOMPARE(a.leerEntero(u"fundido"_s), 3);

        QVERIFY(QFile::remove(carpeta));
        QVERIFY(pruebas::esperar(a.ponerBool(u"autoplay"_s, true)));
        a.reiniciar();
        QCOMPARE(a.leerEntero(u"fundido"_s), 3);
        QCOMPARE(a.leerBool(u"reanudar"_s), true);
    }

    void cadaEsperaOyeSuEscritura()
    {
        // Two rewrites end before the event loop turns, the second failing:
        // the first change's waiter still hears that it was written.
        Almacen &a = Almacen::i();
        auto buena = a.ponerEntero(u"fundido"_s, 1);
        QVERIFY(a.vaciar());
        const QString carpeta = *Almacen::carpetaSoporte();
        QVERIFY(QDir(carpeta).removeRecursively());
        {
            QFile tapon(carpeta);
            QVERIFY(tapon.open(QIODevice::WriteOnly));
        }
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^Error saving preferences to disk: .+"_s));
        auto mala = a.ponerEntero(u"fundido"_s, 2);
        QVERIFY(!a.vaciar());
        QCOMPARE(pruebas::esperar(buena), true);
        QCOMPARE(pruebas::esperar(mala), false);
        QVERIFY(QFile::remove(carpeta));
    }

    void cambiosAlCerrarTerminan_data()
    {
        QTest::addColumn<QString>("modo");
        QTest::newRow("sin bucle") << u"--al-cerrar"_s;
        QTest::newRow("saliendo del bucle") << u"--al-cerrar-con-bucle"_s;
    }

    void cambiosAlCerrarTerminan()
    {
        // Nothing turns the event loop again once the run ends: the store
        // still writes the changes and lets their waiter go on (under
        // LeakSanitizer a waiter left suspended fails the exit code too).
        QFETCH(QString, modo);
        QProcess hijo;
        hijo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        hijo.start(QCoreApplication::applicationFilePath(), {modo});
        QVERIFY(hijo.waitForFinished(30000));
        QCOMPARE(hijo.exitStatus(), QProcess::NormalExit);
        QCOMPARE(hijo.readAllStandardOutput(), QByteArray("escrito\n"));
        QCOMPARE(hijo.exitCode(), 0);
        const json j = leerArchivo();
        QVERIFY(j.is_object());
        QVERIFY(!j.contains("brisalumen.token"));
        QCOMPARE(j.value("brisalumen.salio", false), true);
    }

    void escrituraInterrumpidaDejaArchivoValido_data()
    {
        // When the writer is killed, as a share of one of its rewrites: the
        // rows spread the kills over serialising and writing the file.
        QTest::addColumn<int>("decimas");
        for (int d : {0, 3, 6, 9})
            QTest::addRow("%d/10", d) << d;
    }

    void escrituraInterrumpidaDejaArchivoValido()
    {
        QFETCH(int, decimas);
        QProcess hijo;
        hijo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        hijo.start(QCoreApplication::applicationFilePath(), {u"--escritor-sin-fin"_s});
        QVERIFY(hijo.waitForStarted(10000));
        QElapsedTimer reloj;
        reloj.start();
        qint64 anterior = 0, periodo = 0;
        for (int vistas = 0; vistas < 3;) {
            if (!hijo.canReadLine())
                QVERIFY2(hijo.waitForReadyRead(20000), "the writer stopped writing");
            while (vistas < 3 && hijo.canReadLine()) {
                hijo.readLine();
                ++vistas;
                const qint64 ahora = reloj.nsecsElapsed();
                periodo = ahora - anterior;
                anterior = ahora;
            }
        }
        // Aim inside the fourth rewrite.
        const qint64 blanco = anterior + periodo * decimas / 10;
        while (reloj.nsecsElapsed() < blanco) { }
        hijo.kill(); // SIGKILL
        QVERIFY(hijo.waitForFinished(10000));

        const json j = leerArchivo();
        QVERIFY2(j.is_object(), "the file is not whole JSON after the kill");
        QCOMPARE(j["brisalumen.grande"].get<std::string>().size(), size_t(tamanoGrande));
        Almacen::i().reiniciar();
        QVERIFY(Almacen::i().leerEntero(u"n"_s) >= 1);
    }

    void reescrituraReemplazaElArchivo()
    {
        // A rewrite puts a complete new file in place of the old one: a
        // reader that opened the old file goes on reading it whole, which a
        // rewrite in place (truncate, then write) would break.
        Almacen &a = Almacen::i();
        QVERIFY(pruebas::esperar(a.ponerTexto(u"cola"_s, QString(100'000, u'v'))));
        QFile viejo(ruta());
        QVERIFY(viejo.open(QIODevice::ReadOnly));
        QVERIFY(pruebas::esperar(a.ponerTexto(u"cola"_s, u"corta"_s)));
        const QByteArray d = viejo.readAll();
        const json j = json::parse(d.cbegin(), d.cend(), nullptr, false);
        QVERIFY(j.is_object());
        QCOMPARE(j.value("brisalumen.cola", std::string()).size(), 100'000u);
        QCOMPARE(leerArchivo().value("brisalumen.cola", std::string()), "corta");
    }

    void nombresDeCarpeta_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("sin cambios") << u"Brisalumen Music"_s << u"Brisalumen Music"_s;
        QTest::newRow("prohibidos") << u"a<b>c:d\"e/f\\g|h?i*j"_s << u"a_b_c_d_e_f_g_h_i_j"_s;
        QTest::newRow("puntos y blancos al final") << u"Música. . "_s << u"Música"_s;
        QTest::newRow("al principio se quedan") << u" .x"_s << u" .x"_s;
        QTest::newRow("largo") << QString(300, u'a') << QString(255, u'a');
    }

    void nombresDeCarpeta()
    {
        QFETCH(QString, nombre);
        QFETCH(QString, esperado);
        QCOMPARE(Almacen::nombreCarpetaSeguro(nombre), esperado);
    }

    void carpetaConLosNombres()
    {
        QVERIFY(Almacen::carpetaSoporte()->endsWith(u"/Brisalumen/Brisalumen Music"_s));
        QCoreApplication::setApplicationName(u"Brisalumen: Music?."_s);
        const QString limpia = *Almacen::carpetaSoporte();
        QCoreApplication::setApplicationName(u"Brisalumen Music"_s);
        QVERIFY2(limpia.endsWith(u"/Brisalumen/Brisalumen_ Music_"_s), qPrintable(limpia));
    }
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(u"Brisalumen"_s);
    QCoreApplication::setApplicationName(u"Brisalumen Music"_s);
    if (argc > 1 && qstrcmp(argv[1], "--escritor-sin-fin") == 0)
        return escritorSinFin();
    if (argc > 1 && qstrcmp(argv[1], "--al-cerrar") == 0)
        return cambiosAlCerrar(app, false);
    if (argc > 1 && qstrcmp(argv[1], "--al-cerrar-con-bucle") == 0)
        return cambiosAlCerrar(app, true);
    PruebaAlmacen prueba;
    return QTest::qExec(&prueba, argc, argv);
}

#include "prueba_almacen.moc"
