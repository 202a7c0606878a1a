#include "medios.h"

#include "audio.h"

#include <QDir>
#include <QFile>
#include <QFutureWatcher>
#include <QSaveFile>
#include <QtConcurrent>

namespace {

// Bump when the synthesis changes, so stale cached files are not served.
constexpr int versionSintesis = 1;

// Makes the file if it is missing; gives its path, or empty on failure.
QString preparar(const QString &ruta, const Partitura &p)
{
    if (QFile::exists(ruta))
        return ruta;
    const QByteArray mp3 = componerMp3(p);
    if (mp3.isEmpty())
        return {};
    QSaveFile f(ruta);
    if (!f.open(QIODevice::WriteOnly) || f.write(mp3) != mp3.size() || !f.commit())
        return {};
    return ruta;
}

} // namespace

Medios::Medios(QString carpetaCache, QObject *parent) : QObject(parent), _carpeta(std::move(carpetaCache))
{
    QDir().mkpath(_carpeta + QStringLiteral("/audio"));
}

void Medios::audio(const Cancion &c, Listo listo)
{
    const QString ruta = QStringLiteral("%1/audio/v%2-%3-%4.mp3")
                             .arg(_carpeta)
                             .arg(versionSintesis)
                             .arg(c.semilla, 16, 16, QLatin1Char('0'))
                             .arg(c.duracion);
    if (QFile::exists(ruta)) {
        listo(ruta);
        return;
    }
    // Several requests for one new song wait for the same piece of work.
    auto &esperan = _pendientes[ruta];
    esperan.append(std::move(listo));
    if (esperan.size() > 1)
        return;
    const Partitura p = partituraDe(c.semilla, c.duracion, QString::fromStdString(c.tipo));
    auto *vigia = new QFutureWatcher<QString>(this);
    connect(vigia, &QFutureWatcher<QString>::finished, this, [this, vigia, ruta]() {
        const QString hecho = vigia->result();
        vigia->deleteLater();
        const auto esperan = _pendientes.take(ruta);
        for (const auto &l : esperan)
            l(hecho);
    });
    vigia->setFuture(QtConcurrent::run(preparar, ruta, p));
}

QByteArray Medios::imagen(const QString &clave, const std::function<QByteArray()> &dibujar)
{
    auto it = _imagenes.find(clave);
    if (it == _imagenes.end())
        it = _imagenes.insert(clave, dibujar());
    return it.value();
}
