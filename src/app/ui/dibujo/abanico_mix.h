#pragma once

#include "imagen_dibujada.h"
#include "theme/constantes_tema.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// A mix's picture in one: its colours' gradient, up to three covers fanned
// at the bottom-right with their soft shadows, all clipped to the rounded
// corners (the fanned covers reach past the edges). Composed once per mix
// and size, and again as each cover arrives; a cover not loaded (or that
// fails) shows the cover views' placeholder.
class AbanicoMix : public ImagenDibujada {
    Q_OBJECT
    QML_ELEMENT
    // Two or three colours, corner to corner (the middle one at half way).
    Q_PROPERTY(QVariantList colores READ colores WRITE setColores NOTIFY changed)
    Q_PROPERTY(QStringList portadas READ portadas WRITE setPortadas NOTIFY changed)
    Q_PROPERTY(double radio READ radio WRITE setRadio NOTIFY changed)
    // The placeholder's colours and icon font, from the theme.
    Q_PROPERTY(QColor tinte READ tinte WRITE setTinte NOTIFY changed)
    Q_PROPERTY(QColor superficie READ superficie WRITE setSuperficie NOTIFY changed)
    Q_PROPERTY(QString fuenteIconos READ fuenteIconos WRITE setFuenteIconos NOTIFY changed)
    // How many covers have arrived (loaded or failed), for tests.
    Q_PROPERTY(int recibidas READ recibidas NOTIFY recibidasChanged)

public:
    static constexpr double kLadoPortada = 78;
    static constexpr double kRadioPortada = 6;

    explicit AbanicoMix(QQuickItem *padre = nullptr);

    [[nodiscard]] QVariantList colores() const;
    void setColores(const QVariantList &c);
    [[nodiscard]] const QStringList &portadas() const { return _portadas; }
    void setPortadas(const QStringList &p);
    [[nodiscard]] double radio() const { return _radio; }
    void setRadio(double r);
    [[nodiscard]] QColor tinte() const { return _tinte; }
    void setTinte(const QColor &c);
    [[nodiscard]] QColor superficie() const { return _superficie; }
    void setSuperficie(const QColor &c);
    [[nodiscard]] const QString &fuenteIconos() const { return _fuenteIconos; }
    void setFuenteIconos(const QString &f);
    [[nodiscard]] int recibidas() const { return _recibidas; }

Q_SIGNALS:
    void changed();
    void recibidasChanged();

protected:
    Dibujo dibujar(double escala) override;

private:
    void _cambiar();
    [[nodiscard]] QImage _componer(double escala) const;

    QList<QColor> _colores;
    QStringList _portadas;
    double _radio = 8;
    QColor _tinte = QColor(bl::tema::tinteSinColor);
    QColor _superficie = QColor(bl::tema::sinPortada);
    QString _fuenteIconos;
    // The covers at the current size (null while loading or failed).
    QList<QImage> _fotos;
    QSize _tamanoFotos;
    int _recibidas = 0;
    int _turno = 0;
};
