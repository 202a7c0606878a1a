/*
 * Tests song comments from the pure text and row functions up to real requests against a demo
 * service started once in initTestCase(). That step also points the shared Api at the service,
 * signs in and picks the two songs used later, so the tests that make requests depend on it.
 * HiloComentarios loads and reports, RedaccionComentario posts, and the outcome is compared with
 * the raw JSON that comentariosDe() reads. cleanup() resets the service between tests.
 */
#include "api/api.h"
#include "esperar.h"
#include "servicio_demo.h"
#include "ui/comentarios/hilo_comentarios.h"
#include "ui/comentarios/logica_comentarios.h"
#include "ui/comentarios/redaccion_comentario.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using namespace bl::comentarios;

namespace {

// A comment as the service sends it; `respuestas` nest under it.
nlohmann::json comentario(int id, bool mio = false, nlohmann::json respuestas = nlohmann::json::array())
{
    // The texts derive from the id and the user id is offset by 100: comment 2 says "texto 2" and
    // belongs to user 102, named u2, so the two ids cannot be mistaken for each other.
    return {{"id", id}, {"body", "texto " + std::to_string(id)}, {"ago", "hace 1 h"}, {"mine", mio},
        {"user",
            {{"id", id + 100}, {"username", "u" + std::to_string(id)},
                {"displayName", "U" + std::to_string(id)}}},
        {"replies", std::move(respuestas)}};
}

// "1 R- D+": comment 1, not a reply, no "Responder", "Denunciar".
QString describir(const QList<Fila> &filas)
{
    QStringList r;
    for (const Fila &f : filas) {
        r << QString::number(f.comentario.id()) + (f.respuesta ? u"r"_s : u""_s)
                + (f.conResponder ? u" R+"_s : u" R-"_s) + (f.conDenunciar ? u" D+"_s : u" D-"_s);
    }
    return r.join(u", "_s);
}

QVariantMap mapa(const QVariant &v)
{
    return v.toMap();
}

} // namespace

// A song's comment thread: what a send posts, the length limit of the
// field, how the thread turns into rows, and the thread and writing area
// against the demo service.
class PruebaComentarios : public QObject {
    Q_OBJECT
    std::unique_ptr<pruebas::ServicioDemo> _demo;
    qint64 _cancion = 0; // a song with comments of others, some answered
    qint64 _sinComentarios = 0;

    // Gives the raw JSON of the service and not the models, so the expected values do not depend
    // on the classes under test. An absent list comes out as an empty array.
    [[nodiscard]] QJsonArray comentariosDe(qint64 cancion)
    {
        return _demo->obtener(u"/api/v1/songs/%1/comments"_s.arg(cancion)).value(u"comments"_s).toArray();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The order matters: the service must run before its origin is known, and Api needs origin
        // and token before a test makes a request through it. A failed check here makes Qt Test
        // skip the test functions.
        _demo = std::make_unique<pruebas::ServicioDemo>();
        QVERIFY2(_demo->enMarcha(), qPrintable(_demo->error()));
        Api::i().setOrigen(_demo->origen());
        Api::i().setToken(_demo->iniciarSesion());
        const QJsonArray canciones = _demo->obtener(u"/api/v1/songs?limit=300"_s).value(u"songs"_s).toArray();
        // Goes through the whole list, one request per song, and keeps the first song of each
        // kind. A song with comments but no replies fits neither.
        for (const auto &v : canciones) {
            const qint64 id = v.toObject().value(u"id"_s).toInteger();
            const QJsonArray lista = comentariosDe(id);
            if (lista.isEmpty() && !_sinComentarios)
                _sinComentarios = id;
            bool conRespuesta = false;
            for (const auto &c : lista)
                conRespuesta = conRespuesta || !c.toObject().value(u"replies"_s).toArray().isEmpty();
            if (conRespuesta && !_cancion)
                _cancion = id;
        }
        QVERIFY(_cancion && _sinComentarios);
    }

    // Qt Test calls this after each data row too, and also when a test stopped at a failed check.
    // A reset that fails counts against the test that just ran.
    void cleanup() { QVERIFY(_demo->restablecer()); }

    void textoAEnviar_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("enviado"); // "-" when nothing is sent
        QTest::newRow("vacío") << u""_s << u"-"_s;
        QTest::newRow("solo blancos") << u"   \n\t "_s << u"-"_s;
        // What counts is the length after trimming: this text leaves one unit, below the minimum
        // of two, while "ab" in the next row just reaches it.
        QTest::newRow("una letra entre blancos") << u"  a \n"_s << u"-"_s;
        QTest::newRow("dos letras") << u"ab"_s << u"ab"_s;
        QTest::newRow("recortado") << u"\n  hola, qué tal  \n"_s << u"hola, qué tal"_s;
        QTest::newRow("saltos dentro se quedan") << u" una\n\ndos "_s << u"una\n\ndos"_s;
        // The service counts UTF-16 units too: one emoji is two of them.
        QTest::newRow("un emoji") << u" 🎵 "_s << u"🎵"_s;
        QTest::newRow("marcas tal cual") << u"<b>x</b> &amp;"_s << u"<b>x</b> &amp;"_s;
    }
    void textoAEnviar()
    {
        QFETCH(QString, texto);
        QFETCH(QString, enviado);
        const auto r = bl::comentarios::textoAEnviar(texto);
        // An empty optional becomes the "-" mark, so one column covers both outcomes. enviable()
        // must then give the same verdict as textoAEnviar() on the same text.
        QCOMPARE(r.value_or(u"-"_s), enviado);
        QCOMPARE(LogicaComentarios::enviable(texto), enviado != u"-");
    }

    // The span a field cuts once a typed or pasted text passes the limit
    // (here 10 units so the cases read).
    void sobrante_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<int>("desde"); // -1: nothing to cut
        QTest::addColumn<int>("hasta");
        QTest::addColumn<QString>("queda");
        QTest::newRow("cabe justo") << u"0123456789"_s << 10 << -1 << -1 << u"0123456789"_s;
        QTest::newRow("pegado al final") << u"0123456789abc"_s << 13 << 10 << 13 << u"0123456789"_s;
        // Thirteen units are 3 over the limit, so the 3 before the cursor go: from 8 - 3 = 5 up to
        // 8. The text on both sides of the paste stays.
        QTest::newRow("pegado en medio") << u"01234abc56789"_s << 8 << 5 << 8 << u"0123456789"_s;
        QTest::newRow("una letra de más") << u"0123x456789"_s << 5 << 4 << 5 << u"0123456789"_s;
        // With the cursor at 0 there are no 3 units before it to cut, so the excess comes off the
        // end, from 10 to 13.
        QTest::newRow("cursor antes de lo pegado") << u"abc0123456789"_s << 0 << 10 << 13 << u"abc0123456"_s;
        // 🎵 is a surrogate pair: a cut never leaves half of it.
        QTest::newRow("corte dentro de un par, inicio") << u"012345678🎵"_s << 11 << 9 << 11 << u"012345678"_s;
        QTest::newRow("pegado con un par al final") << u"012345678🎵y"_s << 12 << 9 << 12 << u"012345678"_s;
        // A cursor between the halves of a pair (only set from outside).
        QTest::newRow("cursor dentro de un par") << u"0123456789🎵z"_s << 11 << 8 << 12 << u"01234567z"_s;
    }
    void sobrante()
    {
        QFETCH(QString, texto);
        QFETCH(int, cursor);
        QFETCH(int, desde);
        QFETCH(int, hasta);
        QFETCH(QString, queda);
        const auto s = bl::comentarios::sobrante(texto, cursor, 10);
        QCOMPARE(s.has_value(), desde >= 0);
        QString resultado = texto;
        if (s) {
            QCOMPARE(s->first, desde);
            QCOMPARE(s->second, hasta);
            resultado.remove(s->first, s->second - s->first);
        }
        QCOMPARE(resultado, queda);
        QVERIFY(resultado.size() <= 10);
        // Looks for a surrogate without its partner: a high one needs a low one right after it,
        // and a low one needs a high one right before it.
        for (qsizetype i = 0; i < resultado.size(); ++i) {
            if (resultado.at(i).isHighSurrogate())
                QVERIFY(i + 1 < resultado.size() && resultado.at(i + 1).isLowSurrogate());
            if (resultado.at(i).isLowSurrogate())
                QVERIFY(i > 0 && resultado.at(i - 1).isHighSurrogate());
        }
    }

    void sobranteAlLimiteReal()
    {
        // 2600 units are 600 over the real limit of 2000, so 2000 to 2600 is cut. A text that fits
        // gives an empty map, so a caller has to test for that before reading the positions.
        const QString largo(2600, u'x');
        const QVariantMap s = LogicaComentarios::sobrante(largo, 2600);
        QCOMPARE(s.value(u"desde"_s).toInt(), 2000);
        QCOMPARE(s.value(u"hasta"_s).toInt(), 2600);
        QVERIFY(LogicaComentarios::sobrante(QString(2000, u'x'), 2000).isEmpty());
        QCOMPARE(LogicaComentarios::largoMaximo(), 2000);
    }

    void filas_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("vacío") << QByteArray("[]") << u""_s;
        QTest::newRow("sin respuestas, en su orden")
            << QByteArray::fromStdString(nlohmann::json {comentario(3), comentario(1)}.dump())
            << u"3 R+ D+, 1 R+ D+"_s;
        QTest::newRow("respuestas bajo su comentario") << QByteArray::fromStdString(
            nlohmann::json {comentario(1, false, {comentario(2), comentario(3)}), comentario(4)}.dump())
                                                       << u"1 R+ D+, 2r R- D+, 3r R- D+, 4 R+ D+"_s;
        // D- depends on who wrote the row itself: reply 3, by someone else, keeps D+ under the
        // user's own comment 1.
        QTest::newRow("lo propio no se denuncia") << QByteArray::fromStdString(
            nlohmann::json {comentario(1, true, {comentario(2, true), comentario(3)})}.dump())
                                                  << u"1 R+ D-, 2r R- D-, 3r R- D+"_s;
        // Deeper nesting stays one level in, after the reply it answers.
        QTest::newRow("respuesta a una respuesta") << QByteArray::fromStdString(
            nlohmann::json {comentario(1, false, {comentario(2, false, {comentario(5)}), comentario(3)})}
                .dump()) << u"1 R+ D+, 2r R- D+, 5r R- D+, 3r R- D+"_s;
    }
    void filas()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, esperado);
        QList<Comentario> lista;
        for (const auto &o : nlohmann::json::parse(json.toStdString()))
            lista << Comentario::fromJson(o);
        QCOMPARE(describir(bl::comentarios::filas(lista)), esperado);
    }

    // The thread loads on request, shows the service's order with replies
    // under their comment, and its states.
    void hiloCargaYEstados()
    {
        HiloComentarios hilo;
        hilo.setCancion(_cancion);
        // A thread with its song set reads as loading even before cargar() is called.
        QCOMPARE(hilo.estado(), u"cargando"_s);
        const QVariantMap r = mapa(pruebas::esperar(hilo.cargar()));
        QVERIFY(r.value(u"ok"_s).toBool());
        QCOMPARE(hilo.estado(), u"lista"_s);
        // The same rows the service's thread gives, in its order.
        QStringList esperado;
        for (const auto &v : comentariosDe(_cancion)) {
            const QJsonObject c = v.toObject();
            esperado << QString::number(c.value(u"id"_s).toInteger());
            for (const auto &rv : c.value(u"replies"_s).toArray())
                esperado << QString::number(rv.toObject().value(u"id"_s).toInteger()) + u"r"_s;
        }
        QStringList filas;
        for (int i = 0; i < hilo.rowCount(); ++i) {
            const QModelIndex ix = hilo.index(i);
            filas << QString::number(ix.data(HiloComentarios::ComentarioRol).value<Comentario>().id())
                    + (ix.data(HiloComentarios::RespuestaRol).toBool() ? u"r"_s : u""_s);
            QCOMPARE(ix.data(HiloComentarios::ConResponderRol).toBool(),
                !ix.data(HiloComentarios::RespuestaRol).toBool());
        }
        QCOMPARE(filas, esperado);

        HiloComentarios vacio;
        vacio.setCancion(_sinComentarios);
        pruebas::esperar(vacio.cargar());
        QCOMPARE(vacio.estado(), u"vacio"_s);
        QCOMPARE(vacio.rowCount(), 0);

        // A failed request leaves only the retry; a retry brings the list.
        QVERIFY(_demo->fallar({{u"estado"_s, 500}, {u"ruta"_s, u"/api/v1/songs/"_s}, {u"veces"_s, 1}}));
        // The thread that loaded well above is reused, so its earlier rows must be gone once the
        // error shows. The fault is set for one request, which is why the next cargar() succeeds.
        const QVariantMap fallo = mapa(pruebas::esperar(hilo.cargar()));
        QVERIFY(!fallo.value(u"ok"_s).toBool());
        QVERIFY(!fallo.value(u"mensaje"_s).toString().isEmpty());
        QCOMPARE(hilo.estado(), u"error"_s);
        QCOMPARE(hilo.rowCount(), 0);
        pruebas::esperar(hilo.cargar());
        QCOMPARE(hilo.estado(), u"lista"_s);
        QCOMPARE(hilo.rowCount(), esperado.size());
    }

    // Two loads at once: the later one decides, whatever answers first.
    void laUltimaCargaDecide()
    {
        HiloComentarios hilo;
        hilo.setCancion(_cancion);
        // Only one request is held back, for 600 ms, so the second load, for the other song,
        // should be answered before the first.
        QVERIFY(_demo->fallar({{u"retraso_ms"_s, 600}, {u"ruta"_s, u"/api/v1/songs/"_s}, {u"veces"_s, 1}}));
        auto primera = hilo.cargar();
        hilo.setCancion(_sinComentarios);
        const QVariantMap r = mapa(pruebas::esperar(hilo.cargar()));
        QVERIFY(r.value(u"ok"_s).toBool());
        QCOMPARE(hilo.estado(), u"vacio"_s);
        // The late answer has to arrive before the last checks; without this wait they could pass
        // even if it later replaced the empty state with the rows of _cancion.
        pruebas::esperar(std::move(primera));
        QCOMPARE(hilo.estado(), u"vacio"_s);
        QCOMPARE(hilo.rowCount(), 0);
    }

    // What one press of send does, step by step.
    void redaccionUnEnvioALaVez()
    {
        RedaccionComentario r;
        r.setCancion(_sinComentarios);
        QSignalSpy ocupada(&r, &RedaccionComentario::enviandoChanged);
        // A text that trims to one letter is refused without a trace: the area stays free and no
        // change is signalled.
        QVERIFY(!r.empezar(u" x "_s));
        QVERIFY(!r.ocupada());
        QCOMPARE(ocupada.count(), 0);
        // empezar() only takes the area; _enviar() does the posting. Between the two, ocupada() is
        // true and enviando() is false, which leaves room for a sign-in.
        QVERIFY(r.empezar(u"  Primera vez que la oigo  "_s));
        QVERIFY(r.ocupada());
        QVERIFY(!r.enviando());
        // A second press while the first waits (for the sign-in, or the answer).
        QVERIFY(!r.empezar(u"otra"_s));
        // Dismissing the sign-in frees the area.
        r.abandonar();
        QVERIFY(!r.ocupada());

        QVERIFY(r.empezar(u"  Primera vez que la oigo  "_s));
        // enviando() is checked before the task is awaited, so _enviar() has to set it during the
        // call itself.
        auto tarea = r._enviar();
        QVERIFY(r.enviando());
        QVERIFY(!r.empezar(u"otra"_s));
        const QVariantMap hecho = mapa(pruebas::esperar(std::move(tarea)));
        QVERIFY(hecho.value(u"ok"_s).toBool());
        QVERIFY(!r.enviando());
        QVERIFY(!r.ocupada());
        const Comentario nuevo = hecho.value(u"valor"_s).value<Comentario>();
        QCOMPARE(nuevo.body(), u"Primera vez que la oigo"_s);
        QVERIFY(nuevo.mine());
        const QJsonArray lista = comentariosDe(_sinComentarios);
        // Exactly one comment shows that the refused and abandoned presses posted nothing.
        QCOMPARE(lista.size(), 1);
        QCOMPARE(lista.at(0).toObject().value(u"body"_s).toString(), u"Primera vez que la oigo"_s);
    }

    // A reply goes under the answered comment, and answering ends with it;
    // closing the reply line first makes the next text a comment.
    void respuestasYComentarios()
    {
        HiloComentarios hilo;
        hilo.setCancion(_cancion);
        pruebas::esperar(hilo.cargar());
        // The first row is a top-level comment, since replies come after the comment they belong
        // to, so it is one that can be answered.
        const Comentario padre = hilo.filas().first().comentario;

        RedaccionComentario r;
        r.setCancion(_cancion);
        r.responder(padre);
        QVERIFY(r.respondiendo());
        QCOMPARE(r.autorRespondido(), padre.user().displayName());
        QVERIFY(r.empezar(u"Totalmente de acuerdo"_s));
        QVERIFY(mapa(pruebas::esperar(r._enviar())).value(u"ok"_s).toBool());
        QVERIFY(!r.respondiendo());

        r.responder(padre);
        r.dejarDeResponder();
        QVERIFY(r.empezar(u"Y otra cosa"_s));
        QVERIFY(mapa(pruebas::esperar(r._enviar())).value(u"ok"_s).toBool());

        const QJsonArray lista = comentariosDe(_cancion);
        // Newest first: the plain comment leads; the reply sits under its comment.
        QCOMPARE(lista.at(0).toObject().value(u"body"_s).toString(), u"Y otra cosa"_s);
        QJsonArray respuestas;
        // The new plain comment now leads the list, so the answered one is looked up by id and not
        // by its old position.
        for (const auto &v : lista) {
            if (v.toObject().value(u"id"_s).toInteger() == padre.id())
                respuestas = v.toObject().value(u"replies"_s).toArray();
        }
        QVERIFY(!respuestas.isEmpty());
        // Replies run the other way from comments: the newest is last.
        QCOMPARE(respuestas.last().toObject().value(u"body"_s).toString(), u"Totalmente de acuerdo"_s);
    }

    // A refused send keeps everything for another try and gives the
    // service's message.
    void envioRechazado()
    {
        RedaccionComentario r;
        r.setCancion(_cancion);
        // This comment is built here under an id the service does not know, so empezar() accepts
        // the text and the refusal comes from the service's answer.
        Comentario borrado = Comentario::fromJson(comentario(987654));
        r.responder(borrado);
        QVERIFY(r.empezar(u"¿Sigue ahí?"_s));
        const QVariantMap fallo = mapa(pruebas::esperar(r._enviar()));
        QVERIFY(!fallo.value(u"ok"_s).toBool());
        QCOMPARE(fallo.value(u"mensaje"_s).toString(), u"El comentario al que respondes ya no existe."_s);
        QVERIFY(r.respondiendo());
        QCOMPARE(r.comentarioRespondido()->id(), 987654);
        QVERIFY(!r.enviando());
        QVERIFY(!r.ocupada());
        // Another try is possible at once.
        QVERIFY(r.empezar(u"¿Sigue ahí?"_s));
        r.abandonar();
    }

    void denunciar_data()
    {
        QTest::addColumn<bool>("propio");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("texto");
        QTest::newRow("de otro") << false << true << u"Gracias, lo revisaremos."_s;
        // The same steps as in the row before get another answer, so this row relies on running
        // second and on the first report still being known after cleanup().
        QTest::newRow("de otro, otra vez") << false << true << u"Ya nos habías avisado de este comentario."_s;
        QTest::newRow("propio") << true << false << u"No puedes denunciar tu propio comentario."_s;
    }
    void denunciar()
    {
        QFETCH(bool, propio);
        QFETCH(bool, ok);
        QFETCH(QString, texto);
        // The own comment is posted to the song that had none, so the thread holds nothing else to
        // choose. Other people's comments come from _cancion.
        const qint64 cancion = propio ? _sinComentarios : _cancion;
        if (propio)
            pruebas::esperar(Api::i().comentar(cancion, u"Lo escribí yo"_s));
        HiloComentarios hilo;
        hilo.setCancion(cancion);
        pruebas::esperar(hilo.cargar());
        // Takes the first row whose ownership fits, replies included. The check after the loop
        // ends the test when there is none, before the optional is read.
        std::optional<Comentario> elegido;
        for (const Fila &f : hilo.filas()) {
            if (f.comentario.mine() == propio && !elegido)
                elegido = f.comentario;
        }
        QVERIFY(elegido);
        const qsizetype antes = hilo.rowCount();
        const QVariantMap r = mapa(pruebas::esperar(hilo._denunciar(elegido->id(), u"Spam"_s)));
        QCOMPARE(r.value(u"ok"_s).toBool(), ok);
        QCOMPARE(ok ? r.value(u"valor"_s).toString() : r.value(u"mensaje"_s).toString(), texto);
        // A report does not reload the thread.
        QCOMPARE(hilo.rowCount(), antes);
    }
};

// The requests need an event loop but no screen, hence an application object without GUI.
QTEST_GUILESS_MAIN(PruebaComentarios)
#include "prueba_comentarios.moc"
