// The mini mode's two transitions on a window of the test's own: the steps
// in their order, the way back to the bounds and maximized state of before,
// and the guard that makes a request while a transition runs do nothing.
#include "esperar.h"
#include "ventana/modo_mini.h"

#include <QCoroTimer>
#include <QTest>
#include <QTimer>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Gives "380x190", the form the expected logs below are written in.
QString texto(const QSize &s)
{
    return u"%1x%2"_s.arg(s.width()).arg(s.height());
}

// Records what is asked of it; every wait lasts one turn of the event loop,
// so a request made meanwhile meets a transition still running.
class VentanaFalsa final : public VentanaMini {
public:
    QStringList registro;
    bool completa = false;
    bool max = false;
    QRect lim {100, 80, 1000, 700};
    // Makes the next esperarMaximizada throw, once.
    bool fallarEspera = false;

    bool pantallaCompleta() const override { return completa; }
    void salirDePantallaCompleta() override
    {
        completa = false;
        registro << u"salirPantallaCompleta"_s;
    }
    bool maximizada() const override { return max; }
    void maximizar() override
    {
        max = true;
        registro << u"maximizar"_s;
    }
    void restaurar() override
    {
        max = false;
        registro << u"restaurar"_s;
    }
    QRect limites() const override { return lim; }
    void setLimites(const QRect &r) override
    {
        // Written as size and position, for example "limites 1000x700+100+80".
        lim = r;
        registro << u"limites %1+%2+%3"_s.arg(texto(r.size())).arg(r.x()).arg(r.y());
    }
    void setMinimo(const QSize &s) override { registro << u"minimo "_s + texto(s); }
    void setTamano(const QSize &s) override
    {
        // The position stays, as setSize moves just the far corner. After entering, lim is 380x190
        // at 100,80, so the way back depends on bounds noted before this call.
        lim.setSize(s);
        registro << u"tamano "_s + texto(s);
    }
    void siempreEncima(bool si) override { registro << u"encima %1"_s.arg(int(si)); }
    void centrarBajoPuntero() override { registro << u"centrar"_s; }
    void enfocar() override { registro << u"enfocar"_s; }
    QCoro::Task<> esperar(std::chrono::milliseconds t) override
    {
        registro << u"esperar %1"_s.arg(t.count());
        co_await turno();
    }
    QCoro::Task<> esperarMaximizada(bool deseado) override
    {
        registro << u"esperarMaximizada %1"_s.arg(int(deseado));
        co_await turno();
        // The throw comes after the suspension, so the failure travels through the awaiting
        // coroutines and not out of the first call. The exchange clears the flag, which lets a
        // second attempt pass.
        if (std::exchange(fallarEspera, false))
            throw std::runtime_error("el gestor de ventanas no contesta");
    }

private:
    // A zero timer fires on a later pass of the event loop. It lives in the coroutine's frame and
    // so outlasts the suspension.
    static QCoro::Task<> turno()
    {
        QTimer t;
        t.setSingleShot(true);
        t.start(0);
        co_await t;
    }
};

// The window, the mode flag and the object under test, wired together. v and modo stand before m
// because m is built from v and its callbacks use both; destruction runs the other way round. The
// callbacks hold this, so a copied or moved Banco would still act on the first one.
struct Banco {
    VentanaFalsa v;
    bool modo = false;
    ModoMini m {v, [this] { return modo; },
        [this](bool si) {
            modo = si;
            // Mode changes go into the same log as the window calls, so their order relative to
            // each other is checked too.
            v.registro << u"modo %1"_s.arg(int(si));
        }};
};

// The minimum drops before the size is set: 380x190 lies under the normal minimum of 380x600, and
// a window is not meant to shrink below its minimum.
const QStringList kEntrarNormal {u"modo 1"_s, u"minimo 320x150"_s, u"tamano 380x190"_s, u"encima 1"_s};
const QStringList kEntrarMaximizada = QStringList {u"restaurar"_s, u"esperarMaximizada 0"_s} + kEntrarNormal;
// The bounds are the ones VentanaFalsa starts with, not the mini size, which shows they were noted
// on the way in. The mode is switched off after the window has its size back.
const QStringList kSalirNormal {u"encima 0"_s, u"minimo 380x600"_s, u"limites 1000x700+100+80"_s,
    u"esperar 80"_s, u"modo 0"_s, u"enfocar"_s};
// The normal bounds are set before maximizing, so they come back first and the maximized state is
// laid over them.
const QStringList kSalirMaximizada {u"encima 0"_s, u"minimo 380x600"_s, u"limites 1000x700+100+80"_s,
    u"maximizar"_s, u"esperarMaximizada 1"_s, u"esperar 80"_s, u"modo 0"_s, u"enfocar"_s};

} // namespace

// Cases compare the complete log, so a step that is missing, repeated or out of order fails them
// alike.
class PruebaModoMini : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // `pasos`: requests separated by commas are made in the same turn;
    // "|" waits until every transition started so far has finished.
    void transiciones_data()
    {
        QTest::addColumn<QString>("inicio");
        QTest::addColumn<QString>("pasos");
        QTest::addColumn<QStringList>("registro");
        QTest::addColumn<bool>("modoFinal");
        QTest::newRow("entrar") << u"normal"_s << u"entrar|"_s << kEntrarNormal << true;
        QTest::newRow("ida y vuelta")
            << u"normal"_s << u"entrar|salir|"_s << kEntrarNormal + kSalirNormal << false;
        QTest::newRow("ida y vuelta desde maximizada")
            << u"maximizada"_s << u"entrar|salir|"_s << kEntrarMaximizada + kSalirMaximizada << false;
        QTest::newRow("desde pantalla completa, vuelve sin ella")
            << u"completa"_s << u"entrar|salir|"_s
            << QStringList {u"salirPantallaCompleta"_s, u"esperar 250"_s} + kEntrarNormal + kSalirNormal
            << false;
        // Starts maximized so that the first request is still held in esperarMaximizada when the
        // second comes. Entering from the normal state has no wait and would already be over.
        QTest::newRow("dos entradas seguidas")
            << u"maximizada"_s << u"entrar,entrar|"_s << kEntrarMaximizada << true;
        // Were the second request obeyed, the log would go on with the way out and the mode would
        // end false.
        QTest::newRow("Ctrl+M dos veces seguidas")
            << u"maximizada"_s << u"alternar,alternar|"_s << kEntrarMaximizada << true;
        QTest::newRow("salir mientras entra")
            << u"maximizada"_s << u"entrar,salir|"_s << kEntrarMaximizada << true;
        // The way out has a wait of its own, so a normal start is enough to catch it half done.
        QTest::newRow("dos salidas seguidas")
            << u"normal"_s << u"entrar|salir,salir|"_s << kEntrarNormal + kSalirNormal << false;
        QTest::newRow("entrar mientras sale")
            << u"normal"_s << u"entrar|salir,entrar|"_s << kEntrarNormal + kSalirNormal << false;
        QTest::newRow("salir sin estar en mini") << u"normal"_s << u"salir|"_s << QStringList {} << false;
        QTest::newRow("otra vez tras volver") << u"normal"_s << u"entrar|salir|alternar|"_s
                                              << kEntrarNormal + kSalirNormal + kEntrarNormal << true;
        // The bounds noted are 370x590, under the minimum of 380x600 on both sides. They are
        // dropped for 1280x820, and the window is centred since its old place goes with them.
        QTest::newRow("límites de antes demasiado pequeños") << u"pequena"_s << u"entrar|salir|"_s
                                                             << kEntrarNormal
                + QStringList {u"encima 0"_s, u"minimo 380x600"_s, u"tamano 1280x820"_s, u"centrar"_s,
                    u"esperar 80"_s, u"modo 0"_s, u"enfocar"_s}
                                                             << false;
    }
    void transiciones()
    {
        QFETCH(QString, inicio);
        QFETCH(QString, pasos);
        QFETCH(QStringList, registro);
        QFETCH(bool, modoFinal);
        Banco b;
        b.v.max = inicio == u"maximizada";
        b.v.completa = inicio == u"completa";
        if (inicio == u"pequena")
            b.v.lim = QRect(0, 0, 370, 590);
        // Tasks of one batch are all started before the first is awaited, which is what makes the
        // requests overlap.
        std::vector<QCoro::Task<>> enCurso;
        // "entrar|salir|" splits into "entrar", "salir" and an empty batch that starts nothing.
        for (const QString &tanda : pasos.split(u'|')) {
            for (const QString &p : tanda.split(u',', Qt::SkipEmptyParts)) {
                if (p == u"entrar")
                    enCurso.push_back(b.m.entrar());
                else if (p == u"salir")
                    enCurso.push_back(b.m.salir());
                else
                    enCurso.push_back(b.m.alternar());
            }
            for (auto &t : enCurso)
                pruebas::esperar(std::move(t));
            enCurso.clear();
            // The guard has to be lifted after each batch, or the next request would be ignored.
            QVERIFY(!b.m.enTransicion());
        }
        QCOMPARE(b.v.registro, registro);
        QCOMPARE(b.modo, modoFinal);
    }

    // A window manager that fails mid-way: the failure reaches the caller,
    // the window stays as far as it got, and the next request works.
    void unFalloDejaProbarOtraVez()
    {
        Banco b;
        b.v.max = true;
        b.v.fallarEspera = true;
        bool fallo = false;
        try {
            pruebas::esperar(b.m.entrar());
        } catch (const std::runtime_error &) {
            fallo = true;
        }
        QVERIFY(fallo);
        QVERIFY(!b.m.enTransicion());
        QVERIFY(!b.modo);
        // The log ends at the failed wait; "modo 1" comes after it, which is why the mode is still
        // false.
        QCOMPARE(b.v.registro, (QStringList {u"restaurar"_s, u"esperarMaximizada 0"_s}));
        b.v.registro.clear();
        // restaurar already ran in the first attempt, so the window is no longer maximized and the
        // steps are those of a normal start.
        pruebas::esperar(b.m.entrar());
        QVERIFY(b.modo);
        QCOMPARE(b.v.registro, kEntrarNormal);
    }
};

QTEST_GUILESS_MAIN(PruebaModoMini)
#include "prueba_modo_mini.moc"
