/*
 * Keeps songs for offline play in one folder, mirrored in memory by an ordered list, a set of ids
 * and a map of running downloads. Loading must come first: it sets the folder, and without it a
 * download returns at once and a removal touches no file. A download streams into a partial file,
 * checks it, renames it into place, fetches the cover, then adds the song and rewrites the index.
 * The long coroutines hold a QPointer to the store and stop after a wait if it was destroyed
 * meanwhile. The QML variants wrap the same operations.
 */
#include "downloads.h"

#include "almacen/escritura_segura.h"
#include "api/limite_respuesta.h"
#include "api/respuesta_acotada.h"
#include "configuracion.h"
#include "downloads_log.h"
#include "firma_audio.h"
#include "models/error_decodificacion.h"
#include "puente/resultado_qml.h"

#include <QCoroNetworkReply>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QNetworkReply>
#include <QPointer>
#include <QQmlEngine>
#include <QStandardPaths>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

// Set by the first store constructed and cleared by that same store's destructor; a second store
// lives beside it without replacing it.
Downloads *instancia = nullptr;

constexpr qint64 intervaloProgresoMs = 150;
constexpr int inactividadMs = 30000;
// Kept small so that a fast server cannot fill memory: the reply stops
// reading from the socket until we have written what it holds.
constexpr qint64 bufferLectura = 1 << 20;

// QNetworkAccessManager would also open file: and qrc: addresses, so the scheme is checked before
// a request is made.
bool esWeb(const QUrl &url)
{
    const QString e = url.scheme().toLower();
    return url.isValid() && (e == u"http"_s || e == u"https"_s);
}

} // namespace

Downloads::Downloads(QObject *padre) : QObject(padre)
{
    if (!instancia)
        instancia = this;
    // Redirects are followed, except one that would go from https down to http.
    _cliente.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

Downloads::~Downloads()
{
    if (instancia == this)
        instancia = nullptr;
}

Downloads &Downloads::i()
{
    // Release builds compile this check out, so the order of start-up has to guarantee the
    // instance.
    Q_ASSERT_X(instancia, "Downloads::i", "start-up creates the downloads store first");
    return *instancia;
}

Downloads *Downloads::create(QQmlEngine *, QJSEngine *)
{
    Downloads *d = &i();
    // Without this the QML engine would own the object it gets from create() and delete it,
    // although C++ code holds it.
    QQmlEngine::setObjectOwnership(d, QQmlEngine::CppOwnership);
    return d;
}

void Downloads::_anunciar()
{
    // Before the signal: QML bindings hear it ahead of every connection.
    ++_revision;
    Q_EMIT changed();
}

QString Downloads::carpetaPorDefecto()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(u"descargas"_s);
}

QString Downloads::_indice() const
{
    return QDir(_dir).filePath(u"descargas.json"_s);
}

QString Downloads::_audio(qint64 id) const
{
    return QDir(_dir).filePath(QString::number(id) + u".mp3"_s);
}

QString Downloads::_portada(qint64 id) const
{
    return QDir(_dir).filePath(QString::number(id) + u".img"_s);
}

Downloads::LecturaIndice Downloads::leerIndice(QByteArrayView datos)
{
    LecturaIndice lectura;
    // With exceptions turned off, malformed JSON gives a discarded value, which the next check
    // turns into an empty, not whole, result.
    const nlohmann::json lista = nlohmann::json::parse(datos.begin(), datos.end(), nullptr, false);
    if (lista.is_discarded() || !lista.is_array())
        return lectura;
    try {
        for (const nlohmann::json &e : lista)
            lectura.canciones.append(Song::fromJson(e));
        // Reached only when every entry was decoded. If the second of three entries is bad, the
        // result holds one song and `entero` stays false; an empty array counts as whole.
        lectura.entero = true;
    } catch (const ErrorDecodificacion &e) {
        // Keep what was read before the bad entry.
        qCDebug(lcDownloads) << "index read stopped:" << e.what();
    }
    return lectura;
}

QCoro::Task<> Downloads::cargar()
{
    _dir = carpetaPorDefecto();
    if (!QDir().mkpath(_dir))
        qCWarning(lcDownloads) << "cannot create" << _dir;
    _descargadas.clear();
    _ids.clear();

    // Partial files of downloads cut short by a crash or a kill: nothing
    // resumes them, and each may be megabytes. Also the temporary copies of
    // an index or cover save that never finished.
    const QFileInfoList restos =
        QDir(_dir).entryInfoList({u"*.part"_s, u"*.nuevo"_s}, QDir::Files | QDir::Hidden);
    for (const QFileInfo &resto : restos) {
        if (!QFile::remove(resto.absoluteFilePath()))
            qCWarning(lcDownloads).noquote() << u"Cannot remove the leftover "_s + resto.fileName();
    }

    QFile f(_indice());
    if (f.open(QIODevice::ReadOnly)) {
        const LecturaIndice lectura = leerIndice(f.readAll());
        const bool entero = lectura.entero;
        for (const Song &s : lectura.canciones) {
            // A repeated id keeps its first entry. Entries skipped here stay in the index file
            // until the next save, which writes only what is in memory.
            if (!QFileInfo::exists(_audio(s.id())) || _ids.contains(s.id()))
                continue;
            _descargadas.append(s);
            _ids.insert(s.id());
        }
        // The next rewrite drops what could not be read, and with it the
        // only record of those files: keep the old index beside it.
        if (!entero && f.size() > 0) {
            // QFile::copy does not overwrite, so an earlier copy has to be removed first.
            const QString copia = _indice() + u".ilegible"_s;
            QFile::remove(copia);
            if (!f.copy(copia))
                qCWarning(lcDownloads) << "cannot keep the unreadable index:" << f.errorString();
        }
    }
    _anunciar();
    co_return;
}

std::optional<double> Downloads::progreso(qint64 id) const
{
    const auto it = _progreso.constFind(id);
    if (it == _progreso.cend())
        return std::nullopt;
    return *it;
}

QList<Song> Downloads::canciones() const
{
    // Stored oldest first, so reading it backwards gives newest first.
    QList<Song> l(_descargadas.crbegin(), _descargadas.crend());
    return l;
}

std::optional<QString> Downloads::rutaAudio(qint64 id) const
{
    if (!descargada(id))
        return std::nullopt;
    return _audio(id);
}

std::optional<QString> Downloads::rutaPortada(qint64 id) const
{
    if (!descargada(id))
        return std::nullopt;
    const QString ruta = _portada(id);
    // A failed cover does not fail its download, so a downloaded song may have none.
    if (!QFileInfo::exists(ruta))
        return std::nullopt;
    return ruta;
}

QCoro::Task<> Downloads::descargar(Song cancion)
{
    const qint64 id = cancion.id();
    // No wait separates this check from the insertion into _progreso below, so a second call for
    // the same id finds it there and returns.
    if (descargada(id) || bajando(id) || cancion.url().isEmpty() || _dir.isEmpty())
        co_return;
    QPointer<Downloads> yo = this;
    _progreso.insert(id, 0.0);
    _anunciar();

    const QString parcial = _audio(id) + u".part"_s;
    // Holds the failure so that the cleanup after the try block runs on success and failure alike
    // before it is thrown again.
    std::optional<ErrorDescarga> fallo;
    try {
        const QUrl url(cancion.url());
        if (!esWeb(url))
            throw ErrorDescarga(u"Dirección no válida"_s);
        QNetworkRequest peticion(url);
        // A server that stops sending fails the download instead of
        // leaving it hanging.
        peticion.setTransferTimeout(inactividadMs);
        std::unique_ptr<QNetworkReply> r(_cliente.get(peticion));
        r->setReadBufferSize(bufferLectura);
        auto respuesta = qCoro(r.get());

        // Wait for the status line before touching the disk.
        if (!r->isFinished() && r->bytesAvailable() == 0)
            co_await respuesta.waitForReadyRead(-1);
        if (!yo)
            co_return;
        const QVariant estado = r->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        // No status means no HTTP answer arrived, for example after a failed connection, so the
        // network error is the one reported.
        if (!estado.isValid())
            throw ErrorDescarga(r->errorString());
        if (estado.toInt() != 200)
            throw ErrorDescarga(u"HTTP "_s + QString::number(estado.toInt()));
        if (bl::tipoNoEsAudio(r->header(QNetworkRequest::ContentTypeHeader).toByteArray()))
            throw ErrorDescarga(u"El servidor no envió audio"_s);
        const QVariant largo = r->header(QNetworkRequest::ContentLengthHeader);
        // Zero stands for an unknown length: progress then stays at 0.0 and the final size check
        // is skipped.
        const qint64 esperado = largo.isValid() ? largo.toLongLong() : 0;

        QFile archivo(parcial);
        if (!archivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw ErrorDescarga(archivo.errorString());
        QElapsedTimer reloj;
        reloj.start();
        qint64 recibidos = 0;
        QByteArray inicio;
        bool firmaVista = false;
        const auto comprobarFirma = [&] {
            firmaVista = true;
            if (!bl::empiezaComoAudio(inicio))
                throw ErrorDescarga(u"El archivo descargado no es audio"_s);
        };
        for (;;) {
            // Data already buffered is taken without waiting. An empty read ends the loop only
            // once the reply has finished; otherwise the coroutine waits for more, and an empty
            // result from that wait goes round again to recheck the end.
            QByteArray trozo = r->readAll();
            if (trozo.isEmpty()) {
                if (r->isFinished())
                    break;
                trozo = co_await respuesta.readAll();
                if (!yo)
                    co_return;
                if (trozo.isEmpty())
                    continue;
            }
            if (!firmaVista) {
                // Collects the first bytesFirmaAudio bytes across chunks. If that were 12, chunks
                // of 5 and 20 bytes would add 5 and then 7, and the check would run on the second
                // chunk, before that chunk is written.
                inicio += trozo.first(std::min(trozo.size(), bl::bytesFirmaAudio - inicio.size()));
                if (inicio.size() >= bl::bytesFirmaAudio)
                    comprobarFirma();
            }
            if (archivo.write(trozo) != trozo.size())
                throw ErrorDescarga(archivo.errorString());
            recibidos += trozo.size();
            // Announcing each chunk would make every bound view evaluate again, so updates are
            // spaced by time. With 3,000,000 of 4,000,000 bytes the value is 0.75; the cap covers
            // a server that sends more than it declared.
            if (esperado >= 1 && reloj.elapsed() > intervaloProgresoMs) {
                _progreso.insert(id, std::min(1.0, double(recibidos) / double(esperado)));
                reloj.restart();
                _anunciar();
            }
        }
        // The loop also ends when the connection breaks, so a finished reply is not yet a complete
        // one.
        if (r->error() != QNetworkReply::NoError)
            throw ErrorDescarga(r->errorString());
        // With a declared length of 5000, receiving 4999 bytes fails here.
        if (esperado >= 1 && recibidos != esperado)
            throw ErrorDescarga(u"Descarga incompleta"_s);
        // A file shorter than the signature length, even an empty one, leaves the loop unchecked.
        if (!firmaVista)
            comprobarFirma();
        // QFile buffers its writes, so a full disk may only show up here, before the partial file
        // takes the final name.
        if (!archivo.flush())
            throw ErrorDescarga(archivo.errorString());
        archivo.close();
        // QFile::rename refuses to overwrite, and an audio file missing from the index may still
        // hold this name.
        QFile::remove(_audio(id));
        if (!QFile::rename(parcial, _audio(id)))
            throw ErrorDescarga(u"No se pudo guardar el archivo de audio"_s);

        // Fetched before the song joins the list, so the cover, if it could be had, is on disk
        // when views are told of the song.
        if (cancion.cover())
            co_await _bajarPortada(cancion);
        if (!yo)
            co_return;
        if (!_ids.contains(id)) {
            _descargadas.append(cancion);
            _ids.insert(id);
        }
        co_await _guardarIndice();
    } catch (const ErrorDescarga &e) {
        fallo = e;
    }
    if (!yo)
        co_return;
    // The QFile went out of scope with the try block, so the partial file is closed by now;
    // Windows would not remove it while open.
    if (fallo)
        QFile::remove(parcial);
    // Done on both outcomes: bajando() turns false, and after a failure the same song can be
    // requested again.
    _progreso.remove(id);
    _anunciar();
    if (fallo) {
        qCDebug(lcDownloads) << "download of" << id << "failed:" << fallo->what();
        throw *fallo;
    }
}

QCoro::Task<> Downloads::_bajarPortada(const Song &cancion)
{
    // Any failure here leaves the song without a local cover.
    const QUrl url(*cancion.cover());
    if (!esWeb(url))
        co_return;
    QNetworkRequest peticion(url);
    peticion.setTransferTimeout(inactividadMs);
    peticion.setRawHeader("Referer", QByteArray(bl::config::origen) + '/');
    std::unique_ptr<QNetworkReply> r(bl::getImagen(_cliente, peticion));
    co_await qCoro(r.get()).waitForFinished();
    if (r->error() != QNetworkReply::NoError
        || r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200)
        co_return;
    const QByteArray portada = r->readAll();
    if (const auto error = bl::escribirSeguro(_portada(cancion.id()), portada))
        qCWarning(lcDownloads).noquote() << u"Cover of %1 not written: %2"_s.arg(cancion.id()).arg(*error);
}

QCoro::Task<> Downloads::descargarVarias(QList<Song> canciones)
{
    QPointer<Downloads> yo = this;
    for (const Song &c : canciones) {
        // Only ErrorDescarga is skipped; any other exception ends the whole series.
        try {
            co_await descargar(c);
        } catch (const ErrorDescarga &) {
        }
        if (!yo)
            co_return;
    }
}

QCoro::Task<> Downloads::borrar(qint64 id)
{
    if (_ids.remove(id))
        _descargadas.removeIf([id](const Song &s) { return s.id() == id; });
    // With an empty _dir, QDir would resolve these names against the working directory.
    if (!_dir.isEmpty()) {
        if (QFileInfo::exists(_audio(id)))
            QFile::remove(_audio(id));
        if (QFileInfo::exists(_portada(id)))
            QFile::remove(_portada(id));
        // The song has already left memory and its files have been removed, so a failed save is
        // only logged. The old index still lists it, but cargar() leaves out entries whose audio
        // file is gone.
        try {
            co_await _guardarIndice();
        } catch (const ErrorDescarga &e) {
            qCWarning(lcDownloads) << e.what();
        }
    }
    _anunciar();
}

QCoro::Task<> Downloads::borrarTodo()
{
    // A copy, because borrar() takes ids out of _ids during the loop.
    const QList<qint64> ids(_ids.cbegin(), _ids.cend());
    QPointer<Downloads> yo = this;
    for (qint64 id : ids) {
        co_await borrar(id);
        if (!yo)
            co_return;
    }
}

qint64 Downloads::espacioUsado() const
{
    const QDir dir(_dir);
    // A missing folder is an error, while an existing empty one gives 0.
    if (_dir.isEmpty() || !dir.exists())
        throw ErrorDescarga(u"No se puede leer la carpeta de descargas"_s);
    qint64 total = 0;
    // Counts everything at this level, including the index, covers and partial files; subfolders
    // are not entered.
    const QFileInfoList entradas =
        dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &e : entradas)
        total += e.size();
    return total;
}

QCoro::Task<> Downloads::_guardarIndice()
{
    // Saved in list order, oldest first, which cargar() restores when it appends the entries.
    nlohmann::ordered_json lista = nlohmann::ordered_json::array();
    for (const Song &s : std::as_const(_descargadas))
        lista.push_back(s.toJson());
    // Known good before it replaces the old index: neither a crash nor a
    // full disk leaves a truncated or empty index behind.
    const std::string texto = lista.dump();
    if (const auto error =
            bl::escribirSeguro(_indice(), QByteArrayView(texto.data(), qsizetype(texto.size())))) {
        qCWarning(lcDownloads).noquote() << u"Error saving the downloads index: "_s + *error;
        throw ErrorDescarga(u"No se pudo guardar el índice de descargas: "_s + *error);
    }
    // Nothing is awaited here; this statement makes the function a coroutine, so the exception
    // above surfaces where the caller awaits the task.
    co_return;
}

QVariantMap Downloads::progresoQml() const
{
    QVariantMap m;
    // QVariantMap keys are strings, so song 42 is found in QML under "42".
    for (auto it = _progreso.cbegin(); it != _progreso.cend(); ++it)
        m.insert(QString::number(it.key()), it.value());
    return m;
}

QVariantList Downloads::cancionesQml() const
{
    return comoVariantes(canciones());
}

double Downloads::espacioUsadoVista() const
{
    try {
        return double(espacioUsado());
    } catch (const ErrorDescarga &) {
        return 0;
    }
}

QCoro::QmlTask Downloads::descargarVista(const Song &cancion)
{
    return bl::qml::resultado(descargar(cancion));
}

QCoro::QmlTask Downloads::descargarVariasVista(const QVariantList &canciones)
{
    QList<Song> l;
    for (const QVariant &v : canciones) {
        // Values that do not convert to a Song are dropped without an error, and the rest are
        // still downloaded.
        if (v.canConvert<Song>())
            l.append(v.value<Song>());
    }
    return bl::qml::resultado(descargarVarias(std::move(l)));
}

QCoro::QmlTask Downloads::borrarVista(qint64 id)
{
    return bl::qml::resultado(borrar(id));
}
QCoro::QmlTask Downloads::borrarTodoVista()
{
    return bl::qml::resultado(borrarTodo());
}
