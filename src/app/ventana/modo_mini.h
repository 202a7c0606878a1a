#pragma once

#include <QCoroQmlTask>
#include <QCoroTask>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <optional>

class QQmlEngine;
class QJSEngine;

// What the mini mode's transitions ask of the window. The program's is the
// window manager's; tests give one of their own.
class VentanaMini {
public:
    virtual ~VentanaMini() = default;
    [[nodiscard]] virtual bool pantallaCompleta() const = 0;
    virtual void salirDePantallaCompleta() = 0;
    [[nodiscard]] virtual bool maximizada() const = 0;
    virtual void maximizar() = 0;
    virtual void restaurar() = 0;
    [[nodiscard]] virtual QRect limites() const = 0;
    virtual void setLimites(const QRect &r) = 0;
    virtual void setMinimo(const QSize &s) = 0;
    virtual void setTamano(const QSize &s) = 0;
    virtual void siempreEncima(bool si) = 0;
    virtual void centrarBajoPuntero() = 0;
    virtual void enfocar() = 0;
    virtual QCoro::Task<> esperar(std::chrono::milliseconds t) = 0;
    virtual QCoro::Task<> esperarMaximizada(bool deseado) = 0;
};

// The mini mode: the main window shrinks to the small always-on-top player
// and later grows back to the bounds (and maximized state) it had. While a
// transition runs, a second request for either does nothing.
class ModoMini : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool enTransicion READ enTransicion NOTIFY enTransicionChanged)

public:
    static constexpr QSize kMinimoMini {320, 150};
    static constexpr QSize kTamanoMini {380, 190};
    static constexpr QSize kMinimoNormal {380, 600};
    static constexpr QSize kTamanoPorDefecto {1280, 820};

    // The program's: the window manager and AppNav.modoMini.
    static ModoMini &i();
    static ModoMini *create(QQmlEngine *, QJSEngine *);

    ModoMini(VentanaMini &ventana, std::function<bool()> modo, std::function<void(bool)> ponerModo,
        QObject *padre = nullptr);

    QCoro::Task<> entrar();
    QCoro::Task<> salir();
    // Ctrl+M and the player bar's button: out when in, in when out.
    QCoro::Task<> alternar();

    Q_INVOKABLE QCoro::QmlTask entrarModoMini();
    Q_INVOKABLE QCoro::QmlTask salirModoMini();
    Q_INVOKABLE QCoro::QmlTask alternarModoMini();

    [[nodiscard]] bool enTransicion() const { return _enTransicion; }
    [[nodiscard]] std::optional<QRect> limitesPrevios() const { return _limites; }

Q_SIGNALS:
    void enTransicionChanged();

private:
    void _marcar(bool si);
    // Runs the steps with the transition marked, and clears the mark
    // however they end.
    QCoro::Task<> _marcada(QCoro::Task<> (ModoMini::*pasos)());
    QCoro::Task<> _pasosEntrar();
    QCoro::Task<> _pasosSalir();

    VentanaMini &_ventana;
    std::function<bool()> _modo;
    std::function<void(bool)> _ponerModo;
    bool _enTransicion = false;
    std::optional<QRect> _limites;
    bool _maximizadaAntes = false;
};
