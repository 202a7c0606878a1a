#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The story's navigation: which page shows and what its clock does. The
// view runs the clock (an animation over the page's time) and reports its
// end; taps, holds and keys come here.
class EstadoHistorias : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int total READ total WRITE setTotal NOTIFY totalChanged)
    Q_PROPERTY(int pagina READ pagina NOTIFY paginaChanged)
    Q_PROPERTY(int reloj READ reloj NOTIFY relojChanged)
    // Grows each time the clock starts again from 0.
    Q_PROPERTY(int serie READ serie NOTIFY serieChanged)

public:
    enum Reloj { Corriendo, Pausado, Detenido };
    Q_ENUM(Reloj)

    explicit EstadoHistorias(QObject *padre = nullptr);

    [[nodiscard]] int total() const { return _total; }
    // A new page list keeps the page shown when it still exists.
    void setTotal(int n);
    [[nodiscard]] int pagina() const { return _pagina; }
    [[nodiscard]] int reloj() const { return _reloj; }
    [[nodiscard]] int serie() const { return _serie; }

    // Below 0 counts as 0; past the last page the clock stops and the last
    // page stays; otherwise the page changes and its clock starts from 0.
    Q_INVOKABLE void ir(int n);
    Q_INVOKABLE void siguiente() { ir(_pagina + 1); }
    Q_INVOKABLE void anterior() { ir(_pagina - 1); }
    // A tap at x of a screen `ancho` wide: the left 30 % goes back.
    Q_INVOKABLE void tocar(qreal x, qreal ancho);
    // Pressing and holding pauses; releasing resumes, unless the story has
    // stopped on its last page.
    Q_INVOKABLE void pulsar();
    Q_INVOKABLE void soltar();
    // The keyboard's pause, one key for both.
    Q_INVOKABLE void alternarPausa();
    // The page's time is over.
    Q_INVOKABLE void completar() { siguiente(); }
    // Back to the first page (a new period was chosen).
    Q_INVOKABLE void reiniciar();

Q_SIGNALS:
    void totalChanged();
    void paginaChanged();
    void relojChanged();
    void serieChanged();

private:
    void setReloj(Reloj r);
    void empezar();

    int _total = 0;
    int _pagina = 0;
    int _reloj = Corriendo;
    int _serie = 0;
};
