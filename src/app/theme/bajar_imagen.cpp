#include "bajar_imagen.h"

#include "api/limite_respuesta.h"
#include "api/respuesta_acotada.h"

#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>

#include <coroutine>
#include <memory>

namespace bl {

namespace {

// Waits until a reply finishes, is deleted (its network manager goes with
// the QML engine) or `limite` runs out. QCoro's wait never resumes for a
// reply that is deleted: the download and whatever awaited it stayed
// suspended for good.
class FinDeRespuesta {
public:
    FinDeRespuesta(QNetworkReply *respuesta, std::chrono::milliseconds limite)
        : _respuesta(respuesta), _limite(limite), _estado(std::make_unique<Estado>())
    {
    }

    bool await_ready() const noexcept { return _respuesta->isFinished(); }
    void await_suspend(std::coroutine_handle<> quien)
    {
        // On the heap: the compiler may move the awaiter into the frame.
        Estado *e = _estado.get();
        e->h = quien;
        const auto seguir = [e] {
            for (QMetaObject::Connection &c : e->conexiones)
                QObject::disconnect(c);
            e->reloj.stop();
            // The awaiter, and `e` with it, ends as the coroutine goes on.
            const std::coroutine_handle<> siguiente = e->h;
            siguiente.resume();
        };
        e->conexiones[0] = QObject::connect(_respuesta, &QNetworkReply::finished, _respuesta, seguir);
        e->conexiones[1] = QObject::connect(_respuesta, &QObject::destroyed, seguir);
        e->reloj.setSingleShot(true);
        e->conexiones[2] = QObject::connect(&e->reloj, &QTimer::timeout, seguir);
        e->reloj.start(_limite);
    }
    void await_resume() const noexcept { }

private:
    struct Estado {
        std::coroutine_handle<> h;
        QTimer reloj;
        QMetaObject::Connection conexiones[3];
    };
    QNetworkReply *_respuesta;
    std::chrono::milliseconds _limite;
    std::unique_ptr<Estado> _estado;
};

} // namespace

QCoro::Task<std::optional<QByteArray>> bajarImagen(
    QNetworkAccessManager *red, QUrl url, std::chrono::milliseconds limite)
{
    if (!red)
        co_return std::nullopt;
    QNetworkRequest peticion(url);
    peticion.setTransferTimeout(int(limite.count()));
    QPointer<QNetworkReply> respuesta = getImagen(*red, peticion);
    co_await FinDeRespuesta {respuesta.data(), limite};
    if (!respuesta)
        co_return std::nullopt;
    respuesta->deleteLater();
    if (!respuesta->isFinished()) {
        respuesta->abort();
        co_return std::nullopt;
    }
    if (respuesta->error() != QNetworkReply::NoError)
        co_return std::nullopt;
    co_return leerHasta(*respuesta, maximoImagen);
}

std::optional<QByteArray> leerHasta(QIODevice &origen, qint64 maximo)
{
    const qint64 hay = origen.isSequential() ? origen.bytesAvailable() : origen.size() - origen.pos();
    if (hay > maximo)
        return std::nullopt;
    QByteArray bytes = origen.readAll();
    if (bytes.size() > maximo)
        return std::nullopt;
    return bytes;
}

} // namespace bl
