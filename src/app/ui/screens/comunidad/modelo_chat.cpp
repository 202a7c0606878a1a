/*
 * Presents chat messages to a QML list, newest at row 0, while _mensajes holds them oldest first.
 * Incoming batches are checked against _ids, so a message id occupies one row. data() turns a row
 * into a list index and works out labels, grouping and text pieces on request from the message,
 * its older neighbour and _hoy. _mensajes and _ids must change together, between the model's begin
 * and end calls.
 */
#include "modelo_chat.h"

#include "logica_chat.h"

#include <QVariantList>
#include <QVariantMap>

using namespace Qt::StringLiterals;
using namespace bl::chat;

namespace {

QString nombreTipo(Pieza::Tipo t)
{
    // Texto leaves the switch and shares the final return, so a value outside the enumerators is
    // also named "texto".
    switch (t) {
    case Pieza::Tipo::Texto:
        break;
    case Pieza::Tipo::Mencion:
        return u"mencion"_s;
    case Pieza::Tipo::Enlace:
        return u"enlace"_s;
    case Pieza::Tipo::Salto:
        return u"salto"_s;
    }
    return u"texto"_s;
}

} // namespace

ModeloChat::ModeloChat(QObject *padre) : QAbstractListModel(padre), _hoy(QDate::currentDate())
{
}

void ModeloChat::reemplazar(QList<Comentario> mensajes)
{
    beginResetModel();
    _mensajes.clear();
    _ids.clear();
    // The same id twice in one answer shows once.
    for (Comentario &m : mensajes) {
        if (!_ids.contains(m.id())) {
            // The id is read before the message is moved from.
            _ids.insert(m.id());
            _mensajes.append(std::move(m));
        }
    }
    endResetModel();
    Q_EMIT cuentaChanged();
}

int ModeloChat::anadir(const QList<Comentario> &mensajes)
{
    // The new messages are gathered first because beginInsertRows needs their exact number, and an
    // empty batch must announce no rows.
    QList<Comentario> nuevos;
    QSet<qint64> vistos;
    for (const Comentario &m : mensajes) {
        if (!_ids.contains(m.id()) && !vistos.contains(m.id())) {
            vistos.insert(m.id());
            nuevos.append(m);
        }
    }
    if (nuevos.isEmpty())
        return 0;
    // Newest first at the top rows.
    beginInsertRows({}, 0, int(nuevos.size()) - 1);
    for (const Comentario &m : nuevos) {
        _ids.insert(m.id());
        _mensajes.append(m);
    }
    endInsertRows();
    Q_EMIT cuentaChanged();
    return int(nuevos.size());
}

void ModeloChat::setHoy(QDate hoy)
{
    if (hoy == _hoy)
        return;
    _hoy = hoy;
    // DiaRol is the one role computed from _hoy, so the others need no refresh. An empty list has
    // no last row to name.
    if (!_mensajes.isEmpty())
        Q_EMIT dataChanged(index(0), index(cuenta() - 1), {DiaRol});
}

int ModeloChat::rowCount(const QModelIndex &padre) const
{
    return padre.isValid() ? 0 : cuenta();
}

QVariant ModeloChat::data(const QModelIndex &indice, int rol) const
{
    if (!checkIndex(indice, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // Rows run against storage order: of 5 messages, row 0 reads index 4 and row 4 reads index 0.
    // The older neighbour is therefore i - 1, and the oldest message has none.
    const qsizetype i = _mensajes.size() - 1 - indice.row();
    const Comentario &m = _mensajes[i];
    const Comentario *previo = i > 0 ? &_mensajes[i - 1] : nullptr;
    switch (rol) {
    case MensajeRol:
        return QVariant::fromValue(m);
    case MiaRol:
        return m.mine();
    case AgrupadaRol:
        return agrupada(previo, m);
    case SeparadorRol:
        return conSeparador(previo, m);
    case DiaRol:
        return etiquetaDia(m.createdAt(), _hoy);
    case HoraRol:
        return hora(m.createdAt());
    case IndiceColorRol:
        return indiceColorAutor(m.user().id());
    case InteractivaRol:
        return interactiva(partir(m.body()));
    case PiezasRol: {
        const QList<Tramo> tramos = partir(m.body());
        QVariantList r;
        if (!interactiva(tramos))
            return r;
        for (const Pieza &p : piezas(tramos)) {
            r.append(QVariantMap {{u"tipo"_s, nombreTipo(p.tipo)}, {u"texto"_s, p.texto},
                {u"destino"_s, p.destino}, {u"vacia"_s, p.vacia}});
        }
        return r;
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> ModeloChat::roleNames() const
{
    return {{MensajeRol, "mensaje"}, {MiaRol, "mia"}, {AgrupadaRol, "agrupada"}, {SeparadorRol, "separador"},
        {DiaRol, "dia"}, {HoraRol, "hora"}, {IndiceColorRol, "indiceColor"}, {InteractivaRol, "interactiva"},
        {PiezasRol, "piezas"}};
}
