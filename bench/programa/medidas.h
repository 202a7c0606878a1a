#pragma once

// What the window benchmarks read of a process: its proportional memory and
// its CPU time, both from /proc, and the monotonic clock.
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QString>

#include <algorithm>
#include <vector>

namespace banco {

// Microseconds of the monotonic clock (the same clock that
// BRISALUMEN_PRIMER_CUADRO prints).
inline qint64 ahoraUs()
{
    return QDeadlineTimer::current().deadlineNSecs() / 1000;
}

// A field of /proc/PID/smaps_rollup in KiB ("Pss", "Pss_Anon", ...), or -1.
inline qint64 pssKiB(qint64 pid, const QByteArray &campo = "Pss")
{
    QFile f(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    // /proc files report no size: read them whole.
    for (const QByteArray &linea : f.readAll().split('\n')) {
        const QByteArray l = linea.simplified();
        if (l.startsWith(QByteArray(campo + ':')))
            return l.split(' ').value(1).toLongLong();
    }
    return -1;
}

// Nanoseconds on CPU of every live thread of the process (schedstat's
// first field), finer than the 10 ms ticks of /proc/PID/stat.
inline qint64 cpuNs(qint64 pid)
{
    qint64 total = 0;
    const QDir tareas(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString &t : tareas.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile f(tareas.filePath(t + QStringLiteral("/schedstat")));
        if (f.open(QIODevice::ReadOnly))
            total += f.readAll().split(' ').value(0).toLongLong();
    }
    return total;
}

inline double mediana(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace banco
