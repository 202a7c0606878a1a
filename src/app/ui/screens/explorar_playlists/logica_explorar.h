#pragma once

#include "models/playlist.h"
#include "puente/registro_qml.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The explorer grid's layout and texts.
class LogicaExplorar : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static LogicaExplorar &i();
    static LogicaExplorar *create(QQmlEngine *, QJSEngine *);

    // Columns for an available width: width ÷ 176 rounded down, at least 2.
    Q_INVOKABLE [[nodiscard]] static int columnas(double ancho);
    // owner (or "alguien") · N canciones [· N seguidores].
    [[nodiscard]] static QString subtitulo(const Playlist &p);
    Q_INVOKABLE [[nodiscard]] static QString subtitulo(const QVariant &p)
    {
        return bl::qml::conRegistro<Playlist>(p, [&](const Playlist &x) { return subtitulo(x); });
    }
    // Whether a grid scrolled to `posicion` (from its top) with `alto`
    // shown of `altoContenido` is within 600 pixels of its end.
    Q_INVOKABLE [[nodiscard]] static bool cercaDelFinal(double posicion, double alto, double altoContenido);

private:
    LogicaExplorar() = default;
};
