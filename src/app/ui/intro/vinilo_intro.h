#pragma once

#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// The record of the start screen: dark disc, fine grooves, a sweeping sheen
// and a rim in the brand gradient. Painted once per size; the screen turns
// the item itself.
class ViniloIntro : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ViniloIntro(QQuickItem *padre = nullptr);
    void paint(QPainter *p) override;
};
