#pragma once

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The operations of the playback handler and the downloads store as the
// views call them. Qt 6.4 does not expose the methods of a singleton's
// QML_EXTENDED object, so the views reach those objects through here:
//   Reproduccion.musica.alternar()      Reproduccion.descargas.descargar(c)
// The handler's properties stay on MusicHandler. The downloads store's are
// read here too: Qt 6.4 builds a second, empty Downloads for QML from its
// default constructor instead of asking create() for the real one.
class Reproduccion : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QObject *musica READ musica CONSTANT)
    Q_PROPERTY(QObject *descargas READ descargas CONSTANT)
    Q_PROPERTY(QVariantList cancionesDescargadas READ cancionesDescargadas NOTIFY descargasCambiadas)
    Q_PROPERTY(QVariantMap progresoDescargas READ progresoDescargas NOTIFY descargasCambiadas)

public:
    static Reproduccion *create(QQmlEngine *, QJSEngine *);

    [[nodiscard]] QObject *musica();
    [[nodiscard]] QObject *descargas();
    [[nodiscard]] QVariantList cancionesDescargadas() const;
    [[nodiscard]] QVariantMap progresoDescargas() const;

Q_SIGNALS:
    // Every change of the real downloads store.
    void descargasCambiadas();

private:
    explicit Reproduccion(QObject *padre = nullptr);
    QPointer<QObject> _musica;
    QPointer<QObject> _descargas;
};
