#pragma once

#include "models/song.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The chart the rankings screen shows: the chosen chart and type, the
// songs of the last answer and the last failure. The latest request
// decides: an answer overtaken by a newer request is dropped, and the
// shown chart stays until the answer of the newest one arrives.
class EstadoRankings : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString grafica READ grafica NOTIFY graficaChanged)
    Q_PROPERTY(QString tipo READ tipo NOTIFY tipoChanged)
    Q_PROPERTY(QVariantList canciones READ qmlCanciones NOTIFY cancionesChanged)
    Q_PROPERTY(bool hayRespuesta READ hayRespuesta NOTIFY cancionesChanged)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
    Q_PROPERTY(bool cargando READ cargando NOTIFY cargandoChanged)
    // The chart that the shown songs belong to (the info texts follow it).
    Q_PROPERTY(QString graficaMostrada READ graficaMostrada NOTIFY cancionesChanged)

public:
    explicit EstadoRankings(QObject *padre = nullptr);

    [[nodiscard]] const QString &grafica() const { return _grafica; }
    [[nodiscard]] const QString &tipo() const { return _tipo; }
    [[nodiscard]] const QList<Song> &canciones() const { return _canciones; }
    [[nodiscard]] bool hayRespuesta() const { return _hayRespuesta; }
    [[nodiscard]] const QString &error() const { return _error; }
    [[nodiscard]] bool cargando() const { return _enCurso > 0; }
    [[nodiscard]] const QString &graficaMostrada() const { return _graficaMostrada; }

    // Sets the chart and reloads; an unknown key is ignored.
    Q_INVOKABLE void elegirGrafica(const QString &grafica);
    // Sets the type ("" for all) and reloads, also when it is the same.
    Q_INVOKABLE void elegirTipo(const QString &tipo);
    Q_INVOKABLE void cargar();

Q_SIGNALS:
    void graficaChanged();
    void tipoChanged();
    void cancionesChanged();
    void errorChanged();
    void cargandoChanged();

private:
    [[nodiscard]] QVariantList qmlCanciones() const;
    QCoro::Task<> _pedir(quint64 turno, QString grafica, QString tipo);
    void _ponerError(const QString &e);

    QString _grafica = QStringLiteral("week");
    QString _tipo;
    QList<Song> _canciones;
    QString _graficaMostrada;
    bool _hayRespuesta = false;
    QString _error;
    quint64 _turno = 0;
    int _enCurso = 0;
};
