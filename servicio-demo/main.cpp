// brisalumen-demo: the Brisalumen Music service on this machine.
#include "servicio.h"
#include "servidor.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStandardPaths>

#include <cstdio>
#include <sodium.h>

namespace {

// Accepts whole decimal numbers within both limits, inclusive. The limits given by main also
// guarantee that the later narrowing casts lose nothing. On failure valor may have been
// overwritten, so callers must not use it.
bool numero(const QString &texto, qint64 minimo, qint64 maximo, qint64 &valor)
{
    bool ok = false;
    valor = texto.toLongLong(&ok);
    return ok && valor >= minimo && valor <= maximo;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Must come before the cache folder is looked up below, because Qt builds that path from the
    // application name.
    QCoreApplication::setApplicationName(QStringLiteral("brisalumen-demo"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0"));

    QCommandLineParser opciones;
    opciones.setApplicationDescription(QStringLiteral(
        "El servicio de Brisalumen Music en esta máquina: la API completa bajo /api/v1, audio y portadas,\n"
        "la cuenta demo@brisalumen.test (contraseña brisalumen) y fallos a demanda en POST /__control.\n"
        "Escucha solo en 127.0.0.1 y al arrancar escribe «brisalumen-demo escuchando en "
        "http://127.0.0.1:PUERTO»."));
    opciones.addHelpOption();
    const QCommandLineOption puerto(QStringLiteral("puerto"),
        QStringLiteral("Puerto (0: uno libre). Por defecto 8765."), QStringLiteral("N"),
        QStringLiteral("8765"));
    const QCommandLineOption semilla(QStringLiteral("semilla"),
        QStringLiteral("Semilla del catálogo generado. Por defecto 1."), QStringLiteral("N"),
        QStringLiteral("1"));
    const QCommandLineOption canciones(QStringLiteral("canciones"),
        QStringLiteral("Número de canciones del catálogo. Por defecto 300."), QStringLiteral("N"),
        QStringLiteral("300"));
    const QCommandLineOption playlists(QStringLiteral("playlists"),
        QStringLiteral("Playlists públicas de la comunidad, como mínimo (se añaden numeradas). Por defecto "
                       "las generadas."),
        QStringLiteral("N"), QStringLiteral("0"));
    // Has no default value here; the fallback is chosen after parsing, with isSet.
    const QCommandLineOption cache(QStringLiteral("cache"),
        QStringLiteral("Carpeta donde se guarda el audio generado. Por defecto la caché del usuario."),
        QStringLiteral("CARPETA"));
    const QCommandLineOption version(QStringLiteral("version-publicada"),
        QStringLiteral("Versión que anuncia /descargas/version.json. Por defecto 1.2.2."),
        QStringLiteral("X.Y.Z"), QStringLiteral("1.2.2"));
    const QCommandLineOption mensajesChat(QStringLiteral("mensajes-chat"),
        QStringLiteral("Mensajes generados del chat. Por defecto 15, uno por texto de muestra."),
        QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption chatUltimos(QStringLiteral("chat-ultimos"),
        QStringLiteral("Cuántos de los últimos mensajes da una carga completa del chat. Por defecto 50."),
        QStringLiteral("N"), QStringLiteral("50"));
    const QCommandLineOption hostil(QStringLiteral("hostil"),
        QStringLiteral("Títulos y nombres con etiquetas e imágenes que apuntan a ORIGEN (para pruebas)."),
        QStringLiteral("ORIGEN"));
    opciones.addOptions(
        {puerto, semilla, canciones, playlists, cache, version, mensajesChat, chatUltimos, hostil});
    // Handles --help and unknown options by itself and ends the process, so nothing below runs in
    // those cases.
    opciones.process(app);

    Opciones o;
    // Shared by all the numeric options, so each value has to be copied into o before the next
    // check overwrites it.
    qint64 v = 0;
    // 65535 is the largest value a quint16 holds, and 0 leaves the choice of port to the system.
    // Bad arguments end with status 2, failures at start with status 1.
    if (!numero(opciones.value(puerto), 0, 65535, v)) {
        std::fprintf(stderr, "brisalumen-demo: --puerto debe ser un número de 0 a 65535\n");
        return 2;
    }
    o.puerto = quint16(v);
    // The text is read as a signed 64-bit number, so seeds stop at 9223372036854775807 although
    // the field is unsigned.
    if (!numero(opciones.value(semilla), 0, std::numeric_limits<qint64>::max(), v)) {
        std::fprintf(stderr, "brisalumen-demo: --semilla debe ser un número no negativo\n");
        return 2;
    }
    o.semilla = std::uint64_t(v);
    if (!numero(opciones.value(canciones), 1, 1000000, v)) {
        std::fprintf(stderr, "brisalumen-demo: --canciones debe ser un número de 1 a 1000000\n");
        return 2;
    }
    o.canciones = int(v);
    if (!numero(opciones.value(playlists), 0, 100000, v)) {
        std::fprintf(stderr, "brisalumen-demo: --playlists debe ser un número de 0 a 100000\n");
        return 2;
    }
    o.playlists = int(v);
    // An explicitly empty --cache still counts as set and is passed on as given.
    o.cache = opciones.isSet(cache) ? opciones.value(cache)
                                    : QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    o.versionPublicada = opciones.value(version).toStdString();
    if (!numero(opciones.value(mensajesChat), 0, 1000000, v)) {
        std::fprintf(stderr, "brisalumen-demo: --mensajes-chat debe ser un número de 0 a 1000000\n");
        return 2;
    }
    o.mensajesChat = int(v);
    // The lowest value is 1 here, not 0 as for the generated messages, so a full chat load can
    // always hold at least one message.
    if (!numero(opciones.value(chatUltimos), 1, 1000000, v)) {
        std::fprintf(stderr, "brisalumen-demo: --chat-ultimos debe ser un número de 1 a 1000000\n");
        return 2;
    }
    o.chatUltimos = int(v);
    // Empty when the option is not given.
    o.hostil = opciones.value(hostil).toStdString();

    // libsodium has to be initialised before its other functions are used, so this comes before
    // the service is built. A result of 1 means it was already done, which is why only negative
    // values fail.
    if (sodium_init() < 0) {
        std::fprintf(stderr, "brisalumen-demo: no se pudo iniciar libsodium\n");
        return 1;
    }

    // Declared before the server that receives it: locals are destroyed in reverse order, so the
    // service outlives the server.
    Servicio servicio(o);
    Servidor servidor(servicio);
    // Returns the port in use, which differs from the one requested when that was 0; a result of 0
    // means that listening failed.
    const quint16 real = servidor.escuchar(o.puerto);
    if (real == 0) {
        std::fprintf(stderr, "brisalumen-demo: no se pudo escuchar en 127.0.0.1:%u\n", unsigned(o.puerto));
        return 1;
    }
    servicio.origen = "http://127.0.0.1:" + std::to_string(real);
    std::printf("brisalumen-demo escuchando en %s\n", servicio.origen.c_str());
    // Standard output to a pipe is normally buffered in full, so without the flush a program
    // waiting for this line to learn the port could wait forever.
    std::fflush(stdout);
    return app.exec();
}
