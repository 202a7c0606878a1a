#include "main.h"
#include "proceso.h"

#include <QGuiApplication>
#include <QQuickView>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    host::prepararProceso();
    int codigo = 1;
    {
        QGuiApplication aplicacion(argc, argv);

        // Created hidden at its first place; only the application shows it,
        // once it has sized it, so the user never sees the window jump.
        QQuickView ventana;
        ventana.setTitle(u"Brisalumen Music"_s);
        ventana.setGeometry(10, 10, 1280, 720);
        host::seguirTemaTitulo(&ventana);

        auto arranque = brisalumen::main(ventana, aplicacion.arguments().mid(1));
        codigo = aplicacion.exec();
    }
    host::terminarProceso();
    return codigo;
}
