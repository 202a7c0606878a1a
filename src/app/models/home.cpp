/*
 * Decodes the home feed from the top down, each record handing its nested objects to the types
 * they belong to.
 */
#include "home.h"

#include "reglas_json.h"

using namespace bl::reglas;

HomeSection HomeSection::fromJson(const nlohmann::json &o)
{
    exigirObjeto(o, "section");
    HomeSection s;
    s._id = textoRequerido(o, "id");
    s._title = textoRequerido(o, "title");
    s._songs = lista<Song>(o, "songs");
    return s;
}

HomeData HomeData::fromJson(const nlohmann::json &o)
{
    exigirObjeto(o, "home");
    HomeData h;
    // A songOfWeek that is missing or not an object counts as none; an object still has to satisfy
    // Song::fromJson.
    if (const Json *semana = campo(o, "songOfWeek"); semana && semana->is_object())
        h._songOfWeek = Song::fromJson(*semana);
    h._sections = lista<HomeSection>(o, "sections");
    h._playlists = lista<Playlist>(o, "playlists");
    h._albums = lista<Album>(o, "albums");
    h._works = lista<Work>(o, "works");
    return h;
}
