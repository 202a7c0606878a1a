#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// An available newer version of the program, built by the update check.
class Actualizacion {
    Q_GADGET
    QML_VALUE_TYPE(actualizacion)
    Q_PROPERTY(QString version READ version CONSTANT)
    Q_PROPERTY(QString url READ url CONSTANT)

public:
    Actualizacion() = default;
    Actualizacion(QString version, QString url) : _version(std::move(version)), _url(std::move(url)) { }

    // The newer version number.
    [[nodiscard]] const QString &version() const { return _version; }
    // The address of the installer.
    [[nodiscard]] const QString &url() const { return _url; }

    friend bool operator==(const Actualizacion &, const Actualizacion &) = default;

private:
    QString _version;
    QString _url;
};
