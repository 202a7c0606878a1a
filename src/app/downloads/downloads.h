#pragma once

#include "song.h"

#include <QCoroTask>
#include <QHash>
#include <QList>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QObject>
#include <QSet>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <stdexcept>

Q_DECLARE_LOGGING_CATEGORY(lcDescargas)

#include "downloads_qml.h"
class QQmlEngine;
class QJSEngine;

// Why a download failed ("HTTP 404", a network or file error).
class ErrorDescarga : public std::runtime_error
{
public:
    explicit ErrorDescarga(const QString &texto) : std::runtime_error(texto.toStdString()) {}
    [[nodiscard]] QString texto() const { return QString::fromStdString(what()); }
};

// Songs kept on this computer for offline play: one folder with an audio
// file and a cover per song and an index of the downloaded songs. Announces
// every change of what is downloaded and of a download's progress.
class Downloads : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QML_EXTENDED(DownloadsQml)
    Q_PROPERTY(QVariantMap progreso READ progresoQml NOTIFY cambiado)
    Q_PROPERTY(QVariantList canciones READ cancionesQml NOTIFY cambiado)
    // Grows with every change: views that call the functions below bind to
    // it to be evaluated again.
    Q_PROPERTY(int revision READ revision NOTIFY cambiado)

public:
    explicit Downloads(QObject *padre = nullptr);
    ~Downloads() override;

    // The one created by start-up.
    static Downloads &i();
    static Downloads *create(QQmlEngine *, QJSEngine *);

    // Sets up the folder and reads the index; entries whose audio file is
    // gone are left out.
    QCoro::Task<> cargar();

    [[nodiscard]] bool descargada(qint64 id) const { return _ids.contains(id); }
    [[nodiscard]] bool bajando(qint64 id) const { return _progreso.contains(id); }
    [[nodiscard]] std::optional<double> progreso(qint64 id) const;
    // Newest first.
    [[nodiscard]] QList<Song> canciones() const;
    // The audio file of a downloaded song (not checked on disk).
    [[nodiscard]] std::optional<QString> rutaAudio(qint64 id) const;
    // The cover file of a downloaded song, when it exists now.
    [[nodiscard]] std::optional<QString> rutaPortada(qint64 id) const;

    // Fails with ErrorDescarga; does nothing for a song that is downloaded,
    // downloading or has no address.
    QCoro::Task<> descargar(Song cancion);
    // One at a time; failures are skipped.
    QCoro::Task<> descargarVarias(QList<Song> canciones);
    QCoro::Task<> borrar(qint64 id);
    QCoro::Task<> borrarTodo();
    // Bytes of the files directly in the folder. Throws ErrorDescarga when
    // the folder cannot be listed.
    [[nodiscard]] qint64 espacioUsado() const;

    [[nodiscard]] const QString &carpeta() const { return _dir; }
    [[nodiscard]] int revision() const { return _revision; }
    // The folder inside the application-support folder.
    [[nodiscard]] static QString carpetaPorDefecto();

Q_SIGNALS:
    void cambiado();

private:
    [[nodiscard]] QString _indice() const;
    [[nodiscard]] QString _audio(qint64 id) const;
    [[nodiscard]] QString _portada(qint64 id) const;
    QCoro::Task<> _guardarIndice();
    QCoro::Task<> _bajarPortada(const Song &cancion);
    [[nodiscard]] QVariantMap progresoQml() const;
    [[nodiscard]] QVariantList cancionesQml() const;

    QString _dir;
    QList<Song> _descargadas; // oldest first, as in the index
    QSet<qint64> _ids;
    QHash<qint64, double> _progreso;
    QNetworkAccessManager _cliente;
    int _revision = 0;
};
