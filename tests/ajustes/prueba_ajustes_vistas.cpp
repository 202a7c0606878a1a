// The settings screen against the demo service, driven as a user drives it:
// every setting changed once from its row, seen stored and applied and
// still there after a restart; the downloads block with two real
// downloads; the local data; the update check with an equal and a newer
// published version; the account rows signed in and as a guest.
#include "actualizaciones/actualizaciones.h"
#include "almacen/almacen.h"
#include "api/api.h"
#include "api/portada_inicio.h"
#include "audio/handler/music_handler.h"
#include "captura.h"
#include "downloads/downloads.h"
#include "esperar.h"
#include "navegador_prueba.h"
#include "prefs/preferencias.h"
#include "raiz_prueba.h"
#include "reproductor_falso.h"
#include "servicio_demo.h"
#include "session/session.h"
#include "theme/cache_imagenes.h"
#include "ui/dibujo/foto_redondeada.h"
#include "ui/enlaces/pantallas.h"
#include "ui/nav/app_nav.h"
#include "ui/screens/ajustes/logica_ajustes.h"
#include "ui/shell/estado_shell.h"
#include "ui/vistas/avisos.h"
#include "vistas_prueba.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;
using pruebas::centro;
using pruebas::porNombre;
using pruebas::RaizPrueba;

class PruebaAjustesVistas : public QObject {
    Q_OBJECT
    std::unique_ptr<pruebas::ServicioDemo> _demo;
    std::unique_ptr<RaizPrueba> _raiz;
    std::unique_ptr<NavegadorPrueba> _navegador;

    QQuickWindow *ventana() { return &_raiz->vista(); }
    QQuickItem *contenido() { return ventana()->contentItem(); }

    QQuickItem *esperarNombre(const QString &nombre, int ms = 10000)
    {
        return pruebas::esperarPorNombre(contenido(), nombre, ms);
    }

    // The settings page on top of the home tab, opened afresh from the
    // home's settings button.
    QQuickItem *abrirAjustes()
    {
        AppNav::i().cambiarPestana(0);
        QQuickItem *pila = AppNav::i().actual();
        AppNav::desapilarHastaRaiz(pila);
        if (!QTest::qWaitFor([&] { return !pila->property("busy").toBool(); }))
            return nullptr;
        QQuickItem *boton = nullptr;
        if (!QTest::qWaitFor(
                [&] { return (boton = pruebas::conPropiedad(contenido(), "sugerencia", u"Ajustes"_s)); }))
            return nullptr;
        QTest::mouseClick(ventana(), Qt::LeftButton, {}, centro(boton));
        QQuickItem *pantalla = esperarNombre(u"pantallaAjustes"_s);
        if (!pantalla || !QTest::qWaitFor([&] { return !pila->property("busy").toBool(); }))
            return nullptr;
        return pantalla;
    }

    // Clicks a row (or any item) of the settings once it is scrolled into view.
    bool pulsar(QQuickItem *i) { return pruebas::pulsarALaVista(i, ventana()); }
    bool pulsar(const QString &nombre) { return pulsar(esperarNombre(nombre)); }

    // Clicks a slider where `valor` lies on its track.
    bool deslizarA(const QString &nombre, double valor)
    {
        QQuickItem *d = esperarNombre(nombre);
        if (!d || !pruebas::traerALaVista(d, ventana()))
            return false;
        const double desde = d->property("from").toDouble(), hasta = d->property("to").toDouble();
        const double x = d->property("leftPadding").toDouble()
            + (valor - desde) / (hasta - desde) * d->property("availableWidth").toDouble();
        QTest::mouseClick(
            ventana(), Qt::LeftButton, {}, d->mapToScene(QPointF(x, d->height() / 2)).toPoint());
        return true;
    }

    // The subtitle a row shows, "" when it shows none.
    QString subtitulo(const QString &fila)
    {
        QQuickItem *f = porNombre(contenido(), fila);
        QQuickItem *s = f ? porNombre(f, u"subtituloFilaAjuste"_s) : nullptr;
        return s ? s->property("text").toString() : QString();
    }
    QString titulo(const QString &fila)
    {
        QQuickItem *f = porNombre(contenido(), fila);
        QQuickItem *s = f ? porNombre(f, u"tituloFilaAjuste"_s) : nullptr;
        return s ? s->property("text").toString() : QString();
    }

    // A sheet, dialog or menu open above the page (a tooltip is not one);
    // with `abierto` false, also one still coming in or going away.
    QQuickItem *emergente(bool abierto = true)
    {
        for (QQuickItem *i : RaizPrueba::descendientes(contenido())) {
            QObject *popup = i->parent();
            if (i->inherits("QQuickPopupItem") && i->isVisible() && popup && !popup->inherits("QQuickToolTip")
                && (!abierto || popup->property("opened").toBool()))
                return i;
        }
        return nullptr;
    }
    // Closes the open one with Esc and waits until it has gone.
    bool cerrarEmergente()
    {
        if (!QTest::qWaitFor([&] { return emergente() && pruebas::esperarAbierto(emergente()); }))
            return false;
        QTest::keyClick(ventana(), Qt::Key_Escape);
        return QTest::qWaitFor([&] { return !emergente(false); });
    }
    // Waits until nothing is open or going, closing what is open.
    bool sinEmergentes()
    {
        return QTest::qWaitFor([&] {
            if (emergente())
                QTest::keyClick(ventana(), Qt::Key_Escape);
            return !emergente(false);
        });
    }

    // The entry of the open menu with this text.
    QQuickItem *elementoMenu(const QString &texto)
    {
        QQuickItem *e = nullptr;
        (void)QTest::qWaitFor([&] {
            for (QQuickItem *i : RaizPrueba::descendientes(contenido())) {
                if (i->inherits("QQuickMenuItem") && i->isVisible()
                    && i->property("text").toString() == texto)
                    return (e = i) != nullptr;
            }
            return false;
        });
        return e && pruebas::esperarAbierto(e) ? e : nullptr;
    }

    // Every notice shown since the case began, in order.
    QStringList _avisos;
    [[nodiscard]] bool avisoMostrado(const QString &texto)
    {
        return QTest::qWaitFor([&] { return _avisos.contains(texto); }, 10000);
    }

    // The shortest songs of the catalogue, as records.
    QList<Song> cancionesCortas(int n)
    {
        QJsonArray todas = _demo->obtener(u"/api/v1/songs?limit=500"_s).value(u"songs"_s).toArray();
        QList<QJsonObject> lista;
        for (const auto &c : std::as_const(todas))
            lista << c.toObject();
        std::sort(lista.begin(), lista.end(), [](const QJsonObject &a, const QJsonObject &b) {
            return a.value(u"duration"_s).toInt() < b.value(u"duration"_s).toInt();
        });
        QList<Song> canciones;
        for (int i = 0; i < n && i < lista.size(); ++i)
            canciones << Song::fromJson(
                nlohmann::json::parse(QJsonDocument(lista.at(i)).toJson().toStdString()));
        return canciones;
    }

    // What the last check of a row or the menu left in the store.
    static std::optional<bool> guardado(const QString &clave) { return Almacen::i().leerBool(clave); }

private Q_SLOTS:
    void initTestCase()
    {
        _demo = std::make_unique<pruebas::ServicioDemo>();
        QVERIFY2(_demo->enMarcha(), qPrintable(_demo->error()));
        const QString fallo = RaizPrueba::prepararConCuentaDemo(_demo->origen());
        QVERIFY2(fallo.isEmpty(), qPrintable(fallo));
        // The handler stores its settings once it has started.
        pruebas::esperar(MusicHandler::i().iniciar());
        EstadoShell::usarHandler(&MusicHandler::i());
        pruebas::esperar(Portada::i().cargar());
        _navegador = std::make_unique<NavegadorPrueba>();
        connect(&Avisos::i(), &Avisos::changed, this, [this] {
            if (Avisos::i().visible() && (_avisos.isEmpty() || _avisos.last() != Avisos::i().texto()))
                _avisos << Avisos::i().texto();
        });
        _raiz = std::make_unique<RaizPrueba>(QSize {1400, 900});
        QVERIFY(_raiz->esperarShell());
    }

    void cleanup()
    {
        QVERIFY(_demo->restablecer());
        _navegador->abiertas.clear();
        Avisos::i().ocultar();
        _avisos.clear();
        QVERIFY(sinEmergentes());
    }

    void cleanupTestCase()
    {
        _raiz.reset();
        _navegador.reset();
    }

    // The sections and rows in their order, signed in; Ctrl+, opens the
    // same screen from anywhere.
    void seccionesEnOrden()
    {
        QVERIFY(abrirAjustes());
        QQuickItem *lista = esperarNombre(u"listaAjustes"_s);
        QVERIFY(lista);
        QStringList encabezados, filas;
        QList<QQuickItem *> todos = RaizPrueba::descendientes(lista);
        std::stable_sort(todos.begin(), todos.end(), [lista](QQuickItem *a, QQuickItem *b) {
            return a->mapToItem(lista, QPointF()).y() < b->mapToItem(lista, QPointF()).y();
        });
        for (QQuickItem *i : std::as_const(todos)) {
            if (!i->isVisible())
                continue;
            if (pruebas::rolAccesible(i) == QAccessible::Heading)
                encabezados << pruebas::nombreAccesible(i);
            else if (i->objectName() == u"tituloFilaAjuste"_s || i->inherits("QQuickSwitch"))
                filas << (i->inherits("QQuickSwitch") ? i->property("text") : i->property("text")).toString();
        }
        QCOMPARE(encabezados,
            (QStringList {u"Cuenta"_s, u"Reproducción"_s, u"Aspecto"_s, u"Sonido"_s, u"Descargas"_s,
                u"Datos de este dispositivo"_s, u"Acerca de"_s}));
        const QString nombre = Session::i().user()->displayName();
        QCOMPARE(filas,
            (QStringList {nombre, u"Editar perfil en la web"_s, u"Fundido entre canciones"_s,
                u"Reproducción automática"_s, u"Seguir donde lo dejaste"_s, u"Velocidad de reproducción"_s,
                u"Temporizador de apagado"_s, u"Pantalla de inicio"_s, u"Fondo animado en el reproductor"_s,
                u"Mostrar el tiempo que queda"_s, u"Tamaño de las letras de canciones"_s,
                u"Abrir la ventana en grande"_s, u"Barra lateral compacta"_s, u"Ecualizador"_s,
                u"Descargar mis favoritas"_s,
                LogicaAjustes::tituloDescargas(Downloads::i().canciones().size()),
                u"Borrar el historial local"_s, u"Borrar las búsquedas recientes"_s,
                u"Vaciar la caché de portadas"_s, u"Brisalumen Music"_s, u"Buscar actualizaciones"_s,
                u"Novedades de esta versión"_s, u"Abrir la web"_s, u"Atajos de teclado"_s}));
        QCOMPARE(subtitulo(u"filaCuenta"_s),
            u"@"_s + Session::i().user()->username() + u" · "_s + Session::i().user()->email());
        QCOMPARE(subtitulo(u"filaVersion"_s), u"Versión "_s + bl::versionPropia());
        pruebas::capturar(ventana(), u"ajustes"_s);

        // Ctrl+, from the home pushes the settings on the current tab.
        QVERIFY(_raiz->activa());
        QQuickItem *pila = AppNav::i().actual();
        AppNav::desapilarHastaRaiz(pila);
        QTRY_VERIFY(!pila->property("busy").toBool());
        QTRY_VERIFY(!porNombre(contenido(), u"pantallaAjustes"_s));
        QTest::keyClick(ventana(), Qt::Key_Comma, Qt::ControlModifier);
        QVERIFY(esperarNombre(u"pantallaAjustes"_s));
        QCOMPARE(pila->property("depth").toInt(), 2);
    }

    // Every switch, slider and choice once: the owner's value changes, the
    // store keeps it, what it drives follows, and a restart reads it back.
    void cadaAjusteGuardadoYAplicado()
    {
        Preferencias &p = Preferencias::i();
        MusicHandler &h = MusicHandler::i();
        QVERIFY(abrirAjustes());

        // Cross-fade: 0 reads "Desactivado" and "No"; the slider sets 4 s.
        pruebas::esperar(h.cambiarFundido(0));
        QTRY_COMPARE(subtitulo(u"filaFundido"_s), u"Desactivado"_s);
        QCOMPARE(esperarNombre(u"etiquetaFundido"_s)->property("text").toString(), u"No"_s);
        QVERIFY(deslizarA(u"deslizadorFundido"_s, 4));
        QTRY_COMPARE(h.fundido(), 4);
        QTRY_COMPARE(subtitulo(u"filaFundido"_s),
            u"La canción baja de volumen sus últimos 4 s y la siguiente entra suave"_s);
        QCOMPARE(esperarNombre(u"etiquetaFundido"_s)->property("text").toString(), u"4 s"_s);
        QCOMPARE(pruebas::nombreAccesible(esperarNombre(u"deslizadorFundido"_s)),
            u"Fundido entre canciones, 4 s"_s);
        QTRY_COMPARE(Almacen::i().leerEntero(u"fundido"_s).value_or(-1), 4);

        // The switches: each row flips its value through its owner.
        struct Interruptor {
            QString fila;
            std::function<bool()> valor;
            QString clave;
        };
        const QList<Interruptor> interruptores {
            {u"filaAutoplay"_s, [&] { return h.autoplay(); }, u"autoplay"_s},
            {u"filaReanudar"_s, [&] { return p.reanudar(); }, u"reanudar"_s},
            {u"filaFondoAnimado"_s, [&] { return p.fondoAnimado(); }, u"fondo_animado"_s},
            {u"filaTiempoRestante"_s, [&] { return p.tiempoRestante(); }, u"tiempo_restante"_s},
            {u"filaAbrirMaximizada"_s, [&] { return p.abrirMaximizada(); }, u"abrir_maximizada"_s},
            {u"filaBarraCompacta"_s, [&] { return p.barraCompacta(); }, u"barra_compacta"_s},
            {u"filaDescargarFavoritas"_s, [&] { return p.descargarFavoritas(); }, u"descargar_favoritas"_s},
        };
        QHash<QString, bool> puestos;
        for (const Interruptor &s : interruptores) {
            const bool antes = s.valor();
            QQuickItem *fila = esperarNombre(s.fila);
            QVERIFY2(fila, qPrintable(s.fila));
            QCOMPARE(fila->property("checked").toBool(), antes);
            QVERIFY(pulsar(fila));
            QTRY_VERIFY2(s.valor() == !antes, qPrintable(s.fila));
            QTRY_COMPARE(fila->property("checked").toBool(), !antes);
            QTRY_VERIFY2(guardado(s.clave) == std::optional<bool>(!antes), qPrintable(s.clave));
            puestos[s.clave] = !antes;
        }
        // What the compact bar drives: the side bar narrows at once.
        QQuickItem *barra = esperarNombre(u"barraLateral"_s);
        QVERIFY(barra);
        QTRY_COMPARE(barra->property("compacta").toBool(), p.barraCompacta());

        // The value's owner decides: a change made elsewhere shows in the row.
        pruebas::esperar(h.cambiarAutoplay(!h.autoplay()));
        QTRY_COMPARE(esperarNombre(u"filaAutoplay"_s)->property("checked").toBool(), h.autoplay());
        puestos[u"autoplay"_s] = h.autoplay();

        // Speed: exactly 1 reads "Normal" without the button; another
        // speed shows it, and the button goes back to 1.
        pruebas::esperar(h.cambiarVelocidad(1.0));
        QTRY_COMPARE(subtitulo(u"filaVelocidad"_s), u"Normal"_s);
        QVERIFY(!porNombre(contenido(), u"botonVelocidadNormal"_s));
        pruebas::esperar(h.cambiarVelocidad(1.5));
        QTRY_COMPARE(subtitulo(u"filaVelocidad"_s), u"1,5×"_s);
        QVERIFY(pulsar(u"botonVelocidadNormal"_s));
        QTRY_COMPARE(h.velocidad(), 1.0);
        QTRY_VERIFY(!porNombre(contenido(), u"botonVelocidadNormal"_s));
        QTRY_COMPARE(Almacen::i().leerReal(u"velocidad"_s).value_or(-1), 1.0);
        // The row itself opens the speed sheet, the timer row its sheet.
        QVERIFY(pulsar(u"filaVelocidad"_s));
        QVERIFY(esperarNombre(u"deslizadorVelocidad"_s));
        QVERIFY(cerrarEmergente());
        QVERIFY(pulsar(u"filaTemporizador"_s));
        QTRY_VERIFY(emergente());
        QVERIFY(pruebas::conPropiedad(emergente(), "texto", u"Al acabar esta canción"_s));
        QVERIFY(cerrarEmergente());

        // The start tab: the drop-down's choice is stored.
        QQuickItem *selector = esperarNombre(u"selectorPestana"_s);
        QVERIFY(selector);
        QCOMPARE(selector->property("text").toString(), LogicaAjustes::pestanas().at(p.pestanaInicial()));
        QVERIFY(pulsar(selector));
        QQuickItem *biblioteca = elementoMenu(u"Biblioteca"_s);
        QVERIFY(biblioteca);
        QTest::mouseClick(ventana(), Qt::LeftButton, {}, centro(biblioteca));
        QTRY_COMPARE(p.pestanaInicial(), 2);
        QTRY_COMPARE(selector->property("text").toString(), u"Biblioteca"_s);
        QTRY_COMPARE(Almacen::i().leerEntero(u"pestana_inicial"_s).value_or(-1), 2);

        // The lyrics size: the slider's step, its label and the sample.
        QVERIFY(deslizarA(u"deslizadorEscala"_s, 1.2));
        QTRY_COMPARE(p.escalaLetra(), 1.2);
        QTRY_COMPARE(esperarNombre(u"etiquetaEscala"_s)->property("text").toString(), u"120 %"_s);
        QCOMPARE(pruebas::nombreAccesible(esperarNombre(u"deslizadorEscala"_s)),
            u"Tamaño de las letras de canciones, 120 %"_s);
        QCOMPARE(
            esperarNombre(u"muestraEscala"_s)->property("font").value<QFont>().pixelSize(), qRound(16 * 1.2));
        QTRY_COMPARE(Almacen::i().leerReal(u"escala_letra"_s).value_or(-1), 1.2);

        // A restart: the store is written and read again, the preferences
        // and a new handler load from it.
        Almacen::i().reiniciar();
        pruebas::esperar(p.cargar());
        QCOMPARE(p.reanudar(), puestos[u"reanudar"_s]);
        QCOMPARE(p.fondoAnimado(), puestos[u"fondo_animado"_s]);
        QCOMPARE(p.tiempoRestante(), puestos[u"tiempo_restante"_s]);
        QCOMPARE(p.abrirMaximizada(), puestos[u"abrir_maximizada"_s]);
        QCOMPARE(p.barraCompacta(), puestos[u"barra_compacta"_s]);
        QCOMPARE(p.descargarFavoritas(), puestos[u"descargar_favoritas"_s]);
        QCOMPARE(p.pestanaInicial(), 2);
        QCOMPARE(p.escalaLetra(), 1.2);
        MusicHandler otro(
            Downloads::i(), std::make_unique<pruebas::ReproductorFalso>(), Reloj::sistema(), {});
        pruebas::esperar(otro.iniciar());
        QCOMPARE(otro.fundido(), 4);
        QCOMPARE(otro.autoplay(), puestos[u"autoplay"_s]);
        QCOMPARE(otro.velocidad(), 1.0);
    }

    // Two real downloads: the count and the size the folder holds; the red
    // row asks first, keeps everything on "Cancelar", deletes on "Borrar".
    void borrarTodasLasDescargas()
    {
        Downloads &d = Downloads::i();
        pruebas::esperar(d.borrarTodo());
        QVERIFY(abrirAjustes());
        QTRY_COMPARE(titulo(u"filaEspacioDescargas"_s), u"0 canciones descargadas"_s);
        QCOMPARE(subtitulo(u"filaEspacioDescargas"_s), u"Ocupan 0.0 MB en este dispositivo"_s);
        QVERIFY(!porNombre(contenido(), u"filaBorrarDescargas"_s));

        const QList<Song> dos = cancionesCortas(2);
        QCOMPARE(dos.size(), 2);
        for (const Song &c : dos)
            pruebas::esperar(d.descargar(c));
        QCOMPARE(d.canciones().size(), 2);
        QTRY_COMPARE(titulo(u"filaEspacioDescargas"_s), u"2 canciones descargadas"_s);
        const qint64 bytes = d.espacioUsado();
        QVERIFY(bytes > 0);
        QTRY_COMPARE(subtitulo(u"filaEspacioDescargas"_s),
            u"Ocupan "_s + LogicaAjustes::megas(bytes) + u" MB en este dispositivo"_s);

        QVERIFY(pulsar(u"filaBorrarDescargas"_s));
        QQuickItem *dialogo = esperarNombre(u"botonConfirmarBorrado"_s);
        QVERIFY(dialogo);
        QTRY_VERIFY(emergente());
        QVERIFY(pruebas::conPropiedad(emergente(), "text", u"¿Borrar todas las descargas?"_s));
        QVERIFY(pruebas::conPropiedad(emergente(), "text",
            u"Las canciones seguirán en la app, pero ya no podrás escucharlas sin conexión."_s));
        QVERIFY(cerrarEmergente());
        QCOMPARE(d.canciones().size(), 2);
        QVERIFY(pulsar(u"filaBorrarDescargas"_s));
        QQuickItem *borrar = esperarNombre(u"botonConfirmarBorrado"_s);
        QVERIFY(borrar && pruebas::esperarAbierto(borrar));
        QTest::mouseClick(ventana(), Qt::LeftButton, {}, centro(borrar));
        QTRY_COMPARE(d.canciones().size(), 0);
        QTRY_COMPARE(titulo(u"filaEspacioDescargas"_s), u"0 canciones descargadas"_s);
        QCOMPARE(subtitulo(u"filaEspacioDescargas"_s), u"Ocupan 0.0 MB en este dispositivo"_s);
        QTRY_VERIFY(!porNombre(contenido(), u"filaBorrarDescargas"_s));
        // What is left is the empty index.
        QVERIFY(d.espacioUsado() < 1024);
    }

    // The local history's row counts and clears; empty, it is disabled and
    // says so. The recent searches leave the store; the picture cache lets
    // go of the pictures on screen, which load again.
    void datosDelDispositivo()
    {
        Preferencias &p = Preferencias::i();
        p.borrarHistorial();
        QVERIFY(abrirAjustes());
        QQuickItem *historial = esperarNombre(u"filaBorrarHistorial"_s);
        QVERIFY(historial);
        QTRY_COMPARE(subtitulo(u"filaBorrarHistorial"_s), u"No hay nada apuntado"_s);
        QVERIFY(!historial->isEnabled());
        QVERIFY(pulsar(historial));
        QVERIFY(_avisos.isEmpty());

        const QList<Song> dos = cancionesCortas(2);
        for (const Song &c : dos)
            p.apuntarEscucha(c);
        QTRY_COMPARE(subtitulo(u"filaBorrarHistorial"_s), u"2 canciones escuchadas en este dispositivo"_s);
        QVERIFY(historial->isEnabled());
        // A screen reader's press does what the click does.
        QQuickItem *area = porNombre(historial, u"areaFilaAjuste"_s);
        QCOMPARE(pruebas::nombreAccesible(area), u"Borrar el historial local"_s);
        QVERIFY(pruebas::pulsarAccesible(area));
        QVERIFY(avisoMostrado(u"Historial local borrado"_s));
        QVERIFY(p.historial().isEmpty());
        QTRY_COMPARE(subtitulo(u"filaBorrarHistorial"_s), u"No hay nada apuntado"_s);
        QVERIFY(!historial->isEnabled());

        pruebas::esperar(Almacen::i().ponerLista(u"busquedas"_s, {u"yuru"_s, u"opening"_s}));
        QVERIFY(pulsar(u"filaBorrarBusquedas"_s));
        QVERIFY(avisoMostrado(u"Búsquedas recientes borradas"_s));
        QVERIFY(!Almacen::i().leerLista(u"busquedas"_s).has_value()
            || Almacen::i().leerLista(u"busquedas"_s)->isEmpty());

        // The account's avatar is a picture in use: it is let go and comes
        // back, decoded anew.
        QQuickItem *cuenta = esperarNombre(u"filaCuenta"_s);
        QVERIFY(cuenta);
        FotoRedondeada *foto = nullptr;
        for (QQuickItem *i : RaizPrueba::descendientes(cuenta)) {
            if (auto *f = qobject_cast<FotoRedondeada *>(i); f && !f->fuente().isEmpty())
                foto = f;
        }
        QVERIFY2(foto, "the demo account's avatar");
        QTRY_COMPARE_WITH_TIMEOUT(foto->estado(), FotoRedondeada::Lista, 10000);
        const QUrl direccion = foto->fuente();
        QList<QUrl> fuentes;
        QObject oyente; // the connection ends with this case
        connect(foto, &FotoRedondeada::fuenteChanged, &oyente, [&] { fuentes << foto->fuente(); });
        const int vaciados = CacheImagenes::i().vaciados();
        const int lecturas = FotoRedondeada::lecturasHechas();
        QVERIFY(pulsar(u"filaVaciarCache"_s));
        QVERIFY(avisoMostrado(u"Caché de portadas vaciada"_s));
        QCOMPARE(CacheImagenes::i().vaciados(), vaciados + 1);
        QCOMPARE(fuentes, (QList<QUrl> {QUrl(), direccion}));
        QTRY_COMPARE_WITH_TIMEOUT(foto->estado(), FotoRedondeada::Lista, 10000);
        // Decoded anew, not taken from a cache that was to be emptied.
        QTRY_VERIFY_WITH_TIMEOUT(FotoRedondeada::lecturasHechas() > lecturas, 10000);
    }

    // "Buscar actualizaciones": an equal published version reads "Ya tienes
    // la última versión" and opens nothing; a newer one opens its installer's
    // address at once. The web and the web profile open in the browser.
    void actualizacionesYWeb()
    {
        QVERIFY(abrirAjustes());
        const int antes = _demo->peticiones(u"/descargas/version.json"_s);
        QVERIFY(pulsar(u"filaActualizaciones"_s));
        QVERIFY(avisoMostrado(u"Buscando…"_s));
        QVERIFY(avisoMostrado(u"Ya tienes la última versión"_s));
        QCOMPARE(_demo->peticiones(u"/descargas/version.json"_s), antes + 1);
        QVERIFY(_navegador->abiertas.isEmpty());

        QVERIFY(_demo->fallar({{u"version_publicada"_s, u"9.1.0"_s}}));
        _avisos.clear();
        QVERIFY(pulsar(u"filaActualizaciones"_s));
        QTRY_COMPARE_WITH_TIMEOUT(_navegador->abiertas.size(), 1, 10000);
        QCOMPARE(_navegador->abiertas.first(), _demo->url(u"/descargas/Brisalumen%20Music%209.1.0.exe"_s));
        QVERIFY(!_avisos.contains(u"Ya tienes la última versión"_s));

        // A check that fails (the file answers 500) reads as the latest.
        QVERIFY(_demo->fallar({{u"estado"_s, 500}, {u"ruta"_s, u"/descargas/version.json"_s}}));
        _avisos.clear();
        QVERIFY(pulsar(u"filaActualizaciones"_s));
        QVERIFY(avisoMostrado(u"Ya tienes la última versión"_s));
        QCOMPARE(_navegador->abiertas.size(), 1);

        _navegador->abiertas.clear();
        QVERIFY(pulsar(u"filaWeb"_s));
        QTRY_COMPARE(_navegador->abiertas.size(), 1);
        QCOMPARE(_navegador->abiertas.first(), _demo->url(u"/"_s));
        QVERIFY(pulsar(u"filaEditarPerfil"_s));
        QTRY_COMPARE(_navegador->abiertas.size(), 2);
        QCOMPARE(_navegador->abiertas.last(), _demo->url(u"/perfil"_s));
    }

    // The shortcuts and what's new open the same dialogs as F1 and a new
    // version; without a version, the notes of the latest one.
    void atajosYNovedades()
    {
        QVERIFY(abrirAjustes());
        QVERIFY(pulsar(u"filaAtajos"_s));
        QVERIFY(esperarNombre(u"listaAtajos"_s));
        QTRY_VERIFY(emergente());
        QCOMPARE(emergente()->parent()->objectName(), u"dialogoAtajos"_s);
        QVERIFY(cerrarEmergente());
        QVERIFY(pulsar(u"filaNovedades"_s));
        QVERIFY(esperarNombre(u"botonGenial"_s));
        QTRY_VERIFY(emergente());
        QObject *novedades = emergente()->parent();
        QCOMPARE(novedades->objectName(), u"dialogoNovedades"_s);
        QCOMPARE(novedades->property("title").toString(), u"Novedades de la versión 1.2.0"_s);
        QVERIFY(cerrarEmergente());
    }

    // Signing out from the account row: the notice, then the guest's rows;
    // "Iniciar sesión" opens the sign-in screen above the shell.
    void cuentaEInvitado()
    {
        QVERIFY(abrirAjustes());
        QVERIFY(esperarNombre(u"filaCuenta"_s));
        QVERIFY(!porNombre(contenido(), u"filaIniciarSesion"_s));
        QVERIFY(pulsar(u"botonCerrarSesion"_s));
        QVERIFY(avisoMostrado(u"Has cerrado la sesión"_s));
        QVERIFY(!Session::i().conectado());
        QTRY_VERIFY(porNombre(contenido(), u"filaIniciarSesion"_s));
        QVERIFY(!porNombre(contenido(), u"filaCuenta"_s));
        QVERIFY(!porNombre(contenido(), u"filaEditarPerfil"_s));
        QCOMPARE(subtitulo(u"filaIniciarSesion"_s), u"Para tener tus favoritas y playlists"_s);

        QQuickItem *raiz = AppNav::i().raiz();
        const int profundidad = AppNav::profundidad(raiz);
        QVERIFY(pulsar(u"filaIniciarSesion"_s));
        QTRY_COMPARE(AppNav::profundidad(raiz), profundidad + 1);
        QTRY_VERIFY(!raiz->property("busy").toBool());
        AppNav::i().cerrarArribaRaiz();
        QTRY_COMPARE(AppNav::profundidad(raiz), profundidad);

        // Signed in again from elsewhere: the screen follows the session.
        pruebas::esperar(Session::i().login(u"demo@brisalumen.test"_s, u"brisalumen"_s));
        QTRY_VERIFY(porNombre(contenido(), u"filaCuenta"_s));
        QVERIFY(!porNombre(contenido(), u"filaIniciarSesion"_s));
    }

    // Keyboard alone: Space flips a switch row, Tab goes on to the next row,
    // Enter opens what it opens; a screen reader's press flips a switch too.
    void conElTeclado()
    {
        QVERIFY(_raiz->activa());
        Preferencias &p = Preferencias::i();
        QVERIFY(abrirAjustes());
        QQuickItem *reanudar = esperarNombre(u"filaReanudar"_s);
        QVERIFY(reanudar && pruebas::traerALaVista(reanudar, ventana()));
        QMetaObject::invokeMethod(reanudar, "forceActiveFocus", Q_ARG(Qt::FocusReason, Qt::TabFocusReason));
        QTRY_COMPARE(ventana()->activeFocusItem(), reanudar);
        const bool antes = p.reanudar();
        QTest::keyClick(ventana(), Qt::Key_Space);
        QTRY_COMPARE(p.reanudar(), !antes);
        QTest::keyClick(ventana(), Qt::Key_Return);
        QTRY_COMPARE(p.reanudar(), antes);

        // The next stop is the speed row, whose Enter opens the speed sheet.
        QTest::keyClick(ventana(), Qt::Key_Tab);
        QQuickItem *velocidad = esperarNombre(u"filaVelocidad"_s);
        QVERIFY(velocidad);
        QTRY_COMPARE(ventana()->activeFocusItem(), porNombre(velocidad, u"areaFilaAjuste"_s));
        QCOMPARE(pruebas::nombreAccesible(ventana()->activeFocusItem()),
            u"Velocidad de reproducción: "_s + LogicaAjustes::textoVelocidad(MusicHandler::i().velocidad()));
        QTest::keyClick(ventana(), Qt::Key_Return);
        QVERIFY(esperarNombre(u"deslizadorVelocidad"_s));
        QVERIFY(cerrarEmergente());

        // A reader meets the switch by its title and presses it.
        QQuickItem *fondo = esperarNombre(u"filaFondoAnimado"_s);
        QCOMPARE(pruebas::nombreAccesible(fondo), u"Fondo animado en el reproductor"_s);
        const bool animado = p.fondoAnimado();
        QVERIFY(pruebas::pulsarAccesible(fondo));
        QTRY_COMPARE(p.fondoAnimado(), !animado);
        QTRY_COMPARE(fondo->property("checked").toBool(), !animado);
    }
};

QTEST_MAIN(PruebaAjustesVistas)
#include "prueba_ajustes_vistas.moc"
