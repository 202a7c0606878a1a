/*
 * Declares a table-driven test class in which each _data slot fills rows for its namesake.
 */
#pragma once

#include <QObject>

class PruebaFormato : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void duracion_data();
    void duracion();
    void duracionLarga_data();
    void duracionLarga();
    void numero_data();
    void numero();
    void color_data();
    void color();
    void tipos_data();
    void tipos();
};
