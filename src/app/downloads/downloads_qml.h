#pragma once

#include "song.h"

#include <QCoroQmlTask>
#include <QObject>

class Downloads;

// What the views call on Downloads. The waits give back a text: empty on
// success, else the failure to show.
class DownloadsQml : public QObject
{
    Q_OBJECT

public:
    explicit DownloadsQml(QObject *padre);

    Q_INVOKABLE [[nodiscard]] bool descargada(qint64 id) const;
    Q_INVOKABLE [[nodiscard]] bool bajando(qint64 id) const;
    // -1 when the song is not downloading.
    Q_INVOKABLE [[nodiscard]] double progresoDe(qint64 id) const;
    // "" when absent.
    Q_INVOKABLE [[nodiscard]] QString rutaAudio(qint64 id) const;
    Q_INVOKABLE [[nodiscard]] QString rutaPortada(qint64 id) const;
    Q_INVOKABLE [[nodiscard]] double espacioUsado() const;

    Q_INVOKABLE QCoro::QmlTask descargar(const Song &cancion);
    Q_INVOKABLE QCoro::QmlTask descargarVarias(const QVariantList &canciones);
    Q_INVOKABLE QCoro::QmlTask borrar(qint64 id);
    Q_INVOKABLE QCoro::QmlTask borrarTodo();

private:
    Downloads &_d;
};
