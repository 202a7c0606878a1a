#pragma once

#include <QCoroQmlTask>
#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The settings screen's texts and the few operations it runs itself: the
// update check with its notices, clearing the recent searches and emptying
// the picture cache. Every value it shows belongs to another object (the
// preferences, the playback handler, the session, the downloads).
class LogicaAjustes : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int fundidoMaximo READ maximoFundido CONSTANT)

public:
    static LogicaAjustes &i();
    static LogicaAjustes *create(QQmlEngine *, QJSEngine *);

    // Cross-fade of n seconds: the row's subtitle and the slider's label.
    Q_INVOKABLE [[nodiscard]] static QString textoFundido(int segundos);
    Q_INVOKABLE [[nodiscard]] static QString etiquetaFundido(int segundos);
    // The slider's value as whole seconds, within 0..12.
    Q_INVOKABLE [[nodiscard]] static int fundidoDeDeslizador(double valor);
    static constexpr int fundidoMaximo = 12;
    [[nodiscard]] static int maximoFundido() { return fundidoMaximo; }

    // "Normal" at exactly 1, else the player's speed text; the "Normal"
    // button shows only when the speed is not exactly 1.
    Q_INVOKABLE [[nodiscard]] static QString textoVelocidad(double velocidad);
    Q_INVOKABLE [[nodiscard]] static bool botonNormal(double velocidad) { return velocidad != 1.0; }

    // The lyrics scale as a percentage: "120 %" for 1.2.
    Q_INVOKABLE [[nodiscard]] static QString etiquetaEscala(double escala);
    // A slider value snapped to the 0.1 steps of the scale, within its range.
    Q_INVOKABLE [[nodiscard]] static double escalaDeDeslizador(double valor);

    // Megabytes (bytes ÷ 1 048 576) with one decimal below 10 and none from
    // 10 on, with a point as the decimal separator.
    [[nodiscard]] static QString megas(qint64 bytes);
    Q_INVOKABLE [[nodiscard]] static QString megasDe(double bytes) { return megas(qint64(bytes)); }
    Q_INVOKABLE [[nodiscard]] static QString tituloDescargas(int canciones);
    Q_INVOKABLE [[nodiscard]] static QString subtituloDescargas(double bytes);
    // The bytes the downloads take now (0 when the folder cannot be read);
    // given the store's revision, so a binding asks again at every change.
    Q_INVOKABLE [[nodiscard]] static double bytesDescargas(int revision);

    // The local history row's subtitle.
    Q_INVOKABLE [[nodiscard]] static QString subtituloHistorial(int canciones);

    // The account rows: "iniciarSesion" for a guest, else "cuenta" and
    // "editarPerfil".
    Q_INVOKABLE [[nodiscard]] static QStringList filasCuenta(bool conSesion);
    // "@" user name " · " e-mail.
    Q_INVOKABLE [[nodiscard]] static QString subtituloCuenta(const QString &usuario, const QString &correo);
    // The upper-cased first character of the display name.
    Q_INVOKABLE [[nodiscard]] static QString inicial(const QString &nombre);

    // The start-tab choices in value order, and the value to store for a
    // choice (0 when none is chosen).
    Q_INVOKABLE [[nodiscard]] static QStringList pestanas();
    Q_INVOKABLE [[nodiscard]] static int pestanaElegida(const QVariant &indice);

    // "Versión " and the version, "…" while it is not known.
    Q_INVOKABLE [[nodiscard]] static QString textoVersion(const QString &version);

    // "Buscando…", then, while `vista` exists: the download address opened
    // in the browser when a newer version is published, else "Ya tienes la
    // última versión". Settles with {ok, valor: "abierta" | "ultima" | ""}
    // ("" when the view had gone).
    Q_INVOKABLE QCoro::QmlTask buscarActualizacion(QQuickItem *vista);
    // Removes the recent searches; settles when the store has done it.
    Q_INVOKABLE QCoro::QmlTask borrarBusquedas();

private:
    LogicaAjustes() = default;
    static QCoro::Task<QVariant> _buscarActualizacion(QPointer<QQuickItem> vista);
};
