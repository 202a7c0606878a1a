#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QQmlEngine;
class QJSEngine;

namespace bl::ayuda {

struct Atajo {
    QString tecla;
    QString descripcion;
};

struct GrupoAtajos {
    QString titulo;
    QList<Atajo> atajos;
};

struct Nota {
    QString icono; // a ligature of the icon font
    QString titulo;
    QString texto;
};

struct NotasVersion {
    QString version;
    QList<Nota> notas;
};

// The shortcuts the shell interprets, in the order the help shows them.
[[nodiscard]] const QList<GrupoAtajos> &atajos();
// The notes of every version that has them.
[[nodiscard]] const QList<NotasVersion> &notas();
// The entry of `version`; with no version or one without notes, the
// entry the program's help falls back to.
[[nodiscard]] const NotasVersion &notasDe(const QString &version);
[[nodiscard]] bool tieneNotas(const QString &version);

// What the shell does about what's new once it shows: store the version
// as seen, and whether the dialog is due.
struct DecisionNovedades {
    bool marcar = false;
    bool mostrar = false;
    bool operator==(const DecisionNovedades &) const = default;
};
[[nodiscard]] DecisionNovedades decidirNovedades(
    const QString &version, const std::optional<QString> &vista, bool primeraVez);

} // namespace bl::ayuda

// The help tables for the dialogs.
class TablasAyuda : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static TablasAyuda &i();
    static TablasAyuda *create(QQmlEngine *, QJSEngine *);

    // [{titulo, atajos: [{tecla, descripcion}]}]
    Q_INVOKABLE [[nodiscard]] static QVariantList atajos();
    // {version, notas: [{icono, titulo, texto}]}
    Q_INVOKABLE [[nodiscard]] static QVariantMap notas(const QString &version = {});

private:
    TablasAyuda() = default;
};
