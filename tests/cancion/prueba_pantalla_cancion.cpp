/*
 * Starts one demo service and one window in initTestCase, then picks song ids by the state the
 * tests need: unrated, with answered comments, without lyrics, with an album. A test opens the
 * song's detail with abrir, acts on it by mouse, key or accessibility press, and compares what the
 * views show with what a separate request to the service returns. Those requests carry their own
 * token, so they do not depend on the app's session. After each test, cleanup resets the service,
 * signs in again if needed and restores the window size, which the next test relies on.
 */
#include "api/api.h"
#include "api/enlace_servicio.h"
#include "api/portada_inicio.h"
#include "audio/handler/music_handler.h"
#include "captura.h"
#include "esperar.h"
#include "raiz_prueba.h"
#include "servicio_demo.h"
#include "session/session.h"
#include "ui/nav/app_nav.h"
#include "ui/screens/cancion/logica_detalle.h"
#include "ui/vistas/avisos.h"
#include "vistas_prueba.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QJsonArray>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace Qt::StringLiterals;
using pruebas::centro;
using pruebas::porNombre;
using pruebas::RaizPrueba;

namespace {

// Presses an item the way a screen reader does.
bool presionarAccesible(QQuickItem *i)
{
    // The interface belongs to Qt's accessibility cache, so it is not deleted here. It is null for
    // an item without accessibility.
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(i);
    if (!a || !a->actionInterface())
        return false;
    // doAction returns nothing, so the true below means only that the item offers actions. Callers
    // have to check the effect of the press themselves.
    a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    return true;
}

// Gives an empty string for an item without an accessible interface, so a name comparison fails
// instead of crashing and loops can call this on any descendant.
QString nombreAccesible(QQuickItem *i)
{
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(i);
    return a ? a->text(QAccessible::Name) : QString();
}

} // namespace

// The song screen through its real views against the demo service: the
// rating, similar songs, lyrics by width, and the comment thread inline
// and in the song menu's sheet.
class PruebaPantallaCancion : public QObject {
    Q_OBJECT
    std::unique_ptr<pruebas::ServicioDemo> _demo;
    // Declared after _demo, so the window is destroyed before the service it talks to.
    std::unique_ptr<RaizPrueba> _raiz;
    // Comes from a sign-in made directly on the service, apart from Session. With it, cancion and
    // comentarios go on reading the account's own myRating and mine while a test has the app
    // signed out.
    QString _token;
    QList<qint64> _sinNotas; // songs nobody has rated
    // In this and the next two ids, 0 means not found yet. initTestCase sets each one once and
    // fails if any stays 0.
    qint64 _conHilo = 0; // others' comments, some answered
    qint64 _sinLetra = 0;
    qint64 _conAlbum = 0;

    QQuickWindow *ventana() { return &_raiz->vista(); }
    // Root of everything in the window. Menus, sheets and the sign-in prompt are searched from
    // here because they are not inside the detail item.
    QQuickItem *contenido() { return ventana()->contentItem(); }

    [[nodiscard]] QJsonObject cancion(qint64 id)
    {
        // Each call is a new request, so polling it inside a QTRY macro sees later changes.
        // Without a "song" key in the answer the result is an empty object.
        return _demo->obtener(u"/api/v1/songs/%1"_s.arg(id), _token).value(u"song"_s).toObject();
    }
    [[nodiscard]] QJsonArray comentarios(qint64 id)
    {
        // Holds top-level comments only, with replies nested under "replies". Adding a reply
        // therefore leaves the size of this array unchanged.
        return _demo->obtener(u"/api/v1/songs/%1/comments"_s.arg(id), _token).value(u"comments"_s).toArray();
    }

    // The song screen for the id, once its detail shows.
    QQuickItem *abrir(qint64 id)
    {
        QQuickItem *pila = nullptr;
        if (!QTest::qWaitFor([&] { return (pila = AppNav::i().actual()) != nullptr; }, 5000))
            return nullptr;
        // Goes back to the root first, so the search by name below cannot settle on the detail
        // another test left in the stack.
        AppNav::desapilarHastaRaiz(pila);
        AppNav::apilar(
            pila, QJSValue(AppNav::vista(u"PantallaCancion"_s).toString()), {{u"idCancion"_s, id}});
        QQuickItem *d = nullptr;
        (void)QTest::qWaitFor(
            [&] {
                // Looked up again on every poll, since the page is built some time after the push.
                // The result of the wait is dropped: a detail that never appears comes back as
                // null, which callers check with QVERIFY.
                d = porNombre(pila, u"detalleCancion"_s);
                return d && !pila->property("busy").toBool();
            },
            30000);
        return d;
    }

    // Scrolls to the item and clicks its centre.
    bool pulsar(QQuickItem *i) { return pruebas::pulsarALaVista(i, ventana()); }

    // The first visible item under `desde` whose property has the value,
    // waited for.
    QQuickItem *esperar(QQuickItem *desde, const char *propiedad, const QVariant &valor, int ms = 8000)
    {
        return pruebas::esperarConPropiedad(desde, propiedad, valor, ms);
    }

    // The comment row showing this body, waited for.
    QQuickItem *filaCon(QQuickItem *desde, const QString &cuerpo)
    {
        QQuickItem *fila = nullptr;
        (void)QTest::qWaitFor(
            [&] {
                // The tree is walked anew on each poll because rows can be rebuilt while waiting.
                // The body must match exactly, so a comment typed with outer spaces is looked up
                // by its trimmed text.
                for (QQuickItem *i : RaizPrueba::descendientes(desde)) {
                    if (i->isVisible() && i->objectName() == u"textoComentario"
                        && i->property("text").toString() == cuerpo) {
                        // Climbs from the text to the nearest ancestor that has an alAbrirPerfil
                        // property, which marks the row. Buttons and avatar are then searched
                        // inside that row, not in the whole thread.
                        for (QQuickItem *p = i; p && !fila; p = p->parentItem()) {
                            if (p->property("alAbrirPerfil").isValid())
                                fila = p;
                        }
                        return true;
                    }
                }
                return false;
            },
            20000);
        return fila;
    }

    // Types into the comment field and waits until it holds the text.
    bool escribir(QQuickItem *detalle, const QString &texto)
    {
        QQuickItem *campo = porNombre(detalle, u"campoComentario"_s);
        // Key events go to whatever has focus in the window, so the text is sent only once the
        // field has it.
        if (!pulsar(campo) || !QTest::qWaitFor([&] { return campo->hasActiveFocus(); }, 3000))
            return false;
        // One key event carries the whole string as its text, which lets accented letters and
        // signs through without a key code for each.
        QTest::sendKeyEvent(QTest::KeyAction::Click, ventana(), Qt::Key_unknown, texto, {});
        // The text goes in at the cursor and the whole content is compared, so this succeeds only
        // on a field that was empty before.
        return QTest::qWaitFor([&] { return campo->property("text").toString() == texto; }, 3000);
    }

    // Posts a comment as another account.
    void comentarComo(const QString &correo, qint64 id, const QString &cuerpo)
    {
        // Swaps the token in Api alone and leaves Session as it is. The wait on the request comes
        // before the old token is put back, so the comment is posted while the other account's
        // token is set.
        const auto propio = Api::i().token();
        Api::i().setToken(_demo->iniciarSesion(correo));
        pruebas::esperar(Api::i().comentar(id, cuerpo));
        Api::i().setToken(propio);
    }

    void salir() { pruebas::esperar(Session::i().logout()); }
    void entrar() { pruebas::esperar(Session::i().login(u"demo@brisalumen.test"_s, u"brisalumen"_s)); }

private Q_SLOTS:
    void initTestCase()
    {
        // The service has to be running first: the app is prepared with its origin, and the window
        // is created last, once both exist.
        _demo = std::make_unique<pruebas::ServicioDemo>();
        QVERIFY2(_demo->enMarcha(), qPrintable(_demo->error()));
        const QString fallo = RaizPrueba::prepararConCuentaDemo(_demo->origen());
        QVERIFY2(fallo.isEmpty(), qPrintable(fallo));
        _token = _demo->iniciarSesion();
        for (const auto &v :
            _demo->obtener(u"/api/v1/songs?limit=300&order=recent"_s).value(u"songs"_s).toArray()) {
            // The list is read without a token. Each song is then fetched with it, because
            // myRating depends on the account that asks.
            const qint64 id = v.toObject().value(u"id"_s).toInteger();
            const QJsonObject s = cancion(id);
            // isNull needs an explicit JSON null; a missing key is undefined and does not pass.
            // Four songs are kept: valorar takes one for each of its two rows and valorarSinSesion
            // takes a third, which leaves one spare.
            if (s.value(u"ratingCount"_s).toInteger() == 0 && s.value(u"myRating"_s).isNull()
                && _sinNotas.size() < 4)
                _sinNotas << id;
            // toObject gives an empty object for null or missing lyrics too, so those songs also
            // count as having none.
            if (s.value(u"lyrics"_s).toObject().isEmpty() && !_sinLetra)
                _sinLetra = id;
            // Needs both the name and a positive id: the album test finds the tag by the name and
            // checks the opened page by the id.
            if (!s.value(u"album"_s).toString().isEmpty() && s.value(u"albumId"_s).toInteger() > 0
                && !_conAlbum)
                _conAlbum = id;
            // Comments are requested only until a song fits, which saves a request for each song
            // after it.
            if (!_conHilo) {
                const QJsonArray c = comentarios(id);
                // The two conditions may be met by different comments. An own comment with a reply
                // plus somebody else's without any is enough.
                bool respondido = false, ajeno = false;
                for (const auto &x : c) {
                    respondido = respondido || !x.toObject().value(u"replies"_s).toArray().isEmpty();
                    ajeno = ajeno || !x.toObject().value(u"mine"_s).toBool();
                }
                if (respondido && ajeno)
                    _conHilo = id;
            }
        }
        QVERIFY(_sinNotas.size() == 4 && _conHilo && _sinLetra && _conAlbum);
        _raiz = std::make_unique<RaizPrueba>(QSize {1400, 900});
        QVERIFY(_raiz->esperarShell());
        // Keeps a notice up for 60 seconds, longer than the waits in these tests, so a slow step
        // does not miss its text.
        Avisos::i().setDuracion(60000);
    }

    void cleanup()
    {
        // Runs after every test and after every data row, also when one fails, so what a test
        // posts or rates does not reach the next.
        QVERIFY(_demo->restablecer());
        if (!Session::i().user())
            entrar();
        if (ventana()->size() != QSize {1400, 900})
            _raiz->redimensionar({1400, 900});
    }

    // Takes the window down while the service and the application object are still alive.
    void cleanupTestCase() { _raiz.reset(); }

    // A first score, with the mouse and through the accessibility press
    // action: the boxes fill, the average is the service's, the count 1.
    void valorar_data()
    {
        QTest::addColumn<bool>("accesible");
        QTest::newRow("ratón") << false;
        QTest::newRow("lector de pantalla") << true;
    }
    void valorar()
    {
        QFETCH(bool, accesible);
        // Takes the id out of the list, so the second row starts from a song that has no score
        // instead of the one just rated.
        const qint64 id = _sinNotas.takeFirst();
        QQuickItem *d = abrir(id);
        QVERIFY(d);
        QVERIFY(esperar(d, "titulo", u"Valoración"_s));
        QQuickItem *media = porNombre(d, u"mediaValoracion"_s);
        QVERIFY(!media); // nothing rated yet: the heading alone
        QQuickItem *siete = porNombre(d, u"nota7"_s);
        QVERIFY(siete);
        const QString titulo = cancion(id).value(u"title"_s).toString();
        QCOMPARE(nombreAccesible(siete), u"Valorar «"_s + titulo + u"» con un 7"_s);
        QCOMPARE(QAccessible::queryAccessibleInterface(siete)->role(), QAccessible::Button);
        if (accesible)
            QVERIFY(presionarAccesible(siete));
        else
            QVERIFY(pulsar(siete));
        // Asks the service, not the view, and repeats the request until the score has been stored.
        // The average read next already includes it.
        QTRY_COMPARE_WITH_TIMEOUT(cancion(id).value(u"myRating"_s).toInt(), 7, 20000);
        const double servicio = cancion(id).value(u"rating"_s).toDouble();
        // The item exists only once there is an average, so the lookup and its assignment are
        // repeated on each try.
        QTRY_VERIFY((media = porNombre(d, u"mediaValoracion"_s)) != nullptr);
        // The expected text is made from the service's own average with the formatter from
        // logica_detalle, so nothing here assumes that a single 7 averages to 7.
        QTRY_COMPARE(porNombre(d, u"textoMedia"_s)->property("text").toString(),
            u" "_s + bl::detalle::textoMedia(servicio));
        QCOMPARE(porNombre(d, u"textoCuenta"_s)->property("text").toString(), u"  (1)"_s);
        // Box 7 must be filled and box 8 empty: a score fills every box up to its own number.
        for (int n = 1; n <= 10; ++n)
            QCOMPARE(porNombre(d, u"nota"_s + QString::number(n))->property("llena").toBool(), n <= 7);
        pruebas::capturar(ventana(), u"detalle-valorado"_s);
    }

    // Signed out, a score asks for the sign-in with its reason; dismissed,
    // nothing changes.
    void valorarSinSesion()
    {
        // Signs out before opening, so the detail is built without a user.
        salir();
        const qint64 id = _sinNotas.takeFirst();
        QQuickItem *d = abrir(id);
        QVERIFY(d);
        QVERIFY(pulsar(porNombre(d, u"nota3"_s)));
        QVERIFY(esperar(contenido(), "text", u"Inicia sesión para valorar canciones."_s));
        QQuickItem *ahoraNo = esperar(contenido(), "text", u"Ahora no"_s);
        // The click below goes to a fixed point in the window, so the prompt has to be fully open
        // before its centre is taken.
        QVERIFY(pruebas::esperarAbierto(ahoraNo));
        QTest::mouseClick(ventana(), Qt::LeftButton, {}, centro(ahoraNo));
        QTRY_VERIFY(!pruebas::conPropiedad(contenido(), "text", u"Inicia sesión para valorar canciones."_s));
        QVERIFY(!porNombre(d, u"nota3"_s)->property("llena").toBool());
        QVERIFY(!porNombre(d, u"mediaValoracion"_s));
        // Read with the test's own token, so it shows the account's score even though the app is
        // signed out.
        QVERIFY(cancion(id).value(u"myRating"_s).isNull());
    }

    // Ten rows of similar songs; the tenth plays the whole list from it;
    // the play button plays the song and then all of them.
    void parecidasYReproducir()
    {
        QQuickItem *d = abrir(_conHilo);
        QVERIFY(d);
        const QVariantList parecidas = d->property("parecidas").toList();
        // More than ten are needed to tell the ten rows on screen apart from the full list that
        // gets queued.
        QVERIFY(parecidas.size() > 10);
        QList<QQuickItem *> filas;
        QTRY_VERIFY([&] {
            // The lambda runs again on each try. Without this, rows from earlier tries would add
            // up and the count could pass ten.
            filas.clear();
            for (QQuickItem *i : RaizPrueba::descendientes(d)) {
                // Song rows are recognised by having both properties, whatever their values:
                // property() returns an invalid variant for a name the item lacks.
                if (pruebas::seVe(i) && i->property("descargada").isValid()
                    && i->property("cancion").isValid())
                    filas << i;
            }
            return filas.size() == 10;
        }());
        const QString titulo = cancion(_conHilo).value(u"title"_s).toString();
        MusicHandler &h = MusicHandler::i();
        QVERIFY(pulsar(filas.at(9)));
        // The origin tells that the new queue is in place, so the queue checks below wait for it.
        QTRY_COMPARE_WITH_TIMEOUT(
            h.property("origen").toString(), u"Parecidas a «"_s + titulo + u"»"_s, 20000);
        QCOMPARE(h.cola().size(), parecidas.size());
        QCOMPARE(h.indice(), 9);
        QCOMPARE(h.cola().at(9).id(), parecidas.at(9).value<Song>().id());

        QQuickItem *play = porNombre(d, u"botonPlayDetalle"_s);
        QCOMPARE(nombreAccesible(play), u"Reproducir «"_s + titulo + u"»"_s);
        QVERIFY(pulsar(play));
        QTRY_COMPARE_WITH_TIMEOUT(h.property("origen").toString(), u"Radio de «"_s + titulo + u"»"_s, 20000);
        // The song itself goes in front of the similar ones: with 12 of them the queue holds 13,
        // and playback starts at index 0.
        QCOMPARE(h.cola().size(), parecidas.size() + 1);
        QCOMPARE(h.cola().first().id(), _conHilo);
        QCOMPARE(h.indice(), 0);
    }

    // The album tag opens the song's album; the share control copies its link.
    void etiquetaDeAlbumYCompartir()
    {
        QQuickItem *d = abrir(_conAlbum);
        QVERIFY(d);
        const QJsonObject s = cancion(_conAlbum);
        QQuickItem *compartir = porNombre(d, u"compartirDetalle"_s);
        QCOMPARE(nombreAccesible(compartir), u"Compartir «"_s + s.value(u"title"_s).toString() + u"»"_s);
        QVERIFY(presionarAccesible(compartir));
        QTRY_COMPARE(Avisos::i().texto(),
            u"Enlace copiado: "_s + EnlaceServicio::origen() + u"/song/"_s + QString::number(_conAlbum));
        QQuickItem *album = nullptr;
        for (QQuickItem *i : RaizPrueba::descendientes(d)) {
            // The tag is found by its accessible name, which also checks what a screen reader
            // would announce for it.
            if (nombreAccesible(i) == u"Ir al álbum «"_s + s.value(u"album"_s).toString() + u"»"_s)
                album = i;
        }
        QVERIFY(album);
        QVERIFY(pulsar(album));
        QQuickItem *pila = AppNav::i().actual();
        QTRY_VERIFY(porNombre(pila, u"pantallaAlbum"_s) != nullptr);
        QCOMPARE(porNombre(pila, u"pantallaAlbum"_s)->property("idAlbum").toLongLong(),
            s.value(u"albumId"_s).toInteger());
    }

    // A song without lyrics: the lyrics part shows in a wide window only.
    void letraSegunAncho()
    {
        QQuickItem *d = abrir(_sinLetra);
        QVERIFY(d);
        QVERIFY(esperar(d, "titulo", u"Letra"_s));
        _raiz->redimensionar({800, 900});
        QTRY_VERIFY(!pruebas::conPropiedad(d, "titulo", u"Letra"_s));
        // The rating heading must still be there, which shows that the narrow layout dropped the
        // lyrics part and not the whole detail.
        QVERIFY(esperar(d, "titulo", u"Valoración"_s));
        pruebas::capturar(ventana(), u"detalle-estrecho"_s);
    }

    // A comment and a reply written through the screen; the rows follow the
    // service; a double press sends once; own rows cannot be reported and
    // replies cannot be answered.
    void comentarYResponder()
    {
        QQuickItem *d = abrir(_conHilo);
        QVERIFY(d);
        const qsizetype antes = comentarios(_conHilo).size();
        // The outer spaces are deliberate: the row and the stored body are expected without them.
        QVERIFY(escribir(d, u"  Me la sé de memoria  "_s));
        QQuickItem *enviar = porNombre(d, u"botonEnviarComentario"_s);
        QVERIFY(enviar);
        QCOMPARE(nombreAccesible(enviar), u"Enviar el comentario"_s);
        QTest::mouseClick(ventana(), Qt::LeftButton, {}, centro(enviar));
        // Sent with no wait in between, while the first request may still be under way. A second
        // comment would make the count below antes + 2.
        QTest::mouseClick(ventana(), Qt::LeftButton, {}, centro(enviar));
        QQuickItem *mia = filaCon(d, u"Me la sé de memoria"_s);
        QVERIFY(mia);
        QCOMPARE(comentarios(_conHilo).size(), antes + 1);
        // Top-level comments come newest first, so the one just posted is at index 0.
        QCOMPARE(
            comentarios(_conHilo).at(0).toObject().value(u"body"_s).toString(), u"Me la sé de memoria"_s);
        QTRY_COMPARE(porNombre(d, u"campoComentario"_s)->property("text").toString(), QString());
        QVERIFY(!porNombre(mia, u"botonDenunciar"_s));
        QVERIFY(porNombre(mia, u"botonResponder"_s));

        // Answer the first comment of somebody else.
        QJsonObject ajeno;
        for (const auto &v : comentarios(_conHilo)) {
            // The isEmpty test keeps the first match, because the loop runs on to the end.
            if (!v.toObject().value(u"mine"_s).toBool() && ajeno.isEmpty())
                ajeno = v.toObject();
        }
        const QString autor = ajeno.value(u"user"_s).toObject().value(u"displayName"_s).toString();
        // The thread may reload after the post and build its rows anew: the
        // row is found again right before each press, and pressed again when
        // the one pressed went before it answered.
        QQuickItem *linea = nullptr;
        for (int intento = 0; intento < 3 && !linea; ++intento) {
            QQuickItem *fila = filaCon(d, ajeno.value(u"body"_s).toString());
            QVERIFY(fila);
            QQuickItem *responder = porNombre(fila, u"botonResponder"_s);
            QCOMPARE(nombreAccesible(responder), u"Responder a "_s + autor);
            QVERIFY(pulsar(responder));
            linea = esperar(d, "text", QString(u"Respondiendo a "_s + autor), 5000);
        }
        QVERIFY(linea);
        // Pressing reply moves the focus to the field by itself. The text is therefore typed
        // without escribir, whose click would hide a missing focus change.
        QTRY_VERIFY(porNombre(d, u"campoComentario"_s)->hasActiveFocus());
        QTest::sendKeyEvent(QTest::KeyAction::Click, ventana(), Qt::Key_unknown, u"¡Y yo!"_s, {});
        QTRY_COMPARE(porNombre(d, u"campoComentario"_s)->property("text").toString(), u"¡Y yo!"_s);
        // Sends with Ctrl+Return in place of the button, so both ways of sending are covered.
        QTest::keyClick(ventana(), Qt::Key_Return, Qt::ControlModifier);
        QQuickItem *respuesta = filaCon(d, u"¡Y yo!"_s);
        QVERIFY(respuesta);
        QVERIFY(respuesta->property("respuesta").toBool());
        QVERIFY(!porNombre(respuesta, u"botonResponder"_s));
        QVERIFY(!porNombre(respuesta, u"botonDenunciar"_s));
        QTRY_VERIFY(!porNombre(d, u"lineaRespuesta"_s));
        QJsonArray respuestas;
        for (const auto &v : comentarios(_conHilo)) {
            // The comment is matched by id, which does not depend on its place in the list. Unlike
            // comments, replies come oldest first, so the new one is the last.
            if (v.toObject().value(u"id"_s) == ajeno.value(u"id"_s))
                respuestas = v.toObject().value(u"replies"_s).toArray();
        }
        QCOMPARE(respuestas.last().toObject().value(u"body"_s).toString(), u"¡Y yo!"_s);
        // Replies sit indented under their comment.
        // (The thread was loaded again: rows are new items.)
        QQuickItem *fila = filaCon(d, ajeno.value(u"body"_s).toString());
        QVERIFY(fila);
        QVERIFY(respuesta->mapToScene({}).y() > fila->mapToScene({}).y());
        // Both rows start at the same x because the indent lies inside the row. Only the avatars'
        // positions show it.
        QVERIFY(respuesta->mapToScene({}).x() == fila->mapToScene({}).x());
        QVERIFY(porNombre(respuesta, u"avatarComentario"_s)->mapToScene({}).x()
            > porNombre(fila, u"avatarComentario"_s)->mapToScene({}).x());
        pruebas::capturar(ventana(), u"detalle-comentarios"_s);
    }

    // Reporting somebody else's comment: the reasons, then the service's
    // answer as a notice.
    void denunciar()
    {
        QQuickItem *d = abrir(_conHilo);
        QVERIFY(d);
        QJsonObject ajeno;
        for (const auto &v : comentarios(_conHilo)) {
            // Own comments have no report button, so the row has to belong to somebody else.
            if (!v.toObject().value(u"mine"_s).toBool() && ajeno.isEmpty())
                ajeno = v.toObject();
        }
        QQuickItem *fila = filaCon(d, ajeno.value(u"body"_s).toString());
        QVERIFY(fila);
        QVERIFY(pulsar(porNombre(fila, u"botonDenunciar"_s)));
        QVERIFY(esperar(contenido(), "text", u"¿Por qué lo denuncias?"_s));
        for (const QString &m : {u"Spam"_s, u"Insultos o acoso"_s, u"Spoilers sin avisar"_s,
                 u"Contenido inapropiado"_s, u"Otro"_s})
            QVERIFY2(pruebas::conPropiedad(contenido(), "texto", m), qPrintable(m));
        QQuickItem *spam = pruebas::conPropiedad(contenido(), "texto", u"Spam"_s);
        QVERIFY(pruebas::esperarAbierto(spam));
        QTest::mouseClick(ventana(), Qt::LeftButton, {}, centro(spam));
        QTRY_COMPARE_WITH_TIMEOUT(Avisos::i().texto(), u"Gracias, lo revisaremos."_s, 20000);
        QTRY_VERIFY(!pruebas::conPropiedad(contenido(), "text", u"¿Por qué lo denuncias?"_s));
    }

    // What others write shows character for character: no bold, no
    // picture, no entity turned into its character.
    void marcasComoTexto()
    {
        const QString cuerpo =
            u"<b>negrita</b> <img src=\"%1/x.png\"> &amp; <a href=\"http://x\">enlace</a>"_s.arg(
                _demo->origen().toString());
        // Posted before the screen opens, so the comment arrives with the first load of the
        // thread.
        comentarComo(u"admin@brisalumen.test"_s, _conHilo, cuerpo);
        QQuickItem *d = abrir(_conHilo);
        QVERIFY(d);
        QQuickItem *texto = esperar(d, "text", cuerpo);
        QVERIFY(texto);
        // The text property returns the source string even when it is drawn as rich text, so
        // finding the item by its text proves nothing about marks. The format does.
        QCOMPARE(texto->property("textFormat").toInt(), 0); // Qt.PlainText
        QCOMPARE(texto->property("lineCount").toInt(), 1);
        // Compared by its end because the accessible name may put other words before the body.
        QVERIFY(nombreAccesible(texto).endsWith(cuerpo));
    }

    // A send the service refuses keeps the text and the answered comment
    // and shows the message; the next try goes through.
    void envioFallidoConservaElTexto()
    {
        QQuickItem *d = abrir(_conHilo);
        QVERIFY(d);
        const QJsonObject primero = comentarios(_conHilo).at(0).toObject();
        QQuickItem *fila = filaCon(d, primero.value(u"body"_s).toString());
        QVERIFY(pulsar(porNombre(fila, u"botonResponder"_s)));
        QVERIFY(esperar(d, "objectName", u"lineaRespuesta"_s));
        QVERIFY(escribir(d, u"Esto no llega a la primera"_s));
        // Set up after the thread has loaded, with the path of the comments and a count of one, so
        // that the send gets the 503 and the retry does not. comentarios asks for the same path,
        // so do not call it between here and the send.
        QVERIFY(_demo->fallar({{u"estado"_s, 503}, {u"ruta"_s, u"/api/v1/songs/%1/comments"_s.arg(_conHilo)},
            {u"veces"_s, 1}}));
        // Taken before the press. An earlier notice can still be showing, so only a higher number
        // proves that a new one came.
        const int serie = Avisos::i().serie();
        QVERIFY(pulsar(porNombre(d, u"botonEnviarComentario"_s)));
        QTRY_VERIFY_WITH_TIMEOUT(Avisos::i().serie() > serie, 20000);
        QVERIFY(!Avisos::i().texto().isEmpty());
        QQuickItem *campo = porNombre(d, u"campoComentario"_s);
        QCOMPARE(campo->property("text").toString(), u"Esto no llega a la primera"_s);
        QVERIFY(porNombre(d, u"lineaRespuesta"_s));
        // The button has to be enabled again first, or the second press would have no effect.
        QTRY_VERIFY(porNombre(d, u"botonEnviarComentario"_s)->isEnabled());

        QVERIFY(pulsar(porNombre(d, u"botonEnviarComentario"_s)));
        QVERIFY(filaCon(d, u"Esto no llega a la primera"_s));
        QTRY_COMPARE(campo->property("text").toString(), QString());
    }

    // Signed out: a text too short does nothing at all; a real one asks
    // for the sign-in with its reason, and after signing in from it, the
    // comment goes out.
    void comentarSinSesion()
    {
        salir();
        QQuickItem *d = abrir(_sinLetra);
        QVERIFY(d);
        QCOMPARE(porNombre(d, u"campoComentario"_s)->property("placeholderText").toString(),
            u"Inicia sesión para comentar"_s);
        // Without its spaces this is a single letter, which is too short to send.
        QVERIFY(escribir(d, u" a "_s));
        QVERIFY(pulsar(porNombre(d, u"botonEnviarComentario"_s)));
        // Gives a prompt the chance to appear before its absence is checked.
        QCoreApplication::processEvents();
        // The prompt's text ends in a full stop and the field's placeholder does not, so the two
        // cannot be confused.
        QVERIFY(!pruebas::conPropiedad(contenido(), "text", u"Inicia sesión para comentar."_s));

        QQuickItem *campo = porNombre(d, u"campoComentario"_s);
        QVERIFY(pulsar(campo));
        QTRY_VERIFY(campo->hasActiveFocus());
        // Selects the short text left in the field so the next one replaces it. escribir would
        // insert beside it and then fail its comparison.
        QTest::keyClick(ventana(), Qt::Key_A, Qt::ControlModifier);
        QTest::sendKeyEvent(QTest::KeyAction::Click, ventana(), Qt::Key_unknown, u"sin cuenta no"_s, {});
        QVERIFY(pulsar(porNombre(d, u"botonEnviarComentario"_s)));
        QVERIFY(esperar(contenido(), "text", u"Inicia sesión para comentar."_s));
        QQuickItem *iniciar = porNombre(contenido(), u"botonIniciarSesion"_s);
        QVERIFY(pruebas::esperarAbierto(iniciar));
        QTest::mouseClick(ventana(), Qt::LeftButton, {}, centro(iniciar));
        QQuickItem *raiz = AppNav::i().raiz();
        // The sign-in page is pushed on the root stack, above its first page. The song's own stack
        // is not touched, so d remains usable afterwards.
        QTRY_COMPARE(AppNav::profundidad(raiz), 2);
        QTRY_VERIFY(!raiz->property("busy").toBool());
        QQuickItem *correo = porNombre(raiz, u"campoCorreo"_s);
        QVERIFY(correo);
        QTRY_VERIFY(correo->hasActiveFocus());
        QTest::sendKeyEvent(
            QTest::KeyAction::Click, ventana(), Qt::Key_unknown, u"demo@brisalumen.test"_s, {});
        QTest::keyClick(ventana(), Qt::Key_Tab);
        QQuickItem *clave = porNombre(raiz, u"campoContrasena"_s);
        QTRY_VERIFY(clave->hasActiveFocus());
        QTest::sendKeyEvent(QTest::KeyAction::Click, ventana(), Qt::Key_unknown, u"brisalumen"_s, {});
        QTest::keyClick(ventana(), Qt::Key_Return);
        // Nothing presses send again after this. The comment waiting from before the sign-in goes
        // out by itself, and the row below proves it.
        QTRY_VERIFY_WITH_TIMEOUT(Session::i().user().has_value(), 20000);
        QVERIFY(filaCon(d, u"sin cuenta no"_s));
        QCOMPARE(comentarios(_sinLetra).at(0).toObject().value(u"body"_s).toString(), u"sin cuenta no"_s);
    }

    // The song menu's "Comentarios": the thread in a sheet with its title.
    void hojaDesdeElMenu()
    {
        QQuickItem *d = abrir(_conHilo);
        QVERIFY(d);
        const QString titulo = cancion(_conHilo).value(u"title"_s).toString();
        QVERIFY(pulsar(porNombre(d, u"masDetalle"_s)));
        QQuickItem *entrada = esperar(contenido(), "text", u"Comentarios"_s);
        // The heading of the inline thread has the same text: take the menu's.
        for (QQuickItem *i : RaizPrueba::descendientes(contenido())) {
            if (i->isVisible() && i->property("text").toString() == u"Comentarios" && !d->isAncestorOf(i))
                entrada = i;
        }
        // The wait above may have returned the inline heading, so this confirms that the loop
        // replaced it with an item outside the detail.
        QVERIFY(entrada && !d->isAncestorOf(entrada));
        QVERIFY(pruebas::esperarAbierto(entrada));
        QTest::mouseClick(ventana(), Qt::LeftButton, {}, centro(entrada));
        QQuickItem *hoja = esperar(contenido(), "text", QString(u"Comentarios de «"_s + titulo + u"»"_s));
        QVERIFY(hoja);
        QVERIFY(pruebas::esperarAbierto(hoja));
        QQuickItem *lista = porNombre(contenido(), u"listaComentarios"_s);
        QVERIFY(lista);
        int filas = 0;
        for (const auto &v : comentarios(_conHilo))
            filas += 1 + int(v.toObject().value(u"replies"_s).toArray().size());
        QTRY_COMPARE(lista->property("count").toInt(), filas);
        pruebas::capturar(ventana(), u"hoja-comentarios"_s);
        QTest::keyClick(ventana(), Qt::Key_Escape);
        // The closed sheet must be gone before the menu opens again, or the next search could
        // return the old list.
        QTRY_VERIFY(!porNombre(contenido(), u"listaComentarios"_s));

        // From the sheet, an author's picture closes it and opens the profile.
        QVERIFY(pulsar(porNombre(d, u"masDetalle"_s)));
        // Still points at the first menu's entry. Without clearing it, the lambda below would
        // succeed at once and that old item would be clicked.
        entrada = nullptr;
        QTRY_VERIFY([&] {
            for (QQuickItem *i : RaizPrueba::descendientes(contenido())) {
                if (i->isVisible() && i->property("text").toString() == u"Comentarios" && !d->isAncestorOf(i))
                    entrada = i;
            }
            return entrada != nullptr;
        }());
        QVERIFY(pruebas::esperarAbierto(entrada));
        QTest::mouseClick(ventana(), Qt::LeftButton, {}, centro(entrada));
        QTRY_VERIFY((lista = porNombre(contenido(), u"listaComentarios"_s)) != nullptr);
        // Avatars exist only inside rows, so the list needs some before one is looked up.
        QTRY_VERIFY(lista->property("count").toInt() > 0);
        QQuickItem *avatar = nullptr;
        // The first avatar found is taken as that of the first comment, which is why its author is
        // read from index 0 below.
        QTRY_VERIFY((avatar = porNombre(lista, u"avatarComentario"_s)) != nullptr);
        QVERIFY(pruebas::esperarAbierto(avatar));
        const QString usuario = comentarios(_conHilo)
                                    .at(0)
                                    .toObject()
                                    .value(u"user"_s)
                                    .toObject()
                                    .value(u"username"_s)
                                    .toString();
        QVERIFY(presionarAccesible(avatar));
        QQuickItem *pila = AppNav::i().actual();
        QTRY_VERIFY_WITH_TIMEOUT(porNombre(pila, u"pantallaPerfil"_s) != nullptr, 20000);
        QCOMPARE(porNombre(pila, u"pantallaPerfil"_s)->property("usuario").toString(), usuario);
        QTRY_VERIFY(!porNombre(contenido(), u"listaComentarios"_s));
    }
};

// Supplies main with the application object. The moc output is included below because the Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_MAIN(PruebaPantallaCancion)
#include "prueba_pantalla_cancion.moc"
