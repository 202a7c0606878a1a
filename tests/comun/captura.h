#pragma once

#include <QColor>
#include <QImage>
#include <QString>

class QQuickWindow;

namespace pruebas {

// Grabs the window and saves it as <build>/capturas/<nombre>.png, the
// artefact a reviewer looks at. Returns the picture.
QImage capturar(QQuickWindow *ventana, const QString &nombre);

// Colour distance: the largest difference of one channel.
[[nodiscard]] int distancia(QColor a, QColor b);

// How many pixels of the picture (sampled every `paso` pixels) lie within
// `tolerancia` of the colour.
[[nodiscard]] int contarCercanos(const QImage &imagen, QColor color, int tolerancia, int paso = 4);

// How many pixels (sampled every `paso` pixels) are strongly coloured, their
// channels at least `umbral` apart: covers and accents, not the greys of an
// empty page.
[[nodiscard]] int contarVivos(const QImage &imagen, int umbral = 80, int paso = 4);

} // namespace pruebas
