/*
 * Checks how an optional 32-bit number is turned into a title theme. Qt Test runs decision() once
 * for each row of decision_data(): an absent value leaves the theme alone, 0 gives dark, and 1, 7
 * and the maximum give light.
 */
#include "windows/tema_titulo.h"

#include <QTest>

using host::TemaTitulo;
// Lets QTest keep the enum in a column and QFETCH read it back.
Q_DECLARE_METATYPE(TemaTitulo)

class PruebaTemaTitulo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void decision_data()
    {
        QTest::addColumn<std::optional<std::uint32_t>>("valor");
        QTest::addColumn<TemaTitulo>("esperado");
        QTest::newRow("sin valor") << std::optional<std::uint32_t> {} << TemaTitulo::SinCambio;
        QTest::newRow("0: apps oscuras") << std::optional<std::uint32_t> {0} << TemaTitulo::Oscuro;
        QTest::newRow("1: apps claras") << std::optional<std::uint32_t> {1} << TemaTitulo::Claro;
        QTest::newRow("otro valor") << std::optional<std::uint32_t> {7} << TemaTitulo::Claro;
        QTest::newRow("máximo") << std::optional<std::uint32_t> {0xFFFFFFFFu} << TemaTitulo::Claro;
    }
    void decision()
    {
        QFETCH(std::optional<std::uint32_t>, valor);
        QFETCH(TemaTitulo, esperado);
        QCOMPARE(host::decidirTemaTitulo(valor), esperado);
    }
};

QTEST_APPLESS_MAIN(PruebaTemaTitulo)
#include "prueba_tema_titulo.moc"
