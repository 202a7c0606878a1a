/*
 * Finds the assets folder from the binary that holds this code and builds asset paths and font
 * loading on it. registrarFuentes must run before usarFuenteBase, which selects Inter by family
 * name.
 */
#include "recursos.h"

#include "arranque_log.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

#include <dlfcn.h>

using namespace Qt::StringLiterals;

namespace bl {

QString carpetaAssets()
{
    // Worked out on the first call and kept; initialisation of a local static is thread-safe, so a
    // font worker may be that first caller.
    static const QString carpeta = []() -> QString {
        Dl_info info {};
        if (dladdr(reinterpret_cast<void *>(&carpetaAssets), &info) != 0 && info.dli_fname) {
            const QFileInfo lib(QString::fromLocal8Bit(info.dli_fname));
            return lib.canonicalPath() + u"/assets"_s;
        }
        return QCoreApplication::applicationDirPath() + u"/data/assets"_s;
    }();
    return carpeta;
}

QString rutaAsset(QStringView nombre)
{
    return carpetaAssets() + u'/' + nombre;
}

bool cargarFuentes()
{
    const bool bien = registrarFuentes();
    usarFuenteBase();
    return bien;
}

bool registrarFuentes()
{
    const QDir dir(carpetaAssets() + u"/fonts"_s);
    const QStringList fuentes = dir.entryList({u"*.otf"_s, u"*.ttf"_s}, QDir::Files);
    // An empty or absent folder counts as a failure. One rejected font makes the result false, but
    // the loop still tries the rest.
    bool bien = !fuentes.isEmpty();
    for (const QString &f : fuentes) {
        if (QFontDatabase::addApplicationFont(dir.filePath(f)) < 0) {
            qCWarning(lcArranque) << "font not loaded:" << f;
            bien = false;
        }
    }
    return bien;
}

void usarFuenteBase()
{
    QFont base(u"Inter"_s);
    base.setPixelSize(14);
    QGuiApplication::setFont(base);
}

} // namespace bl
