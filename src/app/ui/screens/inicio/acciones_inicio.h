#pragma once

#include <QCoroQmlTask>
#include <QCoroTask>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The home screen's requests: the surprise, the mixes and the community
// playlists. Each gives a QmlTask that settles with {ok, valor, mensaje}.
class AccionesInicio : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static AccionesInicio &i();
    static AccionesInicio *create(QQmlEngine *, QJSEngine *);

    // The mixes of a feed (a homeData; the present one when not given):
    // [{titulo, subtitulo, colores, portadas}].
    Q_INVOKABLE [[nodiscard]] QVariantList mixes(bool conSesion, const QVariant &datos = {}) const;
    // Plays mix i of mixes(conSesion): at most 60 of its shuffled songs.
    // valor: false when the mix is empty.
    Q_INVOKABLE QCoro::QmlTask reproducirMix(int indice, bool conSesion);
    // A random song of the catalogue and then its related songs; valor: its title.
    Q_INVOKABLE QCoro::QmlTask sorprender();
    Q_INVOKABLE QCoro::QmlTask reproducirPlaylist(qint64 id);
    // Pull-to-refresh: the home feed and the session's library together;
    // settles when both have finished.
    Q_INVOKABLE QCoro::QmlTask refrescar();
    // The quick-access tiles for the user's own playlists.
    Q_INVOKABLE [[nodiscard]] QVariantList rapidos(
        const QVariantList &mias, const QVariant &datos = {}) const;
    Q_INVOKABLE [[nodiscard]] QVariantList recientes() const;

private:
    static QCoro::Task<QVariant> _reproducirMix(int indice, bool conSesion);
    static QCoro::Task<QVariant> _sorprender();
    static QCoro::Task<QVariant> _reproducirPlaylist(qint64 id);
    static QCoro::Task<QVariant> _refrescar();
};
