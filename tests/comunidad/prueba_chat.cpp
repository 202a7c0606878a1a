/*
 * Exercises ModeloChat directly, and ChatComunidad through real HTTP requests to a ServidorHttp.
 * The helpers build message JSON that becomes either Comentario values for the model or the body
 * of a server answer. A case sets its answers with encolar or setGuion, starts a load, poll or
 * send, waits for it with pruebas::esperar, then checks the chat's state and the requests the
 * server recorded. Full loads and polls use the same route and differ only in the "after"
 * parameter. The server, Api and AppNav outlive a case, so init resets the recorded requests, the
 * script and the tab before each one.
 */
#include "api/api.h"
#include "api/api_error.h"
#include "esperar.h"
#include "servidor_http.h"
#include "ui/nav/app_nav.h"
#include "ui/screens/comunidad/chat_comunidad.h"
#include "ui/screens/comunidad/modelo_chat.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using pruebas::Peticion;
using pruebas::Respuesta;

namespace {

// Builds one message as the service sends it. The user's names derive from the id, so author 7 is
// "u7" and "U7", and two messages share an author exactly when autor is equal.
nlohmann::json mensajeJson(qint64 id, qint64 autor, const QString &cuando, const QString &cuerpo = u"hola"_s)
{
    nlohmann::json j = {{"id", id}, {"body", cuerpo.toStdString()},
        {"user",
            {{"id", autor}, {"username", "u" + std::to_string(autor)},
                {"displayName", "U" + std::to_string(autor)}}}};
    // An empty cuando leaves the key out altogether, which is how the cases make an undated
    // message.
    if (!cuando.isEmpty())
        j["createdAt"] = cuando.toStdString();
    return j;
}

// Wraps the list in a successful answer, in the order given. With retraso the server holds the
// answer back, which lets a case act while a request is still in flight.
Respuesta mensajes(const std::vector<nlohmann::json> &lista, std::chrono::milliseconds retraso = 0ms)
{
    nlohmann::json j = {{"ok", true}, {"messages", nlohmann::json::array()}};
    for (const auto &m : lista)
        j["messages"].push_back(m);
    Respuesta r = Respuesta::json(200, QByteArray::fromStdString(j.dump()));
    r.retraso = retraso;
    return r;
}

// Goes through Comentario::fromJson, so the model is fed what a parsed answer would give it.
QList<Comentario> comentarios(const std::vector<nlohmann::json> &lista)
{
    QList<Comentario> r;
    for (const auto &m : lista)
        r.append(Comentario::fromJson(m));
    return r;
}

// Returns the id a poll asks after, or an empty string for a full load. A missing parameter and an
// empty one look the same to the callers.
QString despuesDe(const Peticion &p)
{
    for (const auto &[clave, valor] : p.parametros()) {
        if (clave == u"after")
            return valor;
    }
    return {};
}

} // namespace

// The chat's model and state against a scripted local server: the full
// load, polling and its rule, failures, and sending.
class PruebaChat : public QObject {
    Q_OBJECT
    pruebas::ServidorHttp _servidor;

    // Counts chat GETs of one kind: polls when conDespues is true, full loads when false. The !=
    // does the choosing: a request with after=3 gives isEmpty() false, which differs from true and
    // so counts as a poll.
    [[nodiscard]] int peticionesChat(bool conDespues) const
    {
        int n = 0;
        for (const Peticion &p : _servidor.peticiones()) {
            if (p.ruta == "/api/v1/chat" && p.metodo == "GET" && despuesDe(p).isEmpty() != conDespues)
                ++n;
        }
        return n;
    }

    // No poll of a case is left for the server to answer in the next one.
    static void parar(ChatComunidad &chat)
    {
        // Ten minutes puts the next tick well beyond the end of the case; the wait below then lets
        // a poll already sent finish. The interval has to change first, or a new poll could start
        // after the wait.
        chat.setIntervaloSondeo(600000);
        QTRY_VERIFY(!chat.pidiendo());
    }

private Q_SLOTS:
    void initTestCase()
    {
        Api::i().setOrigen(_servidor.origen());
        // Longer than the slowest scripted answer (1500 ms), so a delayed answer arrives late
        // instead of running into the limit.
        Api::i().setLimite(5s);
    }
    void init()
    {
        // Qt Test calls this before each case and each data row, so request counts start at zero
        // and the tab is the one on which polling is allowed.
        _servidor.olvidar();
        _servidor.setGuion({});
        AppNav::i().setPestana(4);
    }

    // Newest message first in the rows; what a row shows follows the one
    // before it in time.
    void modelo()
    {
        // The tester is attached while the model is still empty, so it checks the signals and
        // indexes of every later change and reports a violation as a test failure.
        ModeloChat m;
        QAbstractItemModelTester probador(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Fixes the model's today, so that "Hoy" and "Ayer" do not depend on the day the test
        // runs.
        m.setHoy(QDate(2026, 3, 3));
        m.reemplazar(comentarios({mensajeJson(1, 7, u"2026-03-02 23:58:00"_s),
            mensajeJson(2, 7, u"2026-03-03 00:01:00"_s), mensajeJson(3, 7, u"2026-03-03 00:05:59"_s),
            mensajeJson(3, 7, u"2026-03-03 00:05:59"_s), mensajeJson(4, 8, {}, u"@ana_ <b>hola</b>"_s)}));
        // Five entries went in, but id 3 came twice and takes one row. Row 0 is id 4 and row 3 is
        // id 1.
        QCOMPARE(m.rowCount(), 4);
        // Looks the row up at each call, so the same number means another message once rows are
        // added on top.
        auto en = [&](int fila, ModeloChat::Rol rol) { return m.data(m.index(fila), rol); };
        QCOMPARE(en(0, ModeloChat::MensajeRol).value<Comentario>().id(), 4);
        QCOMPARE(en(3, ModeloChat::MensajeRol).value<Comentario>().id(), 1);
        // Oldest: a label; across midnight: a label and a new run; then a run.
        QCOMPARE(en(3, ModeloChat::SeparadorRol).toBool(), true);
        QCOMPARE(en(3, ModeloChat::DiaRol).toString(), u"Ayer"_s);
        QCOMPARE(en(2, ModeloChat::SeparadorRol).toBool(), true);
        // Same author and only three minutes after id 1, yet the change of day breaks the run.
        QCOMPARE(en(2, ModeloChat::AgrupadaRol).toBool(), false);
        QCOMPARE(en(2, ModeloChat::DiaRol).toString(), u"Hoy"_s);
        QCOMPARE(en(1, ModeloChat::SeparadorRol).toBool(), false);
        // Id 3 comes 4 min 59 s after id 2, from the same author on the same day, so it joins the
        // run.
        QCOMPARE(en(1, ModeloChat::AgrupadaRol).toBool(), true);
        // The hour has no leading zero and the seconds are dropped, not rounded: 00:05:59 gives
        // 0:05.
        QCOMPARE(en(1, ModeloChat::HoraRol).toString(), u"0:05"_s);
        // Undated: a label with no text, and no time.
        QCOMPARE(en(0, ModeloChat::SeparadorRol).toBool(), true);
        QCOMPARE(en(0, ModeloChat::DiaRol).toString(), QString());
        QCOMPARE(en(0, ModeloChat::HoraRol).toString(), QString());
        QCOMPARE(en(0, ModeloChat::IndiceColorRol).toInt(), 3);
        QCOMPARE(en(0, ModeloChat::InteractivaRol).toBool(), true);
        const QVariantList piezas = en(0, ModeloChat::PiezasRol).toList();
        // "@ana_ <b>hola</b>" splits into the mention, the space and the rest. The target drops
        // the @ but keeps the trailing underscore, and the markup stays literal text.
        QCOMPARE(piezas.size(), 3);
        QCOMPARE(piezas[0].toMap().value(u"tipo"_s).toString(), u"mencion"_s);
        QCOMPARE(piezas[0].toMap().value(u"destino"_s).toString(), u"ana_"_s);
        QCOMPARE(piezas[2].toMap().value(u"texto"_s).toString(), u"<b>hola</b>"_s);
        // A body with no mention or link gives no pieces at all, rather than a single text piece.
        QCOMPARE(en(1, ModeloChat::InteractivaRol).toBool(), false);
        QCOMPARE(en(1, ModeloChat::PiezasRol).toList(), QVariantList());

        // Appending keeps what is shown and skips ids already there.
        QCOMPARE(
            m.anadir(comentarios({mensajeJson(4, 8, {}), mensajeJson(5, 8, u"2026-03-03 10:00:00"_s),
                mensajeJson(5, 8, u"2026-03-03 10:00:00"_s), mensajeJson(6, 8, u"2026-03-03 10:04:00"_s)})),
            2);
        QCOMPARE(m.rowCount(), 6);
        QCOMPARE(en(0, ModeloChat::MensajeRol).value<Comentario>().id(), 6);
        QCOMPARE(en(0, ModeloChat::AgrupadaRol).toBool(), true);
        // Id 5 has a date but the message before it, id 4, has none, so it gets a label of its
        // own.
        QCOMPARE(en(1, ModeloChat::SeparadorRol).toBool(), true);
        QCOMPARE(m.ultimoId(), 6);
        QCOMPARE(m.anadir(comentarios({mensajeJson(6, 8, {})})), 0);

        // A new day rewords the labels.
        QSignalSpy cambios(&m, &QAbstractItemModel::dataChanged);
        m.setHoy(QDate(2026, 3, 4));
        QCOMPARE(cambios.size(), 1);
        // Two rows were added on top, so id 2 moved from row 2 to 4 and id 1 from row 3 to 5. Seen
        // from 4 March, the 3rd is yesterday and the 2nd is written out as a date.
        QCOMPARE(en(4, ModeloChat::DiaRol).toString(), u"Ayer"_s);
        QCOMPARE(en(5, ModeloChat::DiaRol).toString(), u"2 de marzo"_s);
    }

    // The full load, then a poll that asks after the newest and adds only
    // what is new.
    void cargaYSondeo()
    {
        _servidor.setGuion([](const Peticion &p) {
            // The poll's answer repeats id 3, already shown, and carries id 4 twice; only one row
            // may come of it.
            if (despuesDe(p) == u"3")
                return mensajes({mensajeJson(3, 1, {}), mensajeJson(4, 2, {}), mensajeJson(4, 2, {})});
            return mensajes({mensajeJson(1, 1, {}), mensajeJson(2, 2, {}), mensajeJson(3, 1, {})});
        });
        ChatComunidad chat;
        QVERIFY(!chat.cargando());
        auto carga = chat.cargar();
        // The flag is up as soon as cargar returns, before anything waits on it.
        QVERIFY(chat.cargando());
        pruebas::esperar(std::move(carga));
        QVERIFY(!chat.cargando());
        QCOMPARE(chat.error(), QString());
        QCOMPARE(chat.mensajes()->cuenta(), 3);
        QCOMPARE(chat.mensajes()->ultimoId(), 3);
        QCOMPARE(pruebas::esperar(chat.nuevos()), 1);
        QCOMPARE(chat.mensajes()->cuenta(), 4);
        QCOMPARE(chat.mensajes()->ultimoId(), 4);
        QCOMPARE(despuesDe(_servidor.ultima()), u"3"_s);
    }

    // A failed load with nothing shown is kept for the error view; a later
    // one keeps the messages; polling failures change nothing.
    void fallos()
    {
        ChatComunidad chat;
        _servidor.encolar(Respuesta::json(500, "{\"ok\":false,\"error\":\"El chat no está disponible.\"}"));
        pruebas::esperar(chat.cargar());
        QCOMPARE(chat.error(), u"El chat no está disponible."_s);
        QCOMPARE(chat.mensajes()->cuenta(), 0);
        // Nothing to ask after: no request.
        QCOMPARE(pruebas::esperar(chat.nuevos()), 0);
        // The one request is the failed load.
        QCOMPARE(_servidor.peticiones().size(), 1);

        _servidor.encolar(mensajes({mensajeJson(1, 1, {}), mensajeJson(2, 2, {})}));
        pruebas::esperar(chat.cargar());
        QCOMPARE(chat.error(), QString());
        QCOMPARE(chat.mensajes()->cuenta(), 2);

        _servidor.encolar(Respuesta::modoEspecial(Respuesta::Modo::CerrarSinResponder));
        QCOMPARE(pruebas::esperar(chat.nuevos()), 0);
        // A well-formed answer whose id is not a number counts as a failed poll: it adds nothing
        // and throws nothing.
        _servidor.encolar(Respuesta::json(200, "{\"ok\":true,\"messages\":[{\"id\":\"x\"}]}"));
        QCOMPARE(pruebas::esperar(chat.nuevos()), 0);
        QCOMPARE(chat.mensajes()->cuenta(), 2);

        _servidor.encolar(Respuesta::json(502, "<html></html>"));
        pruebas::esperar(chat.cargar());
        // The body is not JSON, so only the presence of an error is checked, not its wording.
        QVERIFY(!chat.error().isEmpty());
        QCOMPARE(chat.mensajes()->cuenta(), 2);
    }

    // A poll answered after a newer full load adds nothing to it.
    void sondeoViejo()
    {
        ChatComunidad chat;
        _servidor.encolar(mensajes({mensajeJson(1, 1, {})}));
        pruebas::esperar(chat.cargar());
        _servidor.setGuion([](const Peticion &p) {
            if (!despuesDe(p).isEmpty())
                return mensajes({mensajeJson(2, 1, {})}, 1500ms);
            return mensajes({mensajeJson(5, 1, {}), mensajeJson(6, 1, {})});
        });
        auto sondeo = chat.nuevos();
        // The server must hold the poll before the load starts; otherwise the load could go out
        // first and the case would not test a stale answer.
        QTRY_COMPARE(peticionesChat(true), 1);
        pruebas::esperar(chat.cargar());
        QCOMPARE(pruebas::esperar(std::move(sondeo)), 0);
        // The load replaced id 1 with 5 and 6. Had the late id 2 been accepted, there would be
        // three.
        QCOMPARE(chat.mensajes()->cuenta(), 2);
        QCOMPARE(chat.mensajes()->ultimoId(), 6);
    }

    // The poll ticks all the time but asks only in the foreground on the
    // "Comunidad" tab.
    void reglaDelSondeo_data()
    {
        QTest::addColumn<bool>("activa");
        QTest::addColumn<int>("pestana");
        QTest::addColumn<bool>("pide");
        QTest::newRow("Comunidad en primer plano") << true << 4 << true;
        QTest::newRow("Inicio") << true << 0 << false;
        QTest::newRow("Comunidad en segundo plano") << false << 4 << false;
    }
    void reglaDelSondeo()
    {
        QFETCH(bool, activa);
        QFETCH(int, pestana);
        QFETCH(bool, pide);
        _servidor.setGuion([](const Peticion &) { return mensajes({mensajeJson(1, 1, {})}); });
        ChatComunidad chat;
        // Without a loaded message nuevos sends nothing, and the rows that expect no request would
        // pass whatever the rule did.
        pruebas::esperar(chat.cargar());
        // Forgets the load's request, so that zero requests below means no poll went out.
        _servidor.olvidar();
        AppNav::i().setPestana(pestana);
        chat.setActiva(activa);
        QSignalSpy tics(&chat, &ChatComunidad::sondeado);
        chat.setIntervaloSondeo(20);
        // Four ticks prove the timer runs even when nothing is asked. The signal's argument says
        // whether that tick sent a request.
        while (tics.size() < 4)
            QVERIFY(tics.wait(5000));
        if (pide) {
            QTRY_VERIFY(peticionesChat(true) >= 1);
            QVERIFY(tics.first().first().toBool());
        } else {
            QCOMPARE(_servidor.peticiones().size(), 0);
            for (const auto &t : tics)
                QVERIFY(!t.first().toBool());
        }
        parar(chat);
    }

    // While a poll waits for its answer, the next ticks add no request.
    void sondeoSinAcumular()
    {
        ChatComunidad chat;
        _servidor.encolar(mensajes({mensajeJson(1, 1, {})}));
        pruebas::esperar(chat.cargar());
        // At one tick every 20 ms, about 25 fall within the 500 ms this answer takes.
        _servidor.setGuion([](const Peticion &) { return mensajes({mensajeJson(2, 1, {})}, 500ms); });
        int pedidas = 0;
        connect(&chat, &ChatComunidad::sondeado, &chat, [&](bool pidio) {
            // Counts only until the answer arrives. After that the list holds two messages and
            // further polls are legitimate.
            if (chat.mensajes()->cuenta() == 1 && pidio)
                ++pedidas;
        });
        chat.setIntervaloSondeo(20);
        QTRY_COMPARE_WITH_TIMEOUT(chat.mensajes()->cuenta(), 2, 10000);
        QCOMPARE(pedidas, 1);
        parar(chat);
    }

    void enviar()
    {
        ChatComunidad chat;
        _servidor.encolar(mensajes({mensajeJson(1, 1, {})}));
        pruebas::esperar(chat.cargar());
        _servidor.olvidar();
        _servidor.setGuion([](const Peticion &p) {
            if (p.metodo == "POST")
                return Respuesta::json(201, "{\"ok\":true}");
            return mensajes({mensajeJson(2, 9, {}, u"hola"_s)});
        });

        // Only blanks: nothing is sent.
        QCOMPARE(pruebas::esperar(chat.enviar(u" \n\t "_s)), false);
        QCOMPARE(_servidor.peticiones().size(), 0);

        QSignalSpy enviando(&chat, &ChatComunidad::enviandoChanged);
        auto envio = chat.enviar(u"  hola \n"_s);
        QVERIFY(chat.enviando());
        // A second send while one runs does nothing.
        QCOMPARE(pruebas::esperar(chat.enviar(u"otra"_s)), false);
        QCOMPARE(pruebas::esperar(std::move(envio)), true);
        QVERIFY(!chat.enviando());
        // One change to true and one to false; the refused second send adds none.
        QCOMPARE(enviando.size(), 2);
        const QList<Peticion> hechas = _servidor.peticiones();
        QCOMPARE(hechas.size(), 2);
        QCOMPARE(hechas[0].metodo, "POST");
        QVERIFY(
            nlohmann::json::parse(hechas[0].cuerpo.toStdString()) == nlohmann::json({{"message", "hola"}}));
        // After the POST the chat polls after id 1, and its own message comes in through that
        // answer. The text was trimmed before it was sent.
        QCOMPARE(despuesDe(hechas[1]), u"1"_s);
        QCOMPARE(chat.mensajes()->ultimoId(), 2);

        // A refusal reaches the caller with the service's message.
        _servidor.encolar(
            Respuesta::json(422, "{\"ok\":false,\"error\":\"El mensaje es demasiado largo.\"}"));
        // Stays empty if nothing is thrown, so the comparison below also fails when the refusal
        // does not reach the caller.
        QString mensaje;
        try {
            pruebas::esperar(chat.enviar(u"x"_s));
        } catch (const ApiError &e) {
            mensaje = e.mensaje;
        }
        QCOMPARE(mensaje, u"El mensaje es demasiado largo."_s);
        QVERIFY(!chat.enviando());
    }
};

// The class is declared in a .cpp, so the moc output has to be included after it.
QTEST_MAIN(PruebaChat)
#include "prueba_chat.moc"
