#pragma once

#include <QNetworkRequest>
#include <QQmlNetworkAccessManagerFactory>
#include <QString>
#include <QUrl>

#include <atomic>

namespace bl {

// The service's web origin (the build setting) as an address.
[[nodiscard]] QUrl origenServicio();

// Pictures of the service are only served to its own pages: requests to the
// origin carry "Referer" with the origin followed by "/".
[[nodiscard]] bool esDelOrigen(const QUrl &direccion, const QUrl &origen);
void ponerReferer(QNetworkRequest &peticion, const QUrl &origen);

// The network of the QML engine (pictures of covers and avatars): adds the
// "Referer" to requests to the origin and keeps an on-disk cache in the
// user's cache folder. The engine keeps decoded pictures in memory itself.
class FabricaRedImagenes : public QQmlNetworkAccessManagerFactory {
public:
    explicit FabricaRedImagenes(QUrl origen = origenServicio());
    QNetworkAccessManager *create(QObject *padre) override;

    // The folder of the disk cache of the n-th network made.
    [[nodiscard]] static QString carpetaCache(int n);

private:
    QUrl _origen;
    std::atomic<int> _creadas {0};
};

} // namespace bl
