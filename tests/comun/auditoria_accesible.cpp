#include "auditoria_accesible.h"

#include <QAccessible>
#include <QFont>
#include <QMultiHash>
#include <QQuickItem>
#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace pruebas {

namespace {

bool mostrado(const QQuickItem *i)
{
    for (const QQuickItem *p = i; p; p = p->parentItem()) {
        if (!p->isVisible() || p->opacity() <= 0.01)
            return false;
    }
    return i->width() > 0 && i->height() > 0;
}

QAccessibleInterface *interfaz(QQuickItem *i)
{
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(i);
    return a && a->isValid() ? a : nullptr;
}

QString donde(const QQuickItem *i)
{
    QStringList camino;
    for (const QQuickItem *p = i; p && camino.size() < 4; p = p->parentItem()) {
        const QString n = p->objectName();
        camino.prepend(
            n.isEmpty() ? QString::fromLatin1(p->metaObject()->className()).section(u'_', 0, 0) : n);
    }
    return camino.join(u" > "_s);
}

// The names of the accessible controls around an item, nearest first.
QStringList nombresAlrededor(QQuickItem *i, int niveles)
{
    QStringList nombres;
    for (QQuickItem *p = i->parentItem(); p && niveles-- > 0; p = p->parentItem()) {
        if (QAccessibleInterface *a = interfaz(p))
            nombres << a->text(QAccessible::Name);
    }
    return nombres;
}

// Said to be decorative (Accessible.ignored), by itself or a parent.
bool ignorado(const QQuickItem *i)
{
    for (const QQuickItem *p = i; p; p = p->parentItem()) {
        for (const QObject *h : p->children()) {
            if (h->inherits("QQuickAccessibleAttached") && h->property("ignored").toBool())
                return true;
        }
    }
    return false;
}

bool ofrecePulsar(QQuickItem *i)
{
    QAccessibleInterface *a = interfaz(i);
    if (!a)
        return false;
    if (QAccessibleActionInterface *acciones = a->actionInterface())
        return acciones->actionNames().contains(QAccessibleActionInterface::pressAction());
    return false;
}

QStringList accionesDe(QQuickItem *i)
{
    QAccessibleInterface *a = interfaz(i);
    QAccessibleActionInterface *acciones = a ? a->actionInterface() : nullptr;
    return acciones ? acciones->actionNames() : QStringList();
}

// A control a reader can press or change: the names of these must tell
// one control from another.
bool esControl(QAccessibleInterface *a)
{
    switch (a->role()) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::PageTab:
    case QAccessible::MenuItem:
    case QAccessible::Slider:
    case QAccessible::Link:
        return true;
    default:
        return false;
    }
}

bool reaccionaAlToque(QQuickItem *i)
{
    if (!i->isEnabled())
        return false;
    if (i->inherits("QQuickMouseArea"))
        return i->property("acceptedButtons").toInt() != Qt::NoButton && i->property("enabled").toBool();
    for (QObject *h : i->children()) {
        if (h->inherits("QQuickTapHandler") && h->property("enabled").toBool())
            return true;
    }
    return false;
}

} // namespace

QStringList auditarAccesibilidad(QQuickItem *raiz, const QStringList &mismaAccion)
{
    QStringList hallazgos;
    QMultiHash<QString, QQuickItem *> controles;
    QList<QQuickItem *> pendientes {raiz};
    while (!pendientes.isEmpty()) {
        QQuickItem *i = pendientes.takeFirst();
        if (!i->isVisible() || i->opacity() <= 0.01)
            continue; // nothing below it is shown
        pendientes.append(i->childItems());
        if (!mostrado(i))
            continue;

        if (i->inherits("QQuickText")) {
            QString texto = i->property("text").toString().trimmed();
            // Icons are ligatures of the icon font: the control around them is named.
            const bool icono = i->property("font").value<QFont>().family() == u"Material Icons"_s;
            if (texto.isEmpty() || icono || ignorado(i))
                continue;
            // The program's own styled text (a type's colour) is read without its tags.
            static const QRegularExpression fuente(u"</?font[^>]*>"_s);
            if (i->property("textFormat").toInt() == 4 /* Text.StyledText */)
                texto.remove(fuente);
            // A text of its own, or one given a fuller name ("88461 escuchas" for "88.5K").
            if (QAccessibleInterface *a = interfaz(i)) {
                if (a->text(QAccessible::Name).trimmed().isEmpty())
                    hallazgos << u"text read as nothing, shown as «%1»: %2"_s.arg(texto, donde(i));
                continue;
            }
            bool enUnControl = false;
            for (const QString &n : nombresAlrededor(i, 6))
                enUnControl = enUnControl || n.contains(texto, Qt::CaseInsensitive);
            if (!enUnControl)
                hallazgos << u"text not exposed: «%1»: %2"_s.arg(texto, donde(i));
        }

        if (reaccionaAlToque(i)) {
            bool pulsable = ofrecePulsar(i);
            for (QQuickItem *p = i->parentItem(); p && !pulsable && p != raiz; p = p->parentItem()) {
                pulsable = ofrecePulsar(p);
                if (interfaz(p))
                    break; // the nearest accessible control is the one a reader meets
            }
            if (!pulsable)
                hallazgos << u"reacts to a tap without a press action: %1"_s.arg(donde(i));
        }

        QAccessibleInterface *a = interfaz(i);
        if (!a || ignorado(i))
            continue;
        const QString nombre = a->text(QAccessible::Name).trimmed();
        const QStringList acciones = accionesDe(i);
        if (esControl(a) || acciones.contains(QAccessibleActionInterface::pressAction())) {
            if (nombre.isEmpty())
                hallazgos << u"control without a name: %1"_s.arg(donde(i));
            else if (i->isEnabled())
                controles.insert(nombre, i);
        }
        // A toggle says that it is one and in which state it is.
        const QVariant marcable = i->property("checkable");
        if (marcable.isValid() && marcable.toBool() && i->inherits("QQuickAbstractButton")) {
            const QAccessible::State estado = a->state();
            if (!estado.checkable || bool(estado.checked) != i->property("checked").toBool())
                hallazgos << u"toggle «%1» does not expose its state: %2"_s.arg(nombre, donde(i));
        }
        // A shortcut chip is no choice: read as a button.
        if (a->role() == QAccessible::CheckBox && i->property("accion").toBool())
            hallazgos << u"«%1» is read as a check box but only acts: %2"_s.arg(nombre, donde(i));
        // A state drawn in the accent (shuffle on, a panel open) is read too.
        const QVariant marcado = i->property("marcado");
        if (marcado.toBool() && i->property("alternable").isValid() && !a->state().checked)
            hallazgos << u"«%1» shows a state a reader does not hear: %2"_s.arg(nombre, donde(i));
        // A slider has a value to read and steps to take.
        if (i->inherits("QQuickSlider") || a->role() == QAccessible::Slider) {
            if (a->role() != QAccessible::Slider || !a->valueInterface())
                hallazgos << u"slider «%1» without a value: %2"_s.arg(nombre, donde(i));
            if (!acciones.contains(QAccessibleActionInterface::increaseAction())
                || !acciones.contains(QAccessibleActionInterface::decreaseAction()))
                hallazgos << u"slider «%1» without step actions: %2"_s.arg(nombre, donde(i));
        }
    }
    // Two controls of one view under one name leave a listener guessing
    // which one acts on what.
    for (const QString &nombre : controles.uniqueKeys()) {
        const bool igual = std::any_of(mismaAccion.cbegin(), mismaAccion.cend(),
            [&](const QString &patron) { return QRegularExpression(patron).match(nombre).hasMatch(); });
        if (igual)
            continue;
        QList<QQuickItem *> iguales = controles.values(nombre);
        // One inside another: the outer one stands for both.
        iguales.erase(std::remove_if(iguales.begin(), iguales.end(),
                          [&](QQuickItem *i) {
                              return std::any_of(iguales.cbegin(), iguales.cend(),
                                  [&](QQuickItem *o) { return o != i && o->isAncestorOf(i); });
                          }),
            iguales.end());
        if (iguales.size() > 1)
            hallazgos << u"%1 controls share the name «%2»: %3, %4"_s.arg(iguales.size())
                             .arg(nombre, donde(iguales.at(0)), donde(iguales.at(1)));
    }
    return hallazgos;
}

} // namespace pruebas
