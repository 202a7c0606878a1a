#pragma once

#include "models/song.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

class Almacen;
class QQmlEngine;
class QJSEngine;

// The user's settings and the local history kept without an account. Every
// value lives in memory and is written through to the key-value store; each
// change is announced with changed(). Views reach it as the singleton
// Preferencias.
class Preferencias : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int pestanaInicial READ pestanaInicial NOTIFY changed)
    Q_PROPERTY(bool reanudar READ reanudar NOTIFY changed)
    Q_PROPERTY(bool fondoAnimado READ fondoAnimado NOTIFY changed)
    Q_PROPERTY(bool barraCompacta READ barraCompacta NOTIFY changed)
    Q_PROPERTY(bool abrirMaximizada READ abrirMaximizada NOTIFY changed)
    Q_PROPERTY(bool descargarFavoritas READ descargarFavoritas NOTIFY changed)
    Q_PROPERTY(bool tiempoRestante READ tiempoRestante NOTIFY changed)
    Q_PROPERTY(bool bibliotecaEnRejilla READ bibliotecaEnRejilla NOTIFY changed)
    Q_PROPERTY(QString ordenBiblioteca READ ordenBiblioteca NOTIFY changed)
    Q_PROPERTY(double escalaLetra READ escalaLetra NOTIFY changed)
    // "" when no version has been marked.
    Q_PROPERTY(QString versionVista READ qmlVersionVista NOTIFY changed)
    Q_PROPERTY(bool primeraVez READ primeraVez NOTIFY changed)
    Q_PROPERTY(QStringList artistas READ artistas NOTIFY changed)
    Q_PROPERTY(QVariantList historial READ qmlHistorial NOTIFY changed)

public:
    static Preferencias &i();
    static Preferencias *create(QQmlEngine *, QJSEngine *);

    static constexpr int limiteHistorial = 100;

    // Opens the store and reads every field from it, then announces.
    QCoro::Task<> cargar();

    [[nodiscard]] int pestanaInicial() const { return _pestanaInicial; }
    [[nodiscard]] bool reanudar() const { return _reanudar; }
    [[nodiscard]] bool fondoAnimado() const { return _fondoAnimado; }
    [[nodiscard]] bool barraCompacta() const { return _barraCompacta; }
    [[nodiscard]] bool abrirMaximizada() const { return _abrirMaximizada; }
    [[nodiscard]] bool descargarFavoritas() const { return _descargarFavoritas; }
    [[nodiscard]] bool tiempoRestante() const { return _tiempoRestante; }
    [[nodiscard]] bool bibliotecaEnRejilla() const { return _bibliotecaEnRejilla; }
    [[nodiscard]] const QString &ordenBiblioteca() const { return _ordenBiblioteca; }
    [[nodiscard]] double escalaLetra() const { return _escalaLetra; }
    [[nodiscard]] const std::optional<QString> &versionVista() const { return _versionVista; }
    // The store held no keys at all when cargar ran: a fresh installation.
    [[nodiscard]] bool primeraVez() const { return _primeraVez; }
    // Most recently followed first.
    [[nodiscard]] const QStringList &artistas() const { return _artistas; }
    // Newest first, at most limiteHistorial, no two with the same id.
    [[nodiscard]] const QList<Song> &historial() const { return _historial; }

    // Each sets the value (after clamping where said), writes its key when
    // the store is open, then announces.
    Q_INVOKABLE void cambiarPestanaInicial(int pestana); // 0-4
    Q_INVOKABLE void cambiarReanudar(bool si);
    Q_INVOKABLE void cambiarFondoAnimado(bool si);
    Q_INVOKABLE void cambiarBarraCompacta(bool si);
    Q_INVOKABLE void cambiarAbrirMaximizada(bool si);
    Q_INVOKABLE void cambiarDescargarFavoritas(bool si);
    Q_INVOKABLE void cambiarTiempoRestante(bool si);
    Q_INVOKABLE void cambiarBibliotecaEnRejilla(bool si);
    Q_INVOKABLE void cambiarOrdenBiblioteca(const QString &orden);
    Q_INVOKABLE void cambiarEscalaLetra(double escala); // 0.7-1.8

    // Remembers the version whose news were handled; announces nothing.
    Q_INVOKABLE void marcarVersionVista(const QString &version);

    // Compared without regard to letter case.
    Q_INVOKABLE bool sigueA(const QString &nombre) const;
    // Follows or unfollows; returns true when now followed.
    Q_INVOKABLE bool alternarArtista(const QString &nombre);

    // Puts a listened song at the head of the local history.
    void apuntarEscucha(const Song &cancion);
    Q_INVOKABLE void borrarHistorial();
    // Removes the recent searches from the store; ends when that is done.
    QCoro::Task<> borrarBusquedas();

    static constexpr double escalaMinima = 0.7;
    static constexpr double escalaMaxima = 1.8;
    [[nodiscard]] static int limitarPestana(qint64 pestana);
    [[nodiscard]] static double limitarEscala(double escala);

Q_SIGNALS:
    void changed();

private:
    explicit Preferencias(QObject *padre = nullptr);

    void _bool(const QString &clave, bool &campo, bool valor);
    [[nodiscard]] QString qmlVersionVista() const { return _versionVista.value_or(QString()); }
    [[nodiscard]] QVariantList qmlHistorial() const { return comoVariantes(_historial); }

    Almacen *_prefs = nullptr; // set once cargar has opened the store

    int _pestanaInicial = 0;
    bool _reanudar = false;
    bool _fondoAnimado = true;
    bool _barraCompacta = false;
    bool _abrirMaximizada = true;
    bool _descargarFavoritas = false;
    bool _tiempoRestante = false;
    bool _bibliotecaEnRejilla = false;
    QString _ordenBiblioteca = QStringLiteral("recientes");
    double _escalaLetra = 1.0;
    std::optional<QString> _versionVista;
    bool _primeraVez = false;
    QStringList _artistas;
    QList<Song> _historial;
};
