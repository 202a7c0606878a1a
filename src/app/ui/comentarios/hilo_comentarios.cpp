/*
 * Serves one song's comments to a QML list, loading them through a coroutine. Each load takes a
 * new number from _pedido, and a change of song raises it too, so an answer touches the model only
 * while its number is current. Rows change inside a model reset and setEstado follows, so
 * listeners to estadoChanged read the new count.
 */
#include "hilo_comentarios.h"

#include "api/api.h"
#include "models/error_decodificacion.h"
#include "puente/resultado_qml.h"

#include <QPointer>

using namespace Qt::StringLiterals;

HiloComentarios::HiloComentarios(QObject *padre) : QAbstractListModel(padre)
{
}

// Only empties the thread and returns to "cargando"; the caller must still ask for a load with
// recargar.
void HiloComentarios::setCancion(qint64 c)
{
    if (c == _cancion)
        return;
    _cancion = c;
    // Another song's thread: nothing of the old one may show.
    ++_pedido;
    beginResetModel();
    _filas.clear();
    endResetModel();
    setEstado(u"cargando"_s);
    Q_EMIT cancionChanged();
}

void HiloComentarios::setEstado(const QString &e)
{
    // The count changes with the rows even when the state word stays.
    _estado = e;
    Q_EMIT estadoChanged();
}

QCoro::QmlTask HiloComentarios::recargar()
{
    return cargar();
}

QCoro::Task<QVariant> HiloComentarios::cargar()
{
    // The model may be destroyed during the await, so everything after it goes through this
    // pointer.
    QPointer<HiloComentarios> yo = this;
    const quint64 pedido = ++_pedido;
    const qint64 cancion = _cancion;
    try {
        QList<Comentario> lista = co_await Api::i().comentarios(cancion);
        // An overtaken answer settles as a success but leaves the rows and state to the newer
        // request.
        if (!yo || pedido != yo->_pedido)
            co_return bl::qml::exito();
        yo->beginResetModel();
        yo->_filas = bl::comentarios::filas(lista);
        yo->endResetModel();
        yo->setEstado(yo->_filas.isEmpty() ? u"vacio"_s : u"lista"_s);
        co_return bl::qml::exito();
    } catch (const ApiError &e) {
        // A current failure clears the rows; an overtaken one changes nothing here, yet its caller
        // still receives the failure.
        if (yo && pedido == yo->_pedido) {
            yo->beginResetModel();
            yo->_filas.clear();
            yo->endResetModel();
            yo->setEstado(u"error"_s);
        }
        co_return bl::qml::fallo(e);
    } catch (const ErrorDecodificacion &e) {
        if (yo && pedido == yo->_pedido) {
            yo->beginResetModel();
            yo->_filas.clear();
            yo->endResetModel();
            yo->setEstado(u"error"_s);
        }
        co_return bl::qml::fallo(e.mensaje());
    }
}

QCoro::QmlTask HiloComentarios::denunciar(qint64 comentario, const QString &motivo)
{
    return _denunciar(comentario, motivo);
}

// Static, with the text taken by value, so it depends on neither the model nor the caller's string
// while suspended.
QCoro::Task<QVariant> HiloComentarios::_denunciar(qint64 comentario, QString motivo)
{
    co_return co_await bl::qml::resultado(Api::i().denunciarComentario(comentario, std::move(motivo)));
}

int HiloComentarios::rowCount(const QModelIndex &padre) const
{
    // The list is flat: a valid parent is a row, and rows have no children.
    return padre.isValid() ? 0 : int(_filas.size());
}

QVariant HiloComentarios::data(const QModelIndex &indice, int rol) const
{
    if (!indice.isValid() || indice.row() >= _filas.size())
        return {};
    const bl::comentarios::Fila &f = _filas.at(indice.row());
    switch (rol) {
    case ComentarioRol:
        return QVariant::fromValue(f.comentario);
    case RespuestaRol:
        return f.respuesta;
    case ConResponderRol:
        return f.conResponder;
    case ConDenunciarRol:
        return f.conDenunciar;
    default:
        return {};
    }
}

QHash<int, QByteArray> HiloComentarios::roleNames() const
{
    return {{ComentarioRol, "comentario"}, {RespuestaRol, "respuesta"}, {ConResponderRol, "conResponder"},
        {ConDenunciarRol, "conDenunciar"}};
}
