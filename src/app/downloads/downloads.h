#pragma once

#include "models/song.h"
#include "puente/registro_qml.h"

#include <QCoroQmlTask>
#include <QCoroTask>
#include <QHash>
#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QSet>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <stdexcept>

class QQmlEngine;
class QJSEngine;

// Why a download failed ("HTTP 404", a network or file error).
class ErrorDescarga : public std::runtime_error {
public:
    explicit ErrorDescarga(const QString &texto) : std::runtime_error(texto.toStdString()) { }
    [[nodiscard]] QString texto() const { return QString::fromStdString(what()); }
};

// Songs kept on this computer for offline play: one folder with an audio
// file and a cover per song and an index of the downloaded songs. Announces
// every change of what is downloaded and of a download's progress.
class Downloads : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QVariantMap progreso READ progresoQml NOTIFY changed)
    Q_PROPERTY(QVariantList canciones READ cancionesQml NOTIFY changed)
    // Grows with every change: views that call the functions below bind to
    // it to be evaluated again.
    Q_PROPERTY(int revision READ revision NOTIFY changed)

public:
    // No default constructor: QML would build its own, empty store from it
    // instead of asking create() for this one.
    explicit Downloads(QObject *padre);
    ~Downloads() override;

    // The one created by start-up.
    static Downloads &i();
    static Downloads *create(QQmlEngine *, QJSEngine *);

    // Sets up the folder and reads the index; entries whose audio file is
    // gone are left out.
    QCoro::Task<> cargar();

    Q_INVOKABLE [[nodiscard]] bool descargada(qint64 id) const { return _ids.contains(id); }
    Q_INVOKABLE [[nodiscard]] bool bajando(qint64 id) const { return _progreso.contains(id); }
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

    // --- for the views. The waits settle with {ok} or {ok: false, mensaje}
    // (resultado_qml.h).
    // -1 when the song is not downloading.
    Q_INVOKABLE [[nodiscard]] double progresoDe(qint64 id) const { return progreso(id).value_or(-1.0); }
    // "" when absent.
    Q_INVOKABLE [[nodiscard]] QString rutaPortadaDe(qint64 id) const
    {
        return rutaPortada(id).value_or(QString());
    }
    // 0 when the folder cannot be listed.
    Q_INVOKABLE [[nodiscard]] double espacioUsadoVista() const;
    QCoro::QmlTask descargarVista(const Song &cancion);
    Q_INVOKABLE QCoro::QmlTask descargarVista(const QVariant &cancion)
    {
        return bl::qml::conRegistro<Song>(cancion, [&](const Song &x) { return descargarVista(x); });
    }
    Q_INVOKABLE QCoro::QmlTask descargarVariasVista(const QVariantList &canciones);
    Q_INVOKABLE QCoro::QmlTask borrarVista(qint64 id);
    Q_INVOKABLE QCoro::QmlTask borrarTodoVista();

    [[nodiscard]] const QString &carpeta() const { return _dir; }
    [[nodiscard]] int revision() const { return _revision; }
    // The folder inside the application-support folder.
    [[nodiscard]] static QString carpetaPorDefecto();

    // The songs an index file lists, in order, up to the first entry that
    // cannot be read; `entero` says whether the whole file was read.
    struct LecturaIndice {
        QList<Song> canciones;
        bool entero = false;
    };
    [[nodiscard]] static LecturaIndice leerIndice(QByteArrayView datos);

Q_SIGNALS:
    void changed();

private:
    [[nodiscard]] QString _indice() const;
    [[nodiscard]] QString _audio(qint64 id) const;
    [[nodiscard]] QString _portada(qint64 id) const;
    QCoro::Task<> _guardarIndice();
    void _anunciar();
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
