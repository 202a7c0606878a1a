// Albums, playlists, artists, works and the home feed.
#include "album.h"
#include "artist.h"
#include "home.h"
#include "objetivo.h"
#include "playlist.h"
#include "work.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t n)
{
    const nlohmann::json j = fuzz::leer(datos, n);
    if (j.is_discarded())
        return 0;
    fuzz::probar([&] { (void)HomeData::fromJson(j); });
    fuzz::probar([&] { (void)HomeSection::fromJson(j); });
    fuzz::probar([&] { (void)Album::fromJson(j); });
    fuzz::probar([&] { (void)Playlist::fromJson(j).image(); });
    fuzz::probar([&] { (void)Artist::fromJson(j); });
    fuzz::probar([&] { (void)Work::fromJson(j); });
    return 0;
}
