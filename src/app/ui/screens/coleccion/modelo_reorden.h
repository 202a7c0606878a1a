#pragma once

#include "models/song.h"

#include <QAbstractListModel>
#include <QList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The working copy of the reorder mode: all songs of the collection in
// their own order, moved one at a time by their drag handle.
//
// Roles: cancion (the Song), idCancion (its id, the row's key).
class ModeloReorden : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int cuenta READ cuenta NOTIFY cuentaChanged)

public:
    enum Rol { CancionRol = Qt::UserRole + 1, IdRol };

    explicit ModeloReorden(QObject *padre = nullptr);

    // Moves the song at p into gap g (gaps 0 … n of the list before the
    // move): when p < g the gap shifts down by one.
    [[nodiscard]] static QList<Song> moverAHueco(QList<Song> lista, int p, int g);

    // The gap a row dragged with its centre at `centro` (from the list's
    // top, rows `alto` high) would drop into: 0 … cuenta.
    Q_INVOKABLE [[nodiscard]] static int huecoDe(qreal centro, qreal alto, int cuenta);
    // How many rows row `fila` stands aside while row `arrastrada` hangs
    // over gap `hueco`: -1 (up), +1 (down) or 0.
    Q_INVOKABLE [[nodiscard]] static int apartar(int fila, int arrastrada, int hueco);

    Q_INVOKABLE void empezar(const QVariantList &canciones);
    void empezarCon(QList<Song> canciones);
    // Moves as moverAHueco does; false when p or g lie outside the list.
    Q_INVOKABLE bool mover(int p, int g);
    Q_INVOKABLE [[nodiscard]] QVariantList canciones() const;
    Q_INVOKABLE [[nodiscard]] QVariantList ids() const;
    [[nodiscard]] const QList<Song> &lista() const { return _lista; }
    [[nodiscard]] int cuenta() const { return int(_lista.size()); }

    [[nodiscard]] int rowCount(const QModelIndex &padre = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &indice, int rol) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void cuentaChanged();

private:
    QList<Song> _lista;
};
