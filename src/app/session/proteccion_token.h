#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QString>

#include <chrono>
#include <optional>

// Keeps the bearer token unreadable at rest: the stored text is the token
// encrypted (XSalsa20-Poly1305, a fresh random nonce each time) with a key
// that lives only in the operating system's secret store. Every request to
// the secret store has a time limit, because a locked keyring can leave it
// pending forever; after a failure or a time-out the store counts as absent
// for the rest of the run and nothing is protected (the caller keeps the
// token in memory only).
class ProteccionToken {
public:
    static constexpr std::chrono::milliseconds limitePorDefecto {8000};

    explicit ProteccionToken(std::chrono::milliseconds limite = limitePorDefecto);
    // The instance the session uses.
    static ProteccionToken &i();

    void setLimite(std::chrono::milliseconds limite) { _limite = limite; }

    // The text to store for a token, creating the key on first use; absent
    // when no secret store answers.
    QCoro::Task<std::optional<QString>> proteger(const QString &token);
    // The token back from its stored text; absent when the text is damaged,
    // was made with another key, or no secret store answers.
    QCoro::Task<std::optional<QString>> recuperar(const QString &guardado);

    [[nodiscard]] bool sinAlmacenSecreto() const { return _sinAlmacen; }

    // The encryption itself, with a given key of tamanoClave bytes.
    static constexpr int tamanoClave = 32;
    [[nodiscard]] static QString cifrar(const QByteArray &clave, const QString &token);
    [[nodiscard]] static std::optional<QString> descifrar(const QByteArray &clave, const QString &guardado);

    // Where the key is kept in the secret store.
    static const QString servicio;
    static const QString nombreClave;

private:
    QCoro::Task<std::optional<QByteArray>> _clave(bool crear);

    std::chrono::milliseconds _limite;
    std::optional<QByteArray> _claveEnMemoria;
    bool _sinAlmacen = false;
};
