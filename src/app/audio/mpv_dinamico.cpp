/*
 * Loads libmpv at run time and fills a table with the functions the player uses. The first call to
 * i() does the work and later calls return the same result, whether a table or null; cargada()
 * reads a flag and never starts the load.
 */
#include "mpv_dinamico.h"

#include "audio_log.h"

#include <QLibrary>
#include <QStringList>

#include <atomic>

using namespace Qt::StringLiterals;

namespace {

// Atomic because the load may run on a worker while another thread asks cargada().
std::atomic_bool hecha = false;

const MpvDinamico *cargarBiblioteca()
{
    static QLibrary biblioteca;
#ifdef Q_OS_WIN
    const QStringList nombres {u"libmpv-2"_s, u"mpv-2"_s, u"mpv-1"_s};
    // The first name that loads wins.
    for (const QString &n : nombres) {
        biblioteca.setFileName(n);
        if (biblioteca.load())
            break;
    }
#else
    biblioteca.setFileNameAndVersion(u"mpv"_s, 2);
    biblioteca.load();
#endif
    if (!biblioteca.isLoaded()) {
        qCWarning(lcAudio) << "libmpv could not be loaded:" << biblioteca.errorString();
        return nullptr;
    }
    static MpvDinamico f;
    // One missing function rejects the whole table, but the rest are still looked up so that the
    // log names each one.
    bool completa = true;
    auto tomar = [&](auto &destino, const char *nombre) {
        destino = reinterpret_cast<std::remove_reference_t<decltype(destino)>>(biblioteca.resolve(nombre));
        if (!destino) {
            qCWarning(lcAudio) << "libmpv lacks" << nombre;
            completa = false;
        }
    };
    tomar(f.create, "mpv_create");
    tomar(f.initialize, "mpv_initialize");
    tomar(f.terminate_destroy, "mpv_terminate_destroy");
    tomar(f.set_option_string, "mpv_set_option_string");
    tomar(f.set_property, "mpv_set_property");
    tomar(f.set_property_string, "mpv_set_property_string");
    tomar(f.observe_property, "mpv_observe_property");
    tomar(f.set_wakeup_callback, "mpv_set_wakeup_callback");
    tomar(f.wait_event, "mpv_wait_event");
    tomar(f.command, "mpv_command");
    tomar(f.command_ret, "mpv_command_ret");
    tomar(f.free_node_contents, "mpv_free_node_contents");
    tomar(f.error_string, "mpv_error_string");
    return completa ? &f : nullptr;
}

} // namespace

const MpvDinamico *MpvDinamico::i()
{
    // A local static is initialised once even if several threads arrive together; a failure is
    // kept too and not tried again.
    static const MpvDinamico *f = [] {
        const MpvDinamico *r = cargarBiblioteca();
        hecha = true;
        return r;
    }();
    return f;
}

bool MpvDinamico::cargada()
{
    return hecha;
}
