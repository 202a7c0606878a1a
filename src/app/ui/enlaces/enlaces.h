#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// Links of the service for the views: what a link opens inside the program
// (read through EnlaceServicio), what goes to the system browser, and the
// share links copied to the clipboard.
class Enlaces : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static Enlaces &i();
    static Enlaces *create(QQmlEngine *, QJSEngine *);

    // For the views: {tipo: "cancion"|"playlist"|"album"|"usuario"|"", id, usuario}.
    Q_INVOKABLE [[nodiscard]] QVariantMap destino(const QString &enlace) const;
    // Opens an unrecognised link (or a path of the origin, "/podcast") in
    // the browser; false when it was refused.
    Q_INVOKABLE bool abrirFuera(const QString &enlace) const;
    // Puts origin + path on the clipboard and gives the full link.
    Q_INVOKABLE QString copiarEnlace(const QString &ruta) const;
    Q_INVOKABLE [[nodiscard]] QString enlaceCompleto(const QString &ruta) const;

private:
    // Only i(): QML would otherwise build its own instead of asking create().
    Enlaces() = default;
};
