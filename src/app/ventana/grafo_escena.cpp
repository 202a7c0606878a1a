/*
 * Decides which scene graph draws the window and remembers what was found about the machine's
 * OpenGL. elegir gathers the environment and the stored finding into an Entorno, lets decidir
 * choose without side effects, and probes only when told to. The first probe and the background
 * check both turn a renderer string into "hardware" or "software" through recordable and store it
 * under kClave, where the next run reads it. The graphics API is changed only for Software;
 * otherwise Qt's own choice stands.
 */
#include "grafo_escena.h"

#include "almacen/almacen.h"
#include "ventana_log.h"

#include <QDir>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QProcess>
#include <QQuickWindow>
#include <QSGRendererInterface>

using namespace Qt::StringLiterals;

namespace bl::grafo {

// The order is the priority: a named backend, then the remembered finding, then the cheap hints,
// then a probe. With "hardware" remembered and LIBGL_ALWAYS_SOFTWARE=1, the memory wins for this
// run.
Decision decidir(const Entorno &entorno)
{
    // The user's choice stands as it is, and nothing is probed.
    if (!entorno.qtQuickBackend.isEmpty())
        return {Grafo::Predeterminado, false, false};
    if (!entorno.qsgRhiBackend.isEmpty())
        return {Grafo::Hardware, false, false};
    if (entorno.recordado == u"software"_s)
        return {Grafo::Software, false, true};
    if (entorno.recordado == u"hardware"_s)
        return {Grafo::Hardware, false, true};
    // Without a render node or with Mesa told to rasterize, the only GL is
    // a software one: no need to load it to find out.
    if (entorno.glSoftwareForzado || entorno.hayNodoRender == false)
        return {Grafo::Software, false, true};
    // An unknown render node (nullopt) does not equal false, so it ends up here and is probed.
    return {Grafo::Predeterminado, true, false};
}

bool esRasterizadorSoftware(QStringView renderizador)
{
    // Lower-cased and matched by substring, since drivers add details: "llvmpipe (256 bits)"
    // matches "llvmpipe".
    const QString r = renderizador.trimmed().toString().toLower();
    if (r.isEmpty())
        return true;
    static const QStringList software = {u"llvmpipe"_s, u"softpipe"_s, u"swrast"_s, u"software rasterizer"_s,
        u"gdi generic"_s, u"microsoft basic render"_s, u"swiftshader"_s};
    for (const QString &s : software) {
        if (r.contains(s))
            return true;
    }
    return false;
}

QString recordable(QStringView renderizador)
{
    // These two words must stay the ones decidir compares with, or a finding would be ignored and
    // probed again.
    return esRasterizadorSoftware(renderizador) ? u"software"_s : u"hardware"_s;
}

QString sondearRenderizador()
{
    QOpenGLContext contexto;
    if (!contexto.create())
        return {};
    QOffscreenSurface superficie;
    superficie.setFormat(contexto.format());
    superficie.create();
    if (!superficie.isValid() || !contexto.makeCurrent(&superficie))
        return {};
    // glGetString needs the context to be current, and the text is copied before it is released.
    const auto *texto = reinterpret_cast<const char *>(contexto.functions()->glGetString(GL_RENDERER));
    QString renderizador = texto ? QString::fromUtf8(texto) : QString();
    contexto.doneCurrent();
    return renderizador;
}

namespace {

std::optional<bool> hayNodoRender()
{
#ifdef Q_OS_LINUX
    // Device nodes are not regular files, so QDir::System is needed to list them. A missing
    // directory gives an empty list, hence false.
    return !QDir(u"/dev/dri"_s).entryList({u"renderD*"_s}, QDir::System).isEmpty();
#else
    return std::nullopt;
#endif
}

void recordar(const QString &valor)
{
    Almacen &almacen = Almacen::i();
    if (almacen.leerTexto(QString::fromLatin1(kClave)) != valor)
        almacen.ponerTexto(QString::fromLatin1(kClave), valor);
}

} // namespace

Decision elegir()
{
    Entorno e;
    e.qtQuickBackend = qEnvironmentVariable("QT_QUICK_BACKEND");
    e.qsgRhiBackend = qEnvironmentVariable("QSG_RHI_BACKEND");
    // An unset variable, or text that is not an integer, reads as 0 and counts as not forced.
    e.glSoftwareForzado = qEnvironmentVariableIntValue("LIBGL_ALWAYS_SOFTWARE") != 0;
    e.hayNodoRender = hayNodoRender();
    if (e.qtQuickBackend.isEmpty() && e.qsgRhiBackend.isEmpty())
        e.recordado = Almacen::i().leerTexto(QString::fromLatin1(kClave)).value_or(QString());
    Decision d = decidir(e);
    Grafo grafo = d.grafo;
    if (d.sondearAhora) {
        const QString renderizador = sondearRenderizador();
        qCInfo(lcVentana) << "OpenGL renderer:" << renderizador;
        const QString hallado = recordable(renderizador);
        recordar(hallado);
        grafo = hallado == u"software"_s ? Grafo::Software : Grafo::Hardware;
    }
    if (grafo == Grafo::Software)
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    // Returned as decidir made it: after a probe, grafo still says Predeterminado.
    return d;
}

QProcess *revisarEnSegundoPlano(const QString &programa)
{
    auto *proceso = new QProcess();
    proceso->setProgram(programa);
    proceso->setArguments({u"--sondear-gl"_s});
    proceso->setProcessChannelMode(QProcess::SeparateChannels);
    proceso->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(
        proceso, &QProcess::finished, proceso, [proceso](int codigo, QProcess::ExitStatus estado) {
            proceso->deleteLater();
            // A crashed or failed child leaves the earlier finding as it was.
            if (estado != QProcess::NormalExit || codigo != 0)
                return;
            const QString renderizador = QString::fromUtf8(proceso->readAllStandardOutput()).trimmed();
            qCInfo(lcVentana) << "OpenGL renderer (background check):" << renderizador;
            recordar(recordable(renderizador));
        });
    QObject::connect(proceso, &QProcess::errorOccurred, proceso, [proceso](QProcess::ProcessError error) {
        // A process that never started emits no finished signal, so it is deleted here; the other
        // errors leave the deletion to finished.
        if (error == QProcess::FailedToStart)
            proceso->deleteLater();
    });
    proceso->start();
    return proceso;
}

} // namespace bl::grafo
