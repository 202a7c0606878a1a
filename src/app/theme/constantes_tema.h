#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The values of the look that C++ decides with as well as the views: the
// layout widths, the tints of no cover, the notice's and the lyrics'
// times. Set here once; the Tema singleton reads them through
// ConstantesTema, C++ reads bl::tema.
namespace bl::tema {

// The shell's wide layout from this width on (side bar and player bar).
inline constexpr int anchoAmplio = 900;
// Below this width the side bar is forced compact.
inline constexpr int anchoBarraForzada = 1100;
// A collection's header sits beside its cover above this width.
inline constexpr int anchoCabeceraLado = 720;
// The home's greeting fits one line from this width on.
inline constexpr int anchoSaludoUnaLinea = 600;
// A player's tint when nothing plays (and a picture's placeholder).
inline constexpr QRgb sinPortada = 0xff212533;
// The tint of a song without colour or cover.
inline constexpr QRgb tinteSinColor = 0xff4d7cff;
// How long a notice stays (ms).
inline constexpr int duracionAviso = 2000;
// How long the lyrics take to scroll to the line being sung (ms).
inline constexpr int duracionSeguirLetra = 900;

} // namespace bl::tema

class ConstantesTema : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int anchoAmplio READ anchoAmplio CONSTANT)
    Q_PROPERTY(int anchoBarraForzada READ anchoBarraForzada CONSTANT)
    Q_PROPERTY(int anchoCabeceraLado READ anchoCabeceraLado CONSTANT)
    Q_PROPERTY(int anchoSaludoUnaLinea READ anchoSaludoUnaLinea CONSTANT)
    Q_PROPERTY(QColor sinPortada READ sinPortada CONSTANT)
    Q_PROPERTY(QColor tinteSinColor READ tinteSinColor CONSTANT)
    Q_PROPERTY(int duracionAviso READ duracionAviso CONSTANT)
    Q_PROPERTY(int duracionSeguirLetra READ duracionSeguirLetra CONSTANT)

public:
    static ConstantesTema *create(QQmlEngine *, QJSEngine *) { return new ConstantesTema; }

    [[nodiscard]] static int anchoAmplio() { return bl::tema::anchoAmplio; }
    [[nodiscard]] static int anchoBarraForzada() { return bl::tema::anchoBarraForzada; }
    [[nodiscard]] static int anchoCabeceraLado() { return bl::tema::anchoCabeceraLado; }
    [[nodiscard]] static int anchoSaludoUnaLinea() { return bl::tema::anchoSaludoUnaLinea; }
    [[nodiscard]] static QColor sinPortada() { return QColor::fromRgba(bl::tema::sinPortada); }
    [[nodiscard]] static QColor tinteSinColor() { return QColor::fromRgba(bl::tema::tinteSinColor); }
    [[nodiscard]] static int duracionAviso() { return bl::tema::duracionAviso; }
    [[nodiscard]] static int duracionSeguirLetra() { return bl::tema::duracionSeguirLetra; }
};
