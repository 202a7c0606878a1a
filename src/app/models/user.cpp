/*
 * Converts an account between JSON and User. Both directions use the same keys, with the three
 * counts nested under stats, so a key renamed in one must be renamed in the other or stored
 * accounts lose that field.
 */
#include "user.h"

#include "reglas_json.h"

using namespace Qt::StringLiterals;
using namespace bl::reglas;

User User::fromJson(const nlohmann::json &o)
{
    exigirObjeto(o, "user");
    User u;
    u._id = identificador(o, "id");
    u._username = textoRequerido(o, "username");
    // Needs _username already read, since it is the fallback for the visible name.
    u._displayName = texto(o, "displayName", u._username);
    u._email = texto(o, "email");
    u._avatar = direccionImagen(o, "avatar");
    u._banner = direccionImagen(o, "banner");
    u._role = texto(o, "role", u"user"_s);
    // Without a stats object the counts keep their initial 0.
    if (const Json *stats = objetoOpcional(o, "stats")) {
        u._favorites = cuenta(*stats, "favorites");
        u._playlists = cuenta(*stats, "playlists");
        u._plays = cuenta(*stats, "plays");
    }
    return u;
}

nlohmann::ordered_json User::toJson() const
{
    using J = nlohmann::ordered_json;
    // An empty optional is written as JSON null, so its key is still present.
    const auto opcional = [](const std::optional<QString> &v) { return v ? J(v->toStdString()) : J(); };
    J j = J::object();
    j["id"] = _id;
    j["username"] = _username.toStdString();
    j["displayName"] = _displayName.toStdString();
    j["email"] = _email.toStdString();
    j["avatar"] = opcional(_avatar);
    j["banner"] = opcional(_banner);
    j["role"] = _role.toStdString();
    J stats = J::object();
    stats["favorites"] = _favorites;
    stats["playlists"] = _playlists;
    stats["plays"] = _plays;
    j["stats"] = std::move(stats);
    return j;
}
