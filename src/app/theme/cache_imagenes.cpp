#include "cache_imagenes.h"

#include "ui/dibujo/foto_redondeada.h"
#include "ui/dibujo/imagen_dibujada.h"
#include "ui/reproductor/pantalla/portada_difuminada.h"

#include <QQmlEngine>
#include <QQuickWindow>

CacheImagenes &CacheImagenes::i()
{
    static CacheImagenes instancia;
    return instancia;
}

CacheImagenes *CacheImagenes::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(&i(), QJSEngine::CppOwnership);
    return &i();
}

void CacheImagenes::vaciar(QQuickWindow *ventana)
{
    // The views' bindings follow at once: every picture on screen is let go
    // before the engine purges what nobody holds.
    _suspendida = true;
    ++_vaciados;
    Q_EMIT suspendidaChanged();
    PortadaDifuminada::olvidarTodo();
    FotoRedondeada::olvidarTodo();
    ImagenDibujada::olvidarCompartidas();
    if (ventana)
        ventana->releaseResources();
    _suspendida = false;
    Q_EMIT suspendidaChanged();
}
