// Media: each song's MP3 (with byte ranges, which players need to seek) and
// the pictures: covers of albums, songs and works, artists, avatars and
// banners.
#include "aleatorio.h"
#include "formas.h"
#include "imagenes.h"
#include "rutas.h"
#include "servicio.h"

#include <QFile>
#include <QRegularExpression>

namespace {

// Finds an object by the number in the URL and answers with its bytes, or with a plain-text 404.
// Audio is asynchronous: s.medios.audio calls back with a file path, the file is read, and
// conRango cuts out the requested part. Pictures are answered directly: s.medios.imagen gets a
// name and a lambda that draws the picture, and imagen adds the caching header. The route lambdas
// hold the Servicio by reference, so it must outlive the router.
const QByteArray textoPlano = "text/plain; charset=utf-8";

Respuesta noEncontrado()
{
    return respuestaTexto(404, textoPlano, "No encontrado.");
}

// One byte range of the body, or the whole body when the request has no
// usable Range header (a malformed or multi-part one is ignored, as HTTP
// allows); 416 when the range starts past the end.
Respuesta conRango(const Peticion &p, const QByteArray &datos, const QByteArray &tipo)
{
    // Starts as the full 200 reply, which the early return below sends unchanged.
    Respuesta r = respuestaTexto(200, tipo, datos);
    r.poner("Accept-Ranges", "bytes");
    r.poner("Cache-Control", "public, max-age=86400");
    const QByteArray rango = p.cabecera("Range").trimmed();
    static const QRegularExpression forma(QStringLiteral("^bytes=(\\d*)-(\\d*)$"));
    const auto m = forma.match(QString::fromLatin1(rango));
    // The pattern also accepts "bytes=-", with both numbers empty, so that case needs its own
    // test.
    if (rango.isEmpty() || !m.hasMatch() || (m.captured(1).isEmpty() && m.captured(2).isEmpty()))
        return r;
    const qint64 total = datos.size();
    qint64 desde, hasta;
    // With no first number, the second is a count of bytes from the end: "bytes=-500" on 2000
    // bytes gives 1500 to 1999. A count larger than the body starts at 0.
    if (m.captured(1).isEmpty()) {
        const qint64 sufijo = m.captured(2).toLongLong();
        if (sufijo == 0) {
            // Replacing the whole reply also drops the body and the two headers set above; the 416
            // then carries only the total size in Content-Range.
            r = respuestaTexto(416, textoPlano, {});
            r.poner("Content-Range", "bytes */" + QByteArray::number(total));
            return r;
        }
        desde = std::max<qint64>(0, total - sufijo);
        hasta = total - 1;
    } else {
        desde = m.captured(1).toLongLong();
        // Both ends are inclusive, so the last valid position is total - 1. On 2000 bytes,
        // "bytes=500-" ends at 1999 and "bytes=1900-5000" is clipped to 1999.
        hasta = m.captured(2).isEmpty() ? total - 1 : std::min(m.captured(2).toLongLong(), total - 1);
        if (desde >= total || hasta < desde) {
            r = respuestaTexto(416, textoPlano, {});
            r.poner("Content-Range", "bytes */" + QByteArray::number(total));
            return r;
        }
    }
    r.estado = 206;
    // The + 1 is there because both ends count: 500 to 999 is 500 bytes. The headers set at the
    // top stay on the 206 reply.
    r.cuerpo = datos.mid(desde, hasta - desde + 1);
    r.poner("Content-Range",
        "bytes " + QByteArray::number(desde) + '-' + QByteArray::number(hasta) + '/'
            + QByteArray::number(total));
    return r;
}

// Pictures are sent whole, with the same one-day caching as audio but without range support.
Respuesta imagen(const Peticion &p, const QByteArray &datos, const QByteArray &tipo)
{
    Respuesta r = respuestaTexto(200, tipo, datos);
    r.poner("Cache-Control", "public, max-age=86400");
    (void)p;
    return r;
}

// Text that Qt cannot read as a colour gives an invalid QColor, not an error.
QColor colorDe(const std::string &hex)
{
    return QColor(QString::fromStdString(hex));
}

} // namespace

void rutasMedios(Enrutador &e, Servicio &s)
{
    // This route uses Manejador because the reply may come later, through entrega. Each path has
    // to call it once: unknown song, failed audio or finished data.
    e.agregar("GET", QStringLiteral("/media/audio/(\\d+)\\.mp3"),
        Manejador([&s](Peticion &p, const Entrega &entrega) {
            const Cancion *c = s.catalogo.cancion(p.capturaEntera(0));
            if (!c) {
                entrega(noEncontrado());
                return;
            }
            // The request and entrega are captured by value, since the callback may run after this
            // handler has returned and references would then dangle.
            s.medios.audio(*c, [p, entrega](const QString &ruta) {
                QFile f(ruta);
                // An empty path is treated as failed preparation and gets the same 500 as a file
                // that cannot be opened.
                if (ruta.isEmpty() || !f.open(QIODevice::ReadOnly)) {
                    entrega(respuestaTexto(500, textoPlano, "No se pudo preparar el audio."));
                    return;
                }
                // The whole file is read into memory even when only a small range is asked for.
                entrega(conRango(p, f.readAll(), "audio/mpeg"));
            });
        }));

    const auto jpeg = QByteArrayLiteral("image/jpeg");
    e.agregar(
        "GET", QStringLiteral("/media/portada/album/(\\d+)\\.jpg"), ManejadorSimple([&s, jpeg](Peticion &p) {
            const Album *a = s.catalogo.album(p.capturaEntera(0));
            if (!a)
                return noEncontrado();
            // The prefix in the name keeps album 3 apart from song 3. The id is widened to 64 bits
            // before the multiplication, so it cannot overflow an int; album 2 gives 2 * 31 + 5 =
            // 67.
            return imagen(p,
                s.medios.imagen(QStringLiteral("album/%1").arg(a->id),
                    [&] {
                        return dibujarPortada(semillaDe(s.catalogo.semilla(), std::uint64_t(a->id) * 31 + 5),
                            colorDe(a->color), 480);
                    }),
                jpeg);
        }));
    e.agregar("GET", QStringLiteral("/media/portada/cancion/(\\d+)\\.jpg"),
        ManejadorSimple([&s, jpeg](Peticion &p) {
            const Cancion *c = s.catalogo.cancion(p.capturaEntera(0));
            if (!c)
                return noEncontrado();
            // Songs carry their own seed, so unlike the other pictures this one is not derived
            // from the catalogue's seed here.
            return imagen(p,
                s.medios.imagen(QStringLiteral("cancion/%1").arg(c->id),
                    [&] { return dibujarPortada(c->semilla, colorDe(c->color), 400); }),
                jpeg);
        }));
    e.agregar(
        "GET", QStringLiteral("/media/portada/obra/(\\d+)\\.jpg"), ManejadorSimple([&s, jpeg](Peticion &p) {
            const Obra *o = s.catalogo.obra(p.capturaEntera(0));
            if (!o)
                return noEncontrado();
            return imagen(p,
                s.medios.imagen(QStringLiteral("obra/%1").arg(o->id),
                    [&] {
                        return dibujarPortada(semillaDe(s.catalogo.semilla(), std::uint64_t(o->id) * 17 + 3),
                            colorDe(o->color), 560);
                    }),
                jpeg);
        }));
    e.agregar("GET", QStringLiteral("/media/artista/(\\d+)\\.png"), ManejadorSimple([&s, jpeg](Peticion &p) {
        const Artista *a = s.catalogo.artista(p.capturaEntera(0));
        if (!a)
            return noEncontrado();
        // Only the seed shapes this call, with no colour passed, and the reply is PNG to match the
        // route's extension.
        return imagen(p,
            s.medios.imagen(QStringLiteral("artista/%1").arg(a->id),
                [&] {
                    return dibujarAvatar(
                        semillaDe(s.catalogo.semilla(), std::uint64_t(a->id) * 13 + 11), 400);
                }),
            "image/png");
    }));
    e.agregar("GET", QStringLiteral("/media/avatar/(\\d+)\\.png"), ManejadorSimple([&s](Peticion &p) {
        // Users are looked up in the changing state, not in the catalogue as the artists are.
        const Usuario *u = s.estado.usuario(p.capturaEntera(0));
        if (!u)
            return noEncontrado();
        return imagen(p,
            s.medios.imagen(QStringLiteral("avatar/%1").arg(u->id),
                [&] {
                    return dibujarAvatar(semillaDe(s.catalogo.semilla(), std::uint64_t(u->id) * 7 + 1), 256);
                }),
            "image/png");
    }));
    e.agregar("GET", QStringLiteral("/media/banner/(\\d+)\\.jpg"), ManejadorSimple([&s, jpeg](Peticion &p) {
        const Usuario *u = s.estado.usuario(p.capturaEntera(0));
        // A user without a banner gets the same 404 as an unknown user.
        if (!u || !u->banner)
            return noEncontrado();
        return imagen(p,
            s.medios.imagen(QStringLiteral("banner/%1").arg(u->id),
                [&] {
                    return dibujarBanner(
                        semillaDe(s.catalogo.semilla(), std::uint64_t(u->id) * 3 + 9), 1200, 360);
                }),
            jpeg);
    }));
}
