#pragma once

#include "logica_biblioteca.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The library screen's state: the chosen filter and the search text, and
// the entries built again from the session, the downloads and the
// preferences whenever one of them announces a change.
class EstadoBiblioteca : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString filtro READ filtro WRITE setFiltro NOTIFY filtroChanged)
    Q_PROPERTY(QString busqueda READ busqueda WRITE setBusqueda NOTIFY busquedaChanged)
    // The filter in force: "todo" when the chosen one is not offered.
    Q_PROPERTY(QString filtroEfectivo READ filtroEfectivo NOTIFY entradasChanged)
    // [{tipo, titulo, subtitulo, redonda, colores, icono, inicial, playlist}]
    Q_PROPERTY(QVariantList entradas READ entradas NOTIFY entradasChanged)
    // [{clave, texto}]
    Q_PROPERTY(QVariantList chips READ chips NOTIFY entradasChanged)
    Q_PROPERTY(bool mostrarChips READ mostrarChips NOTIFY entradasChanged)
    Q_PROPERTY(QString textoVacio READ textoVacio NOTIFY entradasChanged)
    Q_PROPERTY(QString textoOrden READ textoOrden NOTIFY entradasChanged)
    Q_PROPERTY(QVariantList ordenes READ ordenes CONSTANT)
    Q_PROPERTY(bool conSesion READ conSesion NOTIFY entradasChanged)
    // The signed-in user's picture and initial ("" when signed out).
    Q_PROPERTY(QString avatarUsuario READ avatarUsuario NOTIFY entradasChanged)
    Q_PROPERTY(QString inicialUsuario READ inicialUsuario NOTIFY entradasChanged)

public:
    explicit EstadoBiblioteca(QObject *padre = nullptr);

    [[nodiscard]] const QString &filtro() const { return _filtro; }
    void setFiltro(const QString &filtro);
    [[nodiscard]] const QString &busqueda() const { return _busqueda; }
    void setBusqueda(const QString &busqueda);
    [[nodiscard]] QString filtroEfectivo() const;
    [[nodiscard]] QVariantList entradas() const;
    [[nodiscard]] QVariantList chips() const;
    [[nodiscard]] bool mostrarChips() const { return bl::biblioteca::chips(_datos).size() > 1; }
    [[nodiscard]] QString textoVacio() const { return bl::biblioteca::textoVacio(_busqueda); }
    [[nodiscard]] QString textoOrden() const;
    [[nodiscard]] QVariantList ordenes() const;
    [[nodiscard]] bool conSesion() const { return _datos.usuario.has_value(); }
    [[nodiscard]] QString avatarUsuario() const;
    [[nodiscard]] QString inicialUsuario() const;

    // {ancho, columnas, anchoCelda, altoCelda, ladoImagen} for an available width.
    Q_INVOKABLE [[nodiscard]] static QVariantMap rejilla(double anchoDisponible);

Q_SIGNALS:
    void filtroChanged();
    void busquedaChanged();
    void entradasChanged();

private:
    void _releer();

    QString _filtro = QStringLiteral("todo");
    QString _busqueda;
    bl::biblioteca::Datos _datos;
};
