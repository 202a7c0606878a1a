/*
 * Obtains the playback handler from the given factory and attaches the platform's media session to
 * it. The handler is also passed as the session's parent, and other platforms get the handler back
 * with no session.
 */
#include "sesion_medios.h"

#include "audio/handler/music_handler.h"

#if defined(Q_OS_WIN)
#include "smtc/sesion_smtc.h"
#elif defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
#include "audio/mpris/sesion_mpris.h"
#endif

namespace sesion_medios {

MusicHandler *registrar(const std::function<MusicHandler *()> &crear, AbrirEnlace abrirEnlace)
{
    MusicHandler *h = crear();
#if defined(Q_OS_WIN)
    auto *sesion = new SesionSmtc(*h, paso, h);
    sesion->registrar();
    Q_UNUSED(abrirEnlace);
#elif defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    auto *sesion = new SesionMpris(*h, std::move(abrirEnlace), h);
    sesion->registrar();
#else
    Q_UNUSED(abrirEnlace);
#endif
    return h;
}

} // namespace sesion_medios
