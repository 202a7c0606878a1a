#pragma once

#include "models/perfil.h"
#include "models/playlist.h"
#include "models/song.h"

#include <QCoroQmlTask>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The profile screen's load and decisions: link chips, counters, what the
// page shows and the texts of its cards.
class LogicaPerfil : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static LogicaPerfil &i();
    static LogicaPerfil *create(QQmlEngine *, QJSEngine *);

    // valor: the PerfilCompleto of the user name.
    Q_INVOKABLE QCoro::QmlTask cargar(const QString &usuario);

    // A link chip: the icon by type; "discord" shows its value and opens
    // nothing, any other shows its name and opens its value when that is
    // an http or https address with a host.
    Q_INVOKABLE [[nodiscard]] static QString iconoEnlace(const QString &tipo);
    Q_INVOKABLE [[nodiscard]] static QString textoEnlace(const EnlacePerfil &e);
    [[nodiscard]] static QUrl direccionEnlace(const EnlacePerfil &e);
    Q_INVOKABLE [[nodiscard]] static bool abrible(const EnlacePerfil &e)
    {
        return !direccionEnlace(e).isEmpty();
    }
    // Hands the link to the system; false when it may not be opened.
    Q_INVOKABLE bool abrirEnlace(const EnlacePerfil &e) const;

    // The four counter tiles, [{numero, palabra, icono}]; a missing one is 0.
    [[nodiscard]] static QVariantList datos(const QMap<QString, qint64> &stats);
    Q_INVOKABLE [[nodiscard]] static QVariantList datosDe(const PerfilCompleto &p)
    {
        return datos(p.stats());
    }
    // The biography trimmed; "" when it is only white space.
    Q_INVOKABLE [[nodiscard]] static QString biografia(const PerfilCompleto &p);
    // "Este perfil no enseña su música.": nothing to show but, perhaps,
    // the recent songs, on another user's profile.
    Q_INVOKABLE [[nodiscard]] static bool sinMusica(const PerfilCompleto &p);
    // The first five of the most played.
    Q_INVOKABLE [[nodiscard]] static QVariantList topCinco(const PerfilCompleto &p);
    // N canciones[ · privada].
    Q_INVOKABLE [[nodiscard]] static QString subtituloPlaylist(const Playlist &p);
    // The artist, or the work when the artist is empty.
    Q_INVOKABLE [[nodiscard]] static QString autorCancion(const Song &s);
    Q_INVOKABLE [[nodiscard]] static int ladoAvatar(double anchoVentana)
    {
        // The big avatar from this window width on.
        constexpr double anchoAvatarGrande = 600;
        return anchoVentana > anchoAvatarGrande ? 120 : 92;
    }

private:
    LogicaPerfil() = default;
};
