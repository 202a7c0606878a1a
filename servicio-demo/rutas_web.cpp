// The web site around the API: the published update file and the plain
// pages the program opens in the browser or links to.
#include "formas.h"
#include "rutas.h"
#include "servicio.h"

#include <QUrl>

namespace {

// Puts the title in twice, escaped both times, but inserts cuerpoHtml as it stands, because that
// argument is markup. Callers must therefore escape catalogue or user text themselves before it
// goes into the body, as parrafo() does. The bytes come out as UTF-8, matching the charset that
// the head and html() declare.
QByteArray pagina(const QString &titulo, const QString &cuerpoHtml)
{
    return (QStringLiteral("<!DOCTYPE html><html lang=\"es\"><head><meta charset=\"utf-8\"><title>")
        + titulo.toHtmlEscaped()
        + QStringLiteral(" · Brisalumen Music</title><style>body{font-family:sans-serif;"
                         "background:#07080d;color:#f2f4f8;max-width:720px;margin:40px auto;"
                         "padding:0 20px}a{color:#ff3d5a}</style></head><body><h1>")
        + titulo.toHtmlEscaped() + QStringLiteral("</h1>") + cuerpoHtml
        + QStringLiteral(
            "<p><a href=\"/\">Brisalumen Music</a> · servicio de demostración</p></body></html>"))
        .toUtf8();
}

// The status defaults to 200; the not-found branches pass 404 and still send a complete page, so a
// browser shows a message and a link home.
Respuesta html(const QString &titulo, const QString &cuerpoHtml, int estado = 200)
{
    return respuestaTexto(estado, "text/html; charset=utf-8", pagina(titulo, cuerpoHtml));
}

// Takes raw UTF-8 text and escapes it once. Text that is already escaped must not come through
// here: "&amp;" would turn into "&amp;amp;" and show its code on the page.
QString parrafo(const std::string &texto)
{
    return QStringLiteral("<p>") + QString::fromStdString(texto).toHtmlEscaped() + QStringLiteral("</p>");
}

// Built anew on each call from versionPublicada, which the control route can change while the
// service runs. With "1.2.2" it gives "Brisalumen Music 1.2.2.exe". The version file and the
// download route both use it, so the name announced and the name accepted stay equal.
QString nombreInstalador(const Servicio &s)
{
    return QStringLiteral("Brisalumen Music ") + QString::fromStdString(s.versionPublicada)
        + QStringLiteral(".exe");
}

} // namespace

// Runs once, from the Servicio constructor, and only registers handlers. They keep a reference to
// s and read it when a request arrives, so the pages follow later changes to the state.
void rutasWeb(Enrutador &e, Servicio &s)
{
    e.agregar("GET", QStringLiteral("/descargas/version.json"), ManejadorSimple([&s](Peticion &) {
        Json j = Json::object();
        // The first two brackets create the nested objects on the way. A braced list of pairs
        // whose first items are strings becomes a JSON object, not an array.
        j["archivos"]["windows"] = {{"version", s.versionPublicada},
            {"nombre", nombreInstalador(s).toStdString()}, {"fecha", "2026-01-01"}};
        return respuestaJson(j);
    }));
    // This pattern also fits "version.json", so the order of the two registrations matters to a
    // router that takes the first match.
    e.agregar("GET", QStringLiteral("/descargas/([^/]+)"), ManejadorSimple([&s](Peticion &p) {
        if (p.capturas.value(0) != nombreInstalador(s))
            return html(QStringLiteral("No encontrado"),
                QStringLiteral("<p>Ese archivo no está publicado.</p>"), 404);
        return html(QStringLiteral("Descargar Brisalumen Music"),
            QStringLiteral(
                "<p>El servicio de demostración no distribuye instaladores. La versión publicada es ")
                + QString::fromStdString(s.versionPublicada).toHtmlEscaped() + QStringLiteral(".</p>"));
    }));
    // The list is rebuilt for each request. Every work name is escaped on its own, since the
    // joined text goes to html() as markup.
    e.agregar("GET", QStringLiteral("/"), ManejadorSimple([&s](Peticion &) {
        QString obras;
        for (const auto &o : s.catalogo.obras())
            obras += QStringLiteral("<li>") + QString::fromStdString(o.nombre).toHtmlEscaped()
                + QStringLiteral("</li>");
        return html(QStringLiteral("Brisalumen Music"),
            QStringLiteral("<p>La música de Detective Orvel, con la banda sonora de Ilario Menvel.</p><p>")
                + QString::number(s.catalogo.canciones().size())
                + QStringLiteral(" canciones de estas obras:</p><ul>") + obras + QStringLiteral("</ul>"));
    }));
    e.agregar("GET", QStringLiteral("/perfil"), ManejadorSimple([](Peticion &) {
        return html(QStringLiteral("Editar perfil"),
            QStringLiteral(
                "<p>Aquí cambiarías tu nombre, tu foto y tus enlaces. En el servicio de demostración "
                "el perfil no se puede editar.</p>"));
    }));
    e.agregar("GET", QStringLiteral("/podcast"), ManejadorSimple([](Peticion &) {
        return html(QStringLiteral("Brisalumen Podcast"),
            QStringLiteral(
                "<p>Cada semana, novedades de la saga y vuestras preguntas.</p><ol>"
                "<li>Episodio 42: El faro, diez años después</li><li>Episodio 41: Entrevista a Ilario "
                "Menvel</li></ol>"));
    }));
    // The escaped dot matches only a dot; a bare one in a regular expression would accept any
    // character in its place.
    e.agregar("GET", QStringLiteral("/register\\.php"), ManejadorSimple([](Peticion &) {
        return html(QStringLiteral("Crear cuenta"),
            QStringLiteral("<p>En el servicio de demostración no se crean cuentas. Entra con "
                           "<code>demo@brisalumen.test</code> y la contraseña <code>brisalumen</code>.</p>"));
    }));
    e.agregar("GET", QStringLiteral("/forgot-password\\.php"), ManejadorSimple([](Peticion &) {
        return html(QStringLiteral("¿Has olvidado la contraseña?"),
            QStringLiteral("<p>La cuenta de demostración usa la contraseña <code>brisalumen</code>.</p>"));
    }));
    e.agregar("GET", QStringLiteral("/pages/resumen\\.php"), ManejadorSimple([](Peticion &) {
        return html(QStringLiteral("Tu resumen"),
            QStringLiteral("<p>Tus minutos, tu canción número 1 y tu racha. "
                           "Ábrelo en la app para verlo en historias.</p>"));
    }));

    // Shared by the two song routes. It reads the song number from capture 0, so a route that uses
    // it has to fill that slot first.
    auto cancion = [&s](Peticion &p) {
        const Cancion *c = s.catalogo.cancion(p.capturaEntera(0));
        if (!c)
            return html(
                QStringLiteral("No encontrado"), QStringLiteral("<p>Esta canción no existe.</p>"), 404);
        const Artista *a = s.catalogo.artista(c->artistaId);
        const Obra *o = s.catalogo.obra(c->obraId);
        // A missing artist or work leaves its side blank instead of failing: without an artist,
        // "Academia Hoshizora" gives " · Academia Hoshizora".
        return html(
            QString::fromStdString(c->titulo), parrafo((a ? a->nombre : "") + " · " + (o ? o->nombre : "")));
    };
    e.agregar("GET", QStringLiteral("/song/(\\d+)"), ManejadorSimple(cancion));
    // Holds a copy of the lambda, because the local variable is gone by the time a request comes
    // in.
    e.agregar("GET", QStringLiteral("/pages/song\\.php"), ManejadorSimple([cancion](Peticion &p) {
        // Moves the query's id into the slot that cancion reads, so "?id=12" finds the same song
        // as "/song/12".
        p.capturas = {p.parametro(QStringLiteral("id")).value_or(QString())};
        return cancion(p);
    }));
    e.agregar("GET", QStringLiteral("/album/(\\d+)"), ManejadorSimple([&s](Peticion &p) {
        const Album *a = s.catalogo.album(p.capturaEntera(0));
        if (!a)
            return html(QStringLiteral("No encontrado"), QStringLiteral("<p>Este álbum no existe.</p>"), 404);
        return html(QString::fromStdString(a->titulo), parrafo(a->descripcion));
    }));
    e.agregar("GET", QStringLiteral("/playlist/(\\d+)"), ManejadorSimple([&s](Peticion &p) {
        auto it = s.estado.playlists.find(p.capturaEntera(0));
        // A private playlist gets the same 404 as a missing one, so the answer doesn't reveal that
        // it exists. The end check must come first, as the iterator can't be read otherwise.
        if (it == s.estado.playlists.end() || !it->second.publica)
            return html(QStringLiteral("No encontrado"),
                QStringLiteral("<p>Esta playlist no existe o es privada.</p>"), 404);
        return html(QString::fromStdString(it->second.titulo),
            parrafo(std::to_string(it->second.canciones.size()) + " canciones"));
    }));
    e.agregar("GET", QStringLiteral("/u/([^/]+)"), ManejadorSimple([&s](Peticion &p) {
        const Usuario *u = s.estado.usuarioPorNombre(p.capturas.value(0).toStdString());
        if (!u)
            return html(
                QStringLiteral("No encontrado"), QStringLiteral("<p>Este usuario no existe.</p>"), 404);
        return html(QString::fromStdString(u->displayName), parrafo("@" + u->username) + parrafo(u->bio));
    }));
}
