/*
 * Checks the fixed shortcut and release-note tables, then the decision that uses them after a
 * version change. The notes are read both through the C++ functions and through the QVariantMap
 * form, which must agree. The decision takes the current version, the last one seen and a
 * first-run flag, and answers two separate questions: whether to record the version and whether to
 * show the dialog.
 */
#include "ui/atajos/tablas_ayuda.h"

#include <QTest>

using namespace Qt::StringLiterals;
using bl::ayuda::DecisionNovedades;

// Lets addColumn and QFETCH carry an optional string, so a row can tell "nothing stored" from a
// stored text. It has to come before their first use with this type.
Q_DECLARE_METATYPE(std::optional<QString>)

// The help's fixed tables and the rule of when what's new shows.
class PruebaTablasAyuda : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The groups in order, with their first and last rows; key labels that
    // show two keys keep two blanks on each side of the "/".
    void atajos()
    {
        const auto &g = bl::ayuda::atajos();
        // A failed QCOMPARE leaves the function, so the sizes checked here and below guard the
        // at() calls that follow.
        QCOMPARE(g.size(), 3);
        QCOMPARE(g.at(0).titulo, u"Reproducción"_s);
        QCOMPARE(g.at(1).titulo, u"Moverse por la app"_s);
        QCOMPARE(g.at(2).titulo, u"Ventana y paneles"_s);
        QCOMPARE(g.at(0).atajos.size(), 8);
        QCOMPARE(g.at(1).atajos.size(), 5);
        QCOMPARE(g.at(2).atajos.size(), 7);
        QCOMPARE(g.at(0).atajos.first().tecla, u"Espacio"_s);
        QCOMPARE(g.at(2).atajos.last().tecla, u"F1"_s);
        QCOMPARE(g.at(2).atajos.last().descripcion, u"Esta ayuda"_s);
        for (const auto &grupo : g) {
            for (const auto &a : grupo.atajos) {
                if (!a.tecla.contains(u'/'))
                    continue;
                const qsizetype barra = a.tecla.indexOf(u'/');
                // In "Alt + ←  /  botón atrás del ratón" the slash is at 9, so mid(7, 5) is the
                // slash with its four blanks; positions 6 and 12 must then hold other characters,
                // which rules out a third blank on either side.
                QVERIFY2(a.tecla.mid(barra - 2, 5) == u"  /  "_s, qPrintable(a.tecla));
                QVERIFY2(a.tecla.at(barra - 3) != u' ' && a.tecla.at(barra + 3) != u' ', qPrintable(a.tecla));
            }
        }
        QCOMPARE(g.at(1).atajos.at(2).tecla, u"Alt + ←  /  botón atrás del ratón"_s);
    }

    // A version without an entry of its own still gets notes, those of 1.2.0, while tieneNotas
    // answers false. That keeps the two questions apart: what to display on request, and whether
    // to pop up unasked.
    void notas_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("mostrada");
        QTest::addColumn<bool>("tiene");
        QTest::newRow("its own entry") << u"1.2.0"_s << u"1.2.0"_s << true;
        QTest::newRow("none given (settings)") << QString() << u"1.2.0"_s << false;
        QTest::newRow("a version without notes") << u"1.2.2"_s << u"1.2.0"_s << false;
        QTest::newRow("a prefix is another version") << u"1.2"_s << u"1.2.0"_s << false;
    }
    void notas()
    {
        QFETCH(QString, version);
        QFETCH(QString, mostrada);
        QFETCH(bool, tiene);
        QCOMPARE(bl::ayuda::notasDe(version).version, mostrada);
        QCOMPARE(bl::ayuda::tieneNotas(version), tiene);
        const QVariantMap m = TablasAyuda::notas(version);
        QCOMPARE(m.value(u"version"_s).toString(), mostrada);
        const QVariantList n = m.value(u"notas"_s).toList();
        // The same ten notes hold for all the rows, since each of them ends at the 1.2.0 entry.
        QCOMPARE(n.size(), 10);
        QCOMPARE(n.first().toMap().value(u"titulo"_s).toString(), u"Velocidad de reproducción"_s);
        QCOMPARE(n.first().toMap().value(u"texto"_s).toString(), u"De 0,5× a 2×, desde el reproductor."_s);
        QCOMPARE(n.last().toMap().value(u"titulo"_s).toString(), u"Más ajustes"_s);
    }

    // Across versions: what was seen before, a fresh installation, and
    // whether the new version has notes.
    void novedades_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<std::optional<QString>>("vista");
        QTest::addColumn<bool>("primeraVez");
        QTest::addColumn<bool>("marcar");
        QTest::addColumn<bool>("mostrar");
        const std::optional<QString> nada;
        // The rows fit one rule: marcar is true when the version is known and differs from the one
        // seen, and mostrar also needs notes and no first run. Going from 1.2.0 to 1.2.2 is
        // therefore recorded but shows nothing.
        QTest::newRow("same version again")
            << u"1.2.0"_s << std::optional(u"1.2.0"_s) << false << false << false;
        QTest::newRow("same version, first run flag")
            << u"1.2.0"_s << std::optional(u"1.2.0"_s) << true << false << false;
        QTest::newRow("update to a version with notes")
            << u"1.2.0"_s << std::optional(u"1.1.3"_s) << false << true << true;
        QTest::newRow("update to one without notes")
            << u"1.2.2"_s << std::optional(u"1.2.0"_s) << false << true << false;
        QTest::newRow("back to an older one with notes")
            << u"1.2.0"_s << std::optional(u"1.2.2"_s) << false << true << true;
        QTest::newRow("fresh installation") << u"1.2.0"_s << nada << true << true << false;
        QTest::newRow("never stored, not a first run") << u"1.2.0"_s << nada << false << true << true;
        QTest::newRow("never stored, no notes") << u"1.2.2"_s << nada << false << true << false;
        QTest::newRow("no version known")
            << QString() << std::optional(u"1.2.0"_s) << false << false << false;
    }
    void novedades()
    {
        QFETCH(QString, version);
        QFETCH(std::optional<QString>, vista);
        QFETCH(bool, primeraVez);
        QFETCH(bool, marcar);
        QFETCH(bool, mostrar);
        const DecisionNovedades d = bl::ayuda::decidirNovedades(version, vista, primeraVez);
        QCOMPARE(d.marcar, marcar);
        QCOMPARE(d.mostrar, mostrar);
    }
};

QTEST_GUILESS_MAIN(PruebaTablasAyuda)
#include "prueba_tablas_ayuda.moc"
