// Songs, song lists and song details, with the stored form read back.
#include "models/song.h"
#include "models/song_detail.h"
#include "objetivo.h"

// Turns the fuzzer's bytes into one JSON value and gives it to three separate probes; a discarded
// value ends the run before them.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t n)
{
    const nlohmann::json j = fuzz::leer(datos, n);
    if (j.is_discarded())
        return 0;
    fuzz::probar([&] { (void)songsFrom(j); });
    fuzz::probar([&] { (void)SongDetail::fromJson(j); });
    fuzz::probar([&] {
        const Song s = Song::fromJson(j);
        const nlohmann::ordered_json guardada = s.toJson();
        const Song vuelta = Song::fromJson(guardada);
        // Both sides are ordered_json, so keys written in another order count as a difference too.
        if (vuelta.toJson() != guardada || !(vuelta == s))
            fuzz::romper("a stored song does not read back unchanged");
        (void)s.subtitle();
    });
    return 0;
}
