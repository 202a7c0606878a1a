/*
 * Makes home-screen choices that depend on their arguments, apart from _saludo, which reads the
 * clock. The text, colour and column rules stand alone; the surprise goes from a song total to a
 * page count and then to a random page number.
 */
#include "logica_inicio.h"

#include "models/bl.h"
#include "theme/constantes_tema.h"

#include <QCryptographicHash>
#include <QQmlEngine>
#include <QTime>

#include <algorithm>

using namespace Qt::StringLiterals;

LogicaInicio &LogicaInicio::i()
{
    static LogicaInicio instancia;
    return instancia;
}

LogicaInicio *LogicaInicio::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(&i(), QJSEngine::CppOwnership);
    return &i();
}

QString LogicaInicio::saludoPara(int hora)
{
    if (hora >= 6 && hora < 14)
        return u"Buenos días"_s;
    if (hora >= 14 && hora < 21)
        return u"Buenas tardes"_s;
    return u"Buenas noches"_s;
}

QString LogicaInicio::_saludo() const
{
    return saludoPara(QTime::currentTime().hour());
}

QString LogicaInicio::_etiqueta(const QString &titulo)
{
    QString t = titulo;
    if (const auto i = t.indexOf(u"Mix "_s); i >= 0)
        t.remove(i, 4);
    if (const auto i = t.indexOf(u"de "_s); i >= 0)
        t.remove(i, 3);
    // A title made up of just the removed words leaves an empty string, which has no first letter
    // to change.
    if (!t.isEmpty())
        t[0] = t.at(0).toUpper();
    return t;
}

QColor LogicaInicio::_colorSeccion(const QString &id)
{
    // The song types' sections wear their type's colour.
    if (id == u"opening" || id == u"ending" || id == u"ost")
        return BL::tipo(id);
    if (id == u"forYou")
        return QColor(bl::tema::acento);
    if (id == u"recent")
        return QColor(bl::tema::secundario);
    return QColor(bl::tema::violeta);
}

QColor LogicaInicio::colorArtista(const QString &nombre)
{
    static constexpr QRgb colores[] = {
        bl::tema::acento, bl::tema::violeta, bl::tema::secundario, bl::tema::verde, bl::tema::ambar};
    // A hash that stays the same between runs (qHash is seeded per process).
    const QByteArray h = QCryptographicHash::hash(nombre.toUtf8(), QCryptographicHash::Md5);
    // The cast avoids a negative index where char is signed: byte 0xC8 gives 200 % 5 = 0 (acento),
    // while as -56 it would give -1.
    const auto v = static_cast<quint8>(h.at(0));
    return QColor(colores[v % 5]);
}

int LogicaInicio::columnasRapidos(double ancho)
{
    // Window widths above which the grid takes four and three columns.
    constexpr double anchoCuatro = 1100;
    constexpr double anchoTres = 700;
    // Both limits are exclusive: a width of 1100 gives three columns and 700 gives two.
    if (ancho > anchoCuatro)
        return 4;
    if (ancho > anchoTres)
        return 3;
    return 2;
}

int LogicaInicio::paginasSorpresa(qint64 total)
{
    // Adding 49 rounds up: 50 songs make 1 page, 51 make 2. A zero or negative total gives 0 here,
    // which the clamp raises to 1.
    const qint64 paginas = (std::max<qint64>(total, 0) + 49) / 50;
    return static_cast<int>(std::clamp<qint64>(paginas, 1, std::numeric_limits<int>::max()));
}

int LogicaInicio::paginaSorpresa(qint64 total, QRandomGenerator &azar)
{
    // bounded(n) gives 0 to n - 1 while pages count from 1. It needs n to be at least 1, which
    // paginasSorpresa ensures.
    return 1 + static_cast<int>(azar.bounded(paginasSorpresa(total)));
}
