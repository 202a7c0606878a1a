#include "foco.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>

namespace {

bool esCampoTexto(const QQuickItem *i)
{
    return i->inherits("QQuickTextInput") || i->inherits("QQuickTextEdit");
}

// A control tells how it got the keys; an item that is no control only
// takes them from the keyboard.
Qt::FocusReason motivoDe(const QQuickItem *i)
{
    const QVariant motivo = i->property("focusReason");
    return motivo.isValid() ? Qt::FocusReason(motivo.toInt()) : Qt::TabFocusReason;
}

// Keys worth giving back: to what the keyboard focused, or a text field.
bool conservable(const QQuickItem *i)
{
    const Qt::FocusReason m = motivoDe(i);
    return m == Qt::TabFocusReason || m == Qt::BacktabFocusReason || m == Qt::ShortcutFocusReason
        || esCampoTexto(i);
}

// Inside a pop-up that is open (a sheet the closing menu opened, say): that
// one has the keys on purpose.
bool enEmergente(const QQuickItem *i)
{
    for (; i; i = i->parentItem()) {
        if (i->inherits("QQuickPopupItem"))
            return i->isVisible();
    }
    return false;
}

QQuickWindow *ventanaDe(QObject *o)
{
    if (auto *i = qobject_cast<QQuickItem *>(o))
        return i->window();
    if (auto *i = qvariant_cast<QQuickItem *>(o->property("parent")))
        return i->window();
    return qobject_cast<QQuickWindow *>(QGuiApplication::focusWindow());
}

bool dentro(const QQuickItem *i, const QQuickItem *zona)
{
    return zona && (i == zona || zona->isAncestorOf(i));
}

} // namespace

Foco &Foco::i()
{
    static Foco *unico = new Foco;
    return *unico;
}

Foco *Foco::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(&i(), QJSEngine::CppOwnership);
    return &i();
}

void Foco::setAmbito(QQuickItem *a)
{
    if (a == _ambito)
        return;
    _ambito = a;
    Q_EMIT ambitoChanged();
}

void Foco::vigilar(QObject *emergente)
{
    if (!emergente)
        return;
    // Pop-ups are private Qt types: reached through their signals' names.
    connect(emergente, SIGNAL(aboutToShow()), this, SLOT(_alMostrar()), Qt::UniqueConnection);
    connect(emergente, SIGNAL(closed()), this, SLOT(_alCerrar()), Qt::UniqueConnection);
}

void Foco::_alMostrar()
{
    QObject *e = sender();
    if (!e)
        return;
    if (!_recuerdos.contains(e))
        connect(e, &QObject::destroyed, this, [this, e] { _recuerdos.remove(e); });
    Recuerdo r = tomar(ventanaDe(e));
    // Opened as another view closes (a menu's entry opens a sheet): the keys
    // are on the root or on the closing view's entry, and go back where that
    // one's would, whether it has closed already or not yet.
    const bool suelto = !r.item || !r.item->isVisible() || (r.ventana && r.item == r.ventana->contentItem());
    if (suelto && _pendiente.item && _pendiente.ventana == r.ventana)
        r = _pendiente;
    else if (suelto && _ultimo && _ultimo != e && _recuerdos.contains(_ultimo))
        r = _recuerdos.value(_ultimo);
    _recuerdos.insert(e, r);
    _ultimo = e;
}

void Foco::_alCerrar()
{
    QObject *e = sender();
    const auto it = e ? _recuerdos.constFind(e) : _recuerdos.constEnd();
    if (it == _recuerdos.constEnd())
        return;
    // A pop-up opened from inside this one (a sheet from a menu's entry)
    // gives the keys back to where this one would, not into it.
    QQuickItem *caja = qvariant_cast<QQuickItem *>(e->property("contentItem"));
    while (caja && !caja->inherits("QQuickPopupItem"))
        caja = caja->parentItem();
    const Recuerdo propio = *it;
    for (auto otro = _recuerdos.begin(); caja && otro != _recuerdos.end(); ++otro) {
        if (otro.key() != e && otro->item && dentro(otro->item, caja))
            *otro = propio;
    }
    devolver(propio);
    _recuerdos.remove(e);
}

Foco::Recuerdo Foco::tomar(QQuickWindow *ventana)
{
    Recuerdo r;
    r.ventana = ventana;
    r.item = ventana ? ventana->activeFocusItem() : nullptr;
    if (r.item) {
        r.motivo = motivoDe(r.item);
        r.conservar = conservable(r.item);
    }
    return r;
}

void Foco::devolver(const Recuerdo &r, QQuickItem *saliente)
{
    QPointer<QQuickItem> sale = saliente;
    _pendiente = r;
    QTimer::singleShot(0, this, [this, r, sale] {
        _pendiente = {};
        _devolver(r, sale);
    });
}

void Foco::entrarEn(const Recuerdo &antes, QQuickItem *pagina)
{
    // A control the keyboard had focused (not the window's root, which
    // tells no reason at all).
    const bool teclado = antes.item && antes.item->activeFocusOnTab()
        && (antes.motivo == Qt::TabFocusReason || antes.motivo == Qt::BacktabFocusReason
            || antes.motivo == Qt::ShortcutFocusReason);
    if (!teclado || !pagina)
        return;
    QPointer<QQuickItem> p = pagina;
    QPointer<QQuickItem> origen = antes.item;
    // Whether to go on watching: the keys are on a control or field of the
    // page, or were put there; false once they went elsewhere on purpose
    // or the page is hidden or gone.
    auto entrar = [p, origen]() -> bool {
        if (!p || !p->window() || !p->isVisible())
            return false;
        QQuickWindow *w = p->window();
        QQuickItem *ahora = w->activeFocusItem();
        // A hidden control keeps the keys in Qt Quick (the loading page's back
        // button, once the content came): that one does not count.
        if (ahora && ahora != p && ahora->isVisible() && dentro(ahora, p)
            && (ahora->activeFocusOnTab() || esCampoTexto(ahora)))
            return true;
        // A pop-up open over the page keeps them.
        if (ahora && enEmergente(ahora))
            return false;
        // Only keys that are nowhere, on the page itself (a loading page's
        // back button hid), or still on what opened it move in; anything
        // else (a menu opened from the page, another control) took them.
        const bool sueltas = !ahora || ahora == w->contentItem() || !ahora->isVisible() || dentro(ahora, p)
            || (origen && dentro(ahora, origen));
        if (!sueltas)
            return false;
        QQuickItem *primero = p->nextItemInFocusChain(true);
        if (primero && primero != p && dentro(primero, p))
            primero->forceActiveFocus(Qt::TabFocusReason);
        return true;
    };
    // Tried once the push has been laid out, then at each new frame while
    // the keys stay with the page (nothing is tried while nothing is drawn).
    QTimer::singleShot(0, this, [entrar, p] {
        if (!p || !p->window() || !entrar())
            return;
        // Goes with the page.
        auto *espera = new QObject(p);
        connect(p->window(), &QQuickWindow::frameSwapped, espera, [entrar, espera] {
            if (!entrar())
                espera->deleteLater();
        });
    });
}

void Foco::_devolver(const Recuerdo &r, QQuickItem *saliente)
{
    QQuickWindow *w = r.ventana;
    if (!w)
        return;
    // The keys are lost when they are nowhere, on something hidden, on the
    // leaving view or on a container (the window's root, a stack, a scope)
    // rather than on a control or a field.
    QQuickItem *ahora = w->activeFocusItem();
    // Qt may also give them back to a control the mouse had focused: that
    // one only takes Space from the shortcuts.
    const bool perdido = !ahora || !ahora->isVisible() || dentro(ahora, saliente)
        || (!ahora->activeFocusOnTab() && !esCampoTexto(ahora) && !enEmergente(ahora))
        || (ahora == r.item && !r.conservar);
    if (!perdido)
        return;
    QQuickItem *antes = r.item;
    if (antes && r.conservar && antes->window() == w && antes->isVisible() && antes->isEnabled()
        && !dentro(antes, saliente)) {
        antes->forceActiveFocus(r.motivo);
        return;
    }
    // What had them is still open under the leaving view (a sheet under the
    // dialog it opened): the keys go back there, never to the shell behind
    // a modal sheet, where Esc would no longer close it.
    if (antes && antes->window() == w && antes->isVisible() && enEmergente(antes)
        && !dentro(antes, saliente)) {
        antes->forceActiveFocus(Qt::PopupFocusReason);
        return;
    }
    // A page above the shell keeps its own keys.
    if (!_ambito || _ambito->window() != w || !_ambito->isVisible())
        return;
    _ambito->forceActiveFocus(Qt::OtherFocusReason);
    // The scope hands them on to the control it last held; one the mouse
    // had focused gives them up to its own scope, still inside the shell.
    for (int vez = 0; vez < 8; ++vez) {
        QQuickItem *a = w->activeFocusItem();
        if (!a || a == _ambito || !a->activeFocusOnTab() || conservable(a))
            break;
        a->setFocus(false);
    }
}
