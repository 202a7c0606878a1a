/*
 * Loads playlists page by page: mas() obtains a request from _paginas, _pedir() awaits the answer,
 * and _paginas decides whether it still counts before _modelo receives the rows. estadoChanged
 * comes after both are updated, since the progress cell is recomputed from them.
 */
#include "explorador_playlists.h"

#include "api/api.h"
#include "models/error_decodificacion.h"

#include <QPointer>

using namespace Qt::StringLiterals;

ExploradorPlaylists::ExploradorPlaylists(QObject *padre) : QObject(padre)
{
    // The progress cell follows the playlists while more may come.
    connect(this, &ExploradorPlaylists::estadoChanged, this,
        [this] { _modelo.setCeldaProgreso(!_paginas.fin() && _modelo.playlists().size() > 0); });
}

void ExploradorPlaylists::mas()
{
    const auto p = _paginas.siguiente();
    if (!p)
        return;
    Q_EMIT estadoChanged();
    _pedir(*p);
}

void ExploradorPlaylists::cambiarOrden(const QString &orden)
{
    if (orden != u"plays" && orden != u"recent")
        return;
    // Compared before _paginas takes the new value. Choosing the present order again still reloads
    // from page 1, without ordenChanged.
    const bool otro = orden != _paginas.orden();
    _paginas.cambiarOrden(orden);
    _modelo.vaciar();
    if (otro)
        Q_EMIT ordenChanged();
    Q_EMIT estadoChanged();
    mas();
}

QCoro::Task<> ExploradorPlaylists::_pedir(PaginasExplorar::Peticion p)
{
    // The object may be destroyed during the await, so members are touched only after this pointer
    // is checked; p is a copy held by the coroutine.
    QPointer<ExploradorPlaylists> yo = this;
    std::optional<QList<Playlist>> pagina;
    QString fallo;
    try {
        pagina = co_await Api::i().explorarPlaylists(p.orden, p.pagina);
    } catch (const ApiError &e) {
        fallo = e.mensaje;
    } catch (const ErrorDecodificacion &e) {
        fallo = e.mensaje();
    }
    if (!yo)
        co_return;
    if (pagina) {
        if (!_paginas.alLlegar(p, int(pagina->size())))
            co_return;
        _modelo.anadir(*pagina);
    } else if (!_paginas.alFallar(p, fallo.isEmpty() ? u"Algo ha fallado."_s : fallo)) {
        co_return;
    }
    Q_EMIT estadoChanged();
}
