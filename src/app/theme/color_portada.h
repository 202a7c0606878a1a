#pragma once

#include "theme/constantes_tema.h"

#include <QColor>
#include <QCoroQmlTask>
#include <QCoroTask>
#include <QHash>
#include <QNetworkAccessManager>
#include <QObject>
#include <QQmlEngine>
#include <QUrl>

#include <chrono>
#include <optional>

class Song;

namespace bl {

// The colour of a song's cover: the primary of the dark dynamic-colour
// scheme of the picture, brought to a fixed lightness, remembered per cover
// address for the whole run. Never fails: a cover that cannot be loaded or
// read in time gives the fallback, which is not remembered.
class ColorPortada : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static constexpr QRgb kRespaldo = tema::tinteSinColor;
    static constexpr std::chrono::milliseconds kLimite {6000};

    static ColorPortada &i();
    static ColorPortada *create(QQmlEngine *, QJSEngine *);

    // The song's cover colour; its own colour (else 0xFF4D7CFF) when the
    // cover is missing or cannot be used.
    QCoro::Task<QColor> colorDePortada(const Song &cancion);

    // `propio` is the song's own colour, the fallback when there is one.
    QCoro::Task<QColor> colorDePortada(std::optional<QString> portada, std::optional<QColor> propio);

    // For views: the same, as a promise-like task.
    Q_INVOKABLE QCoro::QmlTask calcular(const QString &portada, const QColor &propio);

    [[nodiscard]] std::optional<QColor> enCache(const QString &portada) const;

    // For tests: the time limit of load plus derivation, the origin that
    // gets the Referer, and forgetting what was learnt.
    void setLimite(std::chrono::milliseconds limite) { _limite = limite; }
    void setOrigen(const QUrl &origen) { _origen = origen; }
    void vaciarCache() { _cache.clear(); }

private:
    ColorPortada();
    QCoro::Task<std::optional<QColor>> derivar(QString portada);

    QNetworkAccessManager _red;
    QHash<QString, QColor> _cache;
    std::chrono::milliseconds _limite = kLimite;
    QUrl _origen;
};

} // namespace bl
