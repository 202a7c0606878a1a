// Albums, playlists, artists, works and the home feed.
#include "models/album.h"
#include "models/artist.h"
#include "models/home.h"
#include "models/playlist.h"
#include "models/work.h"
#include "objetivo.h"

// Feeds one JSON value, parsed from the fuzzer's bytes, to each collection reader in turn.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t n)
{
    const nlohmann::json j = fuzz::leer(datos, n);
    if (j.is_discarded())
        return 0;
    fuzz::probar([&] { (void)HomeData::fromJson(j); });
    // Reads the same value as a bare section, so this reader is reached without a home feed around
    // it.
    fuzz::probar([&] { (void)HomeSection::fromJson(j); });
    fuzz::probar([&] { (void)Album::fromJson(j); });
    fuzz::probar([&] { (void)Playlist::fromJson(j).image(); });
    fuzz::probar([&] { (void)Artist::fromJson(j); });
    fuzz::probar([&] { (void)Work::fromJson(j); });
    return 0;
}
