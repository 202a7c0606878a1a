#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

// Tells on the GUI thread that a window has put out its first frame since
// it was given, so work the first frame does not need can start after it.
// A window that draws nothing (never exposed) does not hold that work up
// for long: `hecho` is also set once `limite` milliseconds have passed.
class PrimerCuadro : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickWindow *ventana READ ventana WRITE setVentana NOTIFY ventanaChanged)
    Q_PROPERTY(int limite READ limite WRITE setLimite NOTIFY limiteChanged)
    Q_PROPERTY(bool hecho READ hecho NOTIFY hechoChanged)

public:
    explicit PrimerCuadro(QObject *padre = nullptr);

    [[nodiscard]] QQuickWindow *ventana() const { return _ventana; }
    void setVentana(QQuickWindow *v);
    [[nodiscard]] int limite() const { return _limite; }
    void setLimite(int ms);
    [[nodiscard]] bool hecho() const { return _hecho; }

Q_SIGNALS:
    void ventanaChanged();
    void limiteChanged();
    void hechoChanged();

private:
    void _marcar();

    QPointer<QQuickWindow> _ventana;
    QMetaObject::Connection _conexion;
    int _limite = 500;
    int _reloj = 0;
    bool _hecho = false;

protected:
    void timerEvent(QTimerEvent *e) override;
};
