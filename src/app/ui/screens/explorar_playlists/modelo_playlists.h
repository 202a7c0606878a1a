#pragma once

#include "models/playlist.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

// The playlists of a grid that grows page by page: a page appends its rows,
// so the cells already built stay.
//
// While `celdaProgreso` is set, one more row follows the playlists: the
// cell that says more are coming.
//
// Roles:
//   playlist  the Playlist of the cell (absent on the progress cell)
//   progreso  true on the progress cell
class ModeloPlaylists : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Given by the explorer.")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
    Q_PROPERTY(bool celdaProgreso READ celdaProgreso WRITE setCeldaProgreso NOTIFY celdaProgresoChanged)

public:
    enum Rol { PlaylistRol = Qt::UserRole + 1, ProgresoRol };

    explicit ModeloPlaylists(QObject *padre = nullptr) : QAbstractListModel(padre) { }

    void anadir(const QList<Playlist> &playlists);
    void vaciar();
    [[nodiscard]] bool celdaProgreso() const { return _celdaProgreso; }
    void setCeldaProgreso(bool si);
    [[nodiscard]] const QList<Playlist> &playlists() const { return _playlists; }

    [[nodiscard]] int rowCount(const QModelIndex &padre = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &indice, int rol) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();
    void celdaProgresoChanged();

private:
    QList<Playlist> _playlists;
    bool _celdaProgreso = false;
};
