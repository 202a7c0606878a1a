#pragma once

#include <QCoroQmlTask>
#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The queue panel's arithmetic and texts, and the requests that save the
// queue as a playlist.
class LogicaCola : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static LogicaCola &i();
    static LogicaCola *create(QQmlEngine *, QJSEngine *);

    struct Movimiento {
        int desde = 0;
        int hasta = 0;
        bool operator==(const Movimiento &) const = default;
    };
    // The handler's move for a following row dragged from list place a into
    // gap b (counted before the row is taken out), the current song at i.
    [[nodiscard]] static Movimiento movimiento(int i, int a, int b);
    // The same as {desde, hasta} for the view.
    Q_INVOKABLE [[nodiscard]] static QVariantMap mover(int i, int a, int b);
    // The gap (0 … cuenta) a row dragged with its centre at `centro` hangs
    // over, rows `alto` high; and how far row `fila` stands aside meanwhile.
    Q_INVOKABLE [[nodiscard]] static int hueco(double centro, double alto, int cuenta);
    Q_INVOKABLE [[nodiscard]] static int apartar(int fila, int arrastrada, int hueco);

    // "A continuación · <source>", or that nothing follows.
    Q_INVOKABLE [[nodiscard]] static QString encabezado(int siguientes, const QString &origen);
    // "1 canción", "12 canciones · 48 min"; "" when nothing follows.
    Q_INVOKABLE [[nodiscard]] static QString cuenta(int siguientes, int segundos);
    Q_INVOKABLE [[nodiscard]] static QString avisoGuardando(int canciones, const QString &titulo);
    Q_INVOKABLE [[nodiscard]] static QString avisoGuardadas(int canciones, const QString &titulo);

    // Whether a row let go after a leftward drag of `dx` pixels (negative),
    // `ancho` wide, moving at `velocidad` px/s (negative: leftward), goes.
    Q_INVOKABLE [[nodiscard]] static bool quitaBarrido(double dx, double ancho, double velocidad);

    // Adds the songs to the playlist one after another; a song the service
    // refuses is skipped. Settles with {ok: true, valor: songs added}.
    Q_INVOKABLE QCoro::QmlTask guardarEnPlaylist(qint64 playlist, const QVariantList &canciones);
    static QCoro::Task<int> anadirUnaAUna(qint64 playlist, QList<qint64> ids);

private:
    LogicaCola() = default;
};
