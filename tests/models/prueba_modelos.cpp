// Decoding rules of the catalogue records, their stored forms and their
// faces in QML.
#include "models/models.h"
#include "prueba_formato.h"
#include "qml_prueba.h"

#include <QGuiApplication>
#include <QJSValue>
#include <QQmlEngine>
#include <QSet>
#include <QTest>
#include <QTimeZone>

#include <functional>

using namespace Qt::StringLiterals;
using Json = nlohmann::json;

namespace {

// A probe decodes one JSON text and writes the field it looks at as text;
// "error" when decoding fails, "ausente" for an absent value.
using Sonda = std::function<QString(const Json &)>;

// The overloads turn a field's value into comparable text, chosen by the type the probe's lambda
// returns. A plain int would be ambiguous between the qint64, double and bool versions, so counts
// are cast to qint64 first.
QString escribir(qint64 v)
{
    return QString::number(v);
}
QString escribir(double v)
{
    // The default format drops trailing zeros, so 4.5 gives "4.5" and 4.0 gives "4".
    return QString::number(v);
}
QString escribir(bool v)
{
    return v ? u"true"_s : u"false"_s;
}
// The quotes keep an empty text, «», apart from an absent value and from the words used for
// failures.
QString escribir(const QString &v)
{
    return u"«"_s + v + u"»"_s;
}
QString escribir(const QStringList &v)
{
    return u"["_s + v.join(u',') + u"]"_s;
}
QString escribir(const QDateTime &v)
{
    return v.toString(Qt::ISODate) + u" "_s + QString::number(int(v.timeSpec()));
}
// QMap iterates in key order, so the expected text lists the keys sorted, whatever their order in
// the JSON.
QString escribir(const QMap<QString, qint64> &m)
{
    QStringList partes;
    for (auto it = m.cbegin(); it != m.cend(); ++it)
        partes << it.key() + u"="_s + QString::number(it.value());
    return partes.join(u',');
}
// Has to stand below the overloads for single values: inside a template, the unqualified call
// finds only those already declared, because argument-dependent lookup doesn't reach into the
// unnamed namespace.
template<typename T>
QString escribir(const std::optional<T> &v)
{
    return v ? escribir(*v) : u"ausente"_s;
}
// Callers must name T, as in escribir<EnlacePerfil>(...), because a lambda can't be deduced as a
// std::function. When a probe returns this text, the QString overload wraps it again, hence
// expected values such as «[2024,2023]».
template<typename T>
QString escribir(const QList<T> &lista, const std::function<QString(const T &)> &cada)
{
    QStringList partes;
    for (const T &x : lista)
        partes << cada(x);
    return u"["_s + partes.join(u',') + u"]"_s;
}

// Binds a record type R and a field reader into one probe: R::fromJson decodes, leer picks the
// field, and escribir prints it. With the id reader, {"id":"17"} gives 17.
template<typename R, typename F>
Sonda sonda(F &&leer)
{
    return [leer](const Json &j) -> QString {
        // Just ErrorDecodificacion becomes "error"; any other exception leaves the probe, so a
        // decoder that fails in another way can't pass for a proper refusal.
        try {
            return escribir(leer(R::fromJson(j)));
        } catch (const ErrorDecodificacion &) {
            return u"error"_s;
        }
    };
}

// Parses exactly size() bytes. Malformed text throws the library's own parse error, not
// ErrorDecodificacion, so a typo in a row isn't mistaken for a decoding failure.
Json leerJson(const QByteArray &texto)
{
    return Json::parse(texto.constData(), texto.constData() + texto.size());
}

} // namespace

// Lets a probe travel as a column of the test table. The macro specialises a Qt template, so it
// has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Sonda)

class PruebaModelos : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test finds the table by name: reglas_data runs first, then reglas once for each row.
    void reglas_data();
    void reglas();
    void listaFallaEntera();
    void cancionesIgualesPorId();
    void cancionGuardadaVuelve();
    void usuarioGuardadoVuelve();
    void fechaLocalYUtc();
    void letrasEnOrden();
    void respuestasAnidadas();
    void inicial_data();
    void inicial();
    void visibleDesdeQml();
};

// Each row holds a JSON text, the probe to run on it and the text expected back, so one test body
// covers fields of many record types. A new rule needs just a new row, plus a probe if its field
// has none yet.
void PruebaModelos::reglas_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<Sonda>("sonda");
    QTest::addColumn<QString>("esperado");
    // The values must be streamed in the order in which the columns were added, with the same
    // types.
    const auto fila = [](const char *nombre, const char *json, Sonda s, const QString &esperado) {
        QTest::newRow(nombre) << QByteArray(json) << s << esperado;
    };
    // The same integer reading is seen through two fields: an unreadable id fails the whole song,
    // while an unreadable year just reads as absent.
    const auto id = sonda<Song>([](const Song &s) { return s.id(); });
    const auto anio = sonda<Song>([](const Song &s) { return s.year(); });

    // id and the integer rule behind it
    fila("id ausente", R"({"title":"x"})", id, u"error"_s);
    fila("id palabra", R"({"id":"abc"})", id, u"error"_s);
    // 12.0 is a real to the JSON parser, so it is refused even though its value is whole.
    fila("id real", R"({"id":12.0})", id, u"error"_s);
    fila("id nulo", R"({"id":null})", id, u"error"_s);
    fila("id texto", R"({"id":"17"})", id, u"17"_s);
    fila("id negativo", R"({"id":"-3"})", id, u"-3"_s);
    // From here a bad integer costs the field and not the record. Numbers and decimal digits in a
    // text are both accepted.
    fila("int 42", R"({"id":1,"year":42})", anio, u"42"_s);
    fila("int texto", R"({"id":1,"year":"42"})", anio, u"42"_s);
    fila("int fracción", R"({"id":1,"year":42.5})", anio, u"ausente"_s);
    fila("int texto fracción", R"({"id":1,"year":"4.2"})", anio, u"ausente"_s);
    fila("int 240.0", R"({"id":1,"year":240.0})", anio, u"ausente"_s);
    fila("int bandera", R"({"id":1,"year":true})", anio, u"ausente"_s);
    fila("int vacío", R"({"id":1,"year":""})", anio, u"ausente"_s);
    // The text must be the number and nothing else: a leading blank is refused, and so is a
    // hexadecimal prefix, but a sign, even "+", is allowed.
    fila("int blanco", R"({"id":1,"year":" 7"})", anio, u"ausente"_s);
    fila("int hexadecimal", R"({"id":1,"year":"0x10"})", anio, u"ausente"_s);
    fila("int signo +", R"({"id":1,"year":"+7"})", anio, u"7"_s);
    // The largest signed 64-bit value, 2^63 - 1, must come through exactly, which a detour through
    // a double would not manage.
    fila("int máximo", R"({"id":1,"year":9223372036854775807})", anio, u"9223372036854775807"_s);
    // This is 2^64 - 1, which the parser holds as unsigned. A bare cast to a signed integer would
    // turn it into -1, so the range has to be checked before converting.
    fila("int desborda", R"({"id":1,"year":18446744073709551615})", anio, u"ausente"_s);
    fila("int texto desborda", R"({"id":1,"year":"99999999999999999999"})", anio, u"ausente"_s);
    fila("int objeto", R"({"id":1,"year":{}})", anio, u"ausente"_s);

    // counters
    const auto plays = sonda<Song>([](const Song &s) { return s.plays(); });
    // Counters read integers the same way, but whatever can't be read becomes 0, and so does a
    // negative number; callers never see an absent or negative count.
    fila("count texto", R"({"id":1,"plays":"1200"})", plays, u"1200"_s);
    fila("count nulo", R"({"id":1,"plays":null})", plays, u"0"_s);
    fila("count ausente", R"({"id":1})", plays, u"0"_s);
    fila("count palabra", R"({"id":1,"plays":"mucho"})", plays, u"0"_s);
    fila("count negativo", R"({"id":1,"plays":-5})", plays, u"0"_s);
    // The lowest 64-bit integer has no positive counterpart, so this row also covers a clamp that
    // would negate the value.
    fila("count mínimo", R"({"id":1,"plays":-9223372036854775808})", plays, u"0"_s);

    // texts
    const auto titulo = sonda<Song>([](const Song &s) { return s.title(); });
    // A plain text such as title reads null or missing as empty. An optional one such as cover
    // reads them as absent. In both, a value of another type fails the song.
    const auto portada = sonda<Song>([](const Song &s) { return s.cover(); });
    const auto tipo = sonda<Song>([](const Song &s) { return s.type(); });
    fila("text número", R"({"id":1,"title":5})", titulo, u"error"_s);
    fila("text nulo", R"({"id":1,"title":null})", titulo, u"«»"_s);
    fila("text ausente", R"({"id":1})", titulo, u"«»"_s);
    fila("text UTF-8", R"({"id":1,"title":"Canción ☆"})", titulo, u"«Canción ☆»"_s);
    // A missing type isn't left empty but becomes "other".
    fila("text por defecto", R"({"id":1})", tipo, u"«other»"_s);
    fila("text? nulo", R"({"id":1,"cover":null})", portada, u"ausente"_s);
    fila("text? número", R"({"id":1,"cover":3})", portada, u"error"_s);
    const auto obra = sonda<Song>([](const Song &s) { return s.work(); });
    // An optional text that is present but empty stays an empty text; it is not folded into
    // absent.
    fila("text? vacío", R"({"id":1,"work":""})", obra, u"«»"_s);
    // picture addresses: web addresses only
    fila("imagen https", R"({"id":1,"cover":"https://x.test/c.jpg"})", portada, u"«https://x.test/c.jpg»"_s);
    // The scheme is matched without regard to case, and the address is kept as it was written.
    fila("imagen HTTP mayúsculas", R"({"id":1,"cover":"HTTP://x.test/c.jpg"})", portada,
        u"«HTTP://x.test/c.jpg»"_s);
    // An address with another scheme, or with none, reads as absent and the song still decodes. A
    // relative path is not completed with the service's origin, and an empty cover is absent too,
    // unlike the empty work above.
    fila("imagen file", R"({"id":1,"cover":"file:///etc/passwd"})", portada, u"ausente"_s);
    fila("imagen qrc", R"({"id":1,"cover":"qrc:/Brisalumen/logo.png"})", portada, u"ausente"_s);
    fila("imagen relativa", R"({"id":1,"cover":"/media/c.jpg"})", portada, u"ausente"_s);
    fila("imagen vacía", R"({"id":1,"cover":""})", portada, u"ausente"_s);

    // episode: the text form of any value
    const auto episodio = sonda<Song>([](const Song &s) { return s.episode(); });
    // Numbers, texts and flags all end up as text, so 12 and "12b" can share the field. Only null
    // stays apart, as absent.
    fila("episodio número", R"({"id":1,"episode":12})", episodio, u"«12»"_s);
    fila("episodio texto", R"({"id":1,"episode":"12b"})", episodio, u"«12b»"_s);
    fila("episodio nulo", R"({"id":1,"episode":null})", episodio, u"ausente"_s);
    fila("episodio bandera", R"({"id":1,"episode":true})", episodio, u"«true»"_s);

    // score: any number as a real
    const auto nota = sonda<Song>([](const Song &s) { return s.score(); });
    // Stricter than the integers: digits inside a text are not taken as a number here, and the
    // song fails. The whole 4 prints as 4 because of the double overload's format.
    fila("score real", R"({"id":1,"score":4.5})", nota, u"4.5"_s);
    fila("score entero", R"({"id":1,"score":4})", nota, u"4"_s);
    fila("score texto", R"({"id":1,"score":"4"})", nota, u"error"_s);
    fila("score nulo", R"({"id":1,"score":null})", nota, u"ausente"_s);

    // flags
    const auto quitar = sonda<Song>([](const Song &s) { return s.canRemove(); });
    // Only the JSON value true sets the flag. Neither "true" nor 1 does, and neither is an error.
    fila("flag true", R"({"id":1,"canRemove":true})", quitar, u"true"_s);
    fila("flag texto", R"({"id":1,"canRemove":"true"})", quitar, u"false"_s);
    fila("flag 1", R"({"id":1,"canRemove":1})", quitar, u"false"_s);

    // The artist comes first; an empty artist gives way to the work, and with neither the subtitle
    // is an empty text, not an absent one.
    const auto subtitulo = sonda<Song>([](const Song &s) { return s.subtitle(); });
    fila("subtítulo artista", R"({"id":1,"artist":"A","work":"W"})", subtitulo, u"«A»"_s);
    fila("subtítulo obra", R"({"id":1,"artist":"","work":"W"})", subtitulo, u"«W»"_s);
    fila("subtítulo nada", R"({"id":1})", subtitulo, u"«»"_s);

    // playlists
    const auto publica = sonda<Playlist>([](const Playlist &p) { return p.isPublic(); });
    // The mirror image of canRemove: only the JSON value false makes a playlist private. A missing
    // value, null, 0 and even the text "false" leave it public.
    fila("pública ausente", R"({"id":1})", publica, u"true"_s);
    fila("pública nulo", R"({"id":1,"isPublic":null})", publica, u"true"_s);
    fila("pública 0", R"({"id":1,"isPublic":0})", publica, u"true"_s);
    fila("pública false", R"({"id":1,"isPublic":false})", publica, u"false"_s);
    fila("pública texto false", R"({"id":1,"isPublic":"false"})", publica, u"true"_s);
    const auto mosaico = sonda<Playlist>([](const Playlist &p) { return p.mosaic(); });
    const auto imagen = sonda<Playlist>([](const Playlist &p) { return p.image(); });
    // Entries that aren't web addresses are skipped one by one, so 3 and null cost nothing but
    // themselves. A mosaic that isn't a list at all fails the playlist.
    fila("mosaico mezclado", R"({"id":1,"mosaic":["http://h/a",3,null,"https://h/b"]})", mosaico,
        u"[http://h/a,https://h/b]"_s);
    fila("mosaico sin web", R"({"id":1,"mosaic":["file:///a","http://h/b","data:x"]})", mosaico,
        u"[http://h/b]"_s);
    fila("mosaico texto", R"({"id":1,"mosaic":"a"})", mosaico, u"error"_s);
    // The image is the cover when there is one, otherwise the first address left in the filtered
    // mosaic, and absent when the mosaic is empty too.
    fila("imagen del mosaico", R"({"id":1,"mosaic":["http://h/a",3,null,"http://h/b"]})", imagen,
        u"«http://h/a»"_s);
    fila("imagen portada", R"({"id":1,"cover":"http://h/c","mosaic":["http://h/a"]})", imagen,
        u"«http://h/c»"_s);
    fila("imagen ninguna", R"({"id":1,"mosaic":[]})", imagen, u"ausente"_s);
    // The username comes only from its own key. The owner's shown name is not used in its place,
    // so without the key it is absent.
    const auto usuarioDueno = sonda<Playlist>([](const Playlist &p) { return p.ownerUsername(); });
    fila("dueño por usuario", R"({"id":1,"owner":"Ana Pérez","ownerUsername":"ana"})", usuarioDueno,
        u"«ana»"_s);
    fila("dueño sin usuario", R"({"id":1,"owner":"Ana Pérez"})", usuarioDueno, u"ausente"_s);

    // works, artists, albums
    fila("obra color", R"({"id":1})", sonda<Work>([](const Work &w) { return w.color(); }), u"«#1e4d9c»"_s);
    fila("artista sin nombre", R"({"songCount":3})", sonda<Artist>([](const Artist &a) { return a.name(); }),
        u"error"_s);
    // Digits in a text count here as they do in the song counters.
    fila("álbum cuenta", R"({"id":2,"songCount":"12"})",
        sonda<Album>([](const Album &a) { return a.songCount(); }), u"12"_s);

    // users and profiles
    const auto nombre = sonda<User>([](const User &u) { return u.displayName(); });
    // A missing or null displayName falls back to the username. A displayName of the wrong type
    // fails the user instead of falling back, and a missing username fails it even when a
    // displayName is there.
    fila("usuario sin displayName", R"({"id":1,"username":"ana"})", nombre, u"«ana»"_s);
    fila("usuario displayName nulo", R"({"id":1,"username":"ana","displayName":null})", nombre, u"«ana»"_s);
    fila("usuario sin username", R"({"id":1,"displayName":"Ana"})", nombre, u"error"_s);
    fila("usuario displayName número", R"({"id":1,"username":"ana","displayName":4})", nombre, u"error"_s);
    const auto escuchas = sonda<User>([](const User &u) { return u.plays(); });
    // Missing stats leave the counters at 0, but stats that aren't an object fail the user. Inside
    // the object the counter rule applies, so "5" reads as 5.
    fila("stats ausente", R"({"id":1,"username":"a"})", escuchas, u"0"_s);
    fila("stats texto", R"({"id":1,"username":"a","stats":"x"})", escuchas, u"error"_s);
    fila("stats con texto", R"({"id":1,"username":"a","stats":{"plays":"5"}})", escuchas, u"5"_s);
    // The role is compared exactly, capitals included: "Admin" is not staff, and neither is a user
    // without a role.
    const auto staff = sonda<Perfil>([](const Perfil &p) { return p.esStaff(); });
    fila("staff admin", R"({"id":1,"username":"a","role":"admin"})", staff, u"true"_s);
    fila("staff moderator", R"({"id":1,"username":"a","role":"moderator"})", staff, u"true"_s);
    fila("staff Admin", R"({"id":1,"username":"a","role":"Admin"})", staff, u"false"_s);
    fila("staff por defecto", R"({"id":1,"username":"a"})", staff, u"false"_s);

    // Prints each link as name|type|value, so one row checks three fields at once.
    const auto enlaces = sonda<PerfilCompleto>([](const PerfilCompleto &p) {
        return escribir<EnlacePerfil>(p.links(), [](const EnlacePerfil &e) -> QString {
            return e.name() + u"|"_s + e.type() + u"|"_s + e.value();
        });
    });
    fila("perfil sin user", R"({"top":[]})", enlaces, u"error"_s);
    // A link's value takes the text form of whatever is there, and a missing one reads as the text
    // "null", the same as an explicit null in the next row.
    fila("perfil enlace sin value",
        R"({"user":{"id":1,"username":"a","links":[{"name":"web","type":"url"}]}})", enlaces,
        u"«[web|url|null]»"_s);
    fila("perfil enlace número",
        R"({"user":{"id":1,"username":"a","links":[{"name":3,"type":"x","value":null}]}})", enlaces,
        u"«[3|x|null]»"_s);
    const auto estadisticas =
        sonda<PerfilCompleto>([](const PerfilCompleto &p) { return escribir(p.stats()); });
    // Keys aren't limited to a fixed set: the unknown "raro" is kept, with 0 because "x" is no
    // number. The output is sorted, so n comes before plays.
    fila("perfil stats", R"({"user":{"id":1,"username":"a","stats":{"plays":"7","raro":"x","n":3}}})",
        estadisticas, u"«n=3,plays=7,raro=0»"_s);
    const auto top = sonda<PerfilCompleto>([](const PerfilCompleto &p) { return qint64(p.top().size()); });
    // One unreadable song in the list fails the whole profile.
    fila("perfil top malo", R"({"user":{"id":1,"username":"a"},"top":[{"id":"x"}]})", top, u"error"_s);

    // home feed
    const auto semana = sonda<HomeData>([](const HomeData &h) {
        // Both branches need a common type, so the id is wrapped in an optional explicitly.
        return h.songOfWeek() ? std::optional<qint64>(h.songOfWeek()->id()) : std::nullopt;
    });
    fila("canción de la semana", R"({"songOfWeek":{"id":9}})", semana, u"9"_s);
    // false stands for "no song this week" and reads as absent, whereas an object that isn't a
    // valid song fails the whole feed.
    fila("canción de la semana falsa", R"({"songOfWeek":false})", semana, u"ausente"_s);
    fila("canción de la semana mala", R"({"songOfWeek":{"title":"x"}})", semana, u"error"_s);
    const auto secciones = sonda<HomeData>([](const HomeData &h) { return qint64(h.sections().size()); });
    // A section's id has to be a text; unlike an episode, a number is not converted. The title is
    // required as well.
    fila("sección id número", R"({"sections":[{"id":1,"title":"t"}]})", secciones, u"error"_s);
    fila("sección sin título", R"({"sections":[{"id":"a"}]})", secciones, u"error"_s);
    // A missing list is an empty one, but a value of another shape is an error.
    fila("secciones ausentes", R"({})", secciones, u"0"_s);
    fila("secciones objeto", R"({"sections":{}})", secciones, u"error"_s);

    // comments
    const auto fecha = sonda<Comentario>([](const Comentario &c) { return c.createdAt(); });
    fila("comentario sin user", R"({"id":1})", fecha, u"error"_s);
    // A date that can't be read, whether a word or a number, is dropped and the comment survives;
    // without its user, the comment fails.
    fila("comentario fecha palabra", R"({"id":1,"user":{"id":2,"username":"b"},"createdAt":"ayer"})", fecha,
        u"ausente"_s);
    fila("comentario fecha número", R"({"id":1,"user":{"id":2,"username":"b"},"createdAt":5})", fecha,
        u"ausente"_s);

    // notifications
    const auto aviso = sonda<Notificacion>([](const Notificacion &n) { return n.title(); });
    fila("notificación sin id", R"({"title":"t"})", aviso, u"error"_s);
    fila("notificación", R"({"id":"4","title":"t"})", aviso, u"«t»"_s);

    // song detail
    const auto valoracion = sonda<SongDetail>([](const SongDetail &d) { return d.rating(); });
    // A missing rating is 0, but a text is refused even when it holds digits, as with the song's
    // score.
    fila("detalle sin rating", R"({"id":1})", valoracion, u"0"_s);
    fila("detalle rating texto", R"({"id":1,"rating":"4"})", valoracion, u"error"_s);
    // The song's own fields lie beside rating in the same object, so a missing id fails the
    // detail.
    fila("detalle sin id", R"({"rating":4})", valoracion, u"error"_s);
    fila("detalle letras texto", R"({"id":1,"lyrics":"la la"})", valoracion, u"error"_s);

    // summary
    const auto mes = sonda<Resumen>([](const Resumen &r) {
        // Prints year-month×times, so year "2024", month 5 and times 9 give 2024-5×9; the quotes
        // around it come from the text overload.
        return r.topMonth() ? std::optional<QString>(QString::number(r.topMonth()->year()) + u"-"_s
                   + QString::number(r.topMonth()->month()) + u"×"_s + QString::number(r.topMonth()->times()))
                            : std::nullopt;
    });
    // The summary object is required even when the years are fine, but it may be empty, and then
    // the month is absent.
    fila("resumen sin summary", R"({"years":[2024]})", mes, u"error"_s);
    fila("resumen sin mes", R"({"summary":{}})", mes, u"ausente"_s);
    fila("resumen mes", R"({"summary":{"month":{"year":"2024","month":5,"times":9}}})", mes, u"«2024-5×9»"_s);
    // A month that is present must be complete: without a year the whole summary fails.
    fila("resumen mes sin año", R"({"summary":{"month":{"month":5}}})", mes, u"error"_s);
    fila("resumen mes texto", R"({"summary":{"month":"mayo"}})", mes, u"error"_s);
    const auto anios = sonda<Resumen>([](const Resumen &r) {
        return escribir<qint64>(r.years(), [](const qint64 &a) -> QString { return QString::number(a); });
    });
    fila("resumen años", R"({"years":["2024",2023],"summary":{}})", anios, u"«[2024,2023]»"_s);
    // Inside this list a bad year is an error, although a song's bad year just reads as absent.
    fila("resumen año malo", R"({"years":[2024,"x"],"summary":{}})", anios, u"error"_s);
    // Joins the three top lists and the top type into one text, so a single row can check them
    // together. The top type is added only if there is one.
    const auto tops = sonda<Resumen>([](const Resumen &r) {
        QString t = escribir<CancionResumen>(r.topSongs(), [](const CancionResumen &c) -> QString {
            return QString::number(c.song().id()) + u"×"_s + QString::number(c.times());
        });
        t += escribir<ArtistaResumen>(r.topArtists(), [](const ArtistaResumen &a) -> QString {
            return a.name() + u"×"_s + QString::number(a.times());
        });
        t += escribir<ObraResumen>(r.topWorks(), [](const ObraResumen &w) -> QString {
            return w.color() + w.name() + u"×"_s + QString::number(w.times());
        });
        if (r.topType())
            t += r.topType()->type() + u"×"_s + QString::number(r.topType()->times());
        return t;
    });
    // Read in order: song 3 played 4 times gives [3×4]; artist A and one without a name, which
    // reads as "null", give [A×2,null×1]; the work gives its colour, name and times, [#fffW×1];
    // the type adds ost×5.
    fila("resumen tops",
        R"({"summary":{"topSongs":[{"id":3,"times":"4"}],"topArtists":[{"name":"A","times":2},{"times":1}],
             "topWorks":[{"color":"#fff","name":"W","times":1}],"type":{"type":"ost","times":5}}})",
        tops, u"«[3×4][A×2,null×1][#fffW×1]ost×5»"_s);
    fila("resumen tipo lista", R"({"summary":{"type":[]}})", tops, u"error"_s);
}

// The JSON is parsed before the probe is entered, outside its try block, so a broken row stops the
// test instead of comparing as "error".
void PruebaModelos::reglas()
{
    QFETCH(QByteArray, json);
    // The local name must match the column's. From here on it hides the sonda template, so the
    // call below runs the fetched probe.
    QFETCH(Sonda, sonda);
    QFETCH(QString, esperado);
    QCOMPARE(sonda(leerJson(json)), esperado);
}

// A list is all or nothing: a song that can't be read is never dropped silently, the whole list
// throws.
void PruebaModelos::listaFallaEntera()
{
    // A default Json is null, and null counts as an empty list. An object or a text in place of
    // the list throws.
    QVERIFY(songsFrom(Json()).isEmpty());
    QCOMPARE(songsFrom(leerJson(R"([{"id":1},{"id":"2"}])")).size(), 2);
    QVERIFY_THROWS_EXCEPTION(ErrorDecodificacion, (void)songsFrom(leerJson(R"([{"id":1},{"id":"abc"}])")));
    QVERIFY_THROWS_EXCEPTION(ErrorDecodificacion, (void)songsFrom(leerJson(R"([{"id":1},3])")));
    QVERIFY_THROWS_EXCEPTION(ErrorDecodificacion, (void)songsFrom(leerJson(R"({"id":1})")));
    QVERIFY_THROWS_EXCEPTION(ErrorDecodificacion, (void)songsFrom(leerJson(R"("canciones")")));
    QVERIFY_THROWS_EXCEPTION(ErrorDecodificacion, (void)Song::fromJson(leerJson(R"([1])")));
    // A list inside a record fails the record.
    QVERIFY_THROWS_EXCEPTION(ErrorDecodificacion,
        (void)HomeData::fromJson(leerJson(R"({"sections":[{"id":"a","title":"t","songs":[{}]}]})")));
}

// Songs are equal when their ids are, whatever the other fields say, so a reloaded song with a new
// title or play count still matches the one held elsewhere.
void PruebaModelos::cancionesIgualesPorId()
{
    const Song a = Song::fromJson(leerJson(R"({"id":5,"title":"A"})"));
    const Song b = Song::fromJson(leerJson(R"({"id":"5","title":"B","plays":3})"));
    const Song c = Song::fromJson(leerJson(R"({"id":6,"title":"A"})"));
    QVERIFY(a == b);
    QVERIFY(a != c);
    // Equal songs must hash alike in both schemes, Qt's and the standard library's; otherwise
    // hashed containers would hold the same song twice.
    QCOMPARE(qHash(a), qHash(b));
    QCOMPARE(std::hash<Song> {}(a), std::hash<Song> {}(b));
    // a and b collapse into one entry, leaving ids 5 and 6.
    const QSet<Song> conjunto {a, b, c};
    QCOMPARE(conjunto.size(), 2);
    // The equality must also hold for songs wrapped in a QVariant.
    QVERIFY(QVariant::fromValue(a) == QVariant::fromValue(b));
}

// Storing a song normalises it: the texts "241", "8" and "1200" come out as numbers and the
// episode 3 as the text "3". score and canRemove are not stored.
void PruebaModelos::cancionGuardadaVuelve()
{
    const Json completo = leerJson(R"({"id":7,"title":"Sora","artist":"Hikari","cover":"https://x/c.jpg",
        "url":"https://x/a.mp3","duration":"241","type":"opening","year":2021,"episode":3,"work":"Obra",
        "workId":4,"color":"#102030","albumId":"8","plays":"1200","favorites":9,"score":4.5,"canRemove":true})");
    const Song s = Song::fromJson(completo);
    // An ordered_json keeps insertion order, so comparing the dump pins the order of the keys as
    // well as their values.
    const nlohmann::ordered_json guardada = s.toJson();
    QCOMPARE(QString::fromStdString(guardada.dump()),
        uR"({"id":7,"title":"Sora","artist":"Hikari","cover":"https://x/c.jpg","url":"https://x/a.mp3",)"
        uR"("duration":241,"type":"opening","year":2021,"episode":"3","work":"Obra","workId":4,)"
        uR"("color":"#102030","albumId":8,"plays":1200,"favorites":9})"_s);

    const Song vuelta = Song::fromJson(guardada);
    // Stored once, a song is stable: decoding it and storing it again gives the same JSON.
    QVERIFY(vuelta.toJson() == guardada);
    QCOMPARE(vuelta.duration(), std::optional<qint64>(241));
    QCOMPARE(vuelta.episode(), std::optional<QString>(u"3"_s));
    // Both were set in the input but are not in the stored form, so they come back at their
    // defaults.
    QCOMPARE(vuelta.score(), std::nullopt);
    QCOMPARE(vuelta.canRemove(), false);

    const nlohmann::ordered_json minima = Song::fromJson(leerJson(R"({"id":1})")).toJson();
    // All 15 keys are written even for a song with nothing but an id; absent values are stored as
    // null instead of being left out.
    QCOMPARE(minima.size(), size_t(15));
    QVERIFY(minima["cover"].is_null());
    QVERIFY(minima["episode"].is_null());
    QVERIFY(minima["type"] == "other");
    // Those nulls must read back as absent, not as empty texts or zeros.
    const Song minimaVuelta = Song::fromJson(minima);
    QCOMPARE(minimaVuelta.cover(), std::nullopt);
    QCOMPARE(minimaVuelta.year(), std::nullopt);
    QVERIFY(minimaVuelta.toJson() == minima);
}

// The stored user already carries the fallback display name, "ana" from the username, writes the
// missing banner as null and drops the unknown key "extra".
void PruebaModelos::usuarioGuardadoVuelve()
{
    const User u =
        User::fromJson(leerJson(R"({"id":"3","username":"ana","email":"a@b.c","avatar":"https://h/av.png",
        "role":"admin","stats":{"favorites":1,"playlists":"2","plays":3},"extra":true})"));
    const nlohmann::ordered_json j = u.toJson();
    QCOMPARE(QString::fromStdString(j.dump()),
        uR"({"id":3,"username":"ana","displayName":"ana","email":"a@b.c","avatar":"https://h/av.png","banner":null,)"
        uR"("role":"admin","stats":{"favorites":1,"playlists":2,"plays":3}})"_s);
    const User v = User::fromJson(j);
    QVERIFY(v.toJson() == j);
    QCOMPARE(v.banner(), std::nullopt);
    QCOMPARE(v.playlists(), 2);
}

void PruebaModelos::fechaLocalYUtc()
{
    // Without a zone the time is taken as local, so the result depends on the machine; the
    // expected value is built in local time to match.
    const auto local = Comentario::leerFecha(u"2024-05-01 10:20:00"_s);
    QVERIFY(local);
    QCOMPARE(local->timeSpec(), Qt::LocalTime);
    QCOMPARE(*local, QDateTime(QDate(2024, 5, 1), QTime(10, 20), Qt::LocalTime));

    // With a zone, the instant is what counts, so both sides are compared in UTC.
    const auto utc = Comentario::leerFecha(u"2024-05-01 10:20:00Z"_s);
    QVERIFY(utc);
    QCOMPARE(utc->toUTC(), QDateTime(QDate(2024, 5, 1), QTime(10, 20), Qt::UTC));

    // 10:20 at +02:00 is 08:20 in UTC, and the 250 milliseconds must survive.
    const auto conT = Comentario::leerFecha(u"2024-05-01T10:20:00.250+02:00"_s);
    QVERIFY(conT);
    QCOMPARE(conT->toUTC(), QDateTime(QDate(2024, 5, 1), QTime(8, 20, 0, 250), Qt::UTC));

    // An unreadable or empty text gives no date and throws nothing.
    QCOMPARE(Comentario::leerFecha(u"hace un rato"_s), std::nullopt);
    QCOMPARE(Comentario::leerFecha(QString()), std::nullopt);

    const Comentario c = Comentario::fromJson(leerJson(
        R"({"id":1,"body":"hola","user":{"id":2,"username":"b"},"createdAt":"2024-05-01 10:20:00Z"})"));
    QVERIFY(c.createdAt());
    QCOMPARE(c.createdAt()->toUTC().time(), QTime(10, 20));
}

void PruebaModelos::letrasEnOrden()
{
    // Only Spanish is left: "en" is nothing but white space, and "fr" and "ko" are not among the
    // languages read. The blank test doesn't trim what is kept, so the Spanish text retains its
    // space and line break.
    const SongDetail d =
        SongDetail::fromJson(leerJson(R"({"id":1,"album":"Disco","rating":4,"ratingCount":"3",
        "myRating":5,"lyrics":{"fr":"Bonjour","en":"  \n ","es":" Hola\n","ko":"x"}})"));
    QCOMPARE(d.lyrics(), (QList<Letra> {Letra(u"es"_s, u" Hola\n"_s)}));
    QCOMPARE(d.rating(), 4.0);
    QCOMPARE(d.ratingCount(), 3);
    QCOMPARE(d.myRating(), std::optional<qint64>(5));
    QCOMPARE(d.album(), std::optional<QString>(u"Disco"_s));
    QCOMPARE(d.song().id(), 1);

    // The JSON object sorts its keys alphabetically, en before es before ja, so the expected order
    // has to come from the decoder. "zh" holds a number and still causes no error, since unlisted
    // languages are ignored.
    const SongDetail todas = SongDetail::fromJson(
        leerJson(R"({"id":1,"lyrics":{"en":"E","es":"S","romaji":"R","ja":"J","de":"D","zh":5}})"));
    QStringList idiomas;
    for (const Letra &l : todas.lyrics())
        idiomas << l.idioma();
    QCOMPARE(idiomas, (QStringList {u"ja"_s, u"romaji"_s, u"es"_s, u"en"_s}));
}

// Replies are comments themselves, decoded recursively with the same rules, so a reply without its
// user fails the whole thread.
void PruebaModelos::respuestasAnidadas()
{
    const Comentario c = Comentario::fromJson(leerJson(R"({"id":1,"user":{"id":2,"username":"b"},"mine":true,
        "replies":[{"id":3,"user":{"id":4,"username":"c","displayName":"Cé"},"body":"sí",
                    "replies":[{"id":5,"user":{"id":2,"username":"b"}}]}]})"));
    QVERIFY(c.mine());
    QCOMPARE(c.replies().size(), 1);
    QCOMPARE(c.replies()[0].user().displayName(), u"Cé"_s);
    QCOMPARE(c.replies()[0].replies()[0].id(), 5);
    QVERIFY_THROWS_EXCEPTION(ErrorDecodificacion,
        (void)Comentario::fromJson(
            leerJson(R"({"id":1,"user":{"id":2,"username":"b"},"replies":[{"id":3}]})")));

    // A hostile thread nested far deeper than any real one is refused, not
    // followed down to a stack overflow.
    Json hondo = {{"id", 1}, {"user", {{"id", 1}, {"username", "u"}}}};
    // Each turn makes the tree so far the only reply of a new comment. Moving it avoids copying
    // the growing tree 2000 times.
    for (int i = 0; i < 2000; ++i)
        hondo = {{"id", 1}, {"user", {{"id", 1}, {"username", "u"}}},
            {"replies", Json::array({std::move(hondo)})}};
    QVERIFY_THROWS_EXCEPTION(ErrorDecodificacion, (void)Comentario::fromJson(hondo));
}

// The initial is the first character as a reader sees it, in upper case, which may span several
// code units; an empty name gives "?".
void PruebaModelos::inicial_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("inicial");
    QTest::newRow("vacío") << QString() << u"?"_s;
    QTest::newRow("latina") << u"ana"_s << u"A"_s;
    QTest::newRow("acento") << u"álvaro"_s << u"Á"_s;
    // The letter and its separate accent stay together: cutting after one code unit would lose the
    // accent.
    QTest::newRow("combinado") << u"e\u0301va"_s << u"E\u0301"_s;
    QTest::newRow("japonés") << u"ひかり"_s << u"ひ"_s;
    // Two emoji tied by a joiner are one visible character; stopping at the first would show
    // another picture.
    QTest::newRow("emoji con ZWJ") << u"\U0001F469\u200D\U0001F4BBdev"_s << u"\U0001F469\u200D\U0001F4BB"_s;
    // A flag is a pair of regional letters, and neither half may be left alone.
    QTest::newRow("bandera") << u"\U0001F1EA\U0001F1F8x"_s << u"\U0001F1EA\U0001F1F8"_s;
}

void PruebaModelos::inicial()
{
    QFETCH(QString, nombre);
    QFETCH(QString, inicial);
    // The username is "u", so the "?" of the empty row also shows that an empty displayName is
    // kept and does not fall back to the username.
    Json j = {{"id", 1}, {"username", "u"}, {"displayName", nombre.toStdString()}};
    QCOMPARE(Perfil::fromJson(j).inicial(), inicial);
}

void PruebaModelos::visibleDesdeQml()
{
    QQmlEngine motor;
    const Song s = Song::fromJson(leerJson(R"({"id":3,"title":"T","duration":65,"type":"ost"})"));
    // The script value exposes the song's properties to QML under the names read below.
    QJSValue v = motor.toScriptValue(s);
    QCOMPARE(v.property(u"title"_s).toString(), u"T"_s);
    QCOMPARE(v.property(u"id"_s).toInt(), 3);
    // QML sees the two absent values differently: the year is undefined, while the cover is an
    // empty text. An undefined cover would print as "undefined" and fail the next check.
    QVERIFY(v.property(u"year"_s).isUndefined());
    QCOMPARE(v.property(u"cover"_s).toString(), QString());

    // Declared after the engine and so destroyed before it. The song goes in as an initial
    // property, and the bindings pass its fields through the BL helpers.
    std::unique_ptr<QObject> objeto = pruebas::crearDesdeQml(&motor, R"(
        QtObject {
            property var cancion
            property string nombre: BL.nombreTipo(cancion ? cancion.type : "")
            property string duracion: BL.formatoDuracion(cancion ? cancion.duration : undefined)
            property string numero: BL.formatoNumero(1234)
            property color color: BL.tipo("ost")
        }
    )",
        {{u"cancion"_s, QVariant::fromValue(s)}});
    QVERIFY(objeto);
    QCOMPARE(objeto->property("nombre").toString(), u"Soundtrack"_s);
    // 65 seconds are one minute and five, with the seconds padded to two digits.
    QCOMPARE(objeto->property("duracion").toString(), u"1:05"_s);
    QCOMPARE(objeto->property("numero").toString(), u"1.2K"_s);
    // The value is in alpha-red-green-blue order, so FF at the front means fully opaque.
    QCOMPARE(objeto->property("color").value<QColor>().rgba(), 0xFF10B981u);
}

// Both suites share one application object, since a process may have only one. The failures are
// added up, so the exit code is 0 only when both pass.
int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    int fallos = 0;
    {
        PruebaModelos modelos;
        fallos += QTest::qExec(&modelos, argc, argv);
    }
    {
        PruebaFormato formato;
        fallos += QTest::qExec(&formato, argc, argv);
    }
    return fallos;
}

#include "prueba_modelos.moc"
