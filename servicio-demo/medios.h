#pragma once

#include "catalogo.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>

// Audio files on disk and pictures in memory. Each song's MP3 is made in a
// worker thread on its first request and kept in the cache folder for the
// next runs; pictures are drawn on first request and kept for the run.
class Medios : public QObject {
    Q_OBJECT
public:
    using Listo = std::function<void(const QString &ruta)>; // empty path: it could not be made

    Medios(QString carpetaCache, QObject *parent = nullptr);

    [[nodiscard]] QString carpeta() const { return _carpeta; }

    // Calls back on this thread once the song's file exists.
    void audio(const Cancion &c, Listo listo);

    // JPEG or PNG bytes, keyed by what they show.
    [[nodiscard]] QByteArray imagen(const QString &clave, const std::function<QByteArray()> &dibujar);

private:
    QString _carpeta;
    QHash<QString, QList<Listo>> _pendientes;
    QHash<QString, QByteArray> _imagenes;
};
