/*
 * Works from its arguments alone; only the playlist save reaches outside, through Api. For a drag,
 * hueco finds the gap under the row and mover turns that gap into absolute queue indices, while
 * ModeloReorden decides both the gap and how rows make way. Saving collects the song ids first,
 * then awaits one request per id and wraps the number accepted for QML.
 */
#include "logica_cola.h"

#include "api/api.h"
#include "models/error_decodificacion.h"
#include "models/formato.h"
#include "models/song.h"
#include "puente/resultado_qml.h"
#include "ui/screens/coleccion/modelo_reorden.h"

#include <QQmlEngine>

#include <cmath>

using namespace Qt::StringLiterals;

LogicaCola &LogicaCola::i()
{
    static LogicaCola instancia;
    return instancia;
}

LogicaCola *LogicaCola::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(&i(), QJSEngine::CppOwnership);
    return &i();
}

LogicaCola::Movimiento LogicaCola::movimiento(int i, int a, int b)
{
    // Following rows start at i + 1. Taking out a row above the gap shifts the gap up by one: with
    // i = 2, a = 0, b = 3 gives 3 to 5, while a = 3, b = 1 gives 6 to 4. Gaps a and a + 1 both
    // leave the row in place.
    return {i + 1 + a, a < b ? i + b : i + 1 + b};
}

QVariantMap LogicaCola::mover(int i, int a, int b)
{
    const Movimiento m = movimiento(i, a, b);
    return {{u"desde"_s, m.desde}, {u"hasta"_s, m.hasta}};
}

int LogicaCola::hueco(double centro, double alto, int cuenta)
{
    return ModeloReorden::huecoDe(centro, alto, cuenta);
}

int LogicaCola::apartar(int fila, int arrastrada, int h)
{
    return ModeloReorden::apartar(fila, arrastrada, h);
}

QString LogicaCola::encabezado(int siguientes, const QString &origen)
{
    if (siguientes <= 0)
        return u"No hay más canciones en la cola"_s;
    if (origen.isEmpty())
        return u"A continuación"_s;
    return u"A continuación · "_s + origen;
}

QString LogicaCola::cuenta(int siguientes, int segundos)
{
    if (siguientes <= 0)
        return {};
    QString t = QString::number(siguientes) + (siguientes == 1 ? u" canción"_s : u" canciones"_s);
    if (segundos > 0)
        t += u" · "_s + formatoDuracionLarga(segundos);
    return t;
}

QString LogicaCola::avisoGuardando(int canciones, const QString &titulo)
{
    return u"Guardando "_s + QString::number(canciones) + u" canciones en «"_s + titulo + u"»…"_s;
}

QString LogicaCola::avisoGuardadas(int canciones, const QString &titulo)
{
    return QString::number(canciones) + u" canciones guardadas en «"_s + titulo + u"»"_s;
}

bool LogicaCola::quitaBarrido(double dx, double ancho, double velocidad)
{
    if (dx >= 0 || ancho <= 0)
        return false;
    // Past two fifths of the row, or a flick to the left that went a little way.
    return -dx >= 0.4 * ancho || (velocidad <= -600 && -dx >= 24);
}

QCoro::QmlTask LogicaCola::guardarEnPlaylist(qint64 playlist, const QVariantList &canciones)
{
    QList<qint64> ids;
    for (const QVariant &v : canciones) {
        // Entries that do not hold a Song are dropped and never counted.
        if (v.canConvert<Song>())
            ids.append(v.value<Song>().id());
    }
    // The lambda captures nothing: its arguments are copied into the coroutine frame and so
    // outlive this call.
    return [](qint64 p, QList<qint64> l) -> QCoro::Task<QVariant> {
        const int n = co_await anadirUnaAUna(p, std::move(l));
        co_return bl::qml::exito(n);
    }(playlist, std::move(ids));
}

QCoro::Task<int> LogicaCola::anadirUnaAUna(qint64 playlist, QList<qint64> ids)
{
    int anadidas = 0;
    for (const qint64 id : ids) {
        try {
            // The count rises only once the request has succeeded; exceptions of other types end
            // the loop and reach the caller.
            co_await Api::i().anadirAPlaylist(playlist, id);
            ++anadidas;
        } catch (const ApiError &) {
            // refused: skipped, not counted
        } catch (const ErrorDecodificacion &) {
        }
    }
    co_return anadidas;
}
