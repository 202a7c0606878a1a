/*
 * Prints one timestamp for the window's first swapped frame, and does nothing when the environment
 * variable is unset or empty.
 */
#include "aviso_primer_cuadro.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QQuickWindow>

#include <atomic>
#include <cstdio>
#include <memory>

namespace brisalumen {

void avisarPrimerCuadro(QQuickWindow &ventana)
{
    const QByteArray modo = qgetenv("BRISALUMEN_PRIMER_CUADRO");
    if (modo.isEmpty())
        return;
    // frameSwapped comes from the render thread: stamp the time there.
    auto hecho = std::make_shared<std::atomic_bool>(false);
    // The direct connection runs the lambda on the emitting thread, so the timestamp never waits
    // for the GUI event loop; the exit is queued to the application's thread instead.
    QObject::connect(
        &ventana, &QQuickWindow::frameSwapped, &ventana,
        [hecho, salir = modo == "salir"] {
            // exchange returns the previous value, so later frames stop here.
            if (hecho->exchange(true))
                return;
            std::printf("primer-cuadro %lld\n", QDeadlineTimer::current().deadlineNSecs() / 1000);
            std::fflush(stdout);
            if (salir)
                QMetaObject::invokeMethod(
                    qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
        },
        Qt::DirectConnection);
}

} // namespace brisalumen
