/*
 * Offers QML one shared object that hands out the wrappers of two C++ singletons, each built on
 * first request, and passes on the downloads store's data and change signal.
 */
#include "reproduccion.h"

#include "downloads.h"
#include "downloads_qml.h"
#include "music_handler.h"
#include "music_handler_qml.h"

#include <QQmlEngine>

Reproduccion::Reproduccion(QObject *padre) : QObject(padre)
{
    connect(&Downloads::i(), &Downloads::cambiado, this, &Reproduccion::descargasCambiadas);
}

QVariantList Reproduccion::cancionesDescargadas() const
{
    // Looked up by name at run time: a name the store lacks gives an invalid variant, hence an
    // empty list and no error.
    return Downloads::i().property("canciones").toList();
}

QVariantMap Reproduccion::progresoDescargas() const
{
    return Downloads::i().property("progreso").toMap();
}

Reproduccion *Reproduccion::create(QQmlEngine *, QJSEngine *)
{
    static Reproduccion instancia;
    // The instance is a function static, so the QML engine must not delete it.
    QJSEngine::setObjectOwnership(&instancia, QJSEngine::CppOwnership);
    return &instancia;
}

QObject *Reproduccion::musica()
{
    // The extension objects take their target from their parent.
    if (!_musica) {
        _musica = new MusicHandlerQml(&MusicHandler::i());
        QJSEngine::setObjectOwnership(_musica, QJSEngine::CppOwnership);
    }
    return _musica;
}

QObject *Reproduccion::descargas()
{
    if (!_descargas) {
        _descargas = new DownloadsQml(&Downloads::i());
        QJSEngine::setObjectOwnership(_descargas, QJSEngine::CppOwnership);
    }
    return _descargas;
}
