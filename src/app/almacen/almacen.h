#pragma once

#include "puente/esperas.h"

#include <QByteArrayView>
#include <QCoroTask>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <coroutine>
#include <optional>
#include <variant>
#include <vector>

// The per-user key-value store: small values kept between runs in one JSON
// file of the application-support folder. One in-memory copy is shared by
// the whole run; every change is written through to the file, atomically,
// on the next turn of the event loop (changes made in the same turn share
// one rewrite). Reads never touch the disk after the first opening.
class Almacen : public QObject {
    Q_OBJECT

public:
    using Valor = std::variant<bool, qint64, double, QString, QStringList>;

    // The shared store; the first call reads the file.
    static Almacen &i();
    // The same store, for callers that wait for the opening.
    static QCoro::Task<Almacen *> abrir();

    [[nodiscard]] std::optional<bool> leerBool(const QString &clave) const;
    [[nodiscard]] std::optional<qint64> leerEntero(const QString &clave) const;
    // Integers stored under the key are read as reals too.
    [[nodiscard]] std::optional<double> leerReal(const QString &clave) const;
    [[nodiscard]] std::optional<QString> leerTexto(const QString &clave) const;
    [[nodiscard]] std::optional<QStringList> leerLista(const QString &clave) const;
    [[nodiscard]] std::optional<Valor> leer(const QString &clave) const;
    [[nodiscard]] bool contiene(const QString &clave) const { return _valores.contains(clave); }
    [[nodiscard]] QStringList claves() const { return _valores.keys(); }

    // Each change is seen at once by every reader; the returned task ends
    // when the file holding it has been written, true on success. Callers
    // that do not care may drop the task.
    QCoro::Task<bool> ponerBool(const QString &clave, bool valor);
    QCoro::Task<bool> ponerEntero(const QString &clave, qint64 valor);
    QCoro::Task<bool> ponerReal(const QString &clave, double valor);
    QCoro::Task<bool> ponerTexto(const QString &clave, const QString &valor);
    QCoro::Task<bool> ponerLista(const QString &clave, const QStringList &valor);
    QCoro::Task<bool> poner(const QString &clave, Valor valor);
    QCoro::Task<bool> eliminar(const QString &clave);

    // Writes a pending change now. Runs by itself before the program quits.
    bool vaciar();
    // Writes what is pending, then reads the file again as a new run would.
    void reiniciar();

    // The application-support folder: the roaming data folder followed by
    // the organisation and application names, each made safe as a folder
    // name. Absent when the platform gives no data folder.
    [[nodiscard]] static std::optional<QString> carpetaSoporte();
    [[nodiscard]] static QString nombreCarpetaSeguro(const QString &nombre);
    // The file in that folder, or absent with it.
    [[nodiscard]] static std::optional<QString> rutaArchivo();
    // The values a file holds (the entries with the prefix whose values are
    // of the five kinds); nothing when it is not a JSON object.
    [[nodiscard]] static std::optional<QMap<QString, Valor>> leerContenido(QByteArrayView datos);
    // Prefix of every entry name in the file; other entries are ignored.
    static constexpr char prefijo[] = "brisalumen.";

Q_SIGNALS:
    // A rewrite that holds every change up to `generacion` has ended.
    void guardado(quint64 generacion, bool ok);

private:
    explicit Almacen(QObject *padre = nullptr);
    ~Almacen() override;

    void _cargar();
    QCoro::Task<bool> _cambiado();
    void _programar();
    bool _escribir();

    void _terminarEsperas();
    static void _alCerrar();

    struct Espera;
    // Waiters whose change is not written yet, then those written and due
    // to go on from the event loop.
    std::vector<Espera *> _esperas;
    bl::Reanudaciones _listas {this};
    QMap<QString, Valor> _valores;
    quint64 _generacion = 0; // changes made so far
    quint64 _generacionGuardada = 0; // changes already in the last rewrite
    bool _ultimaOk = true;
    bool _programada = false;
};
