#pragma once

#include "models/actualizacion.h"

#include <QByteArrayView>
#include <QCoroQmlTask>
#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <optional>

class QQmlEngine;
class QJSEngine;

namespace bl {

struct OpcionesActualizacion {
    // The service's web origin, without a trailing "/".
    QString origen;
    // The whole exchange must end within this.
    std::chrono::milliseconds limite {10000};
    // The version to compare with (the program's own).
    QString versionPropia;

    // The client's origin (Api), 10 seconds and the program's own version.
    static OpcionesActualizacion porDefecto();
};

// The program's version without its build number: "1.2.2" for "1.2.2+5".
[[nodiscard]] QString versionPropia();

// Whether version a is newer than b. Each is split at "."; a part that is not
// a decimal integer counts as 0, a missing one too; only the first three
// parts are compared.
[[nodiscard]] bool esMasNueva(const QString &a, const QString &b);

// Asks the web site whether a newer Windows installer is published. Never
// fails: no network, a time-out, a bad file or an older version all give
// nothing.
QCoro::Task<std::optional<Actualizacion>> buscarActualizacion(
    OpcionesActualizacion opciones = OpcionesActualizacion::porDefecto());

// The reading of the published file: a newer version than `versionPropia`
// with its installer's address under `origen`, or nothing.
[[nodiscard]] std::optional<Actualizacion> leerArchivoVersion(
    QByteArrayView cuerpo, const QString &versionPropia, const QString &origen);

} // namespace bl

// The update check for views.
class Actualizaciones : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString versionPropia READ versionPropia CONSTANT)

public:
    static Actualizaciones &i();
    static Actualizaciones *create(QQmlEngine *motor, QJSEngine *);

    [[nodiscard]] QString versionPropia() const { return bl::versionPropia(); }
    // Settles with {ok, valor}: the newer Actualizacion, or null.
    Q_INVOKABLE QCoro::QmlTask buscar();

private:
    explicit Actualizaciones(QObject *padre = nullptr);
};
