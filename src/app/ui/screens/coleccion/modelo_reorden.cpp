/*
 * Keeps a working list of songs and moves one song at a time between gaps, gap g lying before row
 * g and gap n after the last row. While a row is dragged, huecoDe turns its position into a gap
 * and apartar tells the other rows which way to stand aside. mover then carries out the drop with
 * the row signals views need, and canciones or ids read the new order back.
 */
#include "modelo_reorden.h"

#include <algorithm>
#include <cmath>

ModeloReorden::ModeloReorden(QObject *padre) : QAbstractListModel(padre)
{
}

QList<Song> ModeloReorden::moverAHueco(QList<Song> lista, int p, int g)
{
    const int n = int(lista.size());
    if (p < 0 || p >= n || g < 0 || g > n)
        return lista;
    // Taking the song out shifts the later gaps down by one: in A B C D, p = 0 and g = 3 insert at
    // 2 and give B C A D.
    if (p < g)
        --g;
    const Song c = lista.takeAt(p);
    lista.insert(g, c);
    return lista;
}

int ModeloReorden::huecoDe(qreal centro, qreal alto, int cuenta)
{
    if (alto <= 0 || cuenta <= 0)
        return 0;
    // With rows 50 high, a centre at 130 is 2.6 rows down and rounds to gap 3; a drag past either
    // end stays at gap 0 or cuenta.
    return std::clamp(int(std::lround(centro / alto)), 0, cuenta);
}

int ModeloReorden::apartar(int fila, int arrastrada, int hueco)
{
    if (arrastrada < 0 || hueco < 0 || fila == arrastrada)
        return 0;
    // With row 1 over gap 4, rows 2 and 3 go up; with row 3 over gap 1, rows 1 and 2 go down.
    if (arrastrada < hueco)
        return fila > arrastrada && fila < hueco ? -1 : 0;
    return fila >= hueco && fila < arrastrada ? 1 : 0;
}

void ModeloReorden::empezar(const QVariantList &canciones)
{
    QList<Song> c;
    for (const QVariant &v : canciones) {
        if (v.canConvert<Song>())
            c.append(v.value<Song>());
    }
    empezarCon(std::move(c));
}

void ModeloReorden::empezarCon(QList<Song> canciones)
{
    beginResetModel();
    _lista = std::move(canciones);
    endResetModel();
    Q_EMIT cuentaChanged();
}

bool ModeloReorden::mover(int p, int g)
{
    const int n = int(_lista.size());
    if (p < 0 || p >= n || g < 0 || g > n)
        return false;
    // beginMoveRows refuses the gaps on either side of the row itself, so they must return before
    // a move is announced.
    if (g == p || g == p + 1)
        return true; // the song stays where it is
    // Qt's move takes the gap before the move, as the rule does.
    beginMoveRows({}, p, p, {}, g);
    _lista = moverAHueco(std::move(_lista), p, g);
    endMoveRows();
    return true;
}

QVariantList ModeloReorden::canciones() const
{
    return comoVariantes(_lista);
}

QVariantList ModeloReorden::ids() const
{
    QVariantList r;
    for (const Song &c : _lista)
        r.append(c.id());
    return r;
}

int ModeloReorden::rowCount(const QModelIndex &padre) const
{
    return padre.isValid() ? 0 : int(_lista.size());
}

QVariant ModeloReorden::data(const QModelIndex &indice, int rol) const
{
    if (!checkIndex(indice, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Song &c = _lista.at(indice.row());
    if (rol == CancionRol)
        return QVariant::fromValue(c);
    if (rol == IdRol)
        return c.id();
    return {};
}

QHash<int, QByteArray> ModeloReorden::roleNames() const
{
    return {{CancionRol, "cancion"}, {IdRol, "idCancion"}};
}
