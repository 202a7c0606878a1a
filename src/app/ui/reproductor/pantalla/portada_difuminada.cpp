/*
 * Turns a cover into a small blurred picture and draws it stretched past the item's edges. A
 * property change or a settled resize builds a Pedido; _cargar answers it from the blur cache, or
 * finds the small cover in its cache, a file or the network and has a worker blur it. _poner then
 * stores the picture and schedules updatePaintNode. Each load carries a turn number, and one whose
 * turn has passed leaves the item untouched. The caches are shared by all items and used outside
 * the worker only.
 */
#include "portada_difuminada.h"

#include "theme/bajar_imagen.h"
#include "theme/constantes_tema.h"

#include <QBuffer>
#include <QCache>
#include <QCoroNetworkReply>
#include <QCoroSignal>
#include <QFile>
#include <QFutureWatcher>
#include <QImageReader>
#include <QLinearGradient>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QtConcurrent>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The page size a blur is measured in goes by steps: a resize within a
// step keeps the picture, a larger one makes it again from the small cover.
constexpr int kPaso = 64;
constexpr auto kLimiteBajada = std::chrono::seconds(20);

// Small covers by source, blurs by source and page; both a few MiB at most.
QCache<QString, QImage> &reducidas()
{
    // The limit is in bytes, since guardar passes each picture's size as its cost: 96 x 96 pixels
    // of 4 bytes are 36864, so about 113 covers fit.
    static QCache<QString, QImage> c(4 * 1024 * 1024);
    return c;
}

QCache<QString, QImage> &difuminadas()
{
    static QCache<QString, QImage> c(12 * 1024 * 1024);
    return c;
}

void guardar(QCache<QString, QImage> &cache, const QString &clave, const QImage &imagen)
{
    // The cache owns what it is given and deletes it on eviction, so it gets a QImage of its own;
    // the pixels are shared, not copied.
    cache.insert(clave, new QImage(imagen), qMax<qsizetype>(1, imagen.sizeInBytes()));
}

// Gaussian weights cut off at three sigmas, 2 radio + 1 of them. A sigma of 0 or less gives the
// single weight 1, which changes nothing. Dividing by the sum makes up for the cut tails, so the
// blur does not darken the picture.
std::vector<float> nucleo(double sigma, int &radio)
{
    radio = sigma > 0 ? int(std::ceil(3 * sigma)) : 0;
    std::vector<float> k(size_t(2 * radio + 1));
    double suma = 0;
    for (int i = -radio; i <= radio; ++i) {
        const double v = radio == 0 ? 1.0 : std::exp(-(i * i) / (2 * sigma * sigma));
        k[size_t(i + radio)] = float(v);
        suma += v;
    }
    for (float &v : k)
        v = float(v / suma);
    return k;
}

// Atomic because worker threads raise it while blursHechos may read it from another thread.
std::atomic<int> hechos {0};

int alPaso(double lado)
{
    // Rounds up to a multiple of 64, at least one step: 1000 becomes 1024.
    return std::max(kPaso, int(std::ceil(lado / kPaso)) * kPaso);
}

// The blur's reach as a share of the small picture's side. The radius must be computed as in
// nucleo, or the drawn rectangle would not match the picture: a sigma of 4.69 reaches 15 pixels,
// 15 / 96 = 0.156.
QSizeF margenDe(double sigmaX, double sigmaY)
{
    const int rx = sigmaX > 0 ? int(std::ceil(3 * sigmaX)) : 0;
    const int ry = sigmaY > 0 ? int(std::ceil(3 * sigmaY)) : 0;
    return {double(rx) / PortadaDifuminada::kLado, double(ry) / PortadaDifuminada::kLado};
}

} // namespace

QString PortadaDifuminada::Pedido::clave() const
{
    // The page size belongs in the key because the same sigma in item pixels is a different blur
    // of the small picture on another page size.
    return fuente + u'|' + tinte.name(QColor::HexArgb) + u'|' + QString::number(ancho) + u'x'
        + QString::number(alto) + u'|' + QString::number(sigma);
}

PortadaDifuminada::PortadaDifuminada(QQuickItem *padre) : QQuickItem(padre)
{
    // Without this flag the scene graph does not call updatePaintNode.
    setFlag(ItemHasContents, true);
    // A window being resized asks for one blur when it rests, not one a step.
    _espera.setSingleShot(true);
    _espera.setInterval(150);
    connect(&_espera, &QTimer::timeout, this, &PortadaDifuminada::_pedir);
}

PortadaDifuminada::~PortadaDifuminada() = default;

void PortadaDifuminada::setDireccion(const QString &d)
{
    if (d == _direccion)
        return;
    _direccion = d;
    Q_EMIT direccionChanged();
    _pedir();
}

void PortadaDifuminada::setArchivo(const QString &a)
{
    if (a == _archivo)
        return;
    _archivo = a;
    Q_EMIT archivoChanged();
    _pedir();
}

void PortadaDifuminada::setTinte(const QColor &c)
{
    if (c == _tinte)
        return;
    _tinte = c;
    Q_EMIT tinteChanged();
    _pedir();
}

void PortadaDifuminada::setSigma(double s)
{
    if (s == _sigma)
        return;
    _sigma = s;
    Q_EMIT sigmaChanged();
    _pedir();
}

void PortadaDifuminada::componentComplete()
{
    QQuickItem::componentComplete();
    // The setters ask for nothing during creation, so the initial properties lead to one request
    // here rather than one each.
    _pedir();
}

void PortadaDifuminada::geometryChange(const QRectF &nueva, const QRectF &antigua)
{
    QQuickItem::geometryChange(nueva, antigua);
    if (nueva.size() == antigua.size())
        return;
    // The picture keeps its share of the item: redraw it at the new size.
    update();
    // Going from 1000 to 1020 stays at step 1024 and keeps the blur; going on to 1030 reaches 1088
    // and asks for a new one.
    if (alPaso(nueva.width()) != alPaso(antigua.width())
        || alPaso(nueva.height()) != alPaso(antigua.height()))
        _programar();
}

void PortadaDifuminada::_programar()
{
    if (isComponentComplete())
        _espera.start();
}

void PortadaDifuminada::_pedir()
{
    if (!isComponentComplete() || width() <= 0 || height() <= 0)
        return;
    // This request already reads the current size, so a pending resize request has nothing to add.
    _espera.stop();
    Pedido p;
    p.esArchivo = !_archivo.isEmpty();
    p.fuente = p.esArchivo ? _archivo : _direccion;
    p.tinte = _tinte.isValid() && _tinte.alpha() > 0 ? _tinte : QColor(bl::tema::tinteSinColor);
    p.ancho = alPaso(width());
    p.alto = alPaso(height());
    p.sigma = _sigma;
    const QString clave = p.clave();
    if (clave == _claveMostrada)
        return;
    const int turno = ++_turno;
    _cargar(std::move(p), turno);
}

// Takes the request by value because the coroutine outlives its caller's variables once it
// suspends. The item may be destroyed during any wait, so yo is checked before members are touched
// again.
QCoro::Task<> PortadaDifuminada::_cargar(Pedido p, int turno)
{
    QPointer<PortadaDifuminada> yo = this;
    const QString clave = p.clave();
    // Converts sigma from item pixels to small-picture pixels, per axis because the square is
    // stretched unevenly: 50 on a 1024 x 768 page gives 4.69 and 6.25.
    const double sigmaX = p.sigma * kLado / p.ancho;
    const double sigmaY = p.sigma * kLado / p.alto;
    if (const QImage *hecha = difuminadas().object(clave)) {
        _claveMostrada = clave;
        _poner(*hecha, margenDe(sigmaX, sigmaY));
        co_return;
    }

    QImage pequena;
    if (const QImage *guardada = p.fuente.isEmpty() ? nullptr : reducidas().object(p.fuente))
        pequena = *guardada;

    std::optional<QByteArray> datos;
    if (pequena.isNull() && !p.esArchivo && !p.fuente.isEmpty()) {
        datos = co_await _bajar(p.fuente);
        if (!yo)
            co_return;
        // A newer request has taken over, so the blur is not worth making.
        if (turno != _turno)
            co_return;
    }

    // Reading a file, decoding and blurring: off the UI thread.
    const QString archivo = p.esArchivo ? p.fuente : QString();
    const QColor tinte = p.tinte;
    auto trabajo = std::make_unique<QFutureWatcher<std::pair<QImage, QImage>>>();
    // Captures values only, not the item, so the work can finish after the item is gone.
    trabajo->setFuture(QtConcurrent::run([pequena, datos, archivo, tinte, sigmaX, sigmaY]() {
        QImage cuadrada = pequena;
        if (cuadrada.isNull() && !archivo.isEmpty()) {
            QFile f(archivo);
            if (f.open(QIODevice::ReadOnly))
                cuadrada = cuadradaReducida(bl::leerHasta(f, kMaxBytes).value_or(QByteArray()), kLado);
        } else if (cuadrada.isNull() && datos) {
            cuadrada = cuadradaReducida(*datos, kLado);
        }
        // Remembers whether a real cover was read, before the placeholder takes its place.
        const QImage leida = cuadrada;
        if (cuadrada.isNull())
            cuadrada = relleno(tinte, kLado);
        ++hechos;
        return std::pair {leida, difuminar(cuadrada, sigmaX, sigmaY)};
    }));
    if (!trabajo->isFinished())
        co_await qCoro(trabajo.get(), &QFutureWatcherBase::finished);
    const auto [leida, hecha] = trabajo->result();
    // Only a picture that was read is kept: a failed cover may answer later.
    if (!leida.isNull()) {
        if (pequena.isNull())
            guardar(reducidas(), p.fuente, leida);
        // Stored ahead of the turn check, so a blur that came too late still serves a later
        // request.
        guardar(difuminadas(), clave, hecha);
    }
    if (!yo || turno != _turno)
        co_return;
    // The placeholder leaves the key empty, so the next request tries the cover again even with
    // unchanged values.
    _claveMostrada = leida.isNull() ? QString() : clave;
    _poner(hecha, margenDe(sigmaX, sigmaY));
}

QCoro::Task<std::optional<QByteArray>> PortadaDifuminada::_bajar(QString direccion)
{
    const QUrl url(direccion);
    // Any other scheme ends in the placeholder.
    if (!url.isValid() || (url.scheme() != u"http"_s && url.scheme() != u"https"_s))
        co_return std::nullopt;
    // The engine's network: the service's pictures need its "Referer", and
    // the covers shown beside this one are in its disk cache already.
    QQmlEngine *motor = qmlEngine(this);
    QNetworkAccessManager *red = motor ? motor->networkAccessManager() : nullptr;
    co_return co_await bl::bajarImagen(
        red, url, std::chrono::duration_cast<std::chrono::milliseconds>(kLimiteBajada));
}

void PortadaDifuminada::_poner(const QImage &imagen, const QSizeF &margen)
{
    // lista() follows from _imagen, so its old value has to be read before the picture is
    // replaced.
    const bool antes = lista();
    _imagen = imagen;
    _margen = margen;
    _imagenNueva = true;
    update();
    if (antes != lista())
        Q_EMIT listaChanged();
}

// Called with the UI thread blocked, which is why it can read the members without a lock.
QSGNode *PortadaDifuminada::updatePaintNode(QSGNode *viejo, UpdatePaintNodeData *)
{
    auto *nodo = static_cast<QSGImageNode *>(viejo);
    if (_imagen.isNull() || !window()) {
        delete nodo;
        return nullptr;
    }
    if (!nodo) {
        nodo = window()->createImageNode();
        // The node deletes its old texture when it gets a new one, and the last one with itself.
        nodo->setOwnsTexture(true);
        nodo->setFiltering(QSGTexture::Linear);
        // A fresh node has no texture, even if this picture was uploaded for an earlier node.
        _imagenNueva = true;
    }
    // A plain resize skips the upload and only moves the rectangle.
    if (_imagenNueva) {
        nodo->setTexture(window()->createTextureFromImage(_imagen));
        _imagenNueva = false;
    }
    const double mx = width() * _margen.width();
    const double my = height() * _margen.height();
    // The unblurred cover's area falls exactly on the item: at width 1000 and margin 0.156, the
    // picture runs from -156 to 1156.
    nodo->setRect(QRectF(-mx, -my, width() + 2 * mx, height() + 2 * my));
    return nodo;
}

QImage PortadaDifuminada::cuadradaReducida(const QByteArray &datos, int lado)
{
    QBuffer buffer;
    buffer.setData(datos);
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    QImageReader lector(&buffer);
    const QSize tamano = lector.size();
    if (tamano.isValid() && !tamano.isEmpty()) {
        // The middle square, decoded straight at the small size.
        const int l = std::min(tamano.width(), tamano.height());
        // The clip is in source pixels and is applied before the scaling: 1280 x 720 takes the 720
        // square starting at x = 280.
        lector.setClipRect(QRect((tamano.width() - l) / 2, (tamano.height() - l) / 2, l, l));
        lector.setScaledSize(QSize(lado, lado));
    }
    QImage leida = lector.read();
    if (leida.isNull())
        return {};
    // Reached when the size was not known before decoding or the reader returned another one; the
    // same cut is then made on the decoded picture.
    if (leida.size() != QSize(lado, lado)) {
        const int l = std::min(leida.width(), leida.height());
        leida = leida.copy((leida.width() - l) / 2, (leida.height() - l) / 2, l, l)
                    .scaled(lado, lado, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return leida.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage PortadaDifuminada::relleno(const QColor &tinte, int lado)
{
    QImage r(lado, lado, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the translucent gradient blends with what lies
    // beneath it.
    r.fill(Qt::transparent);
    QPainter p(&r);
    QLinearGradient g(0, 0, lado, lado);
    QColor inicio = tinte;
    inicio.setAlphaF(0.55f);
    g.setColorAt(0, inicio);
    g.setColorAt(1, QColor(bl::tema::sinPortada));
    p.fillRect(r.rect(), g);
    return r;
}

// A Gaussian splits into a horizontal and a vertical pass, so a radius of 15 costs 31 + 31 weights
// per pixel instead of 31 x 31. Premultiplied colour keeps transparent pixels from tinting their
// neighbours.
QImage PortadaDifuminada::difuminar(const QImage &imagen, double sigmaX, double sigmaY)
{
    if (imagen.isNull())
        return {};
    const QImage origen = imagen.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int rx = 0;
    int ry = 0;
    const std::vector<float> kx = nucleo(sigmaX, rx);
    const std::vector<float> ky = nucleo(sigmaY, ry);
    const int w = origen.width();
    const int h = origen.height();
    const int anchoFin = w + 2 * rx;
    const int altoFin = h + 2 * ry;

    // Across each row into the wider row (transparent outside), then down
    // each column into the taller picture.
    std::vector<float> fila(size_t(anchoFin) * h * 4, 0.0f);
    for (int y = 0; y < h; ++y) {
        const auto *px = reinterpret_cast<const QRgb *>(origen.constScanLine(y));
        float *salida = &fila[size_t(y) * anchoFin * 4];
        for (int x = 0; x < w; ++x) {
            const QRgb c = px[x];
            const float a = float(qAlpha(c));
            const float r = float(qRed(c));
            const float g = float(qGreen(c));
            const float b = float(qBlue(c));
            // Input x reaches outputs x .. x + 2 rx.
            for (int k = 0; k <= 2 * rx; ++k) {
                const float f = kx[size_t(k)];
                float *o = salida + size_t(x + k) * 4;
                o[0] += a * f;
                o[1] += r * f;
                o[2] += g * f;
                o[3] += b * f;
            }
        }
    }
    std::vector<float> total(size_t(anchoFin) * altoFin * 4, 0.0f);
    for (int y = 0; y < h; ++y) {
        const float *entrada = &fila[size_t(y) * anchoFin * 4];
        for (int k = 0; k <= 2 * ry; ++k) {
            const float f = ky[size_t(k)];
            float *o = &total[size_t(y + k) * anchoFin * 4];
            // All channels of a row share one weight, so the row is added in a single run through
            // memory.
            for (int i = 0; i < anchoFin * 4; ++i)
                o[i] += entrada[i] * f;
        }
    }

    QImage fin(anchoFin, altoFin, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < altoFin; ++y) {
        auto *px = reinterpret_cast<QRgb *>(fin.scanLine(y));
        const float *v = &total[size_t(y) * anchoFin * 4];
        for (int x = 0; x < anchoFin; ++x, v += 4) {
            const int a = std::clamp(int(std::lround(v[0])), 0, 255);
            // A premultiplied channel may not exceed its alpha, which separate rounding or float
            // error could cause.
            auto canal = [a](float c) { return std::clamp(int(std::lround(c)), 0, a); };
            px[x] = qRgba(canal(v[1]), canal(v[2]), canal(v[3]), a);
        }
    }
    return fin;
}

int PortadaDifuminada::blursHechos()
{
    return hechos;
}

// Items keep the picture they are showing; only later requests have to load and blur again.
void PortadaDifuminada::olvidarTodo()
{
    difuminadas().clear();
    reducidas().clear();
}
