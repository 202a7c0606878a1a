#pragma once

#include <QString>
#include <QStringList>

class QQuickItem;

namespace pruebas {

// What a screen reader would miss below `raiz`, in the shown tree: a text
// that informs but is exposed neither by itself nor as part of the name of
// a control around it, and an item that reacts to a tap or click while
// neither it nor a control around it offers the press action. One line a
// finding, saying what and where; empty when there is nothing to report.
[[nodiscard]] QStringList auditarAccesibilidad(QQuickItem *raiz);

} // namespace pruebas
