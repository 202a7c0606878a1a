#pragma once

#include "models/comentario.h"

#include <QAbstractListModel>
#include <QDate>
#include <QList>
#include <QSet>
#include <QtQml/qqmlregistration.h>

// The chat's messages for a list that grows upwards: row 0 is the newest
// message, the last row the oldest (the list is laid out bottom to top).
// The messages themselves are kept oldest first, as the service sends them.
//
// Roles:
//   mensaje      the Comentario
//   mia          written by the signed-in user
//   agrupada     continues the run of the message before it in time
//   separador    a day label stands above it
//   dia          that label ("Hoy", "Ayer", "3 de marzo", ...)
//   hora         "9:05", or ""
//   indiceColor  which of the five name colours its author gets
//   interactiva  its text holds a mention or a link
//   piezas       only then: [{tipo: "texto"|"mencion"|"enlace"|"salto",
//                texto, destino, vacia}] to lay the text out from
class ModeloChat : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by ChatComunidad")
    Q_PROPERTY(int cuenta READ cuenta NOTIFY cuentaChanged)

public:
    enum Rol {
        MensajeRol = Qt::UserRole + 1,
        MiaRol,
        AgrupadaRol,
        SeparadorRol,
        DiaRol,
        HoraRol,
        IndiceColorRol,
        InteractivaRol,
        PiezasRol
    };
    Q_ENUM(Rol)

    explicit ModeloChat(QObject *padre = nullptr);

    // Replaces every message.
    void reemplazar(QList<Comentario> mensajes);
    // Appends, in order, the messages whose id is not shown yet; gives how
    // many were added.
    int anadir(const QList<Comentario> &mensajes);

    [[nodiscard]] const QList<Comentario> &mensajes() const { return _mensajes; }
    [[nodiscard]] int cuenta() const { return int(_mensajes.size()); }
    // The id of the newest message, 0 when there is none.
    [[nodiscard]] qint64 ultimoId() const { return _mensajes.isEmpty() ? 0 : _mensajes.last().id(); }

    // The day the labels are worded against; labels follow when it changes.
    [[nodiscard]] QDate hoy() const { return _hoy; }
    void setHoy(QDate hoy);

    [[nodiscard]] int rowCount(const QModelIndex &padre = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &indice, int rol) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void cuentaChanged();

private:
    QList<Comentario> _mensajes;
    QSet<qint64> _ids;
    QDate _hoy;
};
