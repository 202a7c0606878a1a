#pragma once

#include "models/song.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The rows a collection shows: its songs filtered by the search text and
// sorted by the chosen key, each with its row number when numbers apply.
//
// Roles:
//   cancion   the Song of the row
//   numero    its position from 1, or undefined when rows carry no number
//   posicion  its position in the shown list, from 0 (the play start)
//   idCancion the song's id
class ModeloColeccion : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList canciones READ qmlCanciones WRITE setQmlCanciones NOTIFY cancionesChanged)
    Q_PROPERTY(QString filtro READ filtro WRITE setFiltro NOTIFY filtroChanged)
    Q_PROPERTY(QString orden READ orden WRITE setOrden NOTIFY ordenChanged)
    Q_PROPERTY(bool numerada READ numerada WRITE setNumerada NOTIFY numeradaChanged)
    Q_PROPERTY(int total READ total NOTIFY cancionesChanged)
    Q_PROPERTY(int cuenta READ cuenta NOTIFY visiblesChanged)
    Q_PROPERTY(qint64 segundos READ segundos NOTIFY visiblesChanged)
    Q_PROPERTY(QString cuerpo READ cuerpo NOTIFY visiblesChanged)

public:
    enum Rol { CancionRol = Qt::UserRole + 1, NumeroRol, PosicionRol, IdRol };
    Q_ENUM(Rol)

    explicit ModeloColeccion(QObject *padre = nullptr);

    // The shown songs: the filter (trimmed, lower-cased) must be contained
    // in "title artist work" lower-cased; then sorted unless the key is
    // "propio". Texts compare code unit by code unit after lower-casing.
    [[nodiscard]] static QList<Song> _visibles(
        const QList<Song> &canciones, const QString &filtro, const QString &orden);
    // The sort keys in the sort menu's order, and their menu texts.
    [[nodiscard]] static QStringList claves();
    Q_INVOKABLE [[nodiscard]] static QString textoOrden(const QString &clave);
    Q_INVOKABLE [[nodiscard]] QVariantList opcionesOrden() const;

    void setCanciones(QList<Song> canciones);
    [[nodiscard]] const QList<Song> &canciones() const { return _canciones; }
    [[nodiscard]] const QList<Song> &visibles() const { return _visibles_; }
    Q_INVOKABLE [[nodiscard]] QVariantList cancionesVisibles() const;
    Q_INVOKABLE [[nodiscard]] QVariantList todasLasCanciones() const;

    [[nodiscard]] QString filtro() const { return _filtro; }
    void setFiltro(const QString &f);
    [[nodiscard]] QString orden() const { return _orden; }
    void setOrden(const QString &o);
    [[nodiscard]] bool numerada() const { return _numerada; }
    void setNumerada(bool n);

    [[nodiscard]] int total() const { return int(_canciones.size()); }
    [[nodiscard]] int cuenta() const { return int(_visibles_.size()); }
    // Sum of the shown songs' durations (a song without one adds 0).
    [[nodiscard]] qint64 segundos() const;
    // What the body shows: "canciones", "sinCoincidencias" or "vacio".
    [[nodiscard]] QString cuerpo() const;
    // The info line: subtitle, count and length of the shown songs.
    Q_INVOKABLE [[nodiscard]] QString lineaInfo(const QString &subtitulo) const;
    // Every shown song is downloaded (and at least one is shown).
    Q_INVOKABLE [[nodiscard]] bool todasDescargadas() const;
    // Whether rows carry numbers now.
    [[nodiscard]] bool conNumeros() const;

    [[nodiscard]] int rowCount(const QModelIndex &padre = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &indice, int rol) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void cancionesChanged();
    void filtroChanged();
    void ordenChanged();
    void numeradaChanged();
    void visiblesChanged();

private:
    [[nodiscard]] QVariantList qmlCanciones() const;
    void setQmlCanciones(const QVariantList &lista);
    void recalcular();

    QList<Song> _canciones;
    QList<Song> _visibles_;
    QString _filtro;
    QString _orden = QStringLiteral("propio");
    bool _numerada = false;
};
