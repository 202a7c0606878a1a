#include "respuesta_acotada.h"

#include "limite_respuesta.h"

#include <QNetworkAccessManager>

#include <cstring>

namespace bl {

namespace {

// What a reader may ask of a finished reply besides its headers.
constexpr QNetworkRequest::Attribute atributos[] = {
    QNetworkRequest::HttpStatusCodeAttribute,
    QNetworkRequest::HttpReasonPhraseAttribute,
    QNetworkRequest::RedirectionTargetAttribute,
    QNetworkRequest::ConnectionEncryptedAttribute,
    QNetworkRequest::SourceIsFromCacheAttribute,
    QNetworkRequest::HttpPipeliningWasUsedAttribute,
    QNetworkRequest::Http2WasUsedAttribute,
    QNetworkRequest::OriginalContentLengthAttribute,
};

} // namespace

bool ReservaBytes::puede(const void *quien, std::function<void()> despertar)
{
    const std::lock_guard cerrojo(_m);
    if (_titular == quien || _enUso < _capacidad)
        return true;
    if (!_titular) {
        _titular = quien;
        return true;
    }
    _esperan[quien] = std::move(despertar);
    return false;
}

void ReservaBytes::sumar(qint64 n)
{
    const std::lock_guard cerrojo(_m);
    _enUso += n;
    _pico = std::max(_pico, _enUso);
}

void ReservaBytes::soltar(const void *quien, qint64 n)
{
    const std::lock_guard cerrojo(_m);
    _enUso -= n;
    _esperan.erase(quien);
    if (_titular == quien)
        _titular = nullptr;
    // Everyone asks again; the first to find the pool still full holds it.
    for (auto &[_, despertar] : std::exchange(_esperan, {}))
        despertar();
}

qint64 ReservaBytes::enUso() const
{
    const std::lock_guard cerrojo(_m);
    return _enUso;
}

const void *ReservaBytes::titular() const
{
    const std::lock_guard cerrojo(_m);
    return _titular;
}

qint64 ReservaBytes::pico() const
{
    const std::lock_guard cerrojo(_m);
    return _pico;
}

void ReservaBytes::olvidarPico()
{
    const std::lock_guard cerrojo(_m);
    _pico = _enUso;
}

ReservaBytes &reservaImagenes()
{
    // About what a screenful of covers takes at once.
    static ReservaBytes reserva(2LL * 1024 * 1024);
    return reserva;
}

RespuestaAcotada::RespuestaAcotada(
    QNetworkReply *interna, qint64 maximo, ReservaBytes *reserva, QObject *padre)
    : QNetworkReply(padre), _interna(interna), _maximo(maximo), _reserva(reserva)
{
    // Owned without being a child: a network deletes every reply among its
    // descendants when it goes, and would delete this one twice.
    interna->setParent(nullptr);
    setRequest(interna->request());
    setUrl(interna->url());
    setOperation(interna->operation());
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);

    // Flow control: the network thread hands over at most this much before
    // the bytes are read out of the inner reply, which _tomar does at once.
    interna->setReadBufferSize(bufferInterno);

    connect(interna, &QNetworkReply::metaDataChanged, this, [this] {
        _copiarCabeceras();
        const QVariant largo = header(QNetworkRequest::ContentLengthHeader);
        if (largo.isValid() && largo.toLongLong() > _maximo) {
            _cortar();
            return;
        }
        Q_EMIT metaDataChanged();
    });
    connect(interna, &QNetworkReply::readyRead, this, [this] { _tomar(); });
    connect(interna, &QNetworkReply::downloadProgress, this,
        [this](qint64, qint64 total) { Q_EMIT downloadProgress(_recibidos, total); });
    connect(interna, &QNetworkReply::uploadProgress, this, &QNetworkReply::uploadProgress);
    connect(interna, &QNetworkReply::redirected, this, &QNetworkReply::redirected);
    connect(interna, &QNetworkReply::finished, this, &RespuestaAcotada::_alTerminar);
    if (interna->isFinished())
        _alTerminar();
}

RespuestaAcotada::~RespuestaAcotada()
{
    _soltar();
    if (_interna) {
        _interna->disconnect(this);
        delete _interna.data();
    }
}

void RespuestaAcotada::_copiarCabeceras()
{
    for (const auto &[nombre, valor] : _interna->rawHeaderPairs())
        setRawHeader(nombre, valor);
    for (const QNetworkRequest::Attribute a : atributos)
        setAttribute(a, _interna->attribute(a));
}

void RespuestaAcotada::_tomar(bool todo)
{
    if (!_interna || _terminando || _interna->bytesAvailable() <= 0)
        return;
    // While the pool is full and another reply holds it, the bytes stay in
    // the inner reply, whose full buffer stops the network.
    if (_reserva && !todo) {
        const bool puede = _reserva->puede(this, [this] {
            QMetaObject::invokeMethod(
                this, [this] { _tomar(); }, Qt::QueuedConnection);
        });
        if (!puede)
            return;
    }
    // readAll also tells the network thread that the buffer is free again.
    QByteArray trozo = _interna->readAll();
    if (trozo.isEmpty())
        return;
    _recibidos += trozo.size();
    if (_reserva)
        _reserva->sumar(trozo.size());
    if (_recibidos > _maximo) {
        _cortar();
        return;
    }
    _guardados += trozo.size();
    _trozos.append(std::move(trozo));
    Q_EMIT readyRead();
}

void RespuestaAcotada::_soltar()
{
    if (_reserva)
        _reserva->soltar(this, _recibidos);
    _reserva = nullptr;
}

void RespuestaAcotada::_cortar()
{
    if (excedida(this))
        return;
    marcarExcedida(this);
    abort();
}

void RespuestaAcotada::abort()
{
    if (isFinished())
        return;
    _trozos.clear();
    _guardados = 0;
    _inicio = 0;
    if (_interna && !_interna->isFinished())
        _interna->abort(); // its finished() brings us to _alTerminar
    else
        _alTerminar();
}

void RespuestaAcotada::close()
{
    if (_interna && !_interna->isFinished())
        _interna->close();
    QNetworkReply::close();
}

void RespuestaAcotada::_alTerminar()
{
    if (_terminando)
        return;
    // What is left is in memory already: taken whatever the pool says.
    _tomar(true);
    if (_terminando)
        return; // that went over the cap and finished the reply
    _terminando = true;
    if (_interna) {
        _copiarCabeceras();
        setUrl(_interna->url());
        if (_interna->error() != NoError)
            setError(_interna->error(), _interna->errorString());
    }
    // Announced from the event loop: a reader that deletes the reply when
    // it finishes must not do so inside the inner reply's own signal.
    QMetaObject::invokeMethod(this, &RespuestaAcotada::_terminar, Qt::QueuedConnection);
}

void RespuestaAcotada::_terminar()
{
    _soltar();
    setFinished(true);
    if (error() != NoError)
        Q_EMIT errorOccurred(error());
    Q_EMIT finished();
}

qint64 RespuestaAcotada::bytesAvailable() const
{
    return _guardados + QNetworkReply::bytesAvailable();
}

qint64 RespuestaAcotada::readData(char *datos, qint64 maximo)
{
    qint64 copiados = 0;
    while (copiados < maximo && !_trozos.isEmpty()) {
        const QByteArray &primero = _trozos.front();
        const qint64 n = std::min(maximo - copiados, qint64(primero.size() - _inicio));
        std::memcpy(datos + copiados, primero.constData() + _inicio, size_t(n));
        copiados += n;
        _inicio += n;
        if (_inicio == primero.size()) {
            _trozos.removeFirst();
            _inicio = 0;
        }
    }
    _guardados -= copiados;
    if (copiados == 0 && isFinished())
        return -1;
    return copiados;
}

QNetworkReply *getImagen(QNetworkAccessManager &red, const QNetworkRequest &peticion)
{
    QNetworkReply *respuesta = red.get(peticion);
    // The pictures' own network hands out bounded replies already.
    if (qobject_cast<RespuestaAcotada *>(respuesta))
        return respuesta;
    return new RespuestaAcotada(respuesta, maximoImagen, &reservaImagenes(), &red);
}

} // namespace bl
