#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The small players' arithmetic: the mini player's progress line and
// second line, and how the mini window's controls fit its width.
class LogicaMini : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static LogicaMini &i();
    static LogicaMini *create(QQmlEngine *, QJSEngine *);

    // Position over duration (both milliseconds) within 0 … 1; 0 while the
    // duration is unknown (negative) or 0.
    Q_INVOKABLE [[nodiscard]] static double progreso(double posicionMs, double duracionMs);
    // The artist, else the work, else "".
    Q_INVOKABLE [[nodiscard]] static QString subtitulo(const QString &artista, const QString &obra);
    // The controls' scale (at most 1) so that controls `ancho` wide fit in `disponible`.
    Q_INVOKABLE [[nodiscard]] static double escalaControles(double ancho, double disponible);

private:
    LogicaMini() = default;
};
