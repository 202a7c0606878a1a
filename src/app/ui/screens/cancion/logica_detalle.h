#pragma once

#include "models/song.h"
#include "models/song_detail.h"
#include "puente/registro_qml.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The decisions of the song screen's detail: its texts, its tags, and the
// sizes of its two layouts.
namespace bl::detalle {

// The wide layout (side by side, larger cover and lyrics) above 900 px.
[[nodiscard]] bool amplio(double anchoVentana);
// The average without decimals when it is whole, else with exactly one
// (rounded half away from zero: 7.25 gives "7.3").
[[nodiscard]] QString textoMedia(double media);
// The lyrics part shows in the wide layout always, else only with lyrics.
[[nodiscard]] bool conLetra(bool amplio, qsizetype idiomas);

// One tag under the titles.
struct Etiqueta {
    QString texto;
    QColor color;
    // The album tag: tapping it opens the album (when the song has one).
    bool album = false;
};

// Type, work, year, episode and album, each only when known.
[[nodiscard]] QList<Etiqueta> etiquetas(const SongDetail &d);
// A tag's pill and its text: the colour at 22 % opacity, and mixed 55 %
// of the way towards white.
[[nodiscard]] QColor fondoEtiqueta(const QColor &c);
[[nodiscard]] QColor textoEtiqueta(const QColor &c);

// The similar songs shown as rows: the first ten.
inline constexpr qsizetype kParecidasVisibles = 10;

} // namespace bl::detalle

class LogicaDetalle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static LogicaDetalle &i();
    static LogicaDetalle *create(QQmlEngine *, QJSEngine *);

    Q_INVOKABLE [[nodiscard]] static bool amplio(double anchoVentana)
    {
        return bl::detalle::amplio(anchoVentana);
    }
    Q_INVOKABLE [[nodiscard]] static double ladoPortada(bool amplio) { return amplio ? 300 : 240; }
    Q_INVOKABLE [[nodiscard]] static double altoLetra(bool amplio) { return amplio ? 560 : 460; }
    Q_INVOKABLE [[nodiscard]] static bool conLetra(bool amplio, int idiomas)
    {
        return bl::detalle::conLetra(amplio, idiomas);
    }
    // [{texto, color, fondo, tinta, album}]
    [[nodiscard]] static QVariantList etiquetas(const SongDetail &d);
    Q_INVOKABLE [[nodiscard]] static QVariantList etiquetas(const QVariant &d)
    {
        return bl::qml::conRegistro<SongDetail>(d, [&](const SongDetail &x) { return etiquetas(x); });
    }
    Q_INVOKABLE [[nodiscard]] static QVariantList parecidasVisibles(const QVariantList &parecidas);
    // The play button's queue: the song, then every similar song.
    [[nodiscard]] static QVariantList radio(const Song &cancion, const QVariantList &parecidas);
    Q_INVOKABLE [[nodiscard]] static QVariantList radio(
        const QVariant &cancion, const QVariantList &parecidas)
    {
        return bl::qml::conRegistro<Song>(cancion, [&](const Song &x) { return radio(x, parecidas); });
    }
    [[nodiscard]] static QString origenRadio(const Song &c);
    Q_INVOKABLE [[nodiscard]] static QString origenRadio(const QVariant &c)
    {
        return bl::qml::conRegistro<Song>(c, [&](const Song &x) { return origenRadio(x); });
    }
    [[nodiscard]] static QString origenParecidas(const Song &c);
    Q_INVOKABLE [[nodiscard]] static QString origenParecidas(const QVariant &c)
    {
        return bl::qml::conRegistro<Song>(c, [&](const Song &x) { return origenParecidas(x); });
    }
    Q_INVOKABLE [[nodiscard]] static QString escuchas(qint64 plays);
    Q_INVOKABLE [[nodiscard]] static QString favoritas(qint64 favorites);
    // Accessible names that say which song a control acts on.
    [[nodiscard]] static QString nombreNota(const Song &c, int n);
    Q_INVOKABLE [[nodiscard]] static QString nombreNota(const QVariant &c, int n)
    {
        return bl::qml::conRegistro<Song>(c, [&](const Song &x) { return nombreNota(x, n); });
    }
    Q_INVOKABLE [[nodiscard]] static QString nombreMedia(const QString &media, qint64 cuenta);

private:
    LogicaDetalle() = default;
};
