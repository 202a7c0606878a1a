/*
 * Loads, crops and rounds a picture, or a mosaic of four, and shares the result between views.
 * `dibujar` looks in the cache of finished pictures and otherwise calls `_pedir`, which joins a
 * load in progress or starts `_cargar`. That coroutine fetches the bytes, does the heavy work on a
 * worker thread and ends in `_entregar`, which fills the cache and calls those waiting. Both
 * tables are keyed by `Pedido::clave`, so whatever changes the finished pixels belongs in that
 * key. In a view, `_claveEsperada` names the answer it still wants and `_claveMostrada` the
 * picture it shows.
 */
#include "foto_redondeada.h"

#include "api/limite_respuesta.h"
#include "pintura.h"
#include "theme/bajar_imagen.h"

#include <QCache>
#include <QCoroNetworkReply>
#include <QCoroSignal>
#include <QFile>
#include <QFutureWatcher>
#include <QHash>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QPointer>
#include <QQmlEngine>
#include <QtConcurrent>

#include <atomic>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr auto kLimiteBajada = std::chrono::seconds(20);

// Atomic because worker threads increment it.
std::atomic<int> lecturas {0};

// Rounded pictures by source, size and corners.
QCache<QString, QImage> &hechas()
{
    // The limit is 32 MiB, since `_entregar` gives each picture its size in bytes as its cost.
    static QCache<QString, QImage> c(32 * 1024 * 1024);
    return c;
}

// Who waits for each picture being loaded: one load per picture, however
// many views show it.
struct Espera {
    // Becomes null when the requester is destroyed, and its callback is then skipped.
    QPointer<QObject> contexto;
    FotoRedondeada::Entrega entrega;
};

QHash<QString, QList<Espera>> &esperas()
{
    static QHash<QString, QList<Espera>> h;
    return h;
}

} // namespace

QString FotoRedondeada::Pedido::origen() const
{
    if (partes.isEmpty())
        return fuente.toString();
    // Fully encoded addresses hold neither a '|' nor a space.
    QString o = u"mosaico"_s;
    for (const QUrl &u : partes)
        o += u' ' + u.toString(QUrl::FullyEncoded);
    return o;
}

// The source comes first, followed by '|', so `dibujar` can tell by the prefix whether two keys
// show the same picture at different sizes.
QString FotoRedondeada::Pedido::clave() const
{
    return origen() + u'|' + QString::number(tamano.width()) + u'x' + QString::number(tamano.height()) + u'|'
        + QString::number(radios.x()) + u',' + QString::number(radios.y()) + u','
        + QString::number(radios.z()) + u',' + QString::number(radios.w());
}

FotoRedondeada::FotoRedondeada(QQuickItem *padre) : ImagenDibujada(padre)
{
    // A resize (a window being dragged wider) loads the picture again once
    // it rests; meanwhile the last one is stretched.
    _espera.setSingleShot(true);
    _espera.setInterval(120);
    connect(&_espera, &QTimer::timeout, this, [this] { redibujar(); });
}

FotoRedondeada::~FotoRedondeada() = default;

int FotoRedondeada::lecturasHechas()
{
    return lecturas;
}

// Loads in progress are untouched and will store their pictures when they end.
void FotoRedondeada::olvidarTodo()
{
    hechas().clear();
}

void FotoRedondeada::setFuente(const QUrl &f)
{
    if (f == _fuente)
        return;
    _fuente = f;
    Q_EMIT fuenteChanged();
    redibujar();
}

void FotoRedondeada::setMosaico(const QStringList &m)
{
    if (m == _mosaico)
        return;
    // Only the first four are drawn, and fewer than four draw nothing of it.
    const auto dibujadas = [](const QStringList &l) { return l.size() >= 4 ? l.mid(0, 4) : QStringList(); };
    // Going from three entries to two, or changing a fifth one, is announced but needs no new
    // picture.
    const bool otras = dibujadas(m) != dibujadas(_mosaico);
    _mosaico = m;
    Q_EMIT mosaicoChanged();
    if (otras)
        redibujar();
}

bool FotoRedondeada::_vacia() const
{
    return _mosaico.size() < 4 && _fuente.isEmpty();
}

FotoRedondeada::Pedido FotoRedondeada::_pedido(double escala) const
{
    Pedido p;
    // A full mosaic wins over `fuente`, which is then left out of the request and its key.
    if (_mosaico.size() >= 4) {
        for (int i = 0; i < 4; ++i)
            p.partes.append(QUrl(_mosaico.at(i)));
    } else {
        p.fuente = _fuente;
    }
    // Sizes and corners become device pixels here. The 0.01 keeps floating-point noise, as in 100
    // * 1.1, from adding a pixel.
    p.tamano = QSize(int(std::ceil(width() * escala - 0.01)), int(std::ceil(height() * escala - 0.01)));
    p.radios = _radios * float(escala);
    return p;
}

void FotoRedondeada::setRadios(const QVector4D &r)
{
    if (r == _radios)
        return;
    _radios = r;
    Q_EMIT radiosChanged();
    redibujar();
}

void FotoRedondeada::_ponerEstado(Estado e)
{
    if (e == _estado)
        return;
    _estado = e;
    Q_EMIT estadoChanged();
}

// A mere move changes no pixels and redraws nothing. Without a finished picture to stretch, a new
// size is drawn at once instead of waiting for the timer.
void FotoRedondeada::geometryChange(const QRectF &nueva, const QRectF &antigua)
{
    QQuickItem::geometryChange(nueva, antigua);
    if (nueva.size() == antigua.size())
        return;
    if (_estado == Lista && !imagenActual().isNull() && !nueva.isEmpty()) {
        // Keep the shown picture, stretched, until the size rests.
        mostrar({imagenActual(), _estirado()});
        _espera.start();
        return;
    }
    redibujar();
}

QRectF FotoRedondeada::_estirado() const
{
    const double b = bl::pintura::kBorde / escala();
    return {-b, -b, width() + 2 * b, height() + 2 * b};
}

ImagenDibujada::Dibujo FotoRedondeada::dibujar(double escala)
{
    if (_vacia()) {
        _claveMostrada.clear();
        _claveEsperada.clear();
        _ponerEstado(Vacia);
        return {};
    }
    const Pedido p = _pedido(escala);
    const QString clave = p.clave();
    if (const QImage *lista = hechas().object(clave)) {
        _claveMostrada = clave;
        _claveEsperada.clear();
        _ponerEstado(Lista);
        const double b = bl::pintura::kBorde / escala;
        return {
            *lista, QRectF(-b, -b, p.tamano.width() / escala + 2 * b, p.tamano.height() / escala + 2 * b)};
    }
    // Set before asking, because `_recibir` accepts only the awaited key and `_pedir` can call
    // back before it returns. In that case the key has been cleared again, which the check after
    // the call detects.
    _claveEsperada = clave;
    Dibujo mientras;
    if (_claveMostrada.isEmpty() || !_claveMostrada.startsWith(p.origen() + u'|')) {
        // Another picture is not shown while this one loads.
        _claveMostrada.clear();
        _ponerEstado(Cargando);
    } else {
        // The same picture at another size: stretched until the new one is made.
        mientras = {imagenActual(), _estirado()};
    }
    _pedir(qmlEngine(this), p, this,
        [this, clave](const QImage &imagen) { _recibir(clave, imagen, this->escala()); });
    // Answered at once: what it showed (or its failure) stays.
    if (_claveEsperada != clave)
        return dibujoActual();
    return mientras;
}

void FotoRedondeada::_recibir(const QString &clave, const QImage &imagen, double escalaPedida)
{
    // The source or size changed since this was requested, and another answer is awaited.
    if (clave != _claveEsperada)
        return;
    _claveEsperada.clear();
    if (imagen.isNull()) {
        // With no shown key, a later attempt starts from the loading state rather than from a
        // stretched picture.
        _claveMostrada.clear();
        mostrar({});
        _ponerEstado(Fallida);
        return;
    }
    _claveMostrada = clave;
    const double b = bl::pintura::kBorde / escalaPedida;
    // The margin is taken off in pixels and added back in item units: 200 pixels of content at
    // scale 2 cover 100 units.
    const QSizeF tamano((imagen.width() - 2 * bl::pintura::kBorde) / escalaPedida,
        (imagen.height() - 2 * bl::pintura::kBorde) / escalaPedida);
    mostrar({imagen, QRectF(QPointF(-b, -b), tamano + QSizeF(2 * b, 2 * b))});
    _ponerEstado(Lista);
}

void FotoRedondeada::pedir(QQmlEngine *motor, const QUrl &fuente, QSize tamano, const QVector4D &radios,
    QObject *contexto, Entrega entrega)
{
    _pedir(motor, Pedido {fuente, {}, tamano, radios}, contexto, std::move(entrega));
}

void FotoRedondeada::_pedir(QQmlEngine *motor, Pedido p, QObject *contexto, Entrega entrega)
{
    const QString clave = p.clave();
    if (const QImage *lista = hechas().object(clave)) {
        entrega(*lista);
        return;
    }
    auto &todas = esperas();
    // Read before the append, which creates the entry. Only the first request for a key starts a
    // load; later ones just join the list.
    const bool enCurso = todas.contains(clave);
    todas[clave].append({contexto, std::move(entrega)});
    if (!enCurso)
        _cargar(p, motor);
}

// Looks only in the cache and starts no load, so the answer comes without a callback.
std::optional<QImage> FotoRedondeada::hecha(const QUrl &fuente, QSize tamano, const QVector4D &radios)
{
    if (const QImage *lista = hechas().object(Pedido {fuente, {}, tamano, radios}.clave()))
        return *lista;
    return std::nullopt;
}

// Network sources are downloaded here, while for files only the path is noted, to be read later on
// the worker thread. Qt opens resources with a leading colon, so "qrc:/a/b.png" becomes
// ":/a/b.png". With another scheme both fields stay empty and the load ends as a failure.
QCoro::Task<FotoRedondeada::Bytes> FotoRedondeada::_traer(QUrl fuente, QPointer<QQmlEngine> motor)
{
    Bytes b;
    const QString esquema = fuente.scheme();
    if (esquema == u"http"_s || esquema == u"https"_s)
        b.datos = co_await _bajar(fuente, motor);
    else if (fuente.isLocalFile())
        b.archivo = fuente.toLocalFile();
    else if (esquema == u"qrc"_s)
        b.archivo = u':' + fuente.path();
    co_return b;
}

// The parameters are taken by value because the coroutine outlives the call that started it. The
// engine can disappear during a wait, hence the `QPointer`.
QCoro::Task<> FotoRedondeada::_cargar(Pedido p, QPointer<QQmlEngine> motor)
{
    const QString clave = p.clave();
    QList<Bytes> fuentes;
    if (p.partes.isEmpty()) {
        fuentes.append(co_await _traer(p.fuente, motor));
    } else {
        // The mosaic's downloads run side by side.
        std::vector<QCoro::Task<Bytes>> traidas;
        for (const QUrl &u : p.partes)
            traidas.push_back(_traer(u, motor));
        // QCoro tasks start when created, so awaiting them in turn only collects the results, in
        // the order of the quarters.
        for (auto &t : traidas)
            fuentes.append(co_await t);
    }

    // Reading files, decoding and rounding: off the UI thread.
    QFutureWatcher<QImage> trabajo;
    // The lambda captures copies, so the worker thread shares no variables with this coroutine.
    trabajo.setFuture(QtConcurrent::run([fuentes, p]() {
        const auto leer = [](const Bytes &b) {
            // A failed download has neither data nor a path, and so yields empty bytes, like a
            // file that cannot be opened or goes over the limit.
            if (b.datos)
                return *b.datos;
            QByteArray bytes;
            if (!b.archivo.isEmpty()) {
                QFile f(b.archivo);
                if (f.open(QIODevice::ReadOnly))
                    bytes = bl::leerHasta(f, bl::maximoImagen).value_or(QByteArray());
            }
            return bytes;
        };
        if (p.partes.isEmpty()) {
            const QByteArray bytes = leer(fuentes.first());
            if (bytes.isEmpty())
                return QImage();
            ++lecturas;
            return bl::pintura::fotoRedondeada(
                bl::pintura::leerRecortada(bytes, p.tamano), p.tamano, p.radios);
        }
        // The quarters, each cropped at its centre; one that cannot be read
        // fails the whole mosaic (the view then shows four covers of its own).
        QImage lienzo(p.tamano, QImage::Format_ARGB32_Premultiplied);
        lienzo.fill(Qt::transparent);
        QPainter pintor(&lienzo);
        // The right and lower cells take the odd pixel: a width of 101 splits into 50 and 51,
        // leaving no gap. Index 0 is top left, 1 top right, 2 bottom left and 3 bottom right.
        const int izquierda = p.tamano.width() / 2, arriba = p.tamano.height() / 2;
        for (int i = 0; i < 4; ++i) {
            const QByteArray bytes = leer(fuentes.value(i));
            if (bytes.isEmpty())
                return QImage();
            ++lecturas;
            const QRect celda = QRect(i % 2 ? izquierda : 0, i < 2 ? 0 : arriba,
                i % 2 ? p.tamano.width() - izquierda : izquierda,
                i < 2 ? arriba : p.tamano.height() - arriba);
            const QImage parte = bl::pintura::leerRecortada(bytes, celda.size());
            if (parte.isNull())
                return QImage();
            pintor.drawImage(celda.topLeft(), parte);
        }
        // Ends the painting before the canvas is read for rounding.
        pintor.end();
        return bl::pintura::fotoRedondeada(lienzo, p.tamano, p.radios);
    }));
    // Always through the signal: the watcher announces the end with an
    // event, also for work done before it was asked.
    co_await qCoro(&trabajo, &QFutureWatcherBase::finished);
    _entregar(clave, trabajo.result());
}

// Runs once per load. Storing comes before the callbacks, so a view that redraws from its callback
// can find the picture in the cache.
void FotoRedondeada::_entregar(const QString &clave, const QImage &imagen)
{
    // Only a picture that was read is kept: a failed one may answer later.
    if (!imagen.isNull())
        hechas().insert(clave, new QImage(imagen), qMax<qsizetype>(1, imagen.sizeInBytes()));
    // The list is removed before anyone is called, so a request made from a callback starts a new
    // load instead of joining one that has ended.
    const QList<Espera> esperan = esperas().take(clave);
    for (const Espera &e : esperan) {
        // Waiters get `imagen` itself rather than the cached copy, because `QCache` discards an
        // entry that costs more than its whole limit.
        if (e.contexto)
            e.entrega(imagen);
    }
}

QCoro::Task<std::optional<QByteArray>> FotoRedondeada::_bajar(QUrl url, QPointer<QQmlEngine> motor)
{
    // The engine may be gone by now, in which case a null manager is passed on.
    QNetworkAccessManager *red = motor ? motor->networkAccessManager() : nullptr;
    co_return co_await bl::bajarImagen(
        red, std::move(url), std::chrono::duration_cast<std::chrono::milliseconds>(kLimiteBajada));
}
