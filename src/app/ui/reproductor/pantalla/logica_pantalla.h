#pragma once

#include "theme/constantes_tema.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The arithmetic and the choices of the full-screen player and its lyrics:
// the layout by window size, the cover's side, where the lyrics scroll to
// as the song goes on, which language they open in and the scale steps.
class LogicaPantalla : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static LogicaPantalla &i();
    static LogicaPantalla *create(QQmlEngine *, QJSEngine *);

    // The lyrics or the queue sit beside the player above this width.
    static constexpr double anchoAmplio = bl::tema::anchoAmplio;
    Q_INVOKABLE [[nodiscard]] static bool esAmplia(double ancho) { return ancho > anchoAmplio; }

    // Half the height in the wide layout, the width less its margins in the
    // narrow one; never more than leaves room for the rows around it, and
    // within 110 … 520.
    Q_INVOKABLE [[nodiscard]] static double ladoPortada(double ancho, double alto, bool amplia);

    // The bottom row's volume control and its slider.
    Q_INVOKABLE [[nodiscard]] static bool conVolumen(double ancho) { return ancho >= 420; }
    Q_INVOKABLE [[nodiscard]] static bool volumenConBarra(double ancho) { return ancho >= 560; }

    // How far through the song the player is (0 … 1): position over the
    // song's own length; 0 while that length is unknown or not positive.
    Q_INVOKABLE [[nodiscard]] static double avance(double posicionMs, double duracionS);
    // The share of the lyrics' scroll extent for a progress: at the top for
    // the first 8 %, at the end from 92 %, in proportion between.
    Q_INVOKABLE [[nodiscard]] static double fraccionLetra(double avance);
    // The offset the lyrics follow to, for an extent in pixels.
    Q_INVOKABLE [[nodiscard]] static double destinoLetra(double avance, double extension);
    // Whether following moves the text from where it is to there.
    Q_INVOKABLE [[nodiscard]] static bool hayQueDesplazar(double destino, double actual);

    // The language names of the choices; other codes show as they are.
    Q_INVOKABLE [[nodiscard]] static QString nombreIdioma(const QString &codigo);
    // Romaji when present, else the first language; "" for none.
    Q_INVOKABLE [[nodiscard]] static QString idiomaInicial(const QStringList &idiomas);

    // The lyrics scale steps by 0.1 and stays within 0.7 … 1.8.
    Q_INVOKABLE [[nodiscard]] static bool puedeReducir(double escala) { return escala > 0.71; }
    Q_INVOKABLE [[nodiscard]] static bool puedeAmpliar(double escala) { return escala < 1.79; }
    Q_INVOKABLE [[nodiscard]] static double escalaMenor(double escala);
    Q_INVOKABLE [[nodiscard]] static double escalaMayor(double escala);

    // The page's tint from the cover colour c: c at 72 % at the top, c
    // mixed 70 % towards the page's black at 90 % at 55 % of the height.
    Q_INVOKABLE [[nodiscard]] static QColor tonoArriba(const QColor &c);
    Q_INVOKABLE [[nodiscard]] static QColor tonoMedio(const QColor &c);

    // The header of the lyrics: right padding for a given margin.
    Q_INVOKABLE [[nodiscard]] static double margenDerechoCabecera(double margen);

private:
    LogicaPantalla() = default;
};
