#pragma once

#include "models/song.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

// The songs after the current one, as rows for the queue panel. It follows
// the handler's queue and position with the smallest change it can tell
// (rows inserted, removed or one row moved), so the list keeps its other
// rows, their state and its scroll; anything else resets it.
//
// Roles: cancion (the Song), posicion (its place in the whole queue),
// clave ("cola-" + id + "-" + position: a song queued twice is two rows).
class ModeloCola : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The handler owns the queue's rows")
    Q_PROPERTY(int cuenta READ cuenta NOTIFY cuentaChanged)

public:
    enum Rol { CancionRol = Qt::UserRole + 1, PosicionRol, ClaveRol };

    // How one list of ids became another, in model terms.
    struct Cambio {
        enum Tipo { Nada, Insertar, Quitar, Mover, Reiniciar };
        Tipo tipo = Nada;
        int desde = 0; // first row inserted or removed; the row moved
        int cuantos = 0; // rows inserted or removed
        int hasta = 0; // where the moved row ends up (after the move)
        bool operator==(const Cambio &) const = default;
    };
    [[nodiscard]] static Cambio cambioEntre(const QList<qint64> &antes, const QList<qint64> &despues);

    [[nodiscard]] static QString clave(qint64 id, int posicion);

    explicit ModeloCola(QObject *padre = nullptr);

    // Shows the entries of `cola` after `indice` (none for -1).
    void sincronizar(const QList<Song> &cola, int indice);
    // The handler says exactly which row went or moved, where the ids alone
    // could not tell two copies of a song apart; `sincronizar` follows.
    void quitarFila(int fila);
    void moverFila(int desde, int hasta);

    [[nodiscard]] int cuenta() const { return int(_filas.size()); }
    [[nodiscard]] int rowCount(const QModelIndex &padre = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &indice, int rol) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void cuentaChanged();

private:
    struct Fila {
        Song cancion;
        int posicion = 0;
    };
    QList<Fila> _filas;
};
