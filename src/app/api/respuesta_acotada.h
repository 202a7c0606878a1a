#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkReply>
#include <QPointer>

#include <functional>
#include <mutex>
#include <unordered_map>

class QNetworkAccessManager;

namespace bl {

// Bytes that several bounded replies may hold together before they finish.
// Past that, one reply at a time (the first to ask, the holder) goes on up
// to its own cap while the others wait for it to finish, so bodies that
// never end cost the pool and one cap in all, not one cap each, and every
// reply that does end gets its turn. Used from every thread that reads
// pictures.
class ReservaBytes {
public:
    explicit ReservaBytes(qint64 capacidad) : _capacidad(capacidad) { }

    // Whether `quien` may take more bytes now. When not, `despertar` is
    // called (on any thread, under the pool's lock: it should only post)
    // once it is worth asking again.
    [[nodiscard]] bool puede(const void *quien, std::function<void()> despertar);
    // `quien` took `n` more bytes.
    void sumar(qint64 n);
    // `quien` has finished (or is gone) and holds its `n` bytes no more.
    void soltar(const void *quien, qint64 n);

    [[nodiscard]] qint64 capacidad() const { return _capacidad; }
    [[nodiscard]] qint64 enUso() const;
    [[nodiscard]] const void *titular() const;
    // The most held at once since the last call to olvidarPico.
    [[nodiscard]] qint64 pico() const;
    void olvidarPico();

private:
    mutable std::mutex _m;
    const qint64 _capacidad;
    qint64 _enUso = 0;
    qint64 _pico = 0;
    const void *_titular = nullptr;
    std::unordered_map<const void *, std::function<void()>> _esperan;
};

// The pool of every picture being fetched.
ReservaBytes &reservaImagenes();

// A reply that stands for another and reads it as soon as its bytes arrive,
// for readers that take a body only once it has finished (Qt Quick's picture
// loader, our coroutines). Capping such a reply from its progress signal is
// not enough: Qt's network thread reads the socket at full speed and queues
// the chunks for the reply's thread, and a busy thread falls far behind the
// cap. Here the inner reply may hold only a small buffer, so the socket is
// read no faster than this thread takes the bytes, and the body stops at
// `maximo`: past it the reply aborts (`excedida` tells that abort apart)
// and fails like any other.
class RespuestaAcotada : public QNetworkReply {
    Q_OBJECT

public:
    // Takes `interna` over (deleted with this reply). With a
    // `reserva`, what it holds counts there and it waits its turn there.
    RespuestaAcotada(
        QNetworkReply *interna, qint64 maximo, ReservaBytes *reserva = nullptr, QObject *padre = nullptr);
    ~RespuestaAcotada() override;

    // What the inner reply may buffer before the network stops reading.
    static constexpr qint64 bufferInterno = 64 * 1024;

    void abort() override;
    void close() override;
    [[nodiscard]] qint64 bytesAvailable() const override;
    [[nodiscard]] bool isSequential() const override { return true; }

    // Body bytes taken from the network so far (those held and those
    // already read out).
    [[nodiscard]] qint64 recibidos() const { return _recibidos; }

protected:
    qint64 readData(char *datos, qint64 maximo) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    void _copiarCabeceras();
    void _tomar(bool todo = false);
    void _soltar();
    void _cortar();
    void _alTerminar();
    void _terminar();

    QPointer<QNetworkReply> _interna;
    qint64 _maximo;
    ReservaBytes *_reserva;
    qint64 _recibidos = 0;
    QList<QByteArray> _trozos;
    qint64 _guardados = 0; // bytes in _trozos not read out yet
    qsizetype _inicio = 0; // read-out offset into _trozos.front()
    bool _terminando = false;
};

// A picture: `red.get(peticion)` behind a RespuestaAcotada of the picture
// cap in the pictures' pool (as it is when `red` gives such replies itself).
[[nodiscard]] QNetworkReply *getImagen(QNetworkAccessManager &red, const QNetworkRequest &peticion);

} // namespace bl
