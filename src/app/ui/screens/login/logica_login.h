#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

// The sign-in screen's state and actions: the e-mail and password check, the
// request through the session, and the links to the service's web pages.
class LogicaLogin : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool cargando READ cargando NOTIFY cargandoChanged)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
    Q_PROPERTY(bool mostrar READ mostrar WRITE setMostrar NOTIFY mostrarChanged)

public:
    // Signs in with the e-mail as typed and the password; throws on failure.
    using Entrada = std::function<QCoro::Task<>(QString correo, QString contrasena)>;

    explicit LogicaLogin(QObject *padre = nullptr);

    [[nodiscard]] bool cargando() const { return _cargando; }
    [[nodiscard]] QString error() const { return _error; }
    [[nodiscard]] bool mostrar() const { return _mostrar; }
    void setMostrar(bool m);

    void setEntrada(Entrada e) { _entrada = std::move(e); }
    // What every sign-in screen uses unless told otherwise.
    static void setEntradaPorDefecto(Entrada e);

    // The text shown for fields left empty; nullopt when the pair may be sent.
    [[nodiscard]] static std::optional<QString> validar(const QString &correo, const QString &contrasena);
    static inline const QString textoVacios = QStringLiteral("Escribe tu correo y tu contraseña.");

    // Runs the sign-in; `entrado` announces the first success. A request
    // started while another runs goes alongside it: the screen stays busy
    // until both have answered, and the later answer decides what is shown.
    Q_INVOKABLE void entrar(const QString &correo, const QString &contrasena);
    QCoro::Task<> entrarTarea(QString correo, QString contrasena);

Q_SIGNALS:
    void cargandoChanged();
    void errorChanged();
    void mostrarChanged();
    void entrado();

private:
    void _setCargando(bool c);
    void _setError(const QString &e);

    Entrada _entrada;
    bool _cargando = false;
    int _enCurso = 0;
    bool _entrado = false;
    QString _error;
    bool _mostrar = false;
};
