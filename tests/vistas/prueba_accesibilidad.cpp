// What a screen reader meets on the landed screens against the demo
// service: every informing text exposed, every tap offered as a press.
#include "app_nav.h"
#include "auditoria_accesible.h"
#include "music_handler.h"
#include "pantallas.h"
#include "portada.h"
#include "raiz_prueba.h"
#include "servicio_demo.h"
#include "session.h"
#include "vistas_prueba.h"

#include "esperar.h"

#include <QAccessible>
#include <QQuickItem>
#include <QTest>

using namespace Qt::StringLiterals;

class PruebaAccesibilidad : public QObject
{
    Q_OBJECT
    std::unique_ptr<pruebas::ServicioDemo> _demo;

private Q_SLOTS:
    void initTestCase()
    {
        QAccessible::setActive(true);
        _demo = std::make_unique<pruebas::ServicioDemo>();
        QVERIFY2(_demo->enMarcha(), qPrintable(_demo->error()));
        const QString fallo = pruebas::RaizPrueba::prepararConCuentaDemo(_demo->origen());
        QVERIFY2(fallo.isEmpty(), qPrintable(fallo));
        pruebas::esperar(Portada::i().cargar());
        QVERIFY(Portada::i().datos().has_value());
    }

    // The home, then the collection screens a listener opens from it; each
    // is audited once its content has replaced the progress mark.
    void pantallas()
    {
        pruebas::RaizPrueba r({1400, 900});
        QVERIFY(r.esperarShell());
        QTRY_VERIFY_WITH_TIMEOUT(pruebas::porNombre(r.raiz(), u"feedInicio"_s), 10000);
        const HomeData feed = *Portada::i().datos();
        const Song cancion = feed.sections().first().songs().first();

        QStringList hallazgos;
        const auto auditar = [&](const QString &pantalla) {
            // Ready once the tab's stack has finished its transition and
            // nothing on it still shows the progress mark.
            const auto listo = [] {
                QQuickItem *pila = AppNav::i().actual();
                if (!pila || pila->property("busy").toBool())
                    return false;
                for (QQuickItem *i : pruebas::RaizPrueba::descendientes(pila)) {
                    if (i->objectName() == u"progresoCargando"_s && i->isVisible())
                        return false;
                }
                return true;
            };
            QTRY_VERIFY_WITH_TIMEOUT(listo(), 10000);
            for (const QString &h : pruebas::auditarAccesibilidad(r.raiz()))
                hallazgos << pantalla + u": "_s + h;
        };
        auditar(u"inicio"_s);
        (void)Pantallas::i().abrirAlbum(*cancion.albumId());
        auditar(u"álbum"_s);
        (void)Pantallas::i().abrirArtista(cancion.artist());
        auditar(u"artista"_s);
        (void)Pantallas::i().abrirPlaylist(Session::i().mias().first().id());
        auditar(u"playlist"_s);
        (void)Pantallas::i().abrirFavoritas();
        auditar(u"favoritas"_s);
        for (const QString &h : std::as_const(hallazgos))
            qWarning().noquote() << h;
        QVERIFY2(hallazgos.isEmpty(), qPrintable(u"%1 findings, listed above"_s.arg(hallazgos.size())));
    }

    // A screen reader's press does what a click does: the song of the week
    // plays, and the quick access to the favourites opens their screen.
    void pulsarComoUnClic()
    {
        pruebas::RaizPrueba r({1400, 900});
        QVERIFY(r.esperarShell());
        QTRY_VERIFY_WITH_TIMEOUT(pruebas::porNombre(r.raiz(), u"feedInicio"_s), 10000);
        // Within the home feed (the side bar has entries of the same names).
        QQuickItem *feed = pruebas::porNombre(r.raiz(), u"feedInicio"_s);
        const auto pulsar = [&](const QString &nombre) {
            for (QQuickItem *i : pruebas::RaizPrueba::descendientes(feed)) {
                QAccessibleInterface *a = QAccessible::queryAccessibleInterface(i);
                if (!a || a->text(QAccessible::Name) != nombre || !a->actionInterface())
                    continue;
                a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
                return true;
            }
            return false;
        };
        const Song semana = *Portada::i().datos()->songOfWeek();
        QTRY_VERIFY_WITH_TIMEOUT(
            pulsar(u"Reproducir «%1», la canción de la semana, %2"_s.arg(semana.title(), semana.subtitle())), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(MusicHandler::i().actual() && MusicHandler::i().actual()->id() == semana.id(), 10000);

        QQuickItem *pila = AppNav::i().actual();
        const int antes = pila->property("depth").toInt();
        QVERIFY(pulsar(u"Tus favoritas"_s));
        QTRY_COMPARE_WITH_TIMEOUT(pila->property("depth").toInt(), antes + 1, 10000);
    }
};

QTEST_MAIN(PruebaAccesibilidad)
#include "prueba_accesibilidad.moc"
