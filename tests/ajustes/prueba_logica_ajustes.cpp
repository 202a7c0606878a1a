/*
 * Checks the static functions of LogicaAjustes, which turn stored settings values into Spanish
 * texts, slider results and lists of names. Most slots come in pairs: Qt Test runs a slot named
 * with the _data ending first, then calls its partner once for each row, and the partner fetches
 * the columns by name and compares. The slots share no state and need no order among themselves.
 * The expected strings are exact, so a change of wording, spacing or decimal sign in the settings
 * must be made here too.
 */
#include "ui/screens/ajustes/logica_ajustes.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The settings rows' texts and choices, edge cases first.
class PruebaLogicaAjustes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Sizes are counted in units of 1048576 bytes although the text says MB. Below 10 the result
    // carries one decimal, from 10 on none.
    void megas_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("texto");
        // The qint64 casts matter: Qt Test checks each value against its column's type, and a
        // plain 0 would be an int.
        QTest::newRow("nada") << qint64(0) << u"0.0"_s;
        QTest::newRow("5 MiB, un decimal con punto") << qint64(5242880) << u"5.0"_s;
        QTest::newRow("15 MiB, sin decimales") << qint64(15728640) << u"15"_s;
        QTest::newRow("1.5 MiB") << qint64(1572864) << u"1.5"_s;
        // 10433331 / 1048576 is just under 9.95, so one decimal gives 9.9; slightly more would
        // round to 10.0 and lose its decimal.
        QTest::newRow("justo por debajo de 10") << qint64(10433331) << u"9.9"_s;
        // 9.96 MiB would read 10.0 with a decimal: it is 10 already.
        QTest::newRow("redondea a 10") << qint64(10443817) << u"10"_s;
        QTest::newRow("10 MiB") << qint64(10485760) << u"10"_s;
        // An exact half goes up: 10.5 gives 11, where rounding halves to even would give 10.
        QTest::newRow("10.5 MiB hacia arriba") << qint64(11010048) << u"11"_s;
        QTest::newRow("1.2 GiB") << qint64(1288490189) << u"1229"_s;
        // A negative size reads the same as nothing downloaded.
        QTest::newRow("negativo") << qint64(-5) << u"0.0"_s;
    }
    void megas()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, texto);
        QCOMPARE(LogicaAjustes::megas(bytes), texto);
        // The subtitle takes the size as a double, which holds these byte counts exactly, so both
        // calls must give the same figure.
        QCOMPARE(LogicaAjustes::subtituloDescargas(double(bytes)),
            u"Ocupan "_s + texto + u" MB en este dispositivo"_s);
    }

    void descargas()
    {
        QCOMPARE(LogicaAjustes::tituloDescargas(0), u"0 canciones descargadas"_s);
        QCOMPARE(LogicaAjustes::tituloDescargas(2), u"2 canciones descargadas"_s);
    }

    void fundido_data()
    {
        QTest::addColumn<int>("segundos");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("etiqueta");
        // Zero seconds means no crossfade and has its own wording in both texts, not "0 s".
        QTest::newRow("0: desactivado") << 0 << u"Desactivado"_s << u"No"_s;
        QTest::newRow("1") << 1 << u"La canción baja de volumen sus últimos 1 s y la siguiente entra suave"_s
                           << u"1 s"_s;
        QTest::newRow("12") << 12
                            << u"La canción baja de volumen sus últimos 12 s y la siguiente entra suave"_s
                            << u"12 s"_s;
    }
    void fundido()
    {
        QFETCH(int, segundos);
        QFETCH(QString, texto);
        QFETCH(QString, etiqueta);
        QCOMPARE(LogicaAjustes::textoFundido(segundos), texto);
        QCOMPARE(LogicaAjustes::etiquetaFundido(segundos), etiqueta);
    }

    // The slider's position becomes whole seconds from 0 to 12: halves round up and values beyond
    // either end stop there.
    void fundidoDeDeslizador_data()
    {
        QTest::addColumn<double>("valor");
        QTest::addColumn<int>("segundos");
        QTest::newRow("0") << 0.0 << 0;
        QTest::newRow("redondea abajo") << 3.4 << 3;
        QTest::newRow("redondea arriba") << 3.5 << 4;
        QTest::newRow("máximo") << 12.0 << 12;
        QTest::newRow("por encima") << 14.0 << 12;
        QTest::newRow("por debajo") << -1.0 << 0;
        // Converting NaN to an int is undefined in C++, and NaN fails every ordered comparison, so
        // it needs a defined result: 0.
        QTest::newRow("no es un número") << std::nan("") << 0;
    }
    void fundidoDeDeslizador()
    {
        QFETCH(double, valor);
        QFETCH(int, segundos);
        QCOMPARE(LogicaAjustes::fundidoDeDeslizador(valor), segundos);
    }

    void velocidad_data()
    {
        QTest::addColumn<double>("velocidad");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("boton");
        QTest::newRow("1: Normal, sin botón") << 1.0 << u"Normal"_s << false;
        // Speeds use a decimal comma, unlike the sizes above, and drop trailing zeros: 2.0 reads
        // 2×.
        QTest::newRow("1.25") << 1.25 << u"1,25×"_s << true;
        QTest::newRow("0.5") << 0.5 << u"0,5×"_s << true;
        QTest::newRow("2") << 2.0 << u"2×"_s << true;
        // Not exactly 1: the player's own text, and the way back.
        QTest::newRow("casi 1") << 1.0000001 << u"1×"_s << true;
    }
    void velocidad()
    {
        QFETCH(double, velocidad);
        QFETCH(QString, texto);
        QFETCH(bool, boton);
        QCOMPARE(LogicaAjustes::textoVelocidad(velocidad), texto);
        QCOMPARE(LogicaAjustes::botonNormal(velocidad), boton);
    }

    void escala_data()
    {
        QTest::addColumn<double>("escala");
        QTest::addColumn<QString>("etiqueta");
        QTest::newRow("0.7") << 0.7 << u"70 %"_s;
        QTest::newRow("1") << 1.0 << u"100 %"_s;
        QTest::newRow("1.2") << 1.2 << u"120 %"_s;
        QTest::newRow("1.8") << 1.8 << u"180 %"_s;
        // 1.15 is 1.149999… in binary: still 115.
        QTest::newRow("1.15") << 1.15 << u"115 %"_s;
    }
    void escala()
    {
        QFETCH(double, escala);
        QFETCH(QString, etiqueta);
        QCOMPARE(LogicaAjustes::etiquetaEscala(escala), etiqueta);
    }

    // Results land on steps of 0.1 between 0.7 and 1.8, so 1.26 becomes 1.3.
    void escalaDeDeslizador_data()
    {
        QTest::addColumn<double>("valor");
        QTest::addColumn<double>("escala");
        QTest::newRow("paso") << 1.2 << 1.2;
        QTest::newRow("entre pasos") << 1.26 << 1.3;
        QTest::newRow("ruido de coma flotante") << 0.7 + 0.1 * 5 << 1.2;
        QTest::newRow("por debajo") << 0.2 << 0.7;
        QTest::newRow("por encima") << 2.5 << 1.8;
    }
    void escalaDeDeslizador()
    {
        QFETCH(double, valor);
        QFETCH(double, escala);
        // QCOMPARE on doubles accepts a tiny relative difference, so the rows pin the step chosen,
        // not its last bits.
        QCOMPARE(LogicaAjustes::escalaDeDeslizador(valor), escala);
    }

    void historial_data()
    {
        QTest::addColumn<int>("canciones");
        QTest::addColumn<QString>("texto");
        QTest::newRow("vacío") << 0 << u"No hay nada apuntado"_s;
        // One song keeps the plural wording; only zero has a sentence of its own.
        QTest::newRow("una") << 1 << u"1 canciones escuchadas en este dispositivo"_s;
        QTest::newRow("100") << 100 << u"100 canciones escuchadas en este dispositivo"_s;
    }
    void historial()
    {
        QFETCH(int, canciones);
        QFETCH(QString, texto);
        QCOMPARE(LogicaAjustes::subtituloHistorial(canciones), texto);
    }

    void cuenta_data()
    {
        QTest::addColumn<bool>("conSesion");
        QTest::addColumn<QStringList>("filas");
        QTest::newRow("invitado: solo iniciar sesión") << false << QStringList {u"iniciarSesion"_s};
        QTest::newRow("con sesión: la cuenta y la web")
            << true << QStringList {u"cuenta"_s, u"editarPerfil"_s};
    }
    void cuenta()
    {
        QFETCH(bool, conSesion);
        QFETCH(QStringList, filas);
        // List comparison includes order, so the account row must come before the profile one.
        QCOMPARE(LogicaAjustes::filasCuenta(conSesion), filas);
    }

    void textosCuenta()
    {
        QCOMPARE(LogicaAjustes::subtituloCuenta(u"demo"_s, u"demo@brisalumen.test"_s),
            u"@demo · demo@brisalumen.test"_s);
        QCOMPARE(LogicaAjustes::inicial(u"ana"_s), u"A"_s);
        QCOMPARE(LogicaAjustes::inicial(u"ñandú"_s), u"Ñ"_s);
        // With no name there is no initial, and the result is empty instead of a placeholder.
        QCOMPARE(LogicaAjustes::inicial(QString()), QString());
        // A character beyond the basic plane stays whole.
        QCOMPARE(LogicaAjustes::inicial(u"😀 Ana"_s), u"😀"_s);
    }

    void pestana_data()
    {
        QTest::addColumn<QVariant>("indice");
        QTest::addColumn<int>("valor");
        QTest::newRow("Inicio") << QVariant(0) << 0;
        QTest::newRow("Comunidad") << QVariant(4) << 4;
        // An empty QVariant, meaning no choice stored, falls back to tab 0, as do indexes outside
        // 0 to 4.
        QTest::newRow("ninguna") << QVariant() << 0;
        QTest::newRow("fuera") << QVariant(5) << 0;
        QTest::newRow("negativa") << QVariant(-1) << 0;
    }
    void pestana()
    {
        QFETCH(QVariant, indice);
        QFETCH(int, valor);
        QCOMPARE(LogicaAjustes::pestanaElegida(indice), valor);
        // A tab's index is its place in this list, so reordering the names would change what a
        // stored number opens.
        QCOMPARE(LogicaAjustes::pestanas(),
            (QStringList {u"Inicio"_s, u"Buscar"_s, u"Biblioteca"_s, u"Rankings"_s, u"Comunidad"_s}));
    }

    void version()
    {
        QCOMPARE(LogicaAjustes::textoVersion(u"1.2.2"_s), u"Versión 1.2.2"_s);
        // While the version is still empty, an ellipsis takes its place.
        QCOMPARE(LogicaAjustes::textoVersion(QString()), u"Versión …"_s);
    }
};

// The guiless main creates a QCoreApplication, so these tests run without a display.
QTEST_GUILESS_MAIN(PruebaLogicaAjustes)
#include "prueba_logica_ajustes.moc"
