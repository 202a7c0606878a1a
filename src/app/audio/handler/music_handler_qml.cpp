#include "music_handler_qml.h"

#include "music_handler.h"

using ms = std::chrono::milliseconds;

namespace {

std::optional<QString> texto(const QString &t)
{
    return t.isEmpty() ? std::nullopt : std::optional(t);
}

} // namespace

MusicHandlerQml::MusicHandlerQml(QObject *padre) : QObject(padre), _h(*qobject_cast<MusicHandler *>(padre)) {}

QCoro::QmlTask MusicHandlerQml::reproducirLista(const QVariantList &canciones, const QString &origen,
                                                const QVariant &inicio, bool mezclar)
{
    QList<Song> l;
    for (const QVariant &v : canciones) {
        if (v.canConvert<Song>())
            l.append(v.value<Song>());
    }
    std::optional<int> desde;
    if (inicio.isValid() && !inicio.isNull())
        desde = inicio.toInt();
    return _h.reproducirLista(l, texto(origen), desde, mezclar);
}

QCoro::QmlTask MusicHandlerQml::reproducirCancion(const Song &cancion, const QString &desde)
{
    return _h.reproducirCancion(cancion, texto(desde));
}

void MusicHandlerQml::anadirSiguiente(const Song &cancion) { _h.anadirSiguiente(cancion); }
void MusicHandlerQml::anadirAlFinal(const Song &cancion) { _h.anadirAlFinal(cancion); }
void MusicHandlerQml::moverEnCola(int desde, int hasta) { _h.moverEnCola(desde, hasta); }
void MusicHandlerQml::quitarDeCola(int i) { _h.quitarDeCola(i); }
void MusicHandlerQml::vaciarCola() { _h.vaciarCola(); }
void MusicHandlerQml::mezclarRestantes() { _h.mezclarRestantes(); }
QCoro::QmlTask MusicHandlerQml::reproducirDeCola(int i) { return _h.reproducirDeCola(i); }

QCoro::QmlTask MusicHandlerQml::play() { return _h.play(); }
QCoro::QmlTask MusicHandlerQml::pause() { return _h.pause(); }
QCoro::QmlTask MusicHandlerQml::stop() { return _h.stop(); }
QCoro::QmlTask MusicHandlerQml::alternar() { return _h.alternar(); }
QCoro::QmlTask MusicHandlerQml::seek(qint64 posicion) { return _h.seek(ms(posicion)); }
QCoro::QmlTask MusicHandlerQml::saltar(qint64 desplazamiento) { return _h.saltar(ms(desplazamiento)); }
QCoro::QmlTask MusicHandlerQml::skipToNext() { return _h.skipToNext(); }
QCoro::QmlTask MusicHandlerQml::skipToPrevious() { return _h.skipToPrevious(); }

void MusicHandlerQml::setRepeatMode(int modo)
{
    _h.setRepeatMode(modo == 1 ? ModoRepetir::Todo : modo == 2 ? ModoRepetir::Uno : ModoRepetir::Ninguno);
}
void MusicHandlerQml::siguienteModoRepetir() { _h.siguienteModoRepetir(); }
void MusicHandlerQml::setShuffleMode(bool aleatorio) { _h.setShuffleMode(aleatorio); }
void MusicHandlerQml::alternarAleatorio() { _h.alternarAleatorio(); }
void MusicHandlerQml::refrescarControles() { _h.refrescarControles(); }

QCoro::QmlTask MusicHandlerQml::cambiarAutoplay(bool si) { return _h.cambiarAutoplay(si); }
QCoro::QmlTask MusicHandlerQml::cambiarVolumen(double v) { return _h.cambiarVolumen(v); }
QCoro::QmlTask MusicHandlerQml::alternarSilencio() { return _h.alternarSilencio(); }
QCoro::QmlTask MusicHandlerQml::cambiarVelocidad(double x) { return _h.cambiarVelocidad(x); }
QCoro::QmlTask MusicHandlerQml::cambiarFundido(int segundos) { return _h.cambiarFundido(segundos); }
void MusicHandlerQml::programarTemporizador(double minutos)
{
    _h.programarTemporizador(ms(qint64(minutos * 60000.0)));
}
void MusicHandlerQml::cancelarTemporizador() { _h.cancelarTemporizador(); }
void MusicHandlerQml::temporizadorAlAcabarCancion() { _h.temporizadorAlAcabarCancion(); }
