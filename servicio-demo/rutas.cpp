/*
 * Matches a request's path against the registered patterns in order and runs the first route whose
 * method fits, or answers 404 or 405 itself. Handlers that return a reply are wrapped into the
 * callback form, so despachar deals with one kind. The account check is another wrapper around the
 * handler.
 */
#include "rutas.h"

#include <QUrl>

#include <exception>

// The anchors bind tighter than "|", so a pattern with alternatives needs its own group: "a|b"
// would become "^a|b$".
void Enrutador::agregar(const QByteArray &metodo, const QString &patron, Manejador m)
{
    _rutas.push_back(
        {metodo, QRegularExpression(QLatin1Char('^') + patron + QLatin1Char('$')), std::move(m)});
}

void Enrutador::agregar(const QByteArray &metodo, const QString &patron, ManejadorSimple m)
{
    agregar(metodo, patron,
        Manejador([m = std::move(m)](Peticion &p, const Entrega &entrega) { entrega(m(p)); }));
}

void Enrutador::despachar(Peticion &p, const Entrega &entrega) const
{
    bool otroMetodo = false;
    for (const auto &r : _rutas) {
        const auto coincidencia = r.patron.match(p.ruta);
        if (!coincidencia.hasMatch())
            continue;
        // HEAD is answered as GET without the body.
        if (r.metodo != p.metodo && !(p.metodo == "HEAD" && r.metodo == "GET")) {
            // Not final: a later route may have the same path with the right method.
            otroMetodo = true;
            continue;
        }
        p.capturas.clear();
        // Decoded after matching, so "a%2Fb" passes "[^/]+" as one segment and arrives as "a/b".
        for (int i = 1; i <= r.patron.captureCount(); ++i)
            p.capturas << QUrl::fromPercentEncoding(coincidencia.captured(i).toUtf8());
        // Catches what the handler throws before it returns, not in work that finishes later.
        try {
            r.manejador(p, entrega);
        } catch (const std::exception &e) {
            qWarning("brisalumen-demo: %s %s: %s", p.metodo.constData(), qPrintable(p.ruta), e.what());
            entrega(respuestaError(500, "Error interno del servidor."));
        }
        return;
    }
    const bool api = p.ruta.startsWith(QLatin1String("/api/"));
    if (otroMetodo)
        entrega(api ? respuestaError(405, "Método no permitido.")
                    : respuestaTexto(405, "text/plain; charset=utf-8", "Método no permitido."));
    else
        entrega(api
                ? respuestaError(404, "No encontrado.")
                : respuestaTexto(404, "text/html; charset=utf-8",
                    "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>No encontrado</title></head>"
                    "<body><h1>No encontrado</h1><p>Esta página no existe.</p></body></html>"));
}

ManejadorSimple libre(Servicio &s, FuncionRuta f)
{
    return [&s, f](Peticion &p) { return f(s, p); };
}

ManejadorSimple conCuenta(Servicio &s, FuncionRuta f)
{
    return conCuenta(libre(s, f));
}

ManejadorSimple conCuenta(ManejadorSimple m)
{
    return [m = std::move(m)](Peticion &p) {
        // Past this check p.usuario holds a value, which the wrapped handlers rely on.
        if (!p.usuario) {
            return respuestaError(401,
                p.token.empty() ? "Inicia sesión para continuar."
                                : "Tu sesión ha caducado. Vuelve a iniciar sesión.");
        }
        return m(p);
    };
}
