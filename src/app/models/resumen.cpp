/*
 * Decodes a listening summary in one pass: the list of years from the top level, everything else
 * from the required "summary" object inside it.
 */
#include "resumen.h"

#include "reglas_json.h"

using namespace Qt::StringLiterals;
using namespace bl::reglas;

Resumen Resumen::fromJson(const nlohmann::json &o)
{
    exigirObjeto(o, "resumen");
    Resumen r;
    if (const Json *anios = arreglo(o, "years")) {
        for (const Json &a : *anios) {
            // Years may be numbers or integer texts, but one unreadable year fails the whole
            // summary.
            const auto n = entero(a);
            if (!n)
                fallar("years", "contiene un año que no es un número entero");
            r._years.append(*n);
        }
    }
    const Json &s = objetoRequerido(o, "summary");
    r._plays = cuenta(s, "plays");
    r._seconds = cuenta(s, "seconds");
    r._distinct = cuenta(s, "distinct");
    r._days = cuenta(s, "days");
    r._streak = cuenta(s, "streak");
    // Song fields and "times" sit side by side in the same object, so it is read twice.
    r._topSongs = listaDe<CancionResumen>(arreglo(s, "topSongs"), "topSongs",
        [](const Json &c) { return CancionResumen(Song::fromJson(c), cuenta(c, "times")); });
    // A missing name reads as "null" and a number such as 12 as "12", so neither fails.
    r._topArtists = listaDe<ArtistaResumen>(arreglo(s, "topArtists"), "topArtists",
        [](const Json &a) { return ArtistaResumen(formaTexto(campo(a, "name")), cuenta(a, "times")); });
    r._topWorks = listaDe<ObraResumen>(arreglo(s, "topWorks"), "topWorks", [](const Json &w) {
        return ObraResumen(formaTexto(campo(w, "color")), formaTexto(campo(w, "name")), cuenta(w, "times"));
    });
    if (const Json *tipo = objetoOpcional(s, "type"))
        r._topType = TipoResumen(cuenta(*tipo, "times"), formaTexto(campo(*tipo, "type")));
    // A month that is present needs a readable month and year, or the whole summary fails; a
    // missing count is just 0.
    if (const Json *mes = objetoOpcional(s, "month"))
        r._topMonth =
            MesResumen(identificador(*mes, "month"), cuenta(*mes, "times"), identificador(*mes, "year"));
    return r;
}

QVariantList Resumen::qmlYears() const
{
    QVariantList v;
    for (qint64 a : _years)
        v.append(a);
    return v;
}
