#pragma once

#include "http.h"
#include "servicio.h"

#include <optional>

// The JSON forms of the records as the client decodes them: English
// camelCase keys, absolute addresses for audio and pictures.
namespace formas {

[[nodiscard]] Json cancion(const Servicio &s, const Cancion &c);
[[nodiscard]] Json canciones(const Servicio &s, const std::vector<int> &ids);
[[nodiscard]] Json album(const Servicio &s, const Album &a);
[[nodiscard]] Json obra(const Servicio &s, const Obra &o);
[[nodiscard]] Json artista(const Servicio &s, const Artista &a);
[[nodiscard]] Json playlist(const Servicio &s, const Playlist &p, std::optional<int> yo);
[[nodiscard]] Json perfil(const Servicio &s, const Usuario &u);
[[nodiscard]] Json usuario(
    const Servicio &s, const Usuario &u); // the signed-in account, with e-mail and stats
[[nodiscard]] Json comentario(const Servicio &s, const Comentario &c, std::optional<int> yo);
[[nodiscard]] Json mensaje(const Servicio &s, const Mensaje &m, std::optional<int> yo);
[[nodiscard]] Json notificacion(const Notificacion &n, std::int64_t ahora);

[[nodiscard]] std::string portadaDe(const Servicio &s, const Cancion &c);
[[nodiscard]] std::string avatarDe(const Servicio &s, const Usuario &u);

// "hace 5 min", "hace 2 días" ...; and "2026-05-01 10:20:00" in local time.
[[nodiscard]] std::string hace(std::int64_t segundos);
[[nodiscard]] std::string fechaLocal(std::int64_t cuando);

// Playlists the user may see: public ones and their own.
[[nodiscard]] bool visible(const Playlist &p, std::optional<int> yo);

} // namespace formas
