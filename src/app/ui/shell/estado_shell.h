#pragma once

#include "tecla_shell.h"
#include "theme/constantes_tema.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <optional>

// The state and the private operations of the shell while it is shown: the
// side-panel selection, the keyboard and pointer handlers, going back and
// the window title. The QML shell creates one and binds to it.
class MusicHandler;

class EstadoShell : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString panel READ panel WRITE setPanel NOTIFY panelChanged)
    Q_PROPERTY(QQuickItem *vista READ vista WRITE setVista NOTIFY vistaChanged)
    Q_PROPERTY(bool hayCancion READ hayCancion NOTIFY hayCancionChanged)

public:
    explicit EstadoShell(QObject *padre = nullptr);
    ~EstadoShell() override;

    // For tests: the version what's new takes as the program's own (empty:
    // the real one) and its wait after the first frame.
    static void setNovedades(const QString &version, std::chrono::milliseconds retraso);

    // The playback handler the shell drives; start-up hands it over.
    static void usarHandler(MusicHandler *h);
    [[nodiscard]] static MusicHandler *handler();
    // How long after the shell shows the update check runs (6 s; tests
    // shorten it). Read when a shell is made.
    static void setRetrasoActualizacion(std::chrono::milliseconds retraso);

    // Layout widths of the shell.
    static constexpr int anchoAmplio = bl::tema::anchoAmplio;
    static constexpr int anchoBarraForzada = bl::tema::anchoBarraForzada;
    Q_INVOKABLE [[nodiscard]] static bool esAmplio(qreal ancho) { return ancho >= anchoAmplio; }
    Q_INVOKABLE [[nodiscard]] static bool compactaForzada(qreal ancho) { return ancho < anchoBarraForzada; }

    // "" (none), "letra" or "cola".
    [[nodiscard]] QString panel() const { return _panel; }
    void setPanel(const QString &p);
    [[nodiscard]] QQuickItem *vista() const { return _vista; }
    void setVista(QQuickItem *v);
    [[nodiscard]] bool hayCancion() const;

    // The key handler: true when the event was consumed.
    Q_INVOKABLE bool tecla(int tecla, int modificadores, bool repeticion, bool soltada = false);
    // Runs one decided shortcut.
    void ejecutar(const teclas::Decision &d);
    // A pointer-down anywhere in the window.
    Q_INVOKABLE void puntero(QPointF posicion, int dispositivo, int botones);
    // Closes the full-screen player or pops the current tab; false when
    // there was nothing to go back to.
    Q_INVOKABLE bool atras();
    // The platform's back request: pop, else the first tab, else quit.
    Q_INVOKABLE void atrasSistema();
    // Focus sits in a text-editing field (or inside one).
    [[nodiscard]] bool escribiendo() const;

    // "Brisalumen Music" with nothing playing, else
    // title[ · subtitle] — Brisalumen Music.
    [[nodiscard]] static QString tituloVentana(
        bool hayCancion, const QString &titulo, const QString &subtitulo);
    Q_INVOKABLE void titularVentana();
    // The update check, which the shell runs once, a moment after it shows;
    // its result arrives as hayActualizacion, then actualizacionComprobada.
    Q_INVOKABLE void buscarActualizacion();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

Q_SIGNALS:
    void panelChanged();
    void vistaChanged();
    void hayCancionChanged();
    // Views the shell opens on behalf of a shortcut or a button.
    void pedirAyuda();
    void pedirReproductor();
    void pedirAjustes();
    void pedirFocoBuscador();
    void pedirMeGusta();
    void pedirModoMini();
    // The what's-new dialog is due for this version.
    void pedirNovedades(const QString &version);
    // A newer version is published.
    void hayActualizacion(const QString &version, const QString &direccion);
    // The update check has finished, whatever it found.
    void actualizacionComprobada();
    // A playback notice to show as a brief notice.
    void mensaje(const QString &texto);
    // Every shortcut that ran, for the views that show feedback.
    void ejecutada(int accion);

private:
    void _alCambiarVentana();
    void _seguirHandler();
    void _novedades();
    QCoro::Task<> _buscarActualizacionTarea();

    QString _panel;
    QPointer<QQuickItem> _vista;
    QPointer<QQuickWindow> _ventana;
    QTimer _actualizacion;
    QList<QMetaObject::Connection> _conexionesVentana;
    std::optional<QCoro::Task<>> _tareaActualizacion;
    bool _novedadesVistas = false;
    QList<QMetaObject::Connection> _conexionesHandler;
};
