#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;
class QQuickWindow;

// Gives the keys back when a page, sheet, menu or dialog closes. Qt hands
// them to the window's root or to nothing, where no shortcut hears them;
// they go back to what had them when it opened when the keyboard (or a
// text field) had them and it can still take them, else to the shell's
// scope, which passes unused keys to the shortcuts. Nothing is moved when
// something else took the keys meanwhile (a page opened by the dialog).
class Foco : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Where keys go when nothing else should have them: the shell.
    Q_PROPERTY(QQuickItem *ambito READ ambito WRITE setAmbito NOTIFY ambitoChanged)

public:
    static Foco &i();
    static Foco *create(QQmlEngine *, QJSEngine *);

    [[nodiscard]] QQuickItem *ambito() const { return _ambito; }
    void setAmbito(QQuickItem *a);

    // Follows a Qt Quick pop-up: remembers the focus as it is about to
    // show and gives it back once it has closed, every time it opens.
    Q_INVOKABLE void vigilar(QObject *emergente);

    // What has the keys in a window, and whether they should go back there.
    struct Recuerdo {
        QPointer<QQuickItem> item;
        QPointer<QQuickWindow> ventana;
        Qt::FocusReason motivo = Qt::OtherFocusReason;
        bool conservar = false;
    };
    [[nodiscard]] static Recuerdo tomar(QQuickWindow *ventana);
    // Gives the keys back on the next turn of the event loop, once the
    // closing view's own hand-over is done; `saliente` is the view that is
    // leaving (its items count as having lost the keys).
    void devolver(const Recuerdo &r, QQuickItem *saliente = nullptr);
    // A page has just been pushed: when the keyboard opened it
    // (`antes` was taken with Tab's focus), its first control takes the keys
    // once it has come in, so Tab goes on inside it. A page that took them
    // itself keeps them; one opened with the mouse leaves them where they
    // are (a button focused without the keyboard would take Space from the
    // shortcuts).
    void entrarEn(const Recuerdo &antes, QQuickItem *pagina);

Q_SIGNALS:
    void ambitoChanged();

private Q_SLOTS:
    void _alMostrar();
    void _alCerrar();

private:
    Foco() = default;

    void _devolver(const Recuerdo &r, QQuickItem *saliente);

    QPointer<QQuickItem> _ambito;
    QHash<QObject *, Recuerdo> _recuerdos;
    // What a closing view is about to get back, until the next turn gives
    // it back: a view opening meanwhile (a sheet from a menu's entry) takes
    // that as its own.
    Recuerdo _pendiente;
    // The view shown last, while it is open.
    QPointer<QObject> _ultimo;
};
