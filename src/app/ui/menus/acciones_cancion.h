#pragma once

#include "song.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The song menu's C++ side: which entries it offers for a song, its header
// line, and the service requests of its actions. Each request gives a
// QmlTask that settles with {ok, valor, mensaje}: a failed request is an
// ordinary result there, with the service's message.
class AccionesCancion : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static AccionesCancion &i();
    static AccionesCancion *create(QQmlEngine *, QJSEngine *);

    // [{clave, icono, texto, color}] in the menu's order. `descarga` is
    // "descargada", "bajando" or "".
    Q_INVOKABLE [[nodiscard]] static QVariantList entradas(const Song &cancion, bool favorita,
        const QString &descarga, bool conContexto);
    Q_INVOKABLE [[nodiscard]] static QString lineaCabecera(const Song &cancion);
};
