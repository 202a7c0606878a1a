#include "sesion_smtc.h"

#ifdef Q_OS_WIN

SesionSmtc::SesionSmtc(MusicHandler &handler, std::chrono::seconds paso, QObject *padre)
    : QObject(padre), _h(handler), _paso(paso)
{
}

bool SesionSmtc::registrar()
{
    // To come: ISystemMediaTransportControls through the window's
    // ISystemMediaTransportControlsInterop, fed from the handler's published
    // item and state, as the MPRIS session does on Linux.
    Q_UNUSED(_h);
    return false;
}

#endif
