/*
 * Forwards process set-up, shutdown and title-bar theming to the Windows code; on other systems
 * these functions do nothing.
 */
#include "proceso.h"

#ifdef Q_OS_WIN
#include "windows/consola.h"
#include "windows/tema_titulo_win.h"
#endif

namespace host {

void prepararProceso()
{
#ifdef Q_OS_WIN
    windows::adjuntarConsola();
    windows::iniciarCom();
#endif
}

void terminarProceso()
{
#ifdef Q_OS_WIN
    windows::terminarCom();
#endif
}

void seguirTemaTitulo([[maybe_unused]] QWindow *ventana)
{
#ifdef Q_OS_WIN
    windows::seguirTemaTitulo(ventana);
#endif
}

} // namespace host
