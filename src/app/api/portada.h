#pragma once

#include "home.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <exception>
#include <optional>

class QQmlEngine;
class QJSEngine;

// The home feed that the start screen loads and the home screen shows:
// the last feed that loaded and the failure of the last load. Announces
// each change with cambiado().
class Portada : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // A homeData, or null before the first feed loads.
    Q_PROPERTY(QVariant datos READ qmlDatos NOTIFY cambiado)
    // The message of the last load's failure, "" when it succeeded.
    Q_PROPERTY(QString error READ qmlError NOTIFY cambiado)

public:
    static Portada &i();
    static Portada *create(QQmlEngine *, QJSEngine *);

    [[nodiscard]] const std::optional<HomeData> &datos() const { return _datos; }
    // The failure of the last load (an ApiError, or a decoding error), or null.
    [[nodiscard]] std::exception_ptr error() const { return _error; }
    // The error's message as a screen shows it.
    [[nodiscard]] std::optional<QString> mensajeError() const;

    // Asks the service for the feed. Keeps the old feed on failure; never
    // fails itself.
    QCoro::Task<> cargar();
    // cargar() for views (the retry control), not waited for.
    Q_INVOKABLE void recargar();

Q_SIGNALS:
    void cambiado();

private:
    explicit Portada(QObject *padre = nullptr);
    [[nodiscard]] QVariant qmlDatos() const;
    [[nodiscard]] QString qmlError() const { return mensajeError().value_or(QString()); }

    std::optional<HomeData> _datos;
    std::exception_ptr _error;
};
