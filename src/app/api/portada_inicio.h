#pragma once

#include "models/home.h"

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
// each change with changed().
class Portada : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // A homeData, or null before the first feed loads.
    Q_PROPERTY(QVariant datos READ qmlDatos NOTIFY changed)
    // The message of the last load's failure, "" when it succeeded.
    Q_PROPERTY(QString error READ qmlError NOTIFY changed)
    // A load is under way (the error view gives way to a progress mark).
    Q_PROPERTY(bool cargando READ cargando NOTIFY cargandoChanged)

public:
    static Portada &i();
    static Portada *create(QQmlEngine *, QJSEngine *);

    [[nodiscard]] const std::optional<HomeData> &datos() const { return _datos; }
    // The failure of the last load (an ApiError, or a decoding error), or null.
    [[nodiscard]] std::exception_ptr error() const { return _error; }
    // The error's message as a screen shows it.
    [[nodiscard]] std::optional<QString> mensajeError() const;

    [[nodiscard]] bool cargando() const { return _enCurso > 0; }

    // Asks the service for the feed. Keeps the old feed on failure; never
    // fails itself. Loads may overlap (the start screen stops waiting for
    // one before its request ends): the answer of the latest one decides,
    // and an older answer never replaces a newer feed or clears its error.
    QCoro::Task<> cargar();
    // cargar() for views (the retry control), not waited for; does nothing
    // while a load runs, so repeated clicks send one request.
    Q_INVOKABLE void recargar();

Q_SIGNALS:
    void changed();
    void cargandoChanged();

private:
    explicit Portada(QObject *padre = nullptr);
    [[nodiscard]] QVariant qmlDatos() const;
    [[nodiscard]] QString qmlError() const { return mensajeError().value_or(QString()); }

    std::optional<HomeData> _datos;
    std::exception_ptr _error;
    int _enCurso = 0;
    quint64 _pedidas = 0; // loads started
    quint64 _numeroDatos = 0; // the load whose feed is shown
    quint64 _numeroError = 0; // the load whose failure is shown
};
