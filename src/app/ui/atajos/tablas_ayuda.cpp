/*
 * Holds the help's shortcuts and release notes as tables built once, and decides whether the news
 * dialog is due. The functions in bl::ayuda work on typed structs, and TablasAyuda turns the same
 * rows into variant lists and maps for QML. Lookups by version go through notas(), whose first
 * entry doubles as the fallback.
 */
#include "tablas_ayuda.h"

#include <QQmlEngine>

using namespace Qt::StringLiterals;

namespace bl::ayuda {

const QList<GrupoAtajos> &atajos()
{
    // Two keys are shown with two blanks on each side of the "/".
    static const QList<GrupoAtajos> tabla {
        {u"Reproducción"_s,
            {{u"Espacio"_s, u"Reproducir o pausar"_s},
                {u"Ctrl + →  /  Ctrl + ←"_s, u"Canción siguiente / anterior"_s},
                {u"→  /  ←"_s, u"Adelantar / retroceder 5 segundos"_s},
                {u"Ctrl + ↑  /  Ctrl + ↓"_s, u"Subir / bajar el volumen"_s}, {u"M"_s, u"Silenciar"_s},
                {u"Ctrl + S"_s, u"Aleatorio"_s}, {u"Ctrl + R"_s, u"Repetir"_s},
                {u"Ctrl + D"_s, u"Me gusta la canción que suena"_s}}},
        {u"Moverse por la app"_s,
            {{u"Ctrl + F"_s, u"Buscar"_s},
                {u"Ctrl + 1 … 5"_s, u"Inicio, Buscar, Biblioteca, Rankings, Comunidad"_s},
                {u"Alt + ←  /  botón atrás del ratón"_s, u"Volver a la pantalla anterior"_s},
                {u"Ctrl + ,"_s, u"Ajustes"_s}, {u"Esc"_s, u"Cerrar el reproductor o el panel lateral"_s}}},
        {u"Ventana y paneles"_s,
            {{u"Ctrl + L"_s, u"Panel de la letra"_s}, {u"Ctrl + Q"_s, u"Panel de la cola"_s},
                {u"Ctrl + P"_s, u"Reproductor a pantalla completa"_s},
                {u"Ctrl + B"_s, u"Encoger o ensanchar la barra lateral"_s},
                {u"Ctrl + M"_s, u"Mini reproductor flotante"_s}, {u"F11"_s, u"Pantalla completa"_s},
                {u"F1"_s, u"Esta ayuda"_s}}},
    };
    // The table lives until the program exits, so callers may hold the reference.
    return tabla;
}

const QList<NotasVersion> &notas()
{
    // Order matters here: notasDe falls back to the first entry, so the table must keep at least
    // one and begin with the one to show by default.
    static const QList<NotasVersion> tabla {
        {u"1.2.0"_s,
            {{u"speed"_s, u"Velocidad de reproducción"_s, u"De 0,5× a 2×, desde el reproductor."_s},
                {u"forward_10"_s, u"Saltos de 10 segundos"_s,
                    u"Botones en el reproductor y flechas del teclado."_s},
                {u"person_add"_s, u"Sigue a tus artistas"_s, u"Aparecen en tu biblioteca y en el inicio."_s},
                {u"grid_on"_s, u"Biblioteca a tu gusto"_s,
                    u"En lista o en rejilla, y ordenada como quieras."_s},
                {u"casino"_s, u"Sorpréndeme"_s, u"Una canción al azar y su radio, con un toque."_s},
                {u"history"_s, u"Historial en el dispositivo"_s,
                    u"Lo último que has escuchado, también sin cuenta."_s},
                {u"mouse"_s, u"Mejor en el ordenador"_s,
                    u"Menús con clic derecho, barra lateral plegable y más atajos."_s},
                {u"swipe"_s, u"Mejor en el móvil"_s,
                    u"Desliza una canción a la derecha para ponerla en la cola."_s},
                {u"format_size"_s, u"Letras a tu tamaño"_s, u"Agranda o encoge la letra de las canciones."_s},
                {u"tune"_s, u"Más ajustes"_s,
                    u"Pantalla de inicio, descarga automática de favoritas y más."_s}}},
    };
    return tabla;
}

const NotasVersion &notasDe(const QString &version)
{
    // Versions are compared as exact text: "1.2" does not match "1.2.0" and ends in the fallback.
    for (const NotasVersion &n : notas()) {
        if (n.version == version)
            return n;
    }
    return notas().constFirst();
}

bool tieneNotas(const QString &version)
{
    // Unlike notasDe there is no fallback: "9.9.9" gives false here, while notasDe still returns
    // an entry for it.
    for (const NotasVersion &n : notas()) {
        if (n.version == version)
            return true;
    }
    return false;
}

// With version "1.2.0": seen "1.2.0" does nothing; seen "1.1.0" marks and shows; nothing seen on a
// first run only marks; nothing seen on a later run marks and shows.
DecisionNovedades decidirNovedades(
    const QString &version, const std::optional<QString> &vista, bool primeraVez)
{
    // An empty version must not be stored as seen, so it gets the default decision with both flags
    // false.
    if (version.isEmpty() || (vista && *vista == version))
        return {};
    // A fresh installation has nothing new to tell, and a version without
    // notes has nothing to show; either way it counts as seen.
    if (!vista && primeraVez)
        return {.marcar = true, .mostrar = false};
    return {.marcar = true, .mostrar = tieneNotas(version)};
}

} // namespace bl::ayuda

TablasAyuda &TablasAyuda::i()
{
    static TablasAyuda instancia;
    return instancia;
}

TablasAyuda *TablasAyuda::create(QQmlEngine *, QJSEngine *)
{
    // The instance is a static object, not a heap one, so the engine must never try to delete it.
    QJSEngine::setObjectOwnership(&i(), QJSEngine::CppOwnership);
    return &i();
}

QVariantList TablasAyuda::atajos()
{
    QVariantList grupos;
    // The qualified name is needed: a plain atajos() would call this method again. The map keys
    // below are the names the views read, so renaming one breaks them.
    for (const auto &g : bl::ayuda::atajos()) {
        QVariantList filas;
        for (const auto &a : g.atajos)
            filas.append(QVariantMap {{u"tecla"_s, a.tecla}, {u"descripcion"_s, a.descripcion}});
        grupos.append(QVariantMap {{u"titulo"_s, g.titulo}, {u"atajos"_s, filas}});
    }
    return grupos;
}

QVariantMap TablasAyuda::notas(const QString &version)
{
    const auto &entrada = bl::ayuda::notasDe(version);
    QVariantList notas;
    for (const auto &n : entrada.notas)
        notas.append(QVariantMap {{u"icono"_s, n.icono}, {u"titulo"_s, n.titulo}, {u"texto"_s, n.texto}});
    // Reports the version of the entry found, not the one asked for: "9.9.9" comes back as
    // "1.2.0", so the heading always fits the notes.
    return {{u"version"_s, entrada.version}, {u"notas"_s, notas}};
}
