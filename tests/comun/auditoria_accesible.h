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
// Also: a control without a name, a toggle or a slider whose state a reader
// cannot hear, and two controls under one name. Names matching one of
// `mismaAccion` (patterns) belong to controls that do the same wherever they
// are (a song's menu in two lists); a control inside another of the same
// name (a card and its own play button) is one thing to a reader too.
[[nodiscard]] QStringList auditarAccesibilidad(QQuickItem *raiz, const QStringList &mismaAccion = {});

} // namespace pruebas
