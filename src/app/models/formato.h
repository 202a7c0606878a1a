#pragma once

#include <QColor>
#include <QString>
#include <QtGlobal>

#include <optional>

// m:ss; minutes are not turned into hours (3725 gives "62:05"). Absent,
// zero or negative gives "".
[[nodiscard]] QString formatoDuracion(std::optional<qint64> segundos);

// "2 min", "1 h 2 min"; seconds are dropped. Below 1 gives "".
[[nodiscard]] QString formatoDuracionLarga(qint64 segundos);

// 999, 1.2K, 15K, 1000.0K, 2M, 2.3M: one decimal, rounded to the nearest
// tenth, unless the number is a whole multiple.
[[nodiscard]] QString formatoNumero(qint64 n);

// "#1e4d9c" or "1e4d9c" to an opaque colour; nothing when the text (after
// removing its first "#") is not exactly six hexadecimal digits.
[[nodiscard]] std::optional<QColor> colorHex(const std::optional<QString> &texto);
