#include "auditoria_accesible.h"

#include <QAccessible>
#include <QFont>
#include <QQuickItem>
#include <QRegularExpression>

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
        camino.prepend(n.isEmpty() ? QString::fromLatin1(p->metaObject()->className()).section(u'_', 0, 0) : n);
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

QStringList auditarAccesibilidad(QQuickItem *raiz)
{
    QStringList hallazgos;
    QList<QQuickItem *> pendientes{raiz};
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
    }
    return hallazgos;
}

} // namespace pruebas
