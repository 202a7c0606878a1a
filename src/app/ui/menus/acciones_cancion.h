#pragma once

#include "models/song.h"
#include "puente/registro_qml.h"

#include <QCoroQmlTask>
#include <QCoroTask>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The song menu's C++ side: which entries it offers for a song and its
// header line. Its service requests are PeticionesCancion's.
class AccionesCancion : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static AccionesCancion &i();
    static AccionesCancion *create(QQmlEngine *, QJSEngine *);

    // [{clave, icono, texto, color}] in the menu's order. `descarga` is
    // "descargada", "bajando" or "".
    [[nodiscard]] static QVariantList entradas(
        const Song &cancion, bool favorita, const QString &descarga, bool conContexto);
    Q_INVOKABLE [[nodiscard]] static QVariantList entradas(
        const QVariant &cancion, bool favorita, const QString &descarga, bool conContexto)
    {
        return bl::qml::conRegistro<Song>(
            cancion, [&](const Song &x) { return entradas(x, favorita, descarga, conContexto); });
    }
    [[nodiscard]] static QString lineaCabecera(const Song &cancion);
    Q_INVOKABLE [[nodiscard]] static QString lineaCabecera(const QVariant &cancion)
    {
        return bl::qml::conRegistro<Song>(cancion, [&](const Song &x) { return lineaCabecera(x); });
    }

    // The session's favourite toggle and library refresh for the views:
    // {ok, valor} with the song's new mark, or {ok: false, mensaje}.
    QCoro::QmlTask alternarFavorita(const Song &cancion);
    Q_INVOKABLE QCoro::QmlTask alternarFavorita(const QVariant &cancion)
    {
        return bl::qml::conRegistro<Song>(cancion, [&](const Song &x) { return alternarFavorita(x); });
    }
    Q_INVOKABLE QCoro::QmlTask refrescarBiblioteca();

private:
    static QCoro::Task<QVariant> _alternarFavorita(Song cancion);
    static QCoro::Task<QVariant> _refrescarBiblioteca();
};
