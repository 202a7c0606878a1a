/*
 * Keeps the grid's rows as the playlists followed by at most one progress cell, which exists only
 * as a flag. rowCount and data derive that row from the list's size, so each change sits between
 * the matching begin and end calls, and countChanged follows because count includes the cell.
 */
#include "modelo_playlists.h"

void ModeloPlaylists::anadir(const QList<Playlist> &playlists)
{
    // An empty page must leave early, as its last row would come before its first. With 30
    // playlists held, 30 more take rows 30 to 59.
    if (playlists.isEmpty())
        return;
    // Before the progress cell, which stays where it is.
    beginInsertRows({}, int(_playlists.size()), int(_playlists.size() + playlists.size()) - 1);
    _playlists.append(playlists);
    endInsertRows();
    Q_EMIT countChanged();
}

void ModeloPlaylists::vaciar()
{
    if (_playlists.isEmpty())
        return;
    // Only the playlist rows go; a progress cell that is set moves up to row 0.
    beginRemoveRows({}, 0, int(_playlists.size()) - 1);
    _playlists.clear();
    endRemoveRows();
    Q_EMIT countChanged();
}

void ModeloPlaylists::setCeldaProgreso(bool si)
{
    if (si == _celdaProgreso)
        return;
    const int fila = int(_playlists.size());
    if (si) {
        beginInsertRows({}, fila, fila);
        _celdaProgreso = true;
        endInsertRows();
    } else {
        beginRemoveRows({}, fila, fila);
        _celdaProgreso = false;
        endRemoveRows();
    }
    Q_EMIT celdaProgresoChanged();
    Q_EMIT countChanged();
}

int ModeloPlaylists::rowCount(const QModelIndex &padre) const
{
    return padre.isValid() ? 0 : int(_playlists.size()) + (_celdaProgreso ? 1 : 0);
}

QVariant ModeloPlaylists::data(const QModelIndex &indice, int rol) const
{
    if (!checkIndex(indice, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // checkIndex has bounded the row by rowCount, so a row past the playlists can only be the
    // progress cell.
    const bool progreso = indice.row() >= _playlists.size();
    switch (rol) {
    case PlaylistRol:
        return progreso ? QVariant() : QVariant::fromValue(_playlists.at(indice.row()));
    case ProgresoRol:
        return progreso;
    default:
        return {};
    }
}

QHash<int, QByteArray> ModeloPlaylists::roleNames() const
{
    return {{PlaylistRol, "playlist"}, {ProgresoRol, "progreso"}};
}
