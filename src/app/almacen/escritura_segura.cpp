/*
 * Writes new content to a ".nuevo" file beside the target and renames it over the target once it
 * has been synced, read back and compared. escribirTemporal does the checked write; escribirSeguro
 * takes care of the folder, the clean-up and the swap. An empty optional means success and a text
 * gives the reason for failure. The temporary name is fixed, so two saves to one path must not
 * overlap.
 */
#include "escritura_segura.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace bl {

namespace {

QString textoErrno(int e)
{
    return QString::fromLocal8Bit(std::strerror(e));
}

bool sincronizar(int fd)
{
#ifdef Q_OS_WIN
    return ::_commit(fd) == 0;
#else
    return ::fsync(fd) == 0;
#endif
}

// The rename itself reaches the disk only with its folder.
void sincronizarCarpeta(const QString &carpeta)
{
#ifndef Q_OS_WIN
    const int fd = ::open(QFile::encodeName(carpeta).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        (void)::fsync(fd);
        ::close(fd);
    }
#else
    Q_UNUSED(carpeta);
#endif
}

std::optional<QString> escribirTemporal(QFile &f, QByteArrayView datos)
{
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return f.errorString();
    qint64 hecho = 0;
    while (hecho < datos.size()) {
        // A write may take only part of the data, so the loop goes on from what was accepted. Zero
        // counts as a failure, or the loop might not end.
        const qint64 n = f.write(datos.data() + hecho, datos.size() - hecho);
        if (n <= 0)
            return f.errorString();
        hecho += n;
    }
    // Needs the open descriptor, so it comes before close().
    if (!sincronizar(f.handle()))
        return textoErrno(errno);
    f.close();
    if (f.error() != QFileDevice::NoError)
        return f.errorString();

    // What the disk gives back is what replaces the old file.
    if (!f.open(QIODevice::ReadOnly))
        return f.errorString();
    const QByteArray leido = f.readAll();
    f.close();
    if (leido.size() != datos.size() || QByteArrayView(leido) != datos)
        return u"the written file reads back different (%1 of %2 bytes)"_s.arg(leido.size())
            .arg(datos.size());
    return std::nullopt;
}

} // namespace

std::optional<QString> escribirSeguro(const QString &ruta, QByteArrayView datos)
{
    const QFileInfo destino(ruta);
    const QString carpeta = destino.absolutePath();
    if (!QDir().mkpath(carpeta))
        return u"cannot create the folder %1"_s.arg(carpeta);
    const QString temporal = destino.absoluteFilePath() + u".nuevo"_s;
    QFile f(temporal);
    if (auto error = escribirTemporal(f, datos)) {
        // Windows does not remove a file that is still open.
        f.close();
        QFile::remove(temporal);
        return error;
    }
    // rename(2) replaces the target in one step; QFile::rename refuses to.
    if (std::rename(QFile::encodeName(temporal).constData(), QFile::encodeName(ruta).constData()) != 0) {
        // Kept at once, because removing the temporary file may change errno.
        const int e = errno;
        QFile::remove(temporal);
        return textoErrno(e);
    }
    sincronizarCarpeta(carpeta);
    return std::nullopt;
}

} // namespace bl
