#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The operations of the playback handler and the downloads store as the
// views call them. Qt 6.4 does not expose the methods of a singleton's
// QML_EXTENDED object, so the views reach those objects through here:
//   Reproduccion.musica.alternar()      Reproduccion.descargas.descargar(c)
// Properties stay on MusicHandler and Downloads themselves.
class Reproduccion : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QObject *musica READ musica CONSTANT)
    Q_PROPERTY(QObject *descargas READ descargas CONSTANT)

public:
    static Reproduccion *create(QQmlEngine *, QJSEngine *);

    [[nodiscard]] QObject *musica();
    [[nodiscard]] QObject *descargas();

private:
    explicit Reproduccion(QObject *padre = nullptr);
    QPointer<QObject> _musica;
    QPointer<QObject> _descargas;
};
