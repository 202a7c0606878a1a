/*
 * Reads the suites' paths from the environment, each empty when its variable is unset, and parks
 * the pointer if there is a primary screen.
 */
#include "comun.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QtGlobal>

namespace pruebas {

QString carpetaFuentes()
{
    return qEnvironmentVariable("BRISALUMEN_FUENTES");
}

QString ejecutableDemo()
{
    return qEnvironmentVariable("BRISALUMEN_DEMO");
}

void apartarPuntero()
{
    if (QScreen *pantalla = QGuiApplication::primaryScreen())
        QCursor::setPos(pantalla, pantalla->geometry().bottomRight());
}

} // namespace pruebas
