/*
 * Computes the playlist grid's column count, its subtitles and the moment to load more, from the
 * arguments alone, behind a single instance shared with QML.
 */
#include "logica_explorar.h"

#include "theme/constantes_tema.h"

#include <QQmlEngine>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

LogicaExplorar &LogicaExplorar::i()
{
    static LogicaExplorar instancia;
    return instancia;
}

LogicaExplorar *LogicaExplorar::create(QQmlEngine *, QJSEngine *)
{
    // The instance is a static, so the QML engine must not take ownership and delete it.
    QJSEngine::setObjectOwnership(&i(), QJSEngine::CppOwnership);
    return &i();
}

int LogicaExplorar::columnas(double ancho)
{
    // Written as a negation so that NaN, like zero and negative widths, gives 2.
    if (!(ancho > 0))
        return 2;
    return std::max(2, int(std::floor(ancho / bl::tema::anchoCeldaPlaylist)));
}

QString LogicaExplorar::subtitulo(const Playlist &p)
{
    const QString dueno = p.owner().value_or(QString()).isEmpty() ? u"alguien"_s : *p.owner();
    QString t = dueno + u" · "_s + QString::number(p.songCount()) + u" canciones"_s;
    if (p.followers() >= 1)
        t += u" · "_s + QString::number(p.followers()) + u" seguidores"_s;
    return t;
}

bool LogicaExplorar::cercaDelFinal(double posicion, double alto, double altoContenido)
{
    // Far enough ahead that the next page has come before the user gets there.
    constexpr double margenCargarMas = 600.0;
    // With 2000 of content and 800 shown, this is true from position 600 on; content of 1400 or
    // less is true at position 0.
    return posicion + alto >= altoContenido - margenCargarMas;
}
