/*
 * Turns the home feed into mixes, quick-access tiles and the surprise queue. Songs are picked out
 * of the feed by section id; a Mix then stores its title, colours and covers for display, plus a
 * cargador saying how its songs are obtained later and the fields that choice needs. Nothing here
 * requests data. The order of the mixes matters, because playback refers back to them by index.
 */
#include "mixes.h"

#include "models/bl.h"
#include "models/formato.h"

using namespace Qt::StringLiterals;

namespace bl::inicio {

namespace {

const QColor fondo(0xFF07080D);

// Takes the first three covers that are present and not empty, in song order; fewer, or none, when
// the songs run out.
QStringList portadasDe(const QList<Song> &canciones)
{
    QStringList r;
    for (const Song &c : canciones) {
        if (c.cover() && !c.cover()->isEmpty()) {
            r << *c.cover();
            if (r.size() == 3)
                break;
        }
    }
    return r;
}

// Sections sharing an id are joined in feed order; an id that does not occur gives an empty list.
QList<Song> cancionesDeSecciones(const HomeData &datos, const QString &id)
{
    QList<Song> r;
    for (const HomeSection &s : datos.sections()) {
        if (s.id() == id)
            r += s.songs();
    }
    return r;
}

} // namespace

QList<Song> recientes(const HomeData &datos)
{
    return cancionesDeSecciones(datos, u"recent"_s).mid(0, 4);
}

QList<Rapido> rapidos(const HomeData &datos, const QList<Playlist> &mias)
{
    QList<Rapido> r;
    r.append({Rapido::Tipo::Favoritas, u"Tus favoritas"_s, {}, 0});
    for (const Playlist &p : mias.mid(0, 3))
        r.append({Rapido::Tipo::Playlist, p.title(), p, 0});
    const QList<Song> canciones = recientes(datos);
    // The index refers to recientes(datos), the list a caller must use to find the song again.
    for (int i = 0; i < canciones.size(); ++i)
        r.append({Rapido::Tipo::Cancion, canciones.at(i).title(), {}, i});
    return r.mid(0, 8);
}

QList<Song> colaSorpresa(const Song &elegida, const QList<Song> &relacionadas)
{
    QList<Song> r {elegida};
    for (const Song &c : relacionadas) {
        // The related songs may include the chosen one, which already heads the queue.
        if (c != elegida)
            r.append(c);
    }
    return r;
}

QColor mezclar(const QColor &de, const QColor &hacia, double f)
{
    // Each channel moves by the fraction f and is rounded: 77 towards 7 at 0.5 gives 42. An f
    // between 0 and 1 keeps the result between the two colours.
    const auto canal = [f](int a, int b) { return int(std::lround(a + (b - a) * f)); };
    return QColor(canal(de.red(), hacia.red()), canal(de.green(), hacia.green()),
        canal(de.blue(), hacia.blue()), canal(de.alpha(), hacia.alpha()));
}

QVariantMap Mix::comoMapa() const
{
    QVariantList c;
    for (const QColor &x : colores)
        c << x;
    return {{u"titulo"_s, titulo}, {u"subtitulo"_s, subtitulo}, {u"colores"_s, c}, {u"portadas"_s, portadas}};
}

QList<Mix> construirMixes(const HomeData &datos, bool conSesion, int diaDelMes)
{
    // Seeded with the day of the month, the generator repeats its draws for that day, so
    // rebuilding from the same feed gives each work the same order.
    QRandomGenerator delDia(static_cast<quint32>(diaDelMes));
    QList<Mix> r;

    if (conSesion) {
        const QList<Song> paraTi = cancionesDeSecciones(datos, u"forYou"_s);
        if (!paraTi.isEmpty()) {
            Mix m;
            m.titulo = u"Descubrimiento"_s;
            m.subtitulo = u"Canciones que aún no has escuchado"_s;
            m.colores = {QColor(0xFFB44DFF), QColor(0xFF4D7CFF)};
            m.portadas = portadasDe(paraTi);
            m.cargador = Mix::Cargador::Lista;
            m.canciones = paraTi;
            r << m;
        }
        // Added for any session, even with an empty feed. Its songs are fetched on play, so the
        // covers come from the recent ones.
        Mix f;
        f.titulo = u"Mix de tus favoritas"_s;
        f.subtitulo = u"Tus ♥, en otro orden"_s;
        f.colores = {QColor(0xFFFF3D5A), QColor(0xFFB44DFF)};
        f.portadas = portadasDe(cancionesDeSecciones(datos, u"recent"_s));
        f.cargador = Mix::Cargador::Favoritas;
        r << f;
    }

    for (const Work &w : datos.works().mid(0, 4)) {
        const QColor color = colorHex(w.color()).value_or(QColor(0xFF4D7CFF));
        Mix m;
        m.titulo = u"Mix "_s + w.name();
        m.subtitulo = QString::number(w.songCount()) + u" canciones para elegir"_s;
        m.colores = {color, mezclar(color, fondo, 0.5)};
        if (w.cover() && !w.cover()->isEmpty())
            m.portadas = {*w.cover()};
        m.cargador = Mix::Cargador::Obra;
        m.obra = w.id();
        m.orden = delDia.bounded(2) == 1 ? u"plays"_s : u"recent"_s;
        r << m;
    }

    const std::pair<QString, QString> tipos[] = {
        {u"opening"_s, u"Openings"_s}, {u"ending"_s, u"Endings"_s}, {u"ost"_s, u"Bandas sonoras"_s}};
    for (const auto &[tipo, etiqueta] : tipos) {
        const QColor color = BL::tipo(tipo);
        Mix m;
        m.titulo = u"Mix de "_s + etiqueta;
        m.subtitulo = u"Los mejores, sin parar"_s;
        m.colores = {color, mezclar(color, fondo, 0.5)};
        m.portadas = portadasDe(cancionesDeSecciones(datos, tipo));
        m.cargador = Mix::Cargador::Tipo;
        m.tipo = tipo;
        r << m;
    }
    return r;
}

} // namespace bl::inicio
