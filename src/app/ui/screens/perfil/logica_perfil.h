#pragma once

#include "models/perfil.h"
#include "models/playlist.h"
#include "models/song.h"
#include "puente/registro_qml.h"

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
    [[nodiscard]] static QString textoEnlace(const EnlacePerfil &e);
    Q_INVOKABLE [[nodiscard]] static QString textoEnlace(const QVariant &e)
    {
        return bl::qml::conRegistro<EnlacePerfil>(e, [&](const EnlacePerfil &x) { return textoEnlace(x); });
    }
    [[nodiscard]] static QUrl direccionEnlace(const EnlacePerfil &e);
    [[nodiscard]] static bool abrible(const EnlacePerfil &e) { return !direccionEnlace(e).isEmpty(); }
    Q_INVOKABLE [[nodiscard]] static bool abrible(const QVariant &e)
    {
        return bl::qml::conRegistro<EnlacePerfil>(e, [&](const EnlacePerfil &x) { return abrible(x); });
    }
    // Hands the link to the system; false when it may not be opened.
    bool abrirEnlace(const EnlacePerfil &e) const;
    Q_INVOKABLE bool abrirEnlace(const QVariant &e) const
    {
        return bl::qml::conRegistro<EnlacePerfil>(e, [&](const EnlacePerfil &x) { return abrirEnlace(x); });
    }

    // The four counter tiles, [{numero, palabra, icono}]; a missing one is 0.
    [[nodiscard]] static QVariantList datos(const QMap<QString, qint64> &stats);
    [[nodiscard]] static QVariantList datosDe(const PerfilCompleto &p) { return datos(p.stats()); }
    Q_INVOKABLE [[nodiscard]] static QVariantList datosDe(const QVariant &p)
    {
        return bl::qml::conRegistro<PerfilCompleto>(p, [&](const PerfilCompleto &x) { return datosDe(x); });
    }
    // The biography trimmed; "" when it is only white space.
    [[nodiscard]] static QString biografia(const PerfilCompleto &p);
    Q_INVOKABLE [[nodiscard]] static QString biografia(const QVariant &p)
    {
        return bl::qml::conRegistro<PerfilCompleto>(p, [&](const PerfilCompleto &x) { return biografia(x); });
    }
    // "Este perfil no enseña su música.": nothing to show but, perhaps,
    // the recent songs, on another user's profile.
    [[nodiscard]] static bool sinMusica(const PerfilCompleto &p);
    Q_INVOKABLE [[nodiscard]] static bool sinMusica(const QVariant &p)
    {
        return bl::qml::conRegistro<PerfilCompleto>(p, [&](const PerfilCompleto &x) { return sinMusica(x); });
    }
    // The first five of the most played.
    [[nodiscard]] static QVariantList topCinco(const PerfilCompleto &p);
    Q_INVOKABLE [[nodiscard]] static QVariantList topCinco(const QVariant &p)
    {
        return bl::qml::conRegistro<PerfilCompleto>(p, [&](const PerfilCompleto &x) { return topCinco(x); });
    }
    // N canciones[ · privada].
    [[nodiscard]] static QString subtituloPlaylist(const Playlist &p);
    Q_INVOKABLE [[nodiscard]] static QString subtituloPlaylist(const QVariant &p)
    {
        return bl::qml::conRegistro<Playlist>(p, [&](const Playlist &x) { return subtituloPlaylist(x); });
    }
    // The artist, or the work when the artist is empty.
    [[nodiscard]] static QString autorCancion(const Song &s);
    Q_INVOKABLE [[nodiscard]] static QString autorCancion(const QVariant &s)
    {
        return bl::qml::conRegistro<Song>(s, [&](const Song &x) { return autorCancion(x); });
    }
    Q_INVOKABLE [[nodiscard]] static int ladoAvatar(double anchoVentana)
    {
        // The big avatar from this window width on.
        constexpr double anchoAvatarGrande = 600;
        return anchoVentana > anchoAvatarGrande ? 120 : 92;
    }

private:
    LogicaPerfil() = default;
};
