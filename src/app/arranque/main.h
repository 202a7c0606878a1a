#pragma once

#include <QCoroTask>
#include <QStringList>

#include <functional>
#include <memory>

class QQuickView;
class Reproductor;

namespace brisalumen {

// The application's entry routine. The host has created the Qt application
// and the hidden window with its engine; this routine runs the start-up
// sequence, shows the window once it is sized and loads the root view. The
// arguments are accepted and ignored. The benchmarks hand in their own audio
// player (libmpv with the null output); none gives libmpv's own choice.
QCoro::Task<> main(QQuickView &ventana, QStringList argumentos,
    std::function<std::unique_ptr<Reproductor>()> reproductor = {});

// Chooses the scene graph before the first window (see grafo_escena.h) and,
// when the choice came from an earlier run, checks it again in a child
// process a while after start-up, for the next run.
void elegirGrafoEscena();

// What `--sondear-gl` does: prints this machine's OpenGL renderer string.
int sondearGl();

} // namespace brisalumen
