/*
 * Compares two lists of song ids and replays the difference on the rows. sincronizar() builds the
 * wanted rows, lets cambioEntre() name one change, applies it between Qt's begin and end calls,
 * and then reports the rows whose queue place shifted. quitarFila() and moverFila() act ahead of
 * it, so the comparison that follows finds those ids already in order.
 */
#include "modelo_cola.h"

#include <algorithm>

using namespace Qt::StringLiterals;

ModeloCola::Cambio ModeloCola::cambioEntre(const QList<qint64> &a, const QList<qint64> &b)
{
    const int n = int(a.size());
    const int m = int(b.size());
    const int menor = std::min(n, m);
    int p = 0;
    while (p < menor && a.at(p) == b.at(p))
        ++p;
    // The suffix stops where the prefix ended, so no entry is counted twice: from [1, 1] to [1], p
    // is 1 and s stays 0, which leaves la 1 and lb 0, one removal at row 1.
    int s = 0;
    while (s < menor - p && a.at(n - 1 - s) == b.at(m - 1 - s))
        ++s;
    const int la = n - s - p;
    const int lb = m - s - p;
    if (la == 0 && lb == 0)
        return {};
    if (la == 0)
        return {Cambio::Insertar, p, lb, 0};
    if (lb == 0)
        return {Cambio::Quitar, p, la, 0};
    // Spans of equal length may be one moved row. From [1, 2, 3, 4] to [1, 3, 4, 2], p is 1 and
    // the spans are [2, 3, 4] and [3, 4, 2], giving a move from row 1 to row 3.
    if (la == lb && la >= 2) {
        const auto ia = a.begin() + p;
        const auto ib = b.begin() + p;
        // The first of the span went to its end, or the last to its start.
        if (ia[0] == ib[la - 1] && std::equal(ia + 1, ia + la, ib))
            return {Cambio::Mover, p, 0, p + la - 1};
        if (ia[la - 1] == ib[0] && std::equal(ia, ia + la - 1, ib + 1))
            return {Cambio::Mover, p + la - 1, 0, p};
    }
    return {Cambio::Reiniciar, 0, 0, 0};
}

QString ModeloCola::clave(qint64 id, int posicion)
{
    return u"cola-"_s + QString::number(id) + u'-' + QString::number(posicion);
}

ModeloCola::ModeloCola(QObject *padre) : QAbstractListModel(padre)
{
}

void ModeloCola::quitarFila(int fila)
{
    if (fila < 0 || fila >= _filas.size())
        return;
    beginRemoveRows({}, fila, fila);
    _filas.removeAt(fila);
    endRemoveRows();
    Q_EMIT cuentaChanged();
}

void ModeloCola::moverFila(int desde, int hasta)
{
    const int n = int(_filas.size());
    if (desde < 0 || desde >= n || hasta < 0 || hasta >= n || desde == hasta)
        return;
    // Qt names the gap before the move: one further down when moving down.
    beginMoveRows({}, desde, desde, {}, hasta > desde ? hasta + 1 : hasta);
    _filas.move(desde, hasta);
    endMoveRows();
}

void ModeloCola::sincronizar(const QList<Song> &cola, int indice)
{
    QList<Fila> nuevas;
    if (indice >= 0) {
        // The queue can be replaced by a shorter one before the index is updated, so the count may
        // be negative here; the loop then adds nothing.
        nuevas.reserve(std::max<qsizetype>(0, cola.size() - indice - 1));
        for (qsizetype k = indice + 1; k < cola.size(); ++k)
            nuevas.append({cola.at(k), int(k)});
    }
    QList<qint64> antes, despues;
    antes.reserve(_filas.size());
    despues.reserve(nuevas.size());
    for (const Fila &f : std::as_const(_filas))
        antes.append(f.cancion.id());
    for (const Fila &f : std::as_const(nuevas))
        despues.append(f.cancion.id());

    const int cuantasAntes = int(_filas.size());
    const Cambio c = cambioEntre(antes, despues);
    switch (c.tipo) {
    case Cambio::Nada:
        break;
    case Cambio::Insertar:
        beginInsertRows({}, c.desde, c.desde + c.cuantos - 1);
        for (int k = 0; k < c.cuantos; ++k)
            _filas.insert(c.desde + k, nuevas.at(c.desde + k));
        endInsertRows();
        break;
    case Cambio::Quitar:
        beginRemoveRows({}, c.desde, c.desde + c.cuantos - 1);
        _filas.remove(c.desde, c.cuantos);
        endRemoveRows();
        break;
    case Cambio::Mover:
        moverFila(c.desde, c.hasta);
        break;
    case Cambio::Reiniciar:
        beginResetModel();
        _filas = nuevas;
        endResetModel();
        break;
    }
    // The rows now match one to one; those whose place in the queue (and so
    // their key) changed say so, in one span.
    int primera = -1, ultima = -1;
    // With indice 2, a song inserted at queue place 3 becomes row 0 and raises the posicion of
    // each row after it by one.
    for (int k = 0; k < _filas.size(); ++k) {
        if (_filas.at(k).posicion != nuevas.at(k).posicion) {
            if (primera < 0)
                primera = k;
            ultima = k;
        }
    }
    _filas = std::move(nuevas);
    if (primera >= 0)
        Q_EMIT dataChanged(index(primera), index(ultima));
    // quitarFila() has already announced its own removal, so a sincronizar() after it finds equal
    // counts and stays silent.
    if (cuantasAntes != _filas.size())
        Q_EMIT cuentaChanged();
}

int ModeloCola::rowCount(const QModelIndex &padre) const
{
    return padre.isValid() ? 0 : int(_filas.size());
}

QVariant ModeloCola::data(const QModelIndex &i, int rol) const
{
    // An index out of range or from another model gives an empty value instead of reading outside
    // _filas.
    if (!checkIndex(i, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Fila &f = _filas.at(i.row());
    switch (rol) {
    case CancionRol:
        return QVariant::fromValue(f.cancion);
    case PosicionRol:
        return f.posicion;
    case ClaveRol:
        return clave(f.cancion.id(), f.posicion);
    default:
        return {};
    }
}

QHash<int, QByteArray> ModeloCola::roleNames() const
{
    return {{CancionRol, "cancion"}, {PosicionRol, "posicion"}, {ClaveRol, "clave"}};
}
