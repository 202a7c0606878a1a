/*
 * Tests the song page at two levels: functions called with songs built from JSON, and
 * ValoracionCancion sending scores through the Api singleton to a demo service. That service
 * starts once, before the cases, and its origin and session token are set on Api, which the cases
 * share. Each rating case takes an unrated song from a common list of ids, scores it, and compares
 * the object's state with the service's own. After every case the service is asked to reset, but
 * the ids already taken stay out of the list.
 */
#include "api/api.h"
#include "esperar.h"
#include "servicio_demo.h"
#include "ui/screens/cancion/logica_detalle.h"
#include "ui/screens/cancion/valoracion_cancion.h"

#include <QJsonArray>
#include <QTest>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

SongDetail detalle(const nlohmann::json &extra)
{
    nlohmann::json j {{"id", 7}, {"title", "Kaze to Kimi"}, {"artist", "Aoi"}, {"type", "opening"}};
    // The extra fields are laid over the base song, so a key given twice takes the later value: an
    // extra "id" of 99999 replaces 7, and an empty object leaves the base as it is.
    for (const auto &[k, v] : extra.items())
        j[k] = v;
    return SongDetail::fromJson(j);
}

// Flattens the tags into one line of text, colour and album mark, so a single comparison covers
// their order, their colours and the flag. The HexRgb form is lower case and leaves alpha out.
QString describir(const QList<bl::detalle::Etiqueta> &etiquetas)
{
    QStringList r;
    for (const auto &e : etiquetas)
        r << e.texto + u" "_s + e.color.name(QColor::HexRgb) + (e.album ? u" álbum"_s : u""_s);
    return r.join(u", "_s);
}

// The outcome of a score arrives as a QVariant holding a map, in which "ok" tells success and
// "mensaje" carries the text for a refusal.
QVariantMap mapa(const QVariant &v)
{
    return v.toMap();
}

} // namespace

// The song screen's decisions (texts, tags, layout) and its rating against
// the demo service.
class PruebaDetalle : public QObject {
    Q_OBJECT
    std::unique_ptr<pruebas::ServicioDemo> _demo;
    // Kept so that a case which signs out can sign in again.
    QString _token;
    // Ids listed once at the start; sinValorar removes the ones it hands out, so no two cases
    // score the same song.
    QList<qint64> _canciones;

    // Asks the service again on each call, which makes it the independent check of what was really
    // stored.
    [[nodiscard]] SongDetail deServicio(qint64 id) { return pruebas::esperar(Api::i().cancion(id)); }
    // A song nobody has rated yet (the demo account included).
    [[nodiscard]] qint64 sinValorar()
    {
        for (qint64 id : _canciones) {
            const SongDetail d = deServicio(id);
            if (d.ratingCount() == 0 && !d.myRating()) {
                // Changing the list inside its own loop is sound here only because the return
                // follows at once and the iteration never resumes.
                _canciones.removeOne(id);
                return id;
            }
        }
        // Zero means that no unrated song is left; callers check for it before going on.
        return 0;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The order matters: the origin is known only once the service runs, and the token comes
        // from a login on that same service.
        _demo = std::make_unique<pruebas::ServicioDemo>();
        QVERIFY2(_demo->enMarcha(), qPrintable(_demo->error()));
        Api::i().setOrigen(_demo->origen());
        _token = _demo->iniciarSesion();
        Api::i().setToken(_token);
        for (const auto &v :
            _demo->obtener(u"/api/v1/songs?limit=300&order=recent"_s).value(u"songs"_s).toArray())
            _canciones << v.toObject().value(u"id"_s).toInteger();
        // A precondition for the rating cases, which use up one unrated song each.
        QVERIFY(_canciones.size() > 20);
    }

    // Qt calls this after each case and each data row, so a failed reset is reported next to the
    // case that preceded it.
    void cleanup() { QVERIFY(_demo->restablecer()); }

    void textoMedia_data()
    {
        QTest::addColumn<double>("media");
        QTest::addColumn<QString>("texto");
        QTest::newRow("entera") << 8.0 << u"8"_s;
        QTest::newRow("cero") << 0.0 << u"0"_s;
        QTest::newRow("diez") << 10.0 << u"10"_s;
        QTest::newRow("sube") << 7.26 << u"7.3"_s;
        QTest::newRow("baja") << 7.24 << u"7.2"_s;
        // 7.25 is exact in binary, so this row really tests a tie: it goes up to 7.3, where
        // rounding half to even would give 7.2.
        QTest::newRow("media décima sube") << 7.25 << u"7.3"_s;
        // Whether the decimal is dropped depends on the average before rounding: 8.0 shows "8",
        // but 7.96 rounds to "8.0" and keeps it.
        QTest::newRow("casi entera") << 7.96 << u"8.0"_s;
        QTest::newRow("una décima") << 6.1 << u"6.1"_s;
    }
    void textoMedia()
    {
        QFETCH(double, media);
        QFETCH(QString, texto);
        QCOMPARE(bl::detalle::textoMedia(media), texto);
    }

    void etiquetas_data()
    {
        QTest::addColumn<QByteArray>("extra");
        QTest::addColumn<QString>("esperado");
        // Each expected text starts with this tag because the base song is an opening. It is taken
        // from BL, so a change of name or colour there does not break the rows.
        const QString tipo =
            BL::nombreTipo(u"opening"_s) + u" "_s + BL::tipo(u"opening"_s).name(QColor::HexRgb);
        QTest::newRow("solo el tipo") << QByteArray("{}") << tipo;
        QTest::newRow("obra en su color")
            << QByteArray("{\"work\":\"Orvel\",\"color\":\"#1e4d9c\"}") << tipo + u", Orvel #1e4d9c"_s;
        // A colour that cannot be read gives the same blue as a missing one, as the album row
        // below shows.
        QTest::newRow("obra sin color válido")
            << QByteArray("{\"work\":\"Orvel\",\"color\":\"azul\"}") << tipo + u", Orvel #4d7cff"_s;
        QTest::newRow("obra vacía") << QByteArray("{\"work\":\"\"}") << tipo;
        QTest::newRow("año y episodio")
            << QByteArray("{\"year\":2019,\"episode\":\"12\"}") << tipo + u", 2019 #5f677a, Ep. 12 #5f677a"_s;
        QTest::newRow("episodio vacío") << QByteArray("{\"episode\":\"\"}") << tipo;
        // The album comes after the year and is the one tag that carries the album flag.
        QTest::newRow("álbum al final")
            << QByteArray("{\"work\":\"Orvel\",\"album\":\"Vientos\",\"year\":2020}")
            << tipo + u", Orvel #4d7cff, 2020 #5f677a, Vientos #5f677a álbum"_s;
    }
    void etiquetas()
    {
        QFETCH(QByteArray, extra);
        QFETCH(QString, esperado);
        QCOMPARE(
            describir(bl::detalle::etiquetas(detalle(nlohmann::json::parse(extra.toStdString())))), esperado);
    }

    void coloresDeEtiqueta()
    {
        const QColor rojo(0xFF, 0x3D, 0x5A);
        const QColor fondo = bl::detalle::fondoEtiqueta(rojo);
        QCOMPARE(fondo.rgb(), rojo.rgb());
        // Alpha is compared as a rounded percentage, because QColor stores it in steps and 0.22
        // need not come back exactly.
        QCOMPARE(qRound(fondo.alphaF() * 100), 22);
        // 55 % of the way to white: 0x3D = 61 → 61 + 194 × 0.55 ≈ 168.
        const QColor tinta = bl::detalle::textoEtiqueta(rojo);
        QCOMPARE(tinta.red(), 255);
        QCOMPARE(tinta.green(), 168);
        // The same mix for blue: 90 + 165 × 0.55 = 180.75, which rounds to 181.
        QCOMPARE(tinta.blue(), qRound(90 + 165 * 0.55));
    }

    void disposicion_data()
    {
        QTest::addColumn<double>("ancho");
        QTest::addColumn<int>("idiomas");
        QTest::addColumn<bool>("amplio");
        QTest::addColumn<bool>("letra");
        QTest::newRow("estrecha sin letra") << 700.0 << 0 << false << false;
        QTest::newRow("estrecha con letra") << 700.0 << 2 << false << true;
        // The wide layout begins above 900, not at it. A wide page has the lyrics area even with
        // zero languages, while a narrow one needs at least one.
        QTest::newRow("900 aún estrecha") << 900.0 << 0 << false << false;
        QTest::newRow("ancha sin letra") << 901.0 << 0 << true << true;
    }
    void disposicion()
    {
        QFETCH(double, ancho);
        QFETCH(int, idiomas);
        QFETCH(bool, amplio);
        QFETCH(bool, letra);
        QCOMPARE(bl::detalle::amplio(ancho), amplio);
        QCOMPARE(bl::detalle::conLetra(amplio, idiomas), letra);
        QCOMPARE(LogicaDetalle::ladoPortada(amplio), amplio ? 300.0 : 240.0);
        QCOMPARE(LogicaDetalle::altoLetra(amplio), amplio ? 560.0 : 460.0);
    }

    void parecidasYRadio()
    {
        QVariantList quince;
        for (int i = 0; i < 15; ++i)
            quince << QVariant::fromValue(Song::fromJson({{"id", 100 + i}, {"title", "s"}}));
        // Only the list on the page is cut to ten, so ids 100 to 109 show. The radio takes all
        // fifteen and puts the song itself in front: 16 entries, from 7 to 114.
        const QVariantList visibles = LogicaDetalle::parecidasVisibles(quince);
        QCOMPARE(visibles.size(), 10);
        QCOMPARE(visibles.last().value<Song>().id(), 109);
        const Song s = detalle(nlohmann::json::object()).song();
        const QVariantList radio = LogicaDetalle::radio(s, quince);
        QCOMPARE(radio.size(), 16);
        QCOMPARE(radio.first().value<Song>().id(), 7);
        QCOMPARE(radio.last().value<Song>().id(), 114);
        QCOMPARE(LogicaDetalle::origenRadio(s), u"Radio de «Kaze to Kimi»"_s);
        QCOMPARE(LogicaDetalle::origenParecidas(s), u"Parecidas a «Kaze to Kimi»"_s);
        QCOMPARE(LogicaDetalle::escuchas(12345), BL::formatoNumero(12345) + u" escuchas"_s);
        QCOMPARE(LogicaDetalle::favoritas(42), u"42 ♥"_s);
    }

    // A first score fills the boxes at once, counts the user in and shows
    // the service's average.
    void primeraNota()
    {
        const qint64 id = sinValorar();
        QVERIFY(id);
        ValoracionCancion v;
        v.setDetalle(deServicio(id));
        QVERIFY(!v.conMedia());
        QVERIFY(!v.miNota());
        QCOMPARE(v.llenas(), 0);
        // The task is held without waiting for it, so the checks that follow see what the call
        // itself set, before any answer is processed.
        auto tarea = v._valorar(7);
        // Before the answer.
        QCOMPARE(v.miNota().value_or(-1), 7);
        QVERIFY(v.llena(7) && !v.llena(8));
        QCOMPARE(v.llenas(), 7);
        QVERIFY(v.conMedia());
        const QVariantMap r = mapa(pruebas::esperar(std::move(tarea)));
        QVERIFY(r.value(u"ok"_s).toBool());
        // This is the song's only score, so the average must equal it and the count must be one.
        QCOMPARE(v.media(), 7.0);
        QCOMPARE(v.textoMedia(), u"7"_s);
        QCOMPARE(v.cuenta(), qint64(1));
        QCOMPARE(v.textoCuenta(), u"  (1)"_s);
        QCOMPARE(deServicio(id).myRating().value_or(-1), 7);
    }

    // A user who had rated before the screen opened keeps the same count;
    // the average is the service's.
    void cambiarNota()
    {
        const qint64 id = sinValorar();
        QVERIFY(id);
        // Scored directly through Api before the object exists, so the detail it receives already
        // counts this user; going from 4 to 9 must then leave the count alone.
        pruebas::esperar(Api::i().valorar(id, 4));
        const SongDetail antes = deServicio(id);
        QCOMPARE(antes.myRating().value_or(-1), 4);
        ValoracionCancion v;
        v.setDetalle(antes);
        QCOMPARE(v.cuenta(), antes.ratingCount());
        const QVariantMap r = mapa(pruebas::esperar(v._valorar(9)));
        QVERIFY(r.value(u"ok"_s).toBool());
        QCOMPARE(v.cuenta(), antes.ratingCount());
        QCOMPARE(v.media(), deServicio(id).rating());
        QCOMPARE(v.miNota().value_or(-1), 9);
    }

    // A refused score puts the previous one back; the average stays.
    void notaRechazada()
    {
        const qint64 id = sinValorar();
        QVERIFY(id);
        pruebas::esperar(Api::i().valorar(id, 5));
        ValoracionCancion v;
        v.setDetalle(deServicio(id));
        const double media = v.media();
        // The fault applies to one request for this song's rating route, so the calls after it get
        // the service's real answer.
        QVERIFY(_demo->fallar(
            {{u"estado"_s, 503}, {u"ruta"_s, u"/api/v1/songs/%1/rate"_s.arg(id)}, {u"veces"_s, 1}}));
        auto tarea = v._valorar(2);
        // The refused score does show until the answer comes, and only then gives way to the
        // earlier 5.
        QCOMPARE(v.miNota().value_or(-1), 2);
        const QVariantMap r = mapa(pruebas::esperar(std::move(tarea)));
        QVERIFY(!r.value(u"ok"_s).toBool());
        QVERIFY(!r.value(u"mensaje"_s).toString().isEmpty());
        QCOMPARE(v.miNota().value_or(-1), 5);
        QCOMPARE(v.media(), media);
        QCOMPARE(deServicio(id).myRating().value_or(-1), 5);

        // Signed out the service refuses with its own message.
        Api::i().setToken(std::nullopt);
        const QVariantMap fuera = mapa(pruebas::esperar(v._valorar(8)));
        // Restored before the checks, because a failing QVERIFY returns from the function and
        // would leave the later cases signed out.
        Api::i().setToken(_token);
        QVERIFY(!fuera.value(u"ok"_s).toBool());
        QCOMPARE(v.miNota().value_or(-1), 5);

        // Out of range: nothing changes, nothing is sent.
        QVERIFY(!mapa(pruebas::esperar(v._valorar(11))).value(u"ok"_s).toBool());
        // With 11 and 0 both refused, the accepted scores lie between 1 and 10.
        QVERIFY(!mapa(pruebas::esperar(v._valorar(0))).value(u"ok"_s).toBool());
        QCOMPARE(v.miNota().value_or(-1), 5);
    }

    // Two quick scores: the later one's answer is what shows, whichever
    // arrives first.
    void laUltimaNotaDecide()
    {
        const qint64 id = sinValorar();
        QVERIFY(id);
        ValoracionCancion v;
        v.setDetalle(deServicio(id));
        // One delay of 500 ms is set before either call, so that the score sent first, 3, is
        // answered after the 10.
        QVERIFY(_demo->fallar(
            {{u"retraso_ms"_s, 500}, {u"ruta"_s, u"/api/v1/songs/%1/rate"_s.arg(id)}, {u"veces"_s, 1}}));
        auto primera = v._valorar(3);
        const QVariantMap segunda = mapa(pruebas::esperar(v._valorar(10)));
        QVERIFY(segunda.value(u"ok"_s).toBool());
        QCOMPARE(v.media(), 10.0);
        // Waiting for the late answer is the point of the case: the same average is checked before
        // and after it, so an overwrite by the older score would show.
        pruebas::esperar(std::move(primera));
        // The screen keeps what the user chose last.
        QCOMPARE(v.miNota().value_or(-1), 10);
        QCOMPARE(v.media(), 10.0);
    }

    // The screen's reload hands the same song again: what the user did
    // here stays; another song starts afresh.
    void recargaConservaElEstado()
    {
        const qint64 id = sinValorar();
        QVERIFY(id);
        const SongDetail d = deServicio(id);
        ValoracionCancion v;
        v.setDetalle(d);
        pruebas::esperar(v._valorar(6));
        // This detail was read before the score and still says unrated, so copying it in again
        // would wipe the 6 and the count of one.
        v.setDetalle(d);
        QCOMPARE(v.miNota().value_or(-1), 6);
        QCOMPARE(v.cuenta(), qint64(1));
        // A different id makes the object take everything from the new detail, which has an
        // average and three votes but no score of the user's own.
        const SongDetail otra = detalle({{"id", 99999}, {"rating", 8.5}, {"ratingCount", 3}});
        v.setDetalle(otra);
        QVERIFY(!v.miNota());
        QCOMPARE(v.textoMedia(), u"8.5"_s);
        QCOMPARE(v.cuenta(), qint64(3));
    }
};

QTEST_GUILESS_MAIN(PruebaDetalle)
#include "prueba_detalle.moc"
