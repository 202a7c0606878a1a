#pragma once

// What the window benchmarks read of a process: its proportional memory and
// its CPU time, both from /proc, and the monotonic clock.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QString>

#include <algorithm>
#include <sys/resource.h>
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

// Nanoseconds on CPU of the process. Our own: getrusage, which counts the
// threads that have ended too. Another: every live thread's schedstat (its
// first field), finer than the 10 ms ticks of /proc/PID/stat.
inline qint64 cpuNs(qint64 pid)
{
    if (pid == QCoreApplication::applicationPid()) {
        rusage u {};
        getrusage(RUSAGE_SELF, &u);
        return (qint64(u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1000000 + u.ru_utime.tv_usec
                   + u.ru_stime.tv_usec)
            * 1000;
    }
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
