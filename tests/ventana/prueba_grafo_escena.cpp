// The choice of scene graph: the user's backend wins, a remembered finding
// is used at once (and checked again later), and the renderer string of
// OpenGL tells a GPU from a software rasterizer.
#include "almacen/almacen.h"
#include "ventana/grafo_escena.h"

#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using bl::grafo::Decision;
using bl::grafo::Entorno;
using bl::grafo::Grafo;

// Registers Grafo with the meta-type system, which the addColumn and QFETCH of decidir rely on.
Q_DECLARE_METATYPE(bl::grafo::Grafo)

class PruebaGrafoEscena : public QObject {
    Q_OBJECT

    QTemporaryDir _dir;

    // A key that is absent reads as an empty string here, so it differs from both words a finding
    // can have.
    static QString recordado()
    {
        return Almacen::i().leerTexto(QString::fromLatin1(bl::grafo::kClave)).value_or(QString());
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Set first, so that paths asked of QStandardPaths from here on are test locations and not
        // the user's own.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(_dir.isValid());
    }

    void decidir_data()
    {
        QTest::addColumn<QString>("qtQuickBackend");
        QTest::addColumn<QString>("qsgRhiBackend");
        QTest::addColumn<QString>("recordado");
        QTest::addColumn<bool>("glSoftware");
        QTest::addColumn<int>("nodoRender"); // -1 unknown, 0 none, 1 present
        QTest::addColumn<Grafo>("grafo");
        QTest::addColumn<bool>("sondearAhora");
        QTest::addColumn<bool>("revisarDespues");

        // The user's choice: left to Qt as it is, nothing probed or remembered.
        QTest::newRow("QT_QUICK_BACKEND=software") << u"software"_s << u""_s << u"hardware"_s << false << 1
                                                   << Grafo::Predeterminado << false << false;
        // The other inputs of this row all point to software, yet the set variable keeps
        // Predeterminado: it has to be weighed before them.
        QTest::newRow("QT_QUICK_BACKEND=rhi sin GPU")
            << u"rhi"_s << u""_s << u"software"_s << true << 0 << Grafo::Predeterminado << false << false;
        QTest::newRow("los dos puestos: QT_QUICK_BACKEND manda")
            << u"software"_s << u"opengl"_s << u""_s << false << 1 << Grafo::Predeterminado << false << false;
        // This variable also beats the memory, but unlike QT_QUICK_BACKEND it is turned into a
        // definite Grafo::Hardware.
        QTest::newRow("QSG_RHI_BACKEND pide la GPU aunque se recordara software")
            << u""_s << u"opengl"_s << u"software"_s << false << 0 << Grafo::Hardware << false << false;
        // A finding of an earlier run: used at once, checked again later.
        QTest::newRow("recordado software")
            << u""_s << u""_s << u"software"_s << false << 1 << Grafo::Software << false << true;
        QTest::newRow("recordado hardware")
            << u""_s << u""_s << u"hardware"_s << false << 1 << Grafo::Hardware << false << true;
        // The memory outranks what is seen today. A missing node alone would give Software, as a
        // row below shows, but the remembered word gives Hardware and the later check may correct
        // it.
        QTest::newRow("recordado hardware aunque hoy no hay nodo")
            << u""_s << u""_s << u"hardware"_s << false << 0 << Grafo::Hardware << false << true;
        // A word other than software or hardware must not be acted on: the result is the same as
        // with nothing stored, a probe now.
        QTest::newRow("valor recordado ilegible: como nada")
            << u""_s << u""_s << u"cuántico"_s << false << 1 << Grafo::Predeterminado << true << false;
        // Nothing remembered.
        QTest::newRow("sin nodo de render: solo GL por software")
            << u""_s << u""_s << u""_s << false << 0 << Grafo::Software << false << true;
        QTest::newRow("LIBGL_ALWAYS_SOFTWARE")
            << u""_s << u""_s << u""_s << true << 1 << Grafo::Software << false << true;
        QTest::newRow("con nodo de render: se pregunta a OpenGL")
            << u""_s << u""_s << u""_s << false << 1 << Grafo::Predeterminado << true << false;
        QTest::newRow("sin saber de nodos (otro sistema): se pregunta")
            << u""_s << u""_s << u""_s << false << -1 << Grafo::Predeterminado << true << false;
    }
    void decidir()
    {
        QFETCH(QString, qtQuickBackend);
        QFETCH(QString, qsgRhiBackend);
        QFETCH(QString, recordado);
        QFETCH(bool, glSoftware);
        QFETCH(int, nodoRender);
        QFETCH(Grafo, grafo);
        QFETCH(bool, sondearAhora);
        QFETCH(bool, revisarDespues);
        // The surroundings are filled in by hand, so a row can describe a machine other than the
        // one running the test.
        Entorno e;
        e.qtQuickBackend = qtQuickBackend;
        e.qsgRhiBackend = qsgRhiBackend;
        e.recordado = recordado;
        e.glSoftwareForzado = glSoftware;
        // With -1 the field keeps its default, which stands for not knowing; 0 assigns false and 1
        // assigns true. Unknown and absent differ: the first leads to a probe, the second straight
        // to Software.
        if (nodoRender >= 0)
            e.hayNodoRender = nodoRender == 1;
        const Decision d = bl::grafo::decidir(e);
        QCOMPARE(d.grafo, grafo);
        QCOMPARE(d.sondearAhora, sondearAhora);
        QCOMPARE(d.revisarDespues, revisarDespues);
    }

    void renderizador_data()
    {
        QTest::addColumn<QString>("renderizador");
        QTest::addColumn<bool>("software");
        QTest::newRow("llvmpipe") << u"llvmpipe (LLVM 15.0.6, 256 bits)"_s << true;
        QTest::newRow("softpipe") << u"softpipe"_s << true;
        QTest::newRow("swrast") << u"Mesa DRI swrast"_s << true;
        QTest::newRow("Software Rasterizer") << u"Software Rasterizer"_s << true;
        QTest::newRow("Windows sin controlador") << u"GDI Generic"_s << true;
        QTest::newRow("WARP") << u"Microsoft Basic Render Driver"_s << true;
        // An empty string means that no context could be made, and it counts as software.
        QTest::newRow("ningún contexto") << u""_s << true;
        QTest::newRow("Intel") << u"Mesa Intel(R) UHD Graphics 620 (KBL GT2)"_s << false;
        // LLVM also turns up in the strings of real GPUs, here and in the VMware row, so that word
        // alone must not decide; llvmpipe does.
        QTest::newRow("AMD") << u"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)"_s
                             << false;
        QTest::newRow("NVIDIA") << u"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2"_s << false;
        // A virtual machine's GPU passed through from its host.
        QTest::newRow("virgl") << u"virgl (AMD Radeon RX 6600)"_s << false;
        QTest::newRow("VMware") << u"SVGA3D; build: RELEASE; LLVM;"_s << false;
    }
    void renderizador()
    {
        QFETCH(QString, renderizador);
        QFETCH(bool, software);
        QCOMPARE(bl::grafo::esRasterizadorSoftware(renderizador), software);
        // The word to remember must be one of the two that decidir understands when a later run
        // reads it back.
        QCOMPARE(bl::grafo::recordable(renderizador), software ? u"software"_s : u"hardware"_s);
    }

    // Before the window: a remembered finding is applied at once, and a
    // backend the user set is left alone (and nothing is remembered for it).
    void elegir_data()
    {
        QTest::addColumn<QString>("qtQuickBackend");
        QTest::addColumn<QString>("guardado");
        QTest::addColumn<bool>("software");
        QTest::newRow("recordado software") << u""_s << u"software"_s << true;
        QTest::newRow("recordado hardware") << u""_s << u"hardware"_s << false;
        QTest::newRow("el usuario pide software") << u"software"_s << u"hardware"_s << false;
    }
    void elegir()
    {
        QFETCH(QString, qtQuickBackend);
        QFETCH(QString, guardado);
        QFETCH(bool, software);
        // What an earlier run stored, read as a new run reads it.
        (void)Almacen::i().ponerTexto(QString::fromLatin1(bl::grafo::kClave), guardado);
        Almacen::i().reiniciar();
        // The backend is a setting of the whole process, so what the row before chose is cleared;
        // otherwise software from the first row would still stand in the second.
        QQuickWindow::setSceneGraphBackend(QString());
        if (qtQuickBackend.isEmpty())
            qunsetenv("QT_QUICK_BACKEND");
        else
            qputenv("QT_QUICK_BACKEND", qtQuickBackend.toUtf8());
        qunsetenv("QSG_RHI_BACKEND");
        const bl::grafo::Decision d = bl::grafo::elegir();
        // Unset before the checks, because a failed check returns at once and would leave the
        // variable to the rows after it.
        qunsetenv("QT_QUICK_BACKEND");
        QVERIFY(!d.sondearAhora);
        // In the third row software is wanted by the user, but through Qt's own variable; elegir
        // must not set the backend itself, so false is expected.
        QCOMPARE(QQuickWindow::sceneGraphBackend() == u"software"_s, software);
        QCOMPARE(recordado(), guardado);
    }

    // The check in the background: a child that prints the renderer; what
    // it finds is what the next run starts with, and a child that fails
    // changes nothing.
    void revisar_data()
    {
        QTest::addColumn<QString>("guion");
        QTest::addColumn<QString>("antes");
        QTest::addColumn<QString>("despues");
        QTest::newRow("la GPU se fue")
            << u"echo 'llvmpipe (LLVM 15.0.6, 256 bits)'"_s << u"hardware"_s << u"software"_s;
        QTest::newRow("llegó una GPU")
            << u"echo 'AMD Radeon RX 6600 (navi23)'"_s << u"software"_s << u"hardware"_s;
        // The output alone would turn the memory to hardware; exit code 3 makes it void, so
        // software stays.
        QTest::newRow("el hijo falla") << u"echo 'NVIDIA'; exit 3"_s << u"software"_s << u"software"_s;
        // The program true ends well and prints nothing. An empty renderer counts as software, so
        // this is a finding and replaces hardware, unlike a failure.
        QTest::newRow("el hijo no responde con nada") << u"true"_s << u"hardware"_s << u"software"_s;
        // A null script marks the row that starts a program that does not exist.
        QTest::newRow("no hay programa") << QString() << u"hardware"_s << u"hardware"_s;
    }
    void revisar()
    {
        QFETCH(QString, guion);
        QFETCH(QString, antes);
        QFETCH(QString, despues);
        (void)Almacen::i().ponerTexto(QString::fromLatin1(bl::grafo::kClave), antes);
        QString programa = _dir.filePath(u"no-existe"_s);
        if (!guion.isNull()) {
            // Named after the row, so "la GPU se fue" runs la-GPU-se-fue.sh and no row reuses the
            // script of another.
            programa =
                _dir.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-') + u".sh"_s);
            QFile f(programa);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The script ends with 9 unless its first argument is --sondear-gl. A call without it
            // would look like a failed child, and the rows that expect a change would fail.
            f.write("#!/bin/sh\n[ \"$1\" = --sondear-gl ] || exit 9\n" + guion.toUtf8() + "\n");
            f.close();
            // The file is started as a program, so its owner needs the right to execute it.
            f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        // QPointer turns null when the process object is deleted, so the end can be watched
        // without holding a dangling pointer.
        const QPointer<QProcess> hijo = bl::grafo::revisarEnSegundoPlano(programa);
        QVERIFY(hijo);
        // Gone once it has ended and its finding is stored.
        QTRY_VERIFY_WITH_TIMEOUT(!hijo, 20000);
        QCOMPARE(recordado(), despues);
    }
};

// No window is shown here, so a QCoreApplication is enough and the suite runs without a display.
QTEST_GUILESS_MAIN(PruebaGrafoEscena)
#include "prueba_grafo_escena.moc"
