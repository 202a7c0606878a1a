#pragma once

#include "modelo_playlists.h"
#include "paginas_explorar.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The community's public playlists, most popular ("plays") or newest
// ("recent") first, loaded 30 at a time as the grid asks for more.
class ExploradorPlaylists : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString orden READ orden NOTIFY ordenChanged)
    Q_PROPERTY(ModeloPlaylists *modelo READ modelo CONSTANT)
    Q_PROPERTY(int paginas READ paginas NOTIFY estadoChanged)
    Q_PROPERTY(bool cargando READ cargando NOTIFY estadoChanged)
    Q_PROPERTY(bool fin READ fin NOTIFY estadoChanged)
    Q_PROPERTY(QString error READ error NOTIFY estadoChanged)

public:
    explicit ExploradorPlaylists(QObject *padre = nullptr);

    [[nodiscard]] QString orden() const { return _paginas.orden(); }
    [[nodiscard]] ModeloPlaylists *modelo() { return &_modelo; }
    [[nodiscard]] int paginas() const { return _paginas.paginas(); }
    [[nodiscard]] bool cargando() const { return _paginas.cargando(); }
    [[nodiscard]] bool fin() const { return _paginas.fin(); }
    [[nodiscard]] QString error() const { return _paginas.error().value_or(QString()); }

    // The next page, unless one is on its way or the list has ended.
    Q_INVOKABLE void mas();
    // Another order: the list empties and its first page is asked for.
    Q_INVOKABLE void cambiarOrden(const QString &orden);

Q_SIGNALS:
    void ordenChanged();
    void estadoChanged();

private:
    QCoro::Task<> _pedir(PaginasExplorar::Peticion p);

    PaginasExplorar _paginas;
    ModeloPlaylists _modelo;
};
