/*
 * Converts songs from JSON and back, and gives QML its view of the optional numbers. fromJson
 * applies the shared field rules, songsFrom runs it over a whole array, and toJson writes the
 * stored form, which fromJson can read again. The score and canRemove are lost on that round trip:
 * they come back as absent and false.
 */
#include "song.h"

#include "reglas_json.h"

using namespace Qt::StringLiterals;
using namespace bl::reglas;

Song Song::fromJson(const nlohmann::json &o)
{
    exigirObjeto(o, "song");
    Song s;
    s._id = identificador(o, "id");
    s._title = texto(o, "title");
    s._artist = texto(o, "artist");
    s._cover = direccionImagen(o, "cover");
    s._url = texto(o, "url");
    s._duration = enteroOpcional(o, "duration");
    // "other" stands in for a missing or null type, but a present "" stays empty.
    s._type = texto(o, "type", u"other"_s);
    s._year = enteroOpcional(o, "year");
    // The absence check is needed because formaTexto would turn null into the text "null". An
    // episode of 12 becomes "12".
    if (const Json *e = campo(o, "episode"); !ausente(e))
        s._episode = formaTexto(e);
    s._work = textoOpcional(o, "work");
    s._workId = enteroOpcional(o, "workId");
    s._color = textoOpcional(o, "color");
    s._albumId = enteroOpcional(o, "albumId");
    s._plays = cuenta(o, "plays");
    s._favorites = cuenta(o, "favorites");
    s._score = real(o, "score");
    s._canRemove = bandera(o, "canRemove");
    return s;
}

namespace {

nlohmann::ordered_json opcional(const std::optional<QString> &v)
{
    // A default-constructed JSON value is null, so an absent field keeps its key and fromJson
    // reads it as absent again.
    return v ? nlohmann::ordered_json(v->toStdString()) : nlohmann::ordered_json();
}

nlohmann::ordered_json opcional(std::optional<qint64> v)
{
    return v ? nlohmann::ordered_json(*v) : nlohmann::ordered_json();
}

} // namespace

nlohmann::ordered_json Song::toJson() const
{
    // ordered_json keeps insertion order, so the order of the lines below is the order of the keys
    // written.
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["id"] = _id;
    j["title"] = _title.toStdString();
    j["artist"] = _artist.toStdString();
    j["cover"] = opcional(_cover);
    j["url"] = _url.toStdString();
    j["duration"] = opcional(_duration);
    j["type"] = _type.toStdString();
    j["year"] = opcional(_year);
    j["episode"] = opcional(_episode);
    j["work"] = opcional(_work);
    j["workId"] = opcional(_workId);
    j["color"] = opcional(_color);
    j["albumId"] = opcional(_albumId);
    j["plays"] = _plays;
    j["favorites"] = _favorites;
    return j;
}

QString Song::subtitle() const
{
    if (!_artist.isEmpty())
        return _artist;
    return _work.value_or(QString());
}

QVariant Song::qmlDuration() const
{
    return comoVariante(_duration);
}
QVariant Song::qmlYear() const
{
    return comoVariante(_year);
}
QVariant Song::qmlWorkId() const
{
    return comoVariante(_workId);
}
QVariant Song::qmlAlbumId() const
{
    return comoVariante(_albumId);
}
QVariant Song::qmlScore() const
{
    // A score of 0 stays a number in QML; only an absent one is undefined.
    return comoVariante(_score);
}

QList<Song> songsFrom(const nlohmann::json &valor)
{
    // Handled first, because null is not an array and would throw below.
    if (valor.is_null())
        return {};
    if (!valor.is_array())
        throw ErrorDecodificacion(u"la lista de canciones no es una lista"_s);
    return listaDe<Song>(&valor, "songs", [](const Json &item) { return Song::fromJson(item); });
}
