/*
 * Turns a left-button press into a tap, a double tap or a swipe. Press, move and release all feed
 * one list of timed positions; the release takes the speed from it through velocidadFinal() and
 * the direction through sentido(). The first tap is announced at its release without waiting for a
 * second, so a double tap sends toque and then dobleToque.
 */
#include "zona_gestos.h"

#include <QMouseEvent>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {
// The end velocity is measured over this last stretch of the drag.
constexpr quint64 kVentanaMs = 100;
} // namespace

ZonaGestos::ZonaGestos(QQuickItem *padre) : QQuickItem(padre)
{
    setAcceptedMouseButtons(Qt::LeftButton);
}

void ZonaGestos::setUmbralHorizontal(double v)
{
    if (v == _umbralH)
        return;
    _umbralH = v;
    Q_EMIT umbralesChanged();
}

void ZonaGestos::setUmbralVertical(double v)
{
    if (v == _umbralV)
        return;
    _umbralV = v;
    Q_EMIT umbralesChanged();
}

QString ZonaGestos::sentido(QPointF movido, QPointF velocidad, double umbralH, double umbralV)
{
    if (std::hypot(movido.x(), movido.y()) < kArrastre)
        return {};
    // A tie goes to the horizontal axis. A drag of (-80, 30) ending at -500 px/s across, with a
    // threshold of 300, gives "izquierda"; ending at +500 it has turned back and gives nothing.
    if (std::abs(movido.x()) >= std::abs(movido.y())) {
        if (umbralH <= 0 || std::abs(velocidad.x()) <= umbralH)
            return {};
        // Only a swipe that ends still going its own way counts.
        if (velocidad.x() * movido.x() <= 0)
            return {};
        return velocidad.x() < 0 ? u"izquierda"_s : u"derecha"_s;
    }
    if (umbralV <= 0 || std::abs(velocidad.y()) <= umbralV || velocidad.y() * movido.y() <= 0)
        return {};
    // Item coordinates grow downwards, so a negative speed is upwards.
    return velocidad.y() < 0 ? u"arriba"_s : u"abajo"_s;
}

QPointF ZonaGestos::velocidadFinal(const QList<Muestra> &muestras)
{
    if (muestras.size() < 2)
        return {};
    const Muestra &ultima = muestras.constLast();
    // The oldest sample still inside the window, but at least the one
    // before the last.
    qsizetype i = muestras.size() - 2;
    // With samples at 0, 50, 100 and 150 ms this goes back to the one at 50, as 0 lies 150 ms
    // away. A move of 40 px from there gives 400 px/s.
    while (i > 0 && ultima.ms - muestras.at(i - 1).ms <= kVentanaMs)
        --i;
    const Muestra &primera = muestras.at(i);
    const double segundos = double(ultima.ms - primera.ms) / 1000.0;
    // Samples with equal timestamps would divide by zero; they count as no speed.
    if (segundos <= 0)
        return {};
    return (ultima.posicion - primera.posicion) / segundos;
}

void ZonaGestos::mousePressEvent(QMouseEvent *e)
{
    _muestras = {{e->position(), e->timestamp()}};
    _inicio = e->position();
    _arrastrando = false;
    e->accept();
}

void ZonaGestos::mouseMoveEvent(QMouseEvent *e)
{
    _muestras.append({e->position(), e->timestamp()});
    // Enough to measure the end; older samples only cost memory.
    if (_muestras.size() > 64)
        _muestras.remove(0, _muestras.size() - 64);
    const QPointF d = e->position() - _inicio;
    if (!_arrastrando && std::hypot(d.x(), d.y()) >= kArrastre) {
        _arrastrando = true;
        // From here on an enclosing flickable cannot take the mouse over and cut the swipe short.
        setKeepMouseGrab(true);
    }
    e->accept();
}

void ZonaGestos::mouseReleaseEvent(QMouseEvent *e)
{
    _muestras.append({e->position(), e->timestamp()});
    const QPointF movido = e->position() - _inicio;
    // Cleared whichever way the release goes. It silences only the tap: a second press that is
    // dragged can still end as a swipe.
    const bool doble = std::exchange(_doble, false);
    setKeepMouseGrab(false);
    if (_arrastrando) {
        const QString s = sentido(movido, velocidadFinal(_muestras), _umbralH, _umbralV);
        if (!s.isEmpty())
            Q_EMIT deslizamiento(s);
    } else if (!doble) {
        Q_EMIT toque();
    }
    _arrastrando = false;
    _muestras.clear();
    e->accept();
}

void ZonaGestos::mouseDoubleClickEvent(QMouseEvent *e)
{
    // The second press of a double click: its release is not another tap.
    _doble = true;
    _muestras = {{e->position(), e->timestamp()}};
    _inicio = e->position();
    _arrastrando = false;
    Q_EMIT dobleToque();
    e->accept();
}

void ZonaGestos::mouseUngrabEvent()
{
    _arrastrando = false;
    // The grab may go without a release, and a press does not clear this flag, so one left set
    // would swallow a later tap.
    _doble = false;
    _muestras.clear();
    setKeepMouseGrab(false);
}
