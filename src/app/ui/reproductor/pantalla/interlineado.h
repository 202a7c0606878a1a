#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickTextDocument>
#include <QtQml/qqmlregistration.h>

// A line height for a TextEdit's plain text, which has no property of its
// own for it: every block of the document gets the proportional height.
// Call `aplicar` after the text changes (setting the text resets it).
class Interlineado : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickTextDocument *documento READ documento WRITE setDocumento NOTIFY documentoChanged)
    Q_PROPERTY(double proporcion READ proporcion WRITE setProporcion NOTIFY proporcionChanged)

public:
    explicit Interlineado(QObject *padre = nullptr) : QObject(padre) { }

    [[nodiscard]] QQuickTextDocument *documento() const { return _documento; }
    void setDocumento(QQuickTextDocument *d);
    [[nodiscard]] double proporcion() const { return _proporcion; }
    void setProporcion(double p);

    Q_INVOKABLE void aplicar();

Q_SIGNALS:
    void documentoChanged();
    void proporcionChanged();

private:
    QPointer<QQuickTextDocument> _documento;
    double _proporcion = 1.0;
    bool _aplicando = false;
};
