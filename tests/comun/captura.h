#pragma once

#include <QColor>
#include <QImage>
#include <QString>

class QQuickItem;
class QQuickWindow;

namespace pruebas {

// Grabs the window and saves it as <build>/capturas/<nombre>.png, the
// artefact a reviewer looks at. Returns the picture.
QImage capturar(QQuickWindow *ventana, const QString &nombre);

// Nothing under `raiz` is still on its way: every picture (ours and plain
// Images) has loaded (or failed) and faded in, no stack is in a
// transition, no progress mark shows. A notice showing is hidden (it may
// come in at any moment and is no part of a picture compared).
[[nodiscard]] bool enReposo(QQuickItem *raiz);

// Grabs the window once it is at rest and shows the same picture
// `iguales` + 1 times in a row, `pausaMs` apart (slow motion shows only
// over a longer stretch). Warns and returns the last grab when it never
// does within a minute.
QImage capturaQuieta(QQuickWindow *ventana, QQuickItem *raiz, int iguales = 1, int pausaMs = 0);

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
