// The handler's coroutines as views call them, through the bridge.
#include "music_handler.h"
#include "puente/registro_qml.h"
#include "puente/resultado_qml.h"

using ms = std::chrono::milliseconds;
using bl::qml::resultado;

// Turns loosely typed QML arguments into the typed ones of reproducirLista. List entries that
// don't convert to Song are left out.
QCoro::QmlTask MusicHandler::reproducirListaVista(
    const QVariantList &canciones, const QString &origen, const QVariant &inicio, bool mezclar)
{
    QList<Song> l;
    for (const QVariant &v : canciones) {
        if (v.canConvert<Song>())
            l.append(v.value<Song>());
    }
    // Undefined and null both mean no chosen start, which differs from 0, the first song.
    std::optional<int> desde;
    if (inicio.isValid() && !inicio.isNull())
        desde = inicio.toInt();
    std::optional<QString> etiqueta;
    if (!origen.isEmpty())
        etiqueta = origen;
    return resultado(reproducirLista(std::move(l), std::move(etiqueta), desde, mezclar));
}

// An empty `desde` is passed on as no value, so the C++ side needn't treat "" as a label.
QCoro::QmlTask MusicHandler::reproducirCancionVista(const QVariant &cancion, const QString &desde)
{
    return bl::qml::conRegistro<Song>(cancion, [&](const Song &c) -> QCoro::QmlTask {
        return resultado(reproducirCancion(c, desde.isEmpty() ? std::nullopt : std::optional(desde)));
    });
}

QCoro::QmlTask MusicHandler::reproducirDeColaVista(int i)
{
    return resultado(reproducirDeCola(i));
}

// This and the short wrappers that follow start the matching coroutine and hand its task to QML.
// They check no ranges: cambiarVolumen and cambiarVelocidad, for instance, clamp their own
// argument.
QCoro::QmlTask MusicHandler::playVista()
{
    return resultado(play());
}

QCoro::QmlTask MusicHandler::pauseVista()
{
    return resultado(pause());
}

QCoro::QmlTask MusicHandler::stopVista()
{
    return resultado(stop());
}

QCoro::QmlTask MusicHandler::alternarVista()
{
    return resultado(alternar());
}

// QML has no duration type, so a plain count of milliseconds is wrapped here.
QCoro::QmlTask MusicHandler::seekVista(qint64 posicion)
{
    return resultado(seek(ms(posicion)));
}

QCoro::QmlTask MusicHandler::saltarVista(qint64 desplazamiento)
{
    return resultado(saltar(ms(desplazamiento)));
}

QCoro::QmlTask MusicHandler::skipToNextVista()
{
    return resultado(skipToNext());
}

QCoro::QmlTask MusicHandler::skipToPreviousVista()
{
    return resultado(skipToPrevious());
}

QCoro::QmlTask MusicHandler::cambiarAutoplayVista(bool si)
{
    return resultado(cambiarAutoplay(si));
}

QCoro::QmlTask MusicHandler::cambiarVolumenVista(double v)
{
    return resultado(cambiarVolumen(v));
}

QCoro::QmlTask MusicHandler::alternarSilencioVista()
{
    return resultado(alternarSilencio());
}

QCoro::QmlTask MusicHandler::cambiarVelocidadVista(double x)
{
    return resultado(cambiarVelocidad(x));
}

QCoro::QmlTask MusicHandler::cambiarFundidoVista(int segundos)
{
    return resultado(cambiarFundido(segundos));
}

// Values other than 1 and 2, such as -1 or 3, mean no repeat. The enum argument selects the other
// overload, so this doesn't call itself.
void MusicHandler::setRepeatMode(int modo)
{
    setRepeatMode(modo == 1 ? ModoRepetir::Todo : modo == 2 ? ModoRepetir::Uno : ModoRepetir::Ninguno);
}

// Fractions of a millisecond are dropped: 1500.9 becomes 1500. The duration type then selects the
// overload that sets the timer.
void MusicHandler::programarTemporizador(double milisegundos)
{
    programarTemporizador(ms(qint64(milisegundos)));
}
