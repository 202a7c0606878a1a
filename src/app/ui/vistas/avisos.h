#pragma once

#include "theme/constantes_tema.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QString>
#include <QTimer>

// The brief notice at the bottom of the window. `aviso` hides the notice
// shown (if any) and shows the new text for 2 seconds; the shell's notice
// area (AreaAvisos) draws it. A notice may carry one action, for notices
// such as an available update.
class Avisos : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString texto READ texto NOTIFY changed)
    Q_PROPERTY(QString accion READ accion NOTIFY changed)
    Q_PROPERTY(bool visible READ visible NOTIFY changed)
    Q_PROPERTY(int serie READ serie NOTIFY changed)

public:
    static constexpr int kDuracion = bl::tema::duracionAviso;

    static Avisos &i();
    static Avisos *create(QQmlEngine *, QJSEngine *);

    Q_INVOKABLE void aviso(const QString &texto);
    // The notice for a view: shown only when a notice area is shown in the
    // view's window (nothing happens for a view without one above it).
    Q_INVOKABLE void aviso(QObject *vista, const QString &texto);
    // The notice areas register themselves while they are shown.
    Q_INVOKABLE void registrarArea(QQuickItem *area);
    Q_INVOKABLE void retirarArea(QQuickItem *area);
    // A notice with an action button; `accionPulsada` fires when it is used.
    Q_INVOKABLE void avisoConAccion(const QString &texto, const QString &accion, int duracionMs);
    Q_INVOKABLE void ocultar();
    Q_INVOKABLE void pulsarAccion();

    [[nodiscard]] QString texto() const { return _texto; }
    [[nodiscard]] QString accion() const { return _accion; }
    [[nodiscard]] bool visible() const { return _visible; }
    // Grows with every notice shown, so a view can tell a repeat of the same text.
    [[nodiscard]] int serie() const { return _serie; }

    // For tests: how long a plain notice stays.
    void setDuracion(int ms) { _duracion = ms; }

Q_SIGNALS:
    void changed();
    void accionPulsada();

private:
    Avisos();
    void mostrar(const QString &texto, const QString &accion, int ms);

    QList<QPointer<QQuickItem>> _areas;
    QTimer _reloj;
    QString _texto;
    QString _accion;
    bool _visible = false;
    int _serie = 0;
    int _duracion = kDuracion;
};

// For C++ callers: the same as Avisos::i().aviso(texto).
void aviso(const QString &texto);
