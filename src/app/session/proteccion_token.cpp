/*
 * Turns a token into storable text and back, with a key fetched from the secret store. Protecting
 * and recovering both ask _clave for the key, which comes from memory, from the store or, only
 * when protecting, from a newly made one; the static encryption functions then do the rest without
 * touching the object. Secret-store jobs report by signal, so an awaiter races each against a
 * timer and resumes the coroutine with the result or nothing. One failure sets _sinAlmacen, after
 * which the store is not asked again.
 */
#include "proteccion_token.h"

#include "session_log.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <qt6keychain/keychain.h>

#include <coroutine>
#include <memory>
#include <sodium.h>

using namespace Qt::StringLiterals;

const QString ProteccionToken::servicio = u"Brisalumen Music"_s;
const QString ProteccionToken::nombreClave = u"clave-token"_s;

namespace {

// Marks the layout of the stored text. Text without this prefix is refused before any decoding.
const QString formato = u"v1:"_s;

// Copied out of the job while its signal runs: the job deletes itself and may be gone when the
// coroutine resumes.
struct Respuesta {
    QKeychain::Error error = QKeychain::NoError;
    QString mensaje;
    QByteArray datos;
};

// Starts a secret-store job and waits for it, at most `limite`. Absent on
// time-out; the job then finishes (and deletes itself) whenever it can.
class EsperaTrabajo {
public:
    EsperaTrabajo(QKeychain::Job *trabajo, std::chrono::milliseconds limite) : _e(std::make_unique<Estado>())
    {
        _e->trabajo = trabajo;
        _e->limite = limite;
    }

    bool await_ready() const noexcept { return false; }

    void await_suspend(std::coroutine_handle<> h)
    {
        // The lambdas hold this heap address, which stays valid even if the awaiter object itself
        // is moved.
        Estado *e = _e.get();
        e->continuar = h;
        e->reloj.setSingleShot(true);
        // The timer is the context object of both connections, so they end with the state they
        // point to.
        QObject::connect(&e->reloj, &QTimer::timeout, &e->reloj, [e] { e->terminar(std::nullopt); });
        QObject::connect(e->trabajo, &QKeychain::Job::finished, &e->reloj, [e](QKeychain::Job *t) {
            Respuesta r {t->error(), t->errorString(), {}};
            if (auto *lectura = qobject_cast<QKeychain::ReadPasswordJob *>(t))
                r.datos = lectura->binaryData();
            e->terminar(std::move(r));
        });
        // Both connections and the timer are in place before the job starts, so a job that
        // finishes inside start() is still noticed.
        e->reloj.start(e->limite);
        e->trabajo->start();
    }

    std::optional<Respuesta> await_resume() { return std::move(_e->respuesta); }

private:
    struct Estado {
        QPointer<QKeychain::Job> trabajo;
        std::chrono::milliseconds limite {};
        QTimer reloj;
        std::coroutine_handle<> continuar;
        std::optional<Respuesta> respuesta;
        bool hecho = false;

        void terminar(std::optional<Respuesta> r)
        {
            // Time-out and job may both report; the first one wins, since a coroutine must be
            // resumed only once per suspension.
            if (hecho)
                return;
            hecho = true;
            reloj.stop();
            // After a time-out the job runs on, so its late signal is cut off here. The pointer is
            // null if the job is already gone.
            if (trabajo)
                QObject::disconnect(trabajo, nullptr, &reloj, nullptr);
            respuesta = std::move(r);
            // Go on from the event loop, not from inside the job's signal.
            const std::coroutine_handle<> h = continuar;
            QMetaObject::invokeMethod(
                qApp, [h] { h.resume(); }, Qt::QueuedConnection);
        }
    };
    std::unique_ptr<Estado> _e;
};

bool iniciarSodium()
{
    // sodium_init gives 0 the first time, 1 when already done and -1 on failure. The outcome is
    // kept, so a failure also lasts for the whole run.
    static const bool listo = sodium_init() >= 0;
    return listo;
}

} // namespace

ProteccionToken::ProteccionToken(std::chrono::milliseconds limite) : _limite(limite)
{
}

ProteccionToken &ProteccionToken::i()
{
    static ProteccionToken instancia;
    return instancia;
}

QString ProteccionToken::cifrar(const QByteArray &clave, const QString &token)
{
    Q_ASSERT(clave.size() == tamanoClave);
    if (!iniciarSodium() || clave.size() != tamanoClave)
        return {};
    QByteArray claro = token.toUtf8();
    // Layout: nonce (24 bytes), then tag (16), then ciphertext as long as the token. A 43-byte
    // token makes 83 bytes, 112 characters of Base64 and 115 with the prefix. descifrar relies on
    // this same order.
    QByteArray caja(
        crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + claro.size(), Qt::Uninitialized);
    auto *nonce = reinterpret_cast<unsigned char *>(caja.data());
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
        reinterpret_cast<const unsigned char *>(claro.constData()), quint64(claro.size()), nonce,
        reinterpret_cast<const unsigned char *>(clave.constData()));
    // A plain memset on a buffer about to be freed may be optimized away; sodium_memzero is not.
    sodium_memzero(claro.data(), size_t(claro.size()));
    return formato + QString::fromLatin1(caja.toBase64());
}

std::optional<QString> ProteccionToken::descifrar(const QByteArray &clave, const QString &guardado)
{
    if (!iniciarSodium() || clave.size() != tamanoClave || !guardado.startsWith(formato))
        return std::nullopt;
    // By default Qt skips invalid Base64 characters; this option makes them an error, so damaged
    // text is refused here.
    const auto decodificado = QByteArray::fromBase64Encoding(
        guardado.mid(formato.size()).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decodificado)
        return std::nullopt;
    const QByteArray &caja = *decodificado;
    const qsizetype minimo = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
    // Exactly 40 bytes is allowed: that is an encrypted empty token. Anything shorter would make
    // the size of `claro` negative.
    if (caja.size() < minimo)
        return std::nullopt;
    const auto *nonce = reinterpret_cast<const unsigned char *>(caja.constData());
    QByteArray claro(caja.size() - minimo, Qt::Uninitialized);
    // The tag is checked as part of opening, so a wrong key or a changed byte gives a nonzero
    // result and no token.
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char *>(claro.data()),
            nonce + crypto_secretbox_NONCEBYTES, quint64(caja.size() - crypto_secretbox_NONCEBYTES), nonce,
            reinterpret_cast<const unsigned char *>(clave.constData()))
        != 0)
        return std::nullopt;
    QString token = QString::fromUtf8(claro);
    sodium_memzero(claro.data(), size_t(claro.size()));
    return token;
}

// Gives the key or nothing. A failing store sets _sinAlmacen, while a merely missing key does not,
// so callers can tell the two apart through sinAlmacenSecreto().
QCoro::Task<std::optional<QByteArray>> ProteccionToken::_clave(bool crear)
{
    if (_claveEnMemoria)
        co_return QByteArray(*_claveEnMemoria); // a copy: co_return of an lvalue moves from it
    if (_sinAlmacen)
        co_return std::nullopt;

    const auto fallo = [this](const QString &que) {
        _sinAlmacen = true;
        qCWarning(lcSession).noquote()
            << u"Secret store unavailable ("_s + que + u"); the sign-in is kept for this run only"_s;
    };

    auto *lectura = new QKeychain::ReadPasswordJob(servicio);
    lectura->setAutoDelete(true);
    // Without a usable keyring the job must fail; the fallback would keep the key in plain
    // settings.
    lectura->setInsecureFallback(false);
    lectura->setKey(nombreClave);
    const auto leida = co_await EsperaTrabajo(lectura, _limite);
    if (!leida) {
        fallo(u"no answer in time"_s);
        co_return std::nullopt;
    }
    if (leida->error == QKeychain::NoError && leida->datos.size() == tamanoClave) {
        _claveEnMemoria = leida->datos;
        co_return QByteArray(*_claveEnMemoria); // a copy: co_return of an lvalue moves from it
    }
    // EntryNotFound is the normal first run, not a failure. A stored key of the wrong size also
    // passes this test and is treated as missing.
    if (leida->error != QKeychain::NoError && leida->error != QKeychain::EntryNotFound) {
        fallo(leida->mensaje);
        co_return std::nullopt;
    }
    // No key yet (or an unusable one): only protecting a token makes one.
    if (!crear)
        co_return std::nullopt;

    if (!iniciarSodium()) {
        fallo(u"no random source"_s);
        co_return std::nullopt;
    }
    QByteArray nueva(tamanoClave, Qt::Uninitialized);
    randombytes_buf(nueva.data(), size_t(nueva.size()));
    auto *escritura = new QKeychain::WritePasswordJob(servicio);
    escritura->setAutoDelete(true);
    escritura->setInsecureFallback(false);
    escritura->setKey(nombreClave);
    escritura->setBinaryData(nueva);
    const auto escrita = co_await EsperaTrabajo(escritura, _limite);
    if (!escrita || escrita->error != QKeychain::NoError) {
        fallo(escrita ? escrita->mensaje : u"no answer in time"_s);
        co_return std::nullopt;
    }
    // Remembered only once the store has confirmed the write: text encrypted with an unsaved key
    // could not be read in the next run.
    _claveEnMemoria = nueva;
    co_return QByteArray(*_claveEnMemoria); // a copy: co_return of an lvalue moves from it
}

QCoro::Task<std::optional<QString>> ProteccionToken::proteger(const QString &token)
{
    const auto clave = co_await _clave(true);
    if (!clave)
        co_return std::nullopt;
    co_return cifrar(*clave, token);
}

QCoro::Task<std::optional<QString>> ProteccionToken::recuperar(const QString &guardado)
{
    // A text that cannot be ours needs no trip to the secret store.
    if (!guardado.startsWith(formato))
        co_return std::nullopt;
    // Asks for no new key, since a fresh one could never open text that already exists.
    const auto clave = co_await _clave(false);
    if (!clave)
        co_return std::nullopt;
    co_return descifrar(*clave, guardado);
}
