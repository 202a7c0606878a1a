/*
 * Looks up song types in a fixed table and forwards formatting to the free functions of formato.h,
 * translating between QVariant and optional on the way. C++ and QML share one instance.
 */
#include "bl.h"

#include "formato.h"

#include <QQmlEngine>

using namespace Qt::StringLiterals;

namespace {

// The views point at string literals, which live as long as the program.
struct TipoCancion {
    QStringView clave;
    QStringView nombre;
    QRgb color;
};

constexpr TipoCancion kTipos[] = {
    {u"opening", u"Opening", 0xFF3B6FE0},
    {u"ending", u"Ending", 0xFF8B5CF6},
    {u"ost", u"Soundtrack", 0xFF10B981},
    {u"character_song", u"Character Song", 0xFFE5484D},
    {u"special_theme", u"Special Theme", 0xFFD97706},
};

// Kept out of kTipos so that buscar can return it when no key matches.
constexpr TipoCancion kOtro {u"other", u"Otro", 0xFF64748B};

const TipoCancion &buscar(const QString &tipo)
{
    for (const TipoCancion &t : kTipos) {
        if (t.clave == tipo)
            return t;
    }
    return kOtro;
}

} // namespace

BL::BL(QObject *padre) : QObject(padre)
{
}

BL &BL::i()
{
    static BL instancia;
    return instancia;
}

BL *BL::create(QQmlEngine *, QJSEngine *)
{
    // The instance is a static, so the engine must not take ownership and delete it.
    QQmlEngine::setObjectOwnership(&i(), QQmlEngine::CppOwnership);
    return &i();
}

QString BL::nombreTipo(const QString &tipo)
{
    return buscar(tipo).nombre.toString();
}

QColor BL::tipo(const QString &tipo)
{
    return QColor::fromRgba(buscar(tipo).color);
}

QString BL::formatoDuracion(const QVariant &segundos)
{
    if (!segundos.isValid() || segundos.isNull())
        return ::formatoDuracion(std::nullopt);
    // The leading :: picks the free function; without it the name would find this member first,
    // and in formatoDuracionLarga that would recurse without end.
    return ::formatoDuracion(segundos.toLongLong());
}

QString BL::formatoDuracionLarga(qint64 segundos)
{
    return ::formatoDuracionLarga(segundos);
}

QString BL::formatoNumero(qint64 n)
{
    return ::formatoNumero(n);
}

QVariant BL::colorHex(const QVariant &texto)
{
    if (!texto.isValid() || texto.isNull())
        return {};
    const auto c = ::colorHex(texto.toString());
    return c ? QVariant::fromValue(*c) : QVariant();
}
