/*
 * Declares the session object and the two D-Bus adaptors that hang from it, one for each MPRIS
 * interface. The session holds what both sides need, the handler and the function that opens
 * links; the player adaptor reads them through it. QtDBus builds the exported interface from the
 * Q_PROPERTY lines, the public slots and the signals, so their names and types are the protocol
 * that clients see and cannot be renamed freely.
 */
#pragma once

#include <QCoroTask>
#include <QDBusAbstractAdaptor>
#include <QDBusObjectPath>
#include <QElapsedTimer>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <functional>

class MusicHandler;

// The MPRIS 2 service on the session bus: publishes what the handler plays
// and brings the desktop's media commands back to it.
class SesionMpris : public QObject {
    Q_OBJECT

public:
    // The name has to begin with org.mpris.MediaPlayer2. because clients find players by that
    // prefix.
    static constexpr char servicio[] = "org.mpris.MediaPlayer2.brisalumen";
    // The path is fixed by MPRIS; the PropertiesChanged signals are sent from it too.
    static constexpr char ruta[] = "/org/mpris/MediaPlayer2";

    // Plays a link given to OpenUri; false when it is not one of the
    // service's song, album or playlist links.
    using AbrirEnlace = std::function<QCoro::Task<bool>(MusicHandler &, QString)>;

    // The handler is kept by reference and must outlive the session. The link function may be
    // empty, in which case OpenUri does nothing.
    SesionMpris(MusicHandler &handler, AbrirEnlace abrirEnlace, QObject *padre = nullptr);
    // Registers the object, then the name. False when the bus refused.
    bool registrar();

    [[nodiscard]] MusicHandler &handler() const { return _h; }
    [[nodiscard]] const AbrirEnlace &abrirEnlace() const { return _abrirEnlace; }

private:
    MusicHandler &_h;
    AbrirEnlace _abrirEnlace;
};

// org.mpris.MediaPlayer2
class MprisRaiz : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2")
    Q_PROPERTY(bool CanQuit READ canQuit)
    Q_PROPERTY(bool CanRaise READ canRaise)
    Q_PROPERTY(bool HasTrackList READ hasTrackList)
    Q_PROPERTY(QString Identity READ identity)
    Q_PROPERTY(QString DesktopEntry READ desktopEntry)
    Q_PROPERTY(QStringList SupportedUriSchemes READ supportedUriSchemes)
    Q_PROPERTY(QStringList SupportedMimeTypes READ supportedMimeTypes)

public:
    explicit MprisRaiz(SesionMpris *sesion);

    // Goes together with the empty Quit below: a client is told that it cannot close the program.
    [[nodiscard]] bool canQuit() const { return false; }
    [[nodiscard]] bool canRaise() const { return true; }
    [[nodiscard]] bool hasTrackList() const { return false; }
    [[nodiscard]] QString identity() const;
    [[nodiscard]] QString desktopEntry() const;
    [[nodiscard]] QStringList supportedUriSchemes() const;
    [[nodiscard]] QStringList supportedMimeTypes() const { return {}; }

public Q_SLOTS:
    void Raise();
    // MPRIS requires the method to exist even when CanQuit is false.
    void Quit() { }
};

// org.mpris.MediaPlayer2.Player
class MprisReproductor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2.Player")
    Q_PROPERTY(QString PlaybackStatus READ playbackStatus)
    Q_PROPERTY(QString LoopStatus READ loopStatus WRITE setLoopStatus)
    Q_PROPERTY(double Rate READ rate WRITE setRate)
    Q_PROPERTY(bool Shuffle READ shuffle WRITE setShuffle)
    Q_PROPERTY(QVariantMap Metadata READ metadata)
    Q_PROPERTY(double Volume READ volume WRITE setVolume)
    Q_PROPERTY(qlonglong Position READ position)
    Q_PROPERTY(double MinimumRate READ minimumRate)
    Q_PROPERTY(double MaximumRate READ maximumRate)
    Q_PROPERTY(bool CanGoNext READ canGoNext)
    Q_PROPERTY(bool CanGoPrevious READ canGoPrevious)
    Q_PROPERTY(bool CanPlay READ canPlay)
    Q_PROPERTY(bool CanPause READ canPause)
    Q_PROPERTY(bool CanSeek READ canSeek)
    Q_PROPERTY(bool CanControl READ canControl)

public:
    explicit MprisReproductor(SesionMpris *sesion);

    [[nodiscard]] QString playbackStatus() const;
    [[nodiscard]] QString loopStatus() const;
    void setLoopStatus(const QString &estado);
    [[nodiscard]] double rate() const;
    void setRate(double velocidad);
    [[nodiscard]] bool shuffle() const;
    void setShuffle(bool si);
    [[nodiscard]] QVariantMap metadata() const;
    [[nodiscard]] double volume() const;
    void setVolume(double v);
    // In microseconds, like the other times that cross the bus.
    [[nodiscard]] qlonglong position() const;
    // The range offered to clients; setRate does not itself hold values to it.
    [[nodiscard]] double minimumRate() const { return 0.5; }
    [[nodiscard]] double maximumRate() const { return 2.0; }
    [[nodiscard]] bool canGoNext() const;
    [[nodiscard]] bool canGoPrevious() const;
    [[nodiscard]] bool canPlay() const;
    [[nodiscard]] bool canPause() const;
    [[nodiscard]] bool canSeek() const;
    [[nodiscard]] bool canControl() const { return true; }

public Q_SLOTS:
    void Next();
    void Previous();
    void Pause();
    void PlayPause();
    void Stop();
    void Play();
    // Offset is relative to the current position, while SetPosition takes an absolute one; both
    // are in microseconds.
    void Seek(qlonglong Offset);
    void SetPosition(const QDBusObjectPath &TrackId, qlonglong Position);
    void OpenUri(const QString &Uri);

Q_SIGNALS:
    // Tells clients that the position jumped; between two of these they work it out from the rate.
    void Seeked(qlonglong Position);

private:
    [[nodiscard]] QVariantMap _propiedades() const;
    void _revisar();
    void _alMoverse();
    [[nodiscard]] QDBusObjectPath _pistaActual() const;

    SesionMpris *_sesion;
    MusicHandler &_h;
    // The property values the bus was last told, replaced as a whole whenever a change is sent.
    QVariantMap _enviadas;
    // In milliseconds, as last reported by the handler; _desde measures the time since that
    // report.
    qint64 _ultimaPosicion = 0;
    QElapsedTimer _desde;
};
