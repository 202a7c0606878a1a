/*
 * Works out a colour from a cover's address: the cache first, then a download and a derivation on
 * a worker thread, both under one deadline. derivar gives nothing when a stage fails, and
 * colorDePortada turns that into the fallback colour, so only derived colours enter the cache.
 */
#include "color_portada.h"

#include "api/limite_respuesta.h"
#include "api/respuesta_acotada.h"
#include "color/color_dinamico.h"
#include "models/formato.h"
#include "models/song.h"
#include "red_imagenes.h"
#include "theme_log.h"

#include <QBuffer>
#include <QCoroSignal>
#include <QDeadlineTimer>
#include <QFutureWatcher>
#include <QImage>
#include <QImageReader>
#include <QNetworkReply>
#include <QPointer>
#include <QtConcurrent>

#include <memory>

using namespace Qt::StringLiterals;

namespace bl {

namespace {

// The colour is taken from a picture of about a hundred pixels: a huge cover
// is decoded at a reduced size, not at full size (8000 x 8000 is 256 MB).
QImage decodificarReducida(const QByteArray &datos)
{
    constexpr int kLadoLectura = 1024;
    QBuffer buffer;
    buffer.setData(datos);
    buffer.open(QIODevice::ReadOnly);
    QImageReader lector(&buffer);
    const QSize tamano = lector.size();
    // Only a longer side above 2048 is reduced: 8000 x 4000 is read as 1024 x 512, while 2000 x
    // 2000 keeps its size. When the reader cannot tell the size beforehand, no scaling is set.
    if (tamano.isValid() && std::max(tamano.width(), tamano.height()) > 2 * kLadoLectura)
        lector.setScaledSize(tamano.scaled(kLadoLectura, kLadoLectura, Qt::KeepAspectRatio));
    return lector.read();
}

} // namespace

ColorPortada::ColorPortada() : _origen(origenServicio())
{
}

ColorPortada &ColorPortada::i()
{
    // Created on first use and never deleted, so its network manager is not torn down during
    // static destruction at exit.
    static ColorPortada *instancia = new ColorPortada;
    return *instancia;
}

ColorPortada *ColorPortada::create(QQmlEngine *, QJSEngine *)
{
    ColorPortada *p = &i();
    // Keeps the QML engine from deleting the instance that i() goes on handing out to C++ callers.
    QJSEngine::setObjectOwnership(p, QJSEngine::CppOwnership);
    return p;
}

std::optional<QColor> ColorPortada::enCache(const QString &portada) const
{
    const auto it = _cache.constFind(portada);
    if (it == _cache.constEnd())
        return std::nullopt;
    return *it;
}

QCoro::Task<QColor> ColorPortada::colorDePortada(const Song &cancion)
{
    return colorDePortada(cancion.cover(), colorHex(cancion.color()));
}

QCoro::Task<QColor> ColorPortada::colorDePortada(std::optional<QString> portada, std::optional<QColor> propio)
{
    // An invalid colour counts as no colour, so the result is valid in either case.
    const QColor respaldo = propio && propio->isValid() ? *propio : QColor::fromRgba(kRespaldo);
    if (!portada || portada->isEmpty())
        co_return respaldo;
    if (const auto guardado = enCache(*portada))
        co_return *guardado;
    const std::optional<QColor> derivado = co_await derivar(*portada);
    if (!derivado)
        co_return respaldo;
    _cache.insert(*portada, *derivado);
    co_return *derivado;
}

QCoro::QmlTask ColorPortada::calcular(const QString &portada, const QColor &propio)
{
    // The lambda captures nothing on purpose: parameters are copied into the coroutine's frame,
    // whereas captures would die with the temporary lambda at the first suspension.
    return [](ColorPortada *yo, QString portada, QColor propio) -> QCoro::Task<QColor> {
        co_return co_await yo->colorDePortada(
            portada, propio.isValid() ? std::optional(propio) : std::nullopt);
    }(this, portada, propio);
}

QCoro::Task<std::optional<QColor>> ColorPortada::derivar(QString portada)
{
    // Started once for both stages: with 6000 ms, a download that takes 4000 leaves 2000 for the
    // derivation.
    const QDeadlineTimer plazo(_limite);
    const QUrl direccion(portada);
    if (!direccion.isValid() || (direccion.scheme() != u"http"_s && direccion.scheme() != u"https"_s))
        co_return std::nullopt;

    QNetworkRequest peticion(direccion);
    ponerReferer(peticion, _origen);
    std::unique_ptr<QNetworkReply> respuesta(bl::getImagen(_red, peticion));
    // A reply that has already finished will not emit the signal again, and waiting for it would
    // use up the whole limit.
    if (!respuesta->isFinished()) {
        const auto listo = co_await qCoro(
            respuesta.get(), &QNetworkReply::finished, std::chrono::milliseconds(plazo.remainingTime()));
        if (!listo) {
            respuesta->abort();
            qCDebug(lcTheme).noquote() << "cover colour: timed out for" << portada;
            co_return std::nullopt;
        }
    }
    if (respuesta->error() != QNetworkReply::NoError) {
        qCDebug(lcTheme).noquote() << "cover colour:" << respuesta->errorString();
        co_return std::nullopt;
    }
    const QByteArray datos = respuesta->readAll();
    respuesta.reset();

    // Decoding and quantizing take a while on large pictures: off the UI thread.
    auto trabajo = std::make_unique<QFutureWatcher<std::optional<QColor>>>();
    // The job owns its copy of the bytes, so it can run on after a timeout has ended this
    // coroutine and destroyed the watcher.
    trabajo->setFuture(
        QtConcurrent::run([datos] { return color::derivarColorDePortada(decodificarReducida(datos)); }));
    if (!trabajo->isFinished()) {
        const auto hecho = co_await qCoro(trabajo.get(), &QFutureWatcherBase::finished,
            std::chrono::milliseconds(std::max<qint64>(plazo.remainingTime(), 0)));
        if (!hecho) {
            qCDebug(lcTheme).noquote() << "cover colour: timed out deriving from" << portada;
            co_return std::nullopt;
        }
    }
    co_return trabajo->result();
}

} // namespace bl
