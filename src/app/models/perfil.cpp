/*
 * Decodes the short and the full form of a user. The full form reuses the short decoder on its
 * "user" object, then reads the extra profile fields from that same object and the song and
 * playlist lists from the outer one.
 */
#include "perfil.h"

#include "reglas_json.h"

#include <QTextBoundaryFinder>

using namespace Qt::StringLiterals;
using namespace bl::reglas;

Perfil Perfil::fromJson(const nlohmann::json &o)
{
    exigirObjeto(o, "user");
    Perfil p;
    p._id = identificador(o, "id");
    p._username = textoRequerido(o, "username");
    // The username is the fallback, so it must be read first.
    p._displayName = texto(o, "displayName", p._username);
    p._avatar = direccionImagen(o, "avatar");
    p._role = texto(o, "role", u"user"_s);
    return p;
}

bool Perfil::esStaff() const
{
    // Exact, case-sensitive match: "Admin" is not staff.
    return _role == u"admin"_s || _role == u"moderator"_s;
}

QString Perfil::inicial() const
{
    if (_displayName.isEmpty())
        return u"?"_s;
    // Cutting by grapheme keeps an accent or a joined emoji with its base, where taking one QChar
    // could split it.
    QTextBoundaryFinder grafemas(QTextBoundaryFinder::Grapheme, _displayName);
    const qsizetype fin = grafemas.toNextBoundary();
    return _displayName.left(fin > 0 ? fin : _displayName.size()).toUpper();
}

PerfilCompleto PerfilCompleto::fromJson(const nlohmann::json &o)
{
    exigirObjeto(o, "perfil");
    PerfilCompleto p;
    const Json &u = objetoRequerido(o, "user");
    p._user = Perfil::fromJson(u);
    p._bio = textoOpcional(u, "bio");
    p._banner = direccionImagen(u, "banner");
    p._isMe = bandera(u, "isMe");
    if (const Json *stats = objetoOpcional(u, "stats")) {
        // A stat whose value entero cannot read is kept under its name as 0.
        for (auto it = stats->begin(); it != stats->end(); ++it)
            p._stats.insert(aTexto(it.key()), entero(it.value()).value_or(0));
    }
    // EnlacePerfil has no fromJson, so the lambda builds each link from its three texts.
    p._links = listaDe<EnlacePerfil>(arreglo(u, "links"), "links", [](const Json &l) {
        return EnlacePerfil(
            formaTexto(campo(l, "name")), formaTexto(campo(l, "type")), formaTexto(campo(l, "value")));
    });
    p._top = lista<Song>(o, "top");
    p._recent = lista<Song>(o, "recent");
    p._favorites = lista<Song>(o, "favorites");
    p._playlists = lista<Playlist>(o, "playlists");
    return p;
}

QVariantMap PerfilCompleto::qmlStats() const
{
    QVariantMap m;
    for (auto it = _stats.cbegin(); it != _stats.cend(); ++it)
        m.insert(it.key(), it.value());
    return m;
}
