#include "arranque/main.h"

#include "proceso.h"

#include <QGuiApplication>
#include <QQuickView>

using namespace Qt::StringLiterals;

namespace {

int ejecutar(QGuiApplication &aplicacion)
{
    // A child the program starts to ask OpenGL for its renderer.
    if (aplicacion.arguments().contains(u"--sondear-gl"_s))
        return brisalumen::sondearGl();
    // Before the first window: it is made on the scene graph chosen here.
    brisalumen::elegirGrafoEscena();

    // Created hidden at its first place; only the application shows it,
    // once it has sized it, so the user never sees the window jump.
    QQuickView ventana;
    ventana.setTitle(u"Brisalumen Music"_s);
    ventana.setGeometry(10, 10, 1280, 720);
    host::seguirTemaTitulo(&ventana);

    auto arranque = brisalumen::main(ventana, aplicacion.arguments().mid(1));
    return aplicacion.exec();
}

} // namespace

int main(int argc, char *argv[])
{
    host::prepararProceso();
    int codigo = 1;
    {
        QGuiApplication aplicacion(argc, argv);
        codigo = ejecutar(aplicacion);
    }
    host::terminarProceso();
    return codigo;
}
