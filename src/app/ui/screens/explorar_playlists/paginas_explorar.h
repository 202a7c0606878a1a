#pragma once

#include <QString>

#include <optional>

// The page bookkeeping of the playlist explorer, without the requests: what
// to ask for next and what an answer changes. A page is never asked for
// while another is on its way, nor after the end; a failed page is asked
// for again by the next `siguiente`. Every request carries the turn it was
// made in: changing the order starts a new turn, and an answer of an older
// turn changes nothing (also when the order has meanwhile come back).
class PaginasExplorar {
public:
    static constexpr int kPorPagina = 30;

    struct Peticion {
        QString orden;
        int pagina = 1;
        quint64 turno = 0;
    };

    explicit PaginasExplorar(QString orden = QStringLiteral("plays")) : _orden(std::move(orden)) { }

    // The next request, or none while one runs or at the end. Marks the
    // loading and clears the last failure.
    [[nodiscard]] std::optional<Peticion> siguiente();
    // An answer with `recibidas` playlists; false when it is stale and
    // must be dropped.
    bool alLlegar(const Peticion &p, int recibidas);
    // A failure; false when stale.
    bool alFallar(const Peticion &p, const QString &mensaje);
    // A new order (or the same again): back to no pages, nothing loading.
    void cambiarOrden(const QString &orden);

    [[nodiscard]] const QString &orden() const { return _orden; }
    [[nodiscard]] int paginas() const { return _paginas; }
    [[nodiscard]] bool cargando() const { return _cargando; }
    [[nodiscard]] bool fin() const { return _fin; }
    [[nodiscard]] const std::optional<QString> &error() const { return _error; }

private:
    [[nodiscard]] bool _vigente(const Peticion &p) const { return p.turno == _turno; }

    QString _orden;
    int _paginas = 0;
    bool _cargando = false;
    bool _fin = false;
    std::optional<QString> _error;
    quint64 _turno = 0;
};
