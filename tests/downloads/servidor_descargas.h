#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QTcpServer>
#include <QUrl>

// A small HTTP server on 127.0.0.1 with a port of the system's choosing,
// answering each path as the test scripted it.
class ServidorDescargas : public QObject
{
    Q_OBJECT

public:
    struct Respuesta {
        int estado = 200;
        QByteArray cuerpo;
        bool conLargo = true; // send Content-Length
        int trozos = 1;       // the body in this many pieces…
        int pausaMs = 0;      // …this far apart
        qint64 cortarTras = -1; // close the connection after this many body bytes
    };
    struct Peticion {
        QByteArray ruta;
        QHash<QByteArray, QByteArray> cabeceras; // names in lower case
    };

    explicit ServidorDescargas(QObject *padre = nullptr);
    [[nodiscard]] QUrl url(const QString &ruta) const;
    void poner(const QByteArray &ruta, Respuesta r) { _rutas.insert(ruta, std::move(r)); }

    QList<Peticion> peticiones;
    int abiertasAhora = 0;
    int maxAbiertas = 0;

private:
    void _atender(class QTcpSocket *s);
    QTcpServer _servidor;
    QHash<QByteArray, Respuesta> _rutas;
};
