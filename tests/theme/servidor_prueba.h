#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QTcpServer>
#include <QUrl>

// A small HTTP/1.1 server on 127.0.0.1 (port 0) for picture requests:
// each path answers as scripted, and every request is recorded.
class ServidorPrueba : public QTcpServer
{
    Q_OBJECT
public:
    struct Respuesta {
        int estado = 200;
        QByteArray cuerpo;
        QByteArray tipo = "image/png";
        bool callar = false; // accept and never answer
    };
    struct Peticion {
        QByteArray ruta;
        QHash<QByteArray, QByteArray> cabeceras;
    };

    ServidorPrueba();
    void responder(const QByteArray &ruta, Respuesta r) { _guion.insert(ruta, std::move(r)); }
    [[nodiscard]] QUrl url(const QByteArray &ruta) const;
    [[nodiscard]] QUrl origen() const;
    QList<Peticion> peticiones;

private:
    void atender(QTcpSocket *s);
    QHash<QByteArray, Respuesta> _guion;
};
