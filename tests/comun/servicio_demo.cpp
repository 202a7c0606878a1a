/*
 * Runs the demo service as a child process and talks to it over plain HTTP. The constructor blocks
 * until the service prints its address, leaving either _origen or a text in _error. Requests then
 * go through pedir, which blocks too and answers every failure with an empty object; the wrappers
 * turn that into false, an empty text or list, or -1. Orders that change the service's behaviour
 * are posted to /__control.
 */
#include "servicio_demo.h"

#include "comun.h"

#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QUrlQuery>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/prctl.h>
#endif

namespace pruebas {

namespace {

// Both limits are in milliseconds.
constexpr int esperaArranque = 20000;
constexpr int esperaPeticion = 10000;

} // namespace

ServicioDemo::ServicioDemo(
    quint64 semilla, int canciones, const QString &versionPublicada, const QStringList &otros)
{
    const QString programa = ejecutableDemo();
    if (programa.isEmpty()) {
        _error = QStringLiteral("BRISALUMEN_DEMO is not set");
        return;
    }
    if (!_cache.isValid()) {
        _error = QStringLiteral("no temporary folder for the cache");
        return;
    }
    // Port 0 lets the system pick a free one, so suites can run side by side; the real number is
    // read from the output below. The cache folder is this object's own.
    QStringList argumentos = {QStringLiteral("--puerto"), QStringLiteral("0"), QStringLiteral("--semilla"),
        QString::number(semilla), QStringLiteral("--canciones"), QString::number(canciones),
        QStringLiteral("--cache"), _cache.path()};
    if (!versionPublicada.isEmpty())
        argumentos << QStringLiteral("--version-publicada") << versionPublicada;
    argumentos << otros;

    _proceso = std::make_unique<QProcess>();
    // Errors go straight to the test's output, while standard output stays readable here for the
    // address line.
    _proceso->setProcessChannelMode(QProcess::ForwardedErrorChannel);
#ifdef Q_OS_LINUX
    // A test killed by a time limit must not leave the service behind, holding
    // its port and the test's output pipe.
    _proceso->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
#endif
    _proceso->start(programa, argumentos);
    if (!_proceso->waitForStarted(esperaArranque)) {
        _error = QStringLiteral("could not start %1: %2").arg(programa, _proceso->errorString());
        return;
    }
    // The capture is the origin alone, without a path, as url() needs it.
    static const QRegularExpression linea(QStringLiteral("escuchando en (http://127\\.0\\.0\\.1:\\d+)"));
    QByteArray salida;
    const QDeadlineTimer plazo(esperaArranque);
    while (!plazo.hasExpired()) {
        // Buffered lines are looked at first, because waitForReadyRead reports only new data. It
        // fails when the time is up or the process has ended, and both end the search.
        if (!_proceso->canReadLine() && !_proceso->waitForReadyRead(int(plazo.remainingTime())))
            break;
        while (_proceso->canReadLine()) {
            // Everything read is kept, so the error below can quote what the service wrote instead
            // of its address.
            salida += _proceso->readLine();
            const auto m = linea.match(QString::fromUtf8(salida));
            if (m.hasMatch()) {
                _origen = QUrl(m.captured(1));
                return;
            }
        }
    }
    _error = QStringLiteral("brisalumen-demo did not announce its port; it wrote: %1")
                 .arg(QString::fromUtf8(salida));
}

ServicioDemo::~ServicioDemo()
{
    if (!_proceso || _proceso->state() == QProcess::NotRunning)
        return;
    // Asks politely first and kills after 3 seconds, so that a stuck service can't hold up the
    // suite for long.
    _proceso->terminate();
    if (!_proceso->waitForFinished(3000)) {
        _proceso->kill();
        _proceso->waitForFinished(3000);
    }
}

QUrl ServicioDemo::url(const QString &ruta) const
{
    // Plain joining: `ruta` must begin with a slash, or it would run into the port number.
    return QUrl(_origen.toString() + ruta);
}

QUrl ServicioDemo::api(const QString &endpoint) const
{
    return url(QStringLiteral("/api/v1/") + endpoint);
}

bool ServicioDemo::fallar(const QJsonObject &orden)
{
    // True only when the service itself answers with ok; no connection or an unreadable reply
    // gives false.
    return pedir("POST", QStringLiteral("/__control"), orden).value(QStringLiteral("ok")).toBool();
}

bool ServicioDemo::restablecer()
{
    return fallar({{QStringLiteral("reiniciar"), true}});
}

bool ServicioDemo::olvidarRegistro()
{
    return fallar({{QStringLiteral("olvidar_registro"), true}});
}

QList<ServicioDemo::PeticionRecibida> ServicioDemo::registro(const QString &prefijo)
{
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("registro"), prefijo);
    // Fully encoded because pedir writes the path into the request line as it is, where a space in
    // the prefix would cut it short.
    const QJsonObject r = obtener(QStringLiteral("/__control?") + q.toString(QUrl::FullyEncoded));
    QList<PeticionRecibida> lista;
    for (const QJsonValue &v :
        r.value(QStringLiteral("registro")).toObject().value(QStringLiteral("peticiones")).toArray()) {
        const QJsonObject o = v.toObject();
        lista.append(
            {o.value(QStringLiteral("metodo")).toString(), o.value(QStringLiteral("ruta")).toString(),
                o.value(QStringLiteral("consulta")).toString(), o.value(QStringLiteral("us")).toInteger()});
    }
    return lista;
}

bool ServicioDemo::revocarTokens()
{
    return fallar({{QStringLiteral("revocar_tokens"), true}});
}

QString ServicioDemo::iniciarSesion(const QString &correo, const QString &contrasena)
{
    const QJsonObject r = pedir("POST", QStringLiteral("/api/v1/auth/login"),
        {{QStringLiteral("email"), correo}, {QStringLiteral("password"), contrasena},
            {QStringLiteral("device"), QStringLiteral("Pruebas")}});
    // Empty when the sign-in is refused or the request fails.
    return r.value(QStringLiteral("token")).toString();
}

QJsonObject ServicioDemo::obtener(const QString &ruta, const QString &token)
{
    return pedir("GET", ruta, {}, token);
}

QJsonObject ServicioDemo::publicar(const QString &ruta, const QJsonObject &cuerpo, const QString &token)
{
    return pedir("POST", ruta, cuerpo, token);
}

int ServicioDemo::peticiones(const QString &ruta)
{
    const QJsonObject r = pedir("GET", QStringLiteral("/__control"), {});
    const QJsonValue cuenta = r.value(QStringLiteral("peticiones")).toObject().value(ruta);
    // Tells a failed request (-1) from a route that has no count yet (0).
    if (!r.value(QStringLiteral("ok")).toBool())
        return -1;
    return cuenta.toInt(0);
}

QJsonObject ServicioDemo::cancionCorta()
{
    QJsonObject corta;
    const QJsonArray canciones =
        obtener(QStringLiteral("/api/v1/songs?limit=500")).value(QStringLiteral("songs")).toArray();
    for (const auto &c : canciones) {
        const QJsonObject o = c.toObject();
        // The first song is taken whatever its length; after that only a strictly shorter one
        // replaces it, so a tie keeps the earlier. A song without a duration counts as 0.
        if (corta.isEmpty()
            || o.value(QStringLiteral("duration")).toInt() < corta.value(QStringLiteral("duration")).toInt())
            corta = o;
    }
    return corta;
}

QJsonObject ServicioDemo::pedir(
    const QByteArray &metodo, const QString &ruta, const QJsonObject &cuerpo, const QString &token)
{
    if (!enMarcha())
        return {};
    // A socket of its own for each request, used with blocking waits, so no event loop has to run.
    QTcpSocket s;
    s.connectToHost(_origen.host(), quint16(_origen.port()));
    if (!s.waitForConnected(esperaPeticion))
        return {};
    // A GET carries a body too: an empty object is sent as the two bytes {}.
    const QByteArray datos = QJsonDocument(cuerpo).toJson(QJsonDocument::Compact);
    // The length is that of the encoded bytes, not of the characters. Asking the service to close
    // the connection marks the end of the reply, so the loop below needn't read a length from the
    // headers.
    s.write(metodo + ' ' + ruta.toUtf8() + " HTTP/1.1\r\nHost: " + _origen.authority().toUtf8()
        + (token.isEmpty() ? QByteArray() : "\r\nAuthorization: Bearer " + token.toUtf8())
        + "\r\nContent-Type: application/json\r\nContent-Length: " + QByteArray::number(datos.size())
        + "\r\nConnection: close\r\n\r\n" + datos);
    QByteArray respuesta;
    const QDeadlineTimer plazo(esperaPeticion);
    while (s.state() == QAbstractSocket::ConnectedState && !plazo.hasExpired()) {
        if (s.waitForReadyRead(int(plazo.remainingTime())))
            respuesta += s.readAll();
    }
    // Picks up bytes that arrived together with the disconnection, after which the loop no longer
    // runs.
    respuesta += s.readAll();
    const int fin = respuesta.indexOf("\r\n\r\n");
    if (fin < 0)
        return {};
    // The four skipped bytes are the blank line ending the headers. The status isn't looked at, so
    // an error reply with a JSON object comes back like any other; a body that isn't an object
    // gives an empty one.
    return QJsonDocument::fromJson(respuesta.mid(fin + 4)).object();
}

} // namespace pruebas
