#pragma once

#include "modelo_chat.h"

#include <QCoroQmlTask>
#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

// The state of the community chat screen: its messages, the full load, the
// poll for newer messages and sending. Made by the screen when it opens
// and gone when it closes; the poll ticks from then on but asks the service
// only while the program is in the foreground (`_activa`) and the
// "Comunidad" tab is selected.
class ChatComunidad : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ModeloChat *_mensajes READ mensajes CONSTANT)
    Q_PROPERTY(bool _cargando READ cargando NOTIFY cargandoChanged)
    Q_PROPERTY(QString _error READ error NOTIFY errorChanged)
    Q_PROPERTY(bool _enviando READ enviando NOTIFY enviandoChanged)
    Q_PROPERTY(bool _activa READ activa WRITE setActiva NOTIFY activaChanged)
    // The poll's period in milliseconds (5 s; tests shorten it).
    Q_PROPERTY(
        int intervaloSondeo READ intervaloSondeo WRITE setIntervaloSondeo NOTIFY intervaloSondeoChanged)

public:
    explicit ChatComunidad(QObject *padre = nullptr);

    [[nodiscard]] ModeloChat *mensajes() { return &_modelo; }
    [[nodiscard]] bool cargando() const { return _cargas > 0; }
    [[nodiscard]] QString error() const { return _error; }
    [[nodiscard]] bool enviando() const { return _enviando; }
    [[nodiscard]] bool activa() const { return _activa; }
    void setActiva(bool activa);
    [[nodiscard]] int intervaloSondeo() const { return _sondeo.interval(); }
    void setIntervaloSondeo(int ms);
    // A poll sent by the timer still waits for its answer.
    [[nodiscard]] bool pidiendo() const { return _pidiendo; }

    // The full load: the latest messages replace the shown ones; a failure
    // is kept in `_error`. When loads overlap, the latest one decides.
    QCoro::Task<> cargar();
    // Appends the messages newer than the newest shown; nothing while the
    // list is empty or a full load runs. Failures are ignored. Gives how
    // many were added.
    QCoro::Task<int> nuevos();
    // Posts the trimmed text, then fetches the newer messages; gives false
    // when there was nothing to send (only blanks, or a send still running).
    // A refused send throws its ApiError.
    QCoro::Task<bool> enviar(QString texto);

    Q_INVOKABLE QCoro::QmlTask _cargar();
    Q_INVOKABLE QCoro::QmlTask _nuevos();
    Q_INVOKABLE QCoro::QmlTask _enviar(const QString &texto);

Q_SIGNALS:
    void cargandoChanged();
    void errorChanged();
    void enviandoChanged();
    void activaChanged();
    void intervaloSondeoChanged();
    // After each tick of the poll; `pidio` says whether it asked the service.
    void sondeado(bool pidio);

private:
    void alSondear();
    void setError(const QString &e);

    ModeloChat _modelo;
    QTimer _sondeo;
    QString _error;
    int _cargas = 0;
    // Bumped by each full load: an older answer changes nothing after it.
    quint64 _generacion = 0;
    bool _enviando = false;
    bool _activa = true;
    // A poll is waiting for its answer; the next tick does not add another.
    bool _pidiendo = false;
};
