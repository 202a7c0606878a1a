/*
 * Declares the object through which QML views drive playback, the queue, the settings and the
 * sleep timer of one MusicHandler. Operations that may have to wait return a QCoro::QmlTask, which
 * QML can follow with then(); the others return nothing. Arguments are kept to types QML can
 * supply, so durations arrive as plain numbers and optional values as defaults.
 */
#pragma once

#include "song.h"

#include <QCoroQmlTask>
#include <QObject>
#include <QVariant>

// A forward declaration is enough, since only a reference is held here.
class MusicHandler;

// The operations views call on MusicHandler; the C++ ones are coroutines.
// Positions and offsets are in milliseconds.
class MusicHandlerQml : public QObject
{
    Q_OBJECT

public:
    explicit MusicHandlerQml(QObject *padre);

    // `inicio` may be undefined; `origen` "" means no label.
    Q_INVOKABLE QCoro::QmlTask reproducirLista(const QVariantList &canciones, const QString &origen = QString(),
                                               const QVariant &inicio = QVariant(), bool mezclar = false);
    // An omitted `desde` arrives as an empty string.
    Q_INVOKABLE QCoro::QmlTask reproducirCancion(const Song &cancion, const QString &desde = QString());
    Q_INVOKABLE void anadirSiguiente(const Song &cancion);
    Q_INVOKABLE void anadirAlFinal(const Song &cancion);
    Q_INVOKABLE void moverEnCola(int desde, int hasta);
    Q_INVOKABLE void quitarDeCola(int i);
    Q_INVOKABLE void vaciarCola();
    Q_INVOKABLE void mezclarRestantes();
    Q_INVOKABLE QCoro::QmlTask reproducirDeCola(int i);

    // A view may ignore the returned task; it is needed only to act once the operation has ended.
    Q_INVOKABLE QCoro::QmlTask play();
    Q_INVOKABLE QCoro::QmlTask pause();
    Q_INVOKABLE QCoro::QmlTask stop();
    Q_INVOKABLE QCoro::QmlTask alternar();
    Q_INVOKABLE QCoro::QmlTask seek(qint64 posicion);
    Q_INVOKABLE QCoro::QmlTask saltar(qint64 desplazamiento);
    Q_INVOKABLE QCoro::QmlTask skipToNext();
    Q_INVOKABLE QCoro::QmlTask skipToPrevious();
    // 0 none, 1 all, 2 one.
    Q_INVOKABLE void setRepeatMode(int modo);
    Q_INVOKABLE void siguienteModoRepetir();
    Q_INVOKABLE void setShuffleMode(bool aleatorio);
    Q_INVOKABLE void alternarAleatorio();
    Q_INVOKABLE void refrescarControles();

    Q_INVOKABLE QCoro::QmlTask cambiarAutoplay(bool si);
    Q_INVOKABLE QCoro::QmlTask cambiarVolumen(double v);
    Q_INVOKABLE QCoro::QmlTask alternarSilencio();
    Q_INVOKABLE QCoro::QmlTask cambiarVelocidad(double x);
    Q_INVOKABLE QCoro::QmlTask cambiarFundido(int segundos);
    // In minutes, as the timer's sheet offers them.
    Q_INVOKABLE void programarTemporizador(double minutos);
    Q_INVOKABLE void cancelarTemporizador();
    Q_INVOKABLE void temporizadorAlAcabarCancion();

private:
    // Not owned, and bound for life in the constructor: the handler must outlive the calls made
    // through this object.
    MusicHandler &_h;
};
