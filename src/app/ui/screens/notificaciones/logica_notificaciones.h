#pragma once

#include <QCoroQmlTask>
#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The notifications screen's load and decisions: what a notification's
// link opens, and its badge.
class LogicaNotificaciones : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static LogicaNotificaciones &i();
    static LogicaNotificaciones *create(QQmlEngine *, QJSEngine *);

    // What tapping a notification with this link does: "cancion",
    // "playlist", "album" or "usuario" (a screen of the program),
    // "navegador" (a path of the origin or an http or https page), or ""
    // (nothing: no link, or one the browser may not be given).
    [[nodiscard]] static QString destino(const QString &enlace, const QString &origen);
    Q_INVOKABLE [[nodiscard]] static QString destinoDe(const QString &enlace);
    // The podcast's replies wear the podcast badge; every other type the bell.
    Q_INVOKABLE [[nodiscard]] static bool esPodcast(const QString &tipo)
    {
        return tipo == QStringLiteral("podcast_reply");
    }

    // valor: {items, sinLeer}. With anything unread, the service is told
    // they are read (not waited for, its failure ignored); the items keep
    // their read flags as fetched.
    Q_INVOKABLE QCoro::QmlTask cargar();

private:
    LogicaNotificaciones() = default;
    static QCoro::Task<QVariant> _cargar();
};
