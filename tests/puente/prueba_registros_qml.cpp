// Records handed from QML to C++: whatever a view passes, a function that
// takes a record reads only a record of its own type.
#include "models/album.h"
#include "models/artist.h"
#include "models/comentario.h"
#include "models/playlist.h"
#include "models/song.h"
#include "ui/comentarios/logica_comentarios.h"
#include "ui/menus/acciones_cancion.h"
#include "ui/screens/buscar/logica_buscar.h"
#include "ui/screens/coleccion/logica_colecciones.h"

#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using json = nlohmann::json;

namespace {

// Each kind of value a view could pass; the records come from a C++ list,
// as views get them.
const QStringList clases {u"undefined"_s, u"null"_s, u"objeto"_s, u"texto"_s, u"artista"_s, u"album"_s,
    u"playlist"_s, u"cancion"_s, u"comentario"_s};

// The C++ tests below drive this object by name. valor finds a record by its place: "cancion" is
// at 7 in orden, so it is lista[7], and both lists must keep the same order. The "responder" case
// first drops any earlier reply because redaccion is shared by all calls, and a reply left over
// from another row would look like an accepted record.
const char *const qml = R"qml(
import QtQml
import Brisalumen
QtObject {
    id: raiz
    property var registros: ({})
    property var resultado
    property RedaccionComentario redaccion: RedaccionComentario {}

    function valor(clase) {
        switch (clase) {
        case "undefined": return undefined
        case "null": return null
        case "objeto": return { name: "Nadie", title: "Nada", id: 3, user: { username: "x" } }
        case "texto": return "Nadie"
        default: return registros.lista[registros.orden.indexOf(clase)]
        }
    }
    function llamar(llamada, clase) {
        const v = valor(clase)
        switch (llamada) {
        case "subtituloArtista": return LogicaBuscar.subtituloArtista(v)
        case "subtituloAlbum": return LogicaBuscar.subtituloAlbum(v)
        case "opcionesPlaylist": return LogicaColecciones.opcionesPlaylist(v, true, 3).join(",")
        case "nombreFila": return LogicaComentarios.nombreFila(v, false)
        case "lineaCabecera": return AccionesCancion.lineaCabecera(v)
        case "responder":
            redaccion.dejarDeResponder()
            redaccion.responder(v)
            return redaccion.respondiendo ? redaccion.autorRespondido : ""
        }
        throw new Error("no such call: " + llamada)
    }
    // A record read from a C++ property, kept after the property changed.
    function referenciaVieja() {
        redaccion.responder(valor("comentario"))
        const vieja = redaccion.respondiendoA
        const antes = LogicaComentarios.nombreFila(vieja, false)
        redaccion.dejarDeResponder()
        return [antes, LogicaComentarios.nombreFila(vieja, false)]
    }
    function alternar(clase) {
        Tareas.promesa(AccionesCancion.alternarFavorita(valor(clase))).then((r) => raiz.resultado = r)
    }
}
)qml";

// The types of the records QML knows and, per C++ type, its methods that
// take one of them: "Type.method(Record)".
QStringList metodosConRegistro(const QString &tipos)
{
    // Works on the indentation and shape of lines, not on a full parse. One pass gathers the value
    // types and a second looks for methods that take them, so a method may stand before the record
    // it names.
    const QStringList lineas = tipos.split(u'\n');
    // Anchored at the line start, so the name inside a one-line Parameter or Method does not
    // match.
    static const QRegularExpression nombre(uR"x(^\s*name: "([^"]+)")x"_s);
    static const QRegularExpression parametro(uR"x(Parameter \{ name: "[^"]*"; type: "([^"]+)")x"_s);
    QSet<QString> registros;
    QString componente;
    // Eight spaces of indentation mark a component's own name; a method's name sits deeper and is
    // left out. The name has to come before accessSemantics, because that line files whichever
    // name is current.
    for (const QString &l : lineas) {
        if (l.startsWith(u"    Component {"_s))
            componente.clear();
        else if (const auto m = nombre.match(l); m.hasMatch() && l.startsWith(u"        name:"_s))
            componente = m.captured(1);
        else if (l.trimmed() == u"accessSemantics: \"value\""_s)
            registros.insert(componente);
    }
    QStringList hallados;
    QString metodo;
    bool enMetodo = false;
    for (const QString &l : lineas) {
        const QString t = l.trimmed();
        if (l.startsWith(u"        name:"_s))
            componente = nombre.match(l).captured(1);
        // Only a method spread over several lines is entered. One that closes on its own line,
        // such as nada in the sample of lectorDeTipos, is skipped.
        if (t.startsWith(u"Method {"_s) && !t.endsWith(u'}')) {
            enMetodo = true;
            metodo.clear();
        } else if (enMetodo && t == u"}"_s) {
            // Only a bare brace ends the method; a one-line Parameter also ends in a brace but has
            // text before it.
            enMetodo = false;
        } else if (enMetodo && metodo.isEmpty() && nombre.match(l).hasMatch()) {
            metodo = nombre.match(l).captured(1);
        } else if (enMetodo) {
            // A line that is no Parameter, such as the return type, captures an empty text, so a
            // method that merely returns a record is not reported.
            const QString tipo = parametro.match(t).captured(1);
            if (registros.contains(tipo))
                hallados << componente + u'.' + metodo + u'(' + tipo + u')';
        }
    }
    // There is one entry per matching parameter: a method taking two records is listed twice.
    return hallados;
}

} // namespace

// Qt Test runs initTestCase first, then each test slot, with a _data slot giving the rows of its
// namesake. All of them share one QML object, so state left by one row is still there for the
// next.
class PruebaRegistrosQml : public QObject {
    Q_OBJECT

    QQmlEngine _motor;
    // Declared after the engine so that it is destroyed before it, as members go in reverse order.
    std::unique_ptr<QObject> _raiz;
    // These records serve both sides: QML gets copies of them in initTestCase, and expected
    // answers are computed from the members themselves.
    Artist _artista = Artist::fromJson({{"name", "Aimer"}, {"songCount", 12}});
    Album _album = Album::fromJson({{"id", 4}, {"title", "Daydream"}, {"work", "Obra"}, {"year", 2016}});
    Playlist _playlist = Playlist::fromJson({{"id", 5}, {"title", "Mía"}, {"isOwner", true}});
    Song _cancion = Song::fromJson(
        {{"id", 6}, {"title", "Brave Shine"}, {"artist", "Aimer"}, {"duration", 245}, {"type", "op"}});
    // The username and displayName differ so that the "responder" row, which expects "Bea", shows
    // which of them is used.
    Comentario _comentario = Comentario::fromJson({{"id", 7}, {"body", "¡Qué bueno!"},
        {"user", {{"id", 8}, {"username", "b"}, {"displayName", "Bea"}}}});

    QVariant llamar(const QString &llamada, const QString &clase)
    {
        QVariant r;
        // The QML function has untyped parameters, which Qt exposes as QVariant. A failed call
        // aborts the run, since QVERIFY returns without a value and cannot be used in a function
        // that returns one.
        if (!QMetaObject::invokeMethod(_raiz.get(), "llamar", Q_RETURN_ARG(QVariant, r),
                Q_ARG(QVariant, llamada), Q_ARG(QVariant, clase)))
            qFatal("llamar failed");
        return r;
    }

private Q_SLOTS:
    void initTestCase()
    {
        _motor.addImportPath(u"qrc:/"_s);
        QQmlComponent componente(&_motor);
        // The source comes from memory; the URL names it in error messages and is the base for
        // relative paths.
        componente.setData(qml, QUrl(u"qrc:/prueba_registros.qml"_s));
        QVERIFY2(componente.isReady(), qPrintable(componente.errorString()));
        _raiz.reset(componente.create());
        QVERIFY2(_raiz, qPrintable(componente.errorString()));
        // Same order as clases. The first four places stay empty because valor builds those values
        // in QML, but they keep the indexes right: the artist has to be at 4.
        const QVariantList lista {QVariant(), QVariant(), QVariant(), QVariant(),
            QVariant::fromValue(_artista), QVariant::fromValue(_album), QVariant::fromValue(_playlist),
            QVariant::fromValue(_cancion), QVariant::fromValue(_comentario)};
        _raiz->setProperty("registros", QVariantMap {{u"lista"_s, lista}, {u"orden"_s, clases}});
    }

    // Each function, given each kind of value: its own record gives its
    // answer, anything else the empty answer.
    void llamadas_data()
    {
        QTest::addColumn<QString>("llamada");
        QTest::addColumn<QString>("clase");
        QTest::addColumn<QString>("esperado");
        // Apart from "responder", the expected text comes from calling the C++ function directly
        // with the typed record, so the rows compare the route through QML with the direct one.
        const struct {
            const char *llamada;
            QString clase;
            QString respuesta;
        } funciones[] = {
            {"subtituloArtista", u"artista"_s, bl::buscar::subtituloArtista(_artista)},
            {"subtituloAlbum", u"album"_s, bl::buscar::subtituloAlbum(_album)},
            {"opcionesPlaylist", u"playlist"_s,
                LogicaColecciones::opcionesPlaylist(_playlist, true, 3).join(u',')},
            {"nombreFila", u"comentario"_s, LogicaComentarios::nombreFila(_comentario, false)},
            {"lineaCabecera", u"cancion"_s, AccionesCancion::lineaCabecera(_cancion)},
            {"responder", u"comentario"_s, u"Bea"_s},
        };
        for (const auto &f : funciones) {
            // An empty answer for the right record could not be told from a refusal, so the row
            // data itself insists on a text.
            QVERIFY2(!f.respuesta.isEmpty(), f.llamada);
            // Six functions by nine classes give 54 rows, named like "nombreFila(album)".
            for (const QString &clase : clases) {
                QTest::addRow("%s(%s)", f.llamada, qPrintable(clase))
                    << QString::fromUtf8(f.llamada) << clase << (clase == f.clase ? f.respuesta : QString());
            }
        }
    }
    void llamadas()
    {
        QFETCH(QString, llamada);
        QFETCH(QString, clase);
        QFETCH(QString, esperado);
        QCOMPARE(llamar(llamada, clase).toString(), esperado);
    }

    // A record read from a C++ property stays bound to it: once the
    // property holds nothing, the record read before is no record.
    void referenciaVieja()
    {
        QVariant r;
        QVERIFY(QMetaObject::invokeMethod(_raiz.get(), "referenciaVieja", Q_RETURN_ARG(QVariant, r)));
        const QStringList nombres = r.toStringList();
        QCOMPARE(nombres.size(), 2);
        // Shows that the reference did read the comment while the reply was open; otherwise the
        // empty second name would prove nothing.
        QCOMPARE(nombres[0], LogicaComentarios::nombreFila(_comentario, false));
        QCOMPARE(nombres[1], QString());
    }

    // An operation a view waits for, given no song, settles as a failure
    // at once, without asking anything of the service.
    void tareaSinRegistro_data()
    {
        QTest::addColumn<QString>("clase");
        for (const QString &clase : {u"undefined"_s, u"null"_s, u"objeto"_s, u"album"_s})
            QTest::newRow(qPrintable(clase)) << clase;
    }
    void tareaSinRegistro()
    {
        QFETCH(QString, clase);
        // Cleared for each row, or the wait below would end at once on the result of the row
        // before.
        _raiz->setProperty("resultado", QVariant());
        QVERIFY(QMetaObject::invokeMethod(_raiz.get(), "alternar", Q_ARG(QVariant, clase)));
        // The promise settles through the event loop, which this wait keeps running; the property
        // stays invalid until then.
        QTRY_VERIFY_WITH_TIMEOUT(_raiz->property("resultado").isValid(), 10000);
        const QVariantMap resultado = _raiz->property("resultado").toMap();
        QCOMPARE(resultado.value(u"ok"_s), QVariant(false));
        QVERIFY(!resultado.value(u"mensaje"_s).toString().isEmpty());
    }

    // No C++ method shown to QML takes a record as its own type: Qt would
    // not check what a view passes there.
    void ningunMetodoTomaUnRegistro()
    {
        QFile archivo(QStringLiteral(TIPOS_QML_BRISALUMEN));
        QVERIFY2(archivo.open(QIODevice::ReadOnly), qPrintable(archivo.fileName()));
        const QString tipos = QString::fromUtf8(archivo.readAll());
        // With no value type in the text, the reader would find nothing and the empty list would
        // pass without having checked anything.
        QVERIFY(tipos.contains(u"accessSemantics: \"value\""_s));
        const QStringList hallados = metodosConRegistro(tipos);
        QVERIFY2(hallados.isEmpty(), qPrintable(hallados.join(u'\n')));
    }

    // The reader finds such a method where there is one.
    void lectorDeTipos()
    {
        // The indentation of this sample matters, as the reader relies on it. It holds a one-line
        // method, one that takes a record and one that takes a QVariant; only the second may be
        // reported.
        const QString tipos = uR"(Module {
    Component {
        file: "a.h"
        name: "Song"
        accessSemantics: "value"
        Property { name: "title"; type: "QString"; read: "title"; isReadonly: true }
    }
    Component {
        file: "b.h"
        name: "Logica"
        accessSemantics: "reference"
        Method { name: "nada"; type: "double" }
        Method {
            name: "nombre"
            type: "QString"
            Parameter { name: "c"; type: "Song" }
        }
        Method {
            name: "otro"
            Parameter { name: "c"; type: "QVariant" }
        }
    }
})"_s;
        QCOMPARE(metodosConRegistro(tipos), QStringList {u"Logica.nombre(Song)"_s});
    }
};

int main(int argc, char **argv)
{
    // The application comes first because the test object holds a QML engine, which needs one to
    // exist.
    QGuiApplication app(argc, argv);
    PruebaRegistrosQml prueba;
    // The number of failed tests becomes the exit status, so zero means success.
    return QTest::qExec(&prueba, argc, argv);
}

#include "prueba_registros_qml.moc"
