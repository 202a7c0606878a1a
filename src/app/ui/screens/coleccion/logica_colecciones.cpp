/*
 * Derives the texts, menu entries, sizes and colours of the collection screens from a record or a
 * few plain values. The functions are static and keep no state, so they can be called in any
 * order. Parts of a text that are unknown are left out together with their separator.
 */
#include "logica_colecciones.h"

#include "models/bl.h"

#include <QQmlEngine>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

LogicaColecciones &LogicaColecciones::i()
{
    static LogicaColecciones instancia;
    return instancia;
}

LogicaColecciones *LogicaColecciones::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(&i(), QJSEngine::CppOwnership);
    return &i();
}

double LogicaColecciones::_tamPortada(double ancho)
{
    // A width of 360 gives 198. The limits take over below about 291, where the side stays at 160,
    // and above about 422, where it stays at 232.
    return std::clamp(ancho * 0.55, 160.0, 232.0);
}

QString LogicaColecciones::etiquetaPlaylist(const Playlist &p)
{
    // Privacy is tested first, so a private playlist that is also collaborative is labelled as
    // private.
    if (!p.isPublic())
        return u"PLAYLIST PRIVADA"_s;
    if (p.collaborative())
        return u"PLAYLIST COLABORATIVA"_s;
    return u"PLAYLIST"_s;
}

QString LogicaColecciones::subtituloPlaylist(const Playlist &p)
{
    QStringList partes;
    if (p.owner() && !p.owner()->isEmpty())
        partes << *p.owner();
    if (p.followers() > 0)
        partes << QString::number(p.followers()) + u" seguidores"_s;
    return partes.join(u" · "_s);
}

QString LogicaColecciones::enlacePlaylist(const Playlist &p)
{
    // A private playlist has no share path and gives an empty string.
    return p.isPublic() ? u"/playlist/"_s + QString::number(p.id()) : QString();
}

QStringList LogicaColecciones::opcionesPlaylist(const Playlist &p, bool conSesion, int canciones)
{
    // The owner, signed in and with 3 songs, gets "editar", "duplicar", "borrar". Another
    // signed-in user gets "duplicar", and "perfil" if the owner's id and name are known.
    QStringList r;
    if (p.isOwner())
        r << u"editar"_s;
    if (conSesion && canciones >= 1)
        r << u"duplicar"_s;
    if (p.ownerId() && p.owner() && !p.isOwner())
        r << u"perfil"_s;
    if (p.isOwner())
        r << u"borrar"_s;
    return r;
}

bool LogicaColecciones::conBotonSeguir(const Playlist &p, bool conSesion)
{
    return !p.isOwner() && conSesion;
}

QString LogicaColecciones::textoDuplicar(const Playlist &p)
{
    return p.isOwner() ? u"Duplicar"_s : u"Guardar una copia en mi cuenta"_s;
}

QString LogicaColecciones::subtituloAlbum(const Album &a)
{
    QStringList partes;
    if (a.work() && !a.work()->isEmpty())
        partes << *a.work();
    if (a.year())
        partes << QString::number(*a.year());
    return partes.join(u" · "_s);
}

QString LogicaColecciones::masEscuchadas(bool artista, int recibidas, qint64 total)
{
    if (recibidas >= total)
        return {};
    return (artista ? u"Sus "_s : u"Las "_s) + QString::number(recibidas) + u" más escuchadas de "_s
        + QString::number(total);
}

QString LogicaColecciones::tituloTipo(const QString &tipo)
{
    return BL::nombreTipo(tipo) + u's';
}

QColor LogicaColecciones::haciaFondo(const QColor &c, double f)
{
    const QColor fondo(0xFF07080D);
    // Moves one channel from a to b by the fraction f and rounds it. White at 0.5 gives 131, 132,
    // 134, while 0 keeps the colour and 1 gives the background. The result is opaque, as the alpha
    // of the given colour is not carried over.
    const auto canal = [f](int a, int b) { return int(std::lround(a + (b - a) * f)); };
    return QColor(
        canal(c.red(), fondo.red()), canal(c.green(), fondo.green()), canal(c.blue(), fondo.blue()));
}
