// How fast the answer of a large song list and of a large home feed become
// records, beside the time nlohmann's parser alone takes on the same bytes
// (the floor: decoding cannot be faster than parsing) and the time simdjson
// takes to parse them (a faster parser, for scale).
//
//   cmake --preset bench && cmake --build --preset bench --target bench_decodificar
//   build/bench/bench/decodificar/bench_decodificar
#include "api/respuesta.h"
#include "models/home.h"
#include "models/song.h"

#include <QByteArray>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <simdjson.h>
#include <string>
#include <vector>

namespace {

using Reloj = std::chrono::steady_clock;

// Every value derives from i, so runs decode identical bytes. For i = 7: id 1007, type "ost" (7 %
// 5 = 2), year 2007, episode null (7 % 3 = 1) and score 4.2.
nlohmann::ordered_json cancion(int i)
{
    nlohmann::ordered_json s;
    s["id"] = 1000 + i;
    s["title"] = "Canción número " + std::to_string(i) + " — ☆ edición";
    s["artist"] = "Artista " + std::to_string(i % 97);
    s["cover"] = "https://music.example.org/covers/" + std::to_string(i % 500) + ".jpg";
    s["url"] = "https://music.example.org/audio/" + std::to_string(1000 + i) + ".mp3";
    s["duration"] = 90 + i % 240;
    s["type"] = (i % 5 == 0) ? "opening" : (i % 5 == 1) ? "ending" : (i % 5 == 2) ? "ost" : "character_song";
    s["year"] = 2000 + i % 25;
    // Both branches are wrapped in ordered_json because the conditional operator needs one common
    // type. Two songs in three get null.
    s["episode"] = i % 3 == 0 ? nlohmann::ordered_json(i % 24) : nlohmann::ordered_json(nullptr);
    s["work"] = "Obra " + std::to_string(i % 40);
    s["workId"] = i % 40;
    s["color"] = "#1e4d9c";
    s["albumId"] = i % 300;
    s["plays"] = i * 37 % 100000;
    // A number sent as text, unlike plays, so the records are built from both forms.
    s["favorites"] = std::to_string(i % 1000);
    s["score"] = 3.5 + (i % 10) / 10.0;
    s["canRemove"] = false;
    return s;
}

std::string listaDeCanciones(int n)
{
    nlohmann::ordered_json o;
    o["ok"] = true;
    o["songs"] = nlohmann::ordered_json::array();
    for (int i = 0; i < n; ++i)
        o["songs"].push_back(cancion(i));
    o["total"] = n;
    return o.dump();
}

// Builds a feed of the given shape plus 24 playlists, albums and works. Songs are numbered across
// sections: with 20 in each, section 2 and i = 3 give song 43. Song 0 appears twice, as the song
// of the week and as the first of section 0.
std::string portada(int secciones, int porSeccion)
{
    nlohmann::ordered_json o;
    o["songOfWeek"] = cancion(0);
    o["sections"] = nlohmann::ordered_json::array();
    for (int s = 0; s < secciones; ++s) {
        nlohmann::ordered_json seccion;
        seccion["id"] = "seccion-" + std::to_string(s);
        seccion["title"] = "Sección " + std::to_string(s);
        seccion["songs"] = nlohmann::ordered_json::array();
        for (int i = 0; i < porSeccion; ++i)
            seccion["songs"].push_back(cancion(s * porSeccion + i));
        o["sections"].push_back(std::move(seccion));
    }
    o["playlists"] = nlohmann::ordered_json::array();
    o["albums"] = nlohmann::ordered_json::array();
    o["works"] = nlohmann::ordered_json::array();
    for (int i = 0; i < 24; ++i) {
        // nlohmann turns a braced list into an object only when each element is a pair that starts
        // with a string; the two plain strings of "mosaic" therefore become an array.
        o["playlists"].push_back({{"id", i}, {"title", "Lista " + std::to_string(i)}, {"isPublic", true},
            {"songCount", 30}, {"mosaic", {"https://a/1.jpg", "https://a/2.jpg"}}});
        o["albums"].push_back({{"id", i}, {"title", "Álbum " + std::to_string(i)}, {"songCount", "12"}});
        o["works"].push_back({{"id", i}, {"name", "Obra " + std::to_string(i)}, {"color", "#204060"}});
    }
    return o.dump();
}

// The best of several runs, in seconds.
double mejor(int veces, const std::function<void()> &f)
{
    // Starts above any plausible run, so the first one replaces it. The minimum is kept because
    // interruptions only ever add time.
    double m = 1e9;
    for (int k = 0; k < veces; ++k) {
        const auto t0 = Reloj::now();
        f();
        m = std::min(m, std::chrono::duration<double>(Reloj::now() - t0).count());
    }
    return m;
}

// Keeps the parsed results observable so the optimizer cannot drop the work.
// Written with plain assignments: compound assignment to a volatile is
// deprecated in C++20.
volatile std::size_t sumidero = 0;

// The volatile read and write must really happen, so v has to be computed. The sum itself means
// nothing and may wrap.
void hundir(std::size_t v)
{
    sumidero = sumidero + v;
}

// Times three ways of reading the same bytes. The canciones count is not checked against them; it
// only turns seconds into songs a second.
void medir(const char *nombre, const std::string &bytes, std::size_t canciones,
    const std::function<std::size_t(const std::string &)> &aRegistros)
{
    const int veces = 15;
    // The parsed value is a temporary, so freeing it falls inside the timing as well.
    const double soloParser = mejor(veces, [&] { hundir(nlohmann::json::parse(bytes).size()); });
    const double registros = mejor(veces, [&] { hundir(aRegistros(bytes)); });

    // One parser serves all the runs and can reuse its buffers. The padded copy, which simdjson
    // needs because it reads past the end of the text, is made outside the timing.
    simdjson::dom::parser simd;
    const simdjson::padded_string relleno(bytes);
    const double conSimd = mejor(veces, [&] {
        simdjson::dom::element e;
        if (simd.parse(relleno).get(e) == simdjson::SUCCESS)
            hundir(e.is_object());
    });

    std::printf("%s: %.1f MB, %zu songs\n", nombre, double(bytes.size()) / 1e6, canciones);
    // Seconds become milliseconds: 10,000 songs in 0.02 s print as 20.00 ms and 500,000 songs/s.
    std::printf(
        "  bytes -> records     %8.2f ms  %10.0f songs/s\n", registros * 1e3, double(canciones) / registros);
    // With 30 ms for records over a 20 ms floor the ratio is 1.50x, just within the goal.
    std::printf("  nlohmann parse alone %8.2f ms  (floor)   records/floor = %.2fx (goal <= 1.5x)\n",
        soloParser * 1e3, registros / soloParser);
    std::printf("  simdjson parse       %8.2f ms  (peer)    nlohmann/simdjson = %.1fx\n", conSimd * 1e3,
        soloParser / conSimd);
}

} // namespace

int main()
{
    const std::string lista = listaDeCanciones(10'000);
    medir("10,000-song answer", lista, 10'000, [](const std::string &b) {
        // The view borrows the string's bytes, so no copy of the input enters the timing.
        const nlohmann::json o =
            bl::api::decodificarRespuesta(200, QByteArrayView(b.data(), qsizetype(b.size())));
        return std::size_t(songsFrom(o["songs"]).size());
    });

    const std::string feed = portada(40, 20);
    // 40 sections of 20 songs plus the song of the week make 801.
    medir("home feed, 40 sections", feed, 40 * 20 + 1, [](const std::string &b) {
        const nlohmann::json o =
            bl::api::decodificarRespuesta(200, QByteArrayView(b.data(), qsizetype(b.size())));
        // The section count only gives hundir a value that depends on the decoded feed; the
        // printed rate uses the 801 songs.
        return std::size_t(HomeData::fromJson(o).sections().size());
    });
    return 0;
}
