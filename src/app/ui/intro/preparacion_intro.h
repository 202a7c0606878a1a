#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <optional>

// The loading that runs behind the start screen: the downloads index and the
// stored sign-in first, then the saved queue, the user's refresh and the home
// feed together (waited for at most a cap), never shorter than a minimum
// time on screen. The steps are injectable so the sequence can be tested.
// Loading is over only once the screen to reveal is ready to be built
// (`pantallaLista`), so the reveal never shows an empty page.
class Downloads;
class MusicHandler;

class PreparacionIntro : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString textoEstado READ textoEstado NOTIFY textoEstadoChanged)
    Q_PROPERTY(bool listo READ listo NOTIFY listoChanged)
    Q_PROPERTY(bool pantallaLista READ pantallaLista WRITE setPantallaLista NOTIFY pantallaListaChanged)

public:
    using Paso = std::function<QCoro::Task<>()>;

    struct Pasos {
        Paso cargarDescargas;
        // Reads the stored sign-in; the display name of a stored user.
        std::function<QCoro::Task<std::optional<QString>>()> cargarSesion;
        Paso iniciarReproductor;
        Paso refrescarSesion;
        Paso cargarPortada;
        std::function<bool()> portadaConError;
        // Starts playback when the preference asks to resume and a song waits.
        std::function<void()> reanudar;
    };

    struct Tiempos {
        std::chrono::milliseconds minimo {2300};
        std::chrono::milliseconds tope {12000};
    };

    explicit PreparacionIntro(QObject *padre = nullptr);

    [[nodiscard]] QString textoEstado() const { return _textoEstado; }
    [[nodiscard]] bool listo() const { return _listo; }
    [[nodiscard]] bool pantallaLista() const { return _pantallaLista; }
    void setPantallaLista(bool lista);

    void setPasos(Pasos p) { _pasos = std::move(p); }
    void setTiempos(Tiempos t) { _tiempos = t; }

    // What every start screen uses unless told otherwise: the real shared
    // objects and the real times. Tests may replace them before the start
    // screen is built.
    static void setPasosPorDefecto(std::function<Pasos()> fabrica);
    static void setTiemposPorDefecto(Tiempos t);
    // The steps over the program's shared objects (start-up hands them over).
    [[nodiscard]] static Pasos pasosDe(Downloads &descargas, MusicHandler &handler);

    // Starts the sequence once; QML calls it when the screen is built.
    Q_INVOKABLE void empezar();

    static inline const QString textoInicial = QStringLiteral("Preparando tu música…");
    static inline const QString textoSinConexion =
        QStringLiteral("Sin conexión: tus descargas siguen disponibles");
    [[nodiscard]] static QString saludo(const QString &nombre);

Q_SIGNALS:
    void textoEstadoChanged();
    void listoChanged();
    void pantallaListaChanged();

private:
    QCoro::Task<> _preparar();
    void _setTextoEstado(const QString &t);

    Pasos _pasos;
    Tiempos _tiempos;
    QString _textoEstado = textoInicial;
    bool _listo = false;
    bool _pantallaLista = true;
    bool _empezada = false;
    std::optional<QCoro::Task<>> _tarea;
};
