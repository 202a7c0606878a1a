#pragma once

#include "logica_comentarios.h"

#include <QAbstractListModel>
#include <QCoroQmlTask>
#include <QCoroTask>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The comment thread of one song as rows: each comment, then its replies.
// It loads only when asked (`recargar`); the latest request decides, and
// until an answer arrives the previous list or failure stays.
//
// Roles:
//   comentario    the Comentario of the row
//   respuesta     true for a reply (drawn indented)
//   conResponder  the row offers "Responder"
//   conDenunciar  the row offers "Denunciar"
class HiloComentarios : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qint64 cancion READ cancion WRITE setCancion NOTIFY cancionChanged)
    Q_PROPERTY(QString estado READ estado NOTIFY estadoChanged)
    Q_PROPERTY(int cuenta READ cuenta NOTIFY estadoChanged)

public:
    enum Rol { ComentarioRol = Qt::UserRole + 1, RespuestaRol, ConResponderRol, ConDenunciarRol };
    Q_ENUM(Rol)

    explicit HiloComentarios(QObject *padre = nullptr);

    [[nodiscard]] qint64 cancion() const { return _cancion; }
    void setCancion(qint64 c);
    // "cargando" until the first answer, then "error", "vacio" or "lista".
    [[nodiscard]] QString estado() const { return _estado; }
    [[nodiscard]] int cuenta() const { return int(_filas.size()); }
    [[nodiscard]] const QList<bl::comentarios::Fila> &filas() const { return _filas; }

    // Requests the list again; settles with {ok} once its answer is shown
    // (or has been overtaken by a newer request).
    Q_INVOKABLE QCoro::QmlTask recargar();
    QCoro::Task<QVariant> cargar();
    // Reports a comment: {ok, valor: the text to show} or the failure.
    Q_INVOKABLE QCoro::QmlTask denunciar(qint64 comentario, const QString &motivo);
    static QCoro::Task<QVariant> _denunciar(qint64 comentario, QString motivo);

    [[nodiscard]] int rowCount(const QModelIndex &padre = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &indice, int rol) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void cancionChanged();
    void estadoChanged();

private:
    void setEstado(const QString &e);

    qint64 _cancion = 0;
    QString _estado = QStringLiteral("cargando");
    QList<bl::comentarios::Fila> _filas;
    quint64 _pedido = 0;
};
