#pragma once

#include "http.h"

#include <QRegularExpression>

#include <functional>
#include <vector>

class Servicio;

// Routes of the service: a method, an anchored pattern over the
// percent-encoded path, and the handler. A handler answers through the
// delivery callback, at once or later (audio is made in the background).
using Entrega = std::function<void(Respuesta)>;
using Manejador = std::function<void(Peticion &, const Entrega &)>;
using ManejadorSimple = std::function<Respuesta(Peticion &)>;

class Enrutador {
public:
    void agregar(const QByteArray &metodo, const QString &patron, Manejador m);
    void agregar(const QByteArray &metodo, const QString &patron, ManejadorSimple m);

    // Runs the matching route. Without one, answers 404, or 405 when the
    // path exists for another method; paths under /api/v1 get the JSON
    // error form, others plain text.
    void despachar(Peticion &p, const Entrega &entrega) const;

private:
    struct Ruta {
        QByteArray metodo;
        QRegularExpression patron;
        Manejador manejador;
    };
    std::vector<Ruta> _rutas;
};

// Wraps a handler that needs an account: 401 without a valid token.
[[nodiscard]] ManejadorSimple conCuenta(ManejadorSimple m);

// A route function over the service, as the route files write them.
using FuncionRuta = Respuesta (*)(Servicio &, const Peticion &);
[[nodiscard]] ManejadorSimple libre(Servicio &s, FuncionRuta f);
[[nodiscard]] ManejadorSimple conCuenta(Servicio &s, FuncionRuta f);

void rutasCatalogo(Enrutador &e, Servicio &s);
void rutasCuenta(Enrutador &e, Servicio &s);
void rutasPlaylists(Enrutador &e, Servicio &s);
void rutasComunidad(Enrutador &e, Servicio &s);
void rutasWeb(Enrutador &e, Servicio &s);
void rutasMedios(Enrutador &e, Servicio &s);
