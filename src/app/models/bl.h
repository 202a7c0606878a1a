#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The song types' display names and accent colours, and the formatting
// routines, for C++ (BL::nombreTipo) and for views (BL.nombreTipo).
class BL : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static BL &i();
    static BL *create(QQmlEngine *, QJSEngine *);

    // "opening" gives "Opening", ... anything unknown "Otro". Exact match.
    Q_INVOKABLE static QString nombreTipo(const QString &tipo);
    // The opaque accent colour of a song type.
    Q_INVOKABLE static QColor tipo(const QString &tipo);

    // The formatting routines as views call them: an undefined or null
    // number counts as absent; colorHex gives null for no colour.
    Q_INVOKABLE static QString formatoDuracion(const QVariant &segundos);
    Q_INVOKABLE static QString formatoDuracionLarga(qint64 segundos);
    Q_INVOKABLE static QString formatoNumero(qint64 n);
    Q_INVOKABLE static QVariant colorHex(const QVariant &texto);

private:
    explicit BL(QObject *padre = nullptr);
};
