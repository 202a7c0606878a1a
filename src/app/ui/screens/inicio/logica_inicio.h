#pragma once

#include <QColor>
#include <QObject>
#include <QRandomGenerator>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The decisions of the home screen that need no data from the service: the
// greeting, the mix labels, the section colours, the grid's columns and the
// surprise's page.
class LogicaInicio : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static LogicaInicio &i();
    static LogicaInicio *create(QQmlEngine *, QJSEngine *);

    // "Buenos días" from 6 to 13, "Buenas tardes" from 14 to 20, else
    // "Buenas noches".
    [[nodiscard]] static QString saludoPara(int hora);
    Q_INVOKABLE [[nodiscard]] QString _saludo() const;
    // The label printed on a mix cover: "Mix de tus favoritas" → "Tus favoritas".
    Q_INVOKABLE [[nodiscard]] static QString _etiqueta(const QString &titulo);
    Q_INVOKABLE [[nodiscard]] static QColor _colorSeccion(const QString &id);
    // One of five colours for an artist's round picture, stable per name.
    Q_INVOKABLE [[nodiscard]] static QColor colorArtista(const QString &nombre);
    // Columns of the quick-access grid for a window width.
    Q_INVOKABLE [[nodiscard]] static int columnasRapidos(double ancho);

    // The surprise asks for one page of 50 songs: pages = total ÷ 50 rounded
    // up, at least 1, and one of them uniformly.
    [[nodiscard]] static int paginasSorpresa(qint64 total);
    [[nodiscard]] static int paginaSorpresa(qint64 total, QRandomGenerator &azar);
};
