#pragma once

#include <QCoroQmlTask>
#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// Opening the full-screen player and the requests of its views.
class AccionesReproductor : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static AccionesReproductor &i();
    static AccionesReproductor *create(QQmlEngine *, QJSEngine *);

    // Pushes the full-screen player on the root stack, rising from below,
    // and keeps AppNav.reproductorAbierto set until it has closed, however
    // it closed. Settles then; at once when it is open already or cannot
    // open (nothing playing, no root stack, the view not in the build).
    Q_INVOKABLE QCoro::QmlTask abrirReproductor();
    QCoro::Task<> abrir();

    // The song's detail, for its lyrics: {ok, valor: songDetail} or the failure.
    Q_INVOKABLE QCoro::QmlTask detalle(qint64 id);

private:
    AccionesReproductor() = default;

    QPointer<QQuickItem> _pagina;
};
