#include "reproduccion.h"

#include "downloads.h"
#include "downloads_qml.h"
#include "music_handler.h"
#include "music_handler_qml.h"

#include <QQmlEngine>

Reproduccion::Reproduccion(QObject *padre) : QObject(padre) {}

Reproduccion *Reproduccion::create(QQmlEngine *, QJSEngine *)
{
    static Reproduccion instancia;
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
