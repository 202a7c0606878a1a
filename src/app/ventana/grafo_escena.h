#pragma once

#include <QString>
#include <QStringView>

#include <optional>

class QProcess;

// Which scene graph draws the window. With a GPU, Qt's default (hardware
// through its rendering hardware interface); when the only OpenGL is a
// software rasterizer, Qt's own software scene graph, which draws the same
// views for a fraction of the memory and CPU that a software GL needs. A
// backend the user names (QT_QUICK_BACKEND, or QSG_RHI_BACKEND for the GPU
// path) always wins.
namespace bl::grafo {

enum class Grafo {
    Predeterminado, // left to Qt: the user's QT_QUICK_BACKEND, or hardware
    Hardware,
    Software,
};

struct Entorno {
    QString qtQuickBackend; // QT_QUICK_BACKEND as set, empty when not
    QString qsgRhiBackend; // QSG_RHI_BACKEND as set, empty when not
    QString recordado; // what an earlier run found: "hardware", "software" or empty
    bool glSoftwareForzado = false; // LIBGL_ALWAYS_SOFTWARE asks Mesa for its rasterizer
    // Whether the machine has a GPU render node at all; unknown off Linux.
    std::optional<bool> hayNodoRender;
};

struct Decision {
    Grafo grafo = Grafo::Predeterminado;
    // Nothing decides it yet: ask OpenGL for its renderer before the window.
    bool sondearAhora = false;
    // Ask again in the background, for the next run.
    bool revisarDespues = false;

    bool operator==(const Decision &) const = default;
};

[[nodiscard]] Decision decidir(const Entorno &entorno);

// Whether an OpenGL renderer string names a software rasterizer (Mesa's
// llvmpipe, softpipe and swrast, Windows' GDI and WARP); an empty string
// (no OpenGL context could be made) counts as one.
[[nodiscard]] bool esRasterizadorSoftware(QStringView renderizador);

// "hardware" or "software", the remembered form of a renderer string.
[[nodiscard]] QString recordable(QStringView renderizador);

// The OpenGL renderer string of this machine, from a context made for the
// purpose (in this process); empty when none can be made.
[[nodiscard]] QString sondearRenderizador();

// Reads the environment and the local state, probes when needed, and sets
// the scene graph for every window made from here on. Call once, after the
// application object and before the first window. Returns the decision.
Decision elegir();

// The key of the local state that remembers the finding.
inline constexpr char kClave[] = "brisalumen.grafoEscena";

// Re-checks the renderer in a child process (`programa --sondear-gl`, which
// prints it) and remembers the finding for the next run. The process
// deletes itself once it has ended (or failed to start).
QProcess *revisarEnSegundoPlano(const QString &programa);

} // namespace bl::grafo
