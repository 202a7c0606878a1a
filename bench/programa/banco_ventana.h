#pragma once

// What the window benchmarks share: waiting in the event loop, finding
// items, stamping frames, a bare window in a child process, and the
// figures drawn from frame intervals.
#include "medidas.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QMutex>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>
#include <functional>

#ifndef BANCO_VENTANA_VACIA
#error "BANCO_VENTANA_VACIA must name the bare window's executable"
#endif

namespace banco {

using namespace Qt::StringLiterals;

inline void esperarMs(int ms)
{
    QEventLoop bucle;
    QTimer::singleShot(ms, &bucle, &QEventLoop::quit);
    bucle.exec();
}

// Runs the event loop until the condition holds; false after the limit.
inline bool esperarQue(const std::function<bool()> &condicion, int limiteMs)
{
    QElapsedTimer t;
    t.start();
    while (!condicion()) {
        if (t.elapsed() > limiteMs)
            return false;
        esperarMs(20);
    }
    return true;
}

inline QList<QQuickItem *> descendientes(QQuickItem *desde)
{
    QList<QQuickItem *> todos;
    QList<QQuickItem *> pendientes {desde};
    while (!pendientes.isEmpty()) {
        QQuickItem *i = pendientes.takeFirst();
        for (QQuickItem *h : i->childItems()) {
            todos.append(h);
            pendientes.append(h);
        }
    }
    return todos;
}

inline QQuickItem *porNombre(QQuickItem *desde, const QString &nombre)
{
    if (!desde)
        return nullptr;
    for (QQuickItem *i : descendientes(desde)) {
        if (i->objectName() == nombre)
            return i;
    }
    return nullptr;
}

// The monotonic time of every frame the window swaps, stamped on the render thread.
class Cuadros {
public:
    // Another of the window's per-frame signals may be recorded instead
    // (afterSynchronizing: when the frame took the items' state).
    explicit Cuadros(QQuickWindow &v, void (QQuickWindow::*senal)() = &QQuickWindow::frameSwapped)
    {
        _conexion = QObject::connect(
            &v, senal, &v,
            [this] {
                const qint64 t = banco::ahoraUs();
                QMutexLocker l(&_m);
                _tiempos.push_back(t);
            },
            Qt::DirectConnection);
    }
    // The window may outlive the record (a benchmark's local one).
    ~Cuadros() { QObject::disconnect(_conexion); }
    Cuadros(const Cuadros &) = delete;
    Cuadros &operator=(const Cuadros &) = delete;
    [[nodiscard]] std::vector<qint64> desde(qint64 t0)
    {
        QMutexLocker l(&_m);
        std::vector<qint64> r;
        for (qint64 t : _tiempos)
            if (t >= t0)
                r.push_back(t);
        return r;
    }

private:
    QMetaObject::Connection _conexion;
    QMutex _m;
    std::vector<qint64> _tiempos;
};

// A child process of the bare window, shown and reporting its first frame,
// on this process's scene graph; `predeterminado` puts it on the default
// one whatever this process runs on.
struct VentanaVacia {
    QProcess p;
    bool arrancar(const QStringList &argumentos = {}, bool predeterminado = false)
    {
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert(u"BRISALUMEN_PRIMER_CUADRO"_s, u"1"_s);
        if (QQuickWindow::sceneGraphBackend() == u"software"_s && !predeterminado)
            e.insert(u"QT_QUICK_BACKEND"_s, u"software"_s);
        if (predeterminado) {
            e.remove(u"QT_QUICK_BACKEND"_s);
            e.remove(u"QSG_RHI_BACKEND"_s);
        }
        p.setProcessEnvironment(e);
        p.start(QStringLiteral(BANCO_VENTANA_VACIA), argumentos);
        return esperarQue([this] { return p.canReadLine() || p.state() == QProcess::NotRunning; }, 20000)
            && p.state() == QProcess::Running;
    }
    ~VentanaVacia()
    {
        p.kill();
        p.waitForFinished();
    }
};

inline double percentil(std::vector<double> v, double q)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, std::size_t(q * double(v.size() - 1) + 0.5))];
}
inline int sobre(const std::vector<double> &v, double limite)
{
    return int(std::count_if(v.begin(), v.end(), [&](double x) { return x > limite; }));
}

} // namespace banco
