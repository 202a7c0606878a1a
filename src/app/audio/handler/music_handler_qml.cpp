// The handler's operations in the forms QML calls them.
#include "music_handler.h"

using ms = std::chrono::milliseconds;

QCoro::QmlTask MusicHandler::reproducirLista(
    const QVariantList &canciones, const QString &origen, const QVariant &inicio, bool mezclar)
{
    QList<Song> l;
    for (const QVariant &v : canciones) {
        if (v.canConvert<Song>())
            l.append(v.value<Song>());
    }
    std::optional<int> desde;
    if (inicio.isValid() && !inicio.isNull())
        desde = inicio.toInt();
    std::optional<QString> etiqueta;
    if (!origen.isEmpty())
        etiqueta = origen;
    return reproducirLista(std::move(l), std::move(etiqueta), desde, mezclar);
}

QCoro::QmlTask MusicHandler::seek(qint64 posicion)
{
    return seek(ms(posicion));
}
QCoro::QmlTask MusicHandler::saltar(qint64 desplazamiento)
{
    return saltar(ms(desplazamiento));
}

void MusicHandler::setRepeatMode(int modo)
{
    setRepeatMode(modo == 1 ? ModoRepetir::Todo : modo == 2 ? ModoRepetir::Uno : ModoRepetir::Ninguno);
}

void MusicHandler::programarTemporizador(double milisegundos)
{
    programarTemporizador(ms(qint64(milisegundos)));
}
