/*
 * Puts Downloads within reach of views. Plain queries go straight to it, with absent optionals
 * turned into values a view can test; operations that wait pass through textoDe, which turns an
 * ErrorDescarga into a result text.
 */
#include "downloads_qml.h"

#include "downloads.h"

namespace {

// Takes the task by value so that it lives in this coroutine's frame until it ends. Exceptions
// other than ErrorDescarga are not caught here.
QCoro::Task<QString> textoDe(QCoro::Task<> tarea)
{
    try {
        co_await std::move(tarea);
    } catch (const ErrorDescarga &e) {
        co_return e.texto();
    }
    co_return QString();
}

} // namespace

// The parent must be a Downloads: the cast result is dereferenced unchecked, and _d refers to it
// from then on.
DownloadsQml::DownloadsQml(QObject *padre) : QObject(padre), _d(*qobject_cast<Downloads *>(padre)) {}

bool DownloadsQml::descargada(qint64 id) const { return _d.descargada(id); }
bool DownloadsQml::bajando(qint64 id) const { return _d.bajando(id); }
double DownloadsQml::progresoDe(qint64 id) const { return _d.progreso(id).value_or(-1.0); }
QString DownloadsQml::rutaAudio(qint64 id) const { return _d.rutaAudio(id).value_or(QString()); }
QString DownloadsQml::rutaPortada(qint64 id) const { return _d.rutaPortada(id).value_or(QString()); }

double DownloadsQml::espacioUsado() const
{
    try {
        return double(_d.espacioUsado());
    } catch (const ErrorDescarga &) {
        return 0;
    }
}

QCoro::QmlTask DownloadsQml::descargar(const Song &cancion) { return textoDe(_d.descargar(cancion)); }

QCoro::QmlTask DownloadsQml::descargarVarias(const QVariantList &canciones)
{
    QList<Song> l;
    // Entries that do not convert to Song are skipped, so the rest still download.
    for (const QVariant &v : canciones) {
        if (v.canConvert<Song>())
            l.append(v.value<Song>());
    }
    return textoDe(_d.descargarVarias(l));
}

QCoro::QmlTask DownloadsQml::borrar(qint64 id) { return textoDe(_d.borrar(id)); }
QCoro::QmlTask DownloadsQml::borrarTodo() { return textoDe(_d.borrarTodo()); }
