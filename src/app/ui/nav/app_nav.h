#pragma once

#include <QCoroQmlTask>
#include <QCoroTask>
#include <QJSValue>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <array>

class QQmlEngine;
class QJSEngine;

// Where and with which kind of device the last pointer-down happened.
class PunteroNav {
    Q_GADGET
    QML_VALUE_TYPE(punteroNav)
    Q_PROPERTY(bool valido MEMBER valido)
    Q_PROPERTY(QPointF posicion MEMBER posicion)
    Q_PROPERTY(int dispositivo MEMBER dispositivo)

public:
    bool valido = false;
    QPointF posicion;
    int dispositivo = 0; // QInputDevice::DeviceType

    bool operator==(const PunteroNav &) const = default;
};

// A tab of the shell: its label, its icon (a ligature of the icon font)
// unselected and selected, and the type name of its root screen.
struct PestanaNav {
    const char16_t *nombre;
    const char16_t *icono;
    const char16_t *iconoSeleccionado;
    const char16_t *pantalla;
};

// The navigation state of the whole run: the selected tab, the page stacks
// of the five tabs and the root stack above the shell. Screens open pages
// only through abrir, so they land in the current tab.
class AppNav : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int pestana READ pestana WRITE setPestana NOTIFY pestanaChanged)
    Q_PROPERTY(QList<QQuickItem *> claves READ claves NOTIFY clavesChanged)
    Q_PROPERTY(QQuickItem *raiz READ raiz WRITE setRaiz NOTIFY raizChanged)
    Q_PROPERTY(bool modoMini READ modoMini WRITE setModoMini NOTIFY modoMiniChanged)
    Q_PROPERTY(bool reproductorAbierto READ reproductorAbierto WRITE setReproductorAbierto NOTIFY
            reproductorAbiertoChanged)
    Q_PROPERTY(PunteroNav ultimoPuntero READ ultimoPuntero WRITE setUltimoPuntero NOTIFY ultimoPunteroChanged)
    Q_PROPERTY(QObject *teclaGlobal READ teclaGlobal WRITE setTeclaGlobal NOTIFY teclaGlobalChanged)
    // The tabs for views: maps of nombre, icono, iconoSeleccionado, pantalla.
    Q_PROPERTY(QVariantList pestanas READ pestanasVista CONSTANT)

public:
    // The tabs in index order: the side bar, the bottom bar, the tab host
    // and the start-tab setting all read this one list.
    static constexpr std::array<PestanaNav, 5> pestanas {{
        {u"Inicio", u"home", u"home", u"PantallaInicio"},
        {u"Buscar", u"search", u"manage_search", u"PantallaBuscar"},
        {u"Biblioteca", u"library_music", u"library_music", u"PantallaBiblioteca"},
        {u"Rankings", u"leaderboard", u"leaderboard", u"PantallaRankings"},
        {u"Comunidad", u"forum", u"forum", u"PantallaComunidad"},
    }};
    static constexpr int numPestanas = int(pestanas.size());

    static AppNav &i();
    static AppNav *create(QQmlEngine *, QJSEngine *);

    [[nodiscard]] int pestana() const { return _pestana; }
    void setPestana(int p);
    [[nodiscard]] QList<QQuickItem *> claves() const;
    [[nodiscard]] QQuickItem *raiz() const { return _raiz; }
    void setRaiz(QQuickItem *r);
    [[nodiscard]] bool modoMini() const { return _modoMini; }
    void setModoMini(bool v);
    [[nodiscard]] bool reproductorAbierto() const { return _reproductorAbierto; }
    void setReproductorAbierto(bool v);
    [[nodiscard]] PunteroNav ultimoPuntero() const { return _ultimoPuntero; }
    void setUltimoPuntero(const PunteroNav &p);
    [[nodiscard]] QObject *teclaGlobal() const { return _teclaGlobal; }
    [[nodiscard]] static QVariantList pestanasVista();
    void setTeclaGlobal(QObject *t);

    // The tab host hands over each tab's stack once it is built (and null
    // when it goes away).
    Q_INVOKABLE void registrarPila(int indice, QQuickItem *pila);

    // Pushes a screen (a Component, a URL or an item) on the current tab's
    // stack, closing the full-screen player first. Resolves with the page's
    // `resultado` property when the page leaves the stack.
    Q_INVOKABLE QCoro::QmlTask abrir(const QJSValue &pantalla, const QVariantMap &propiedades = {});
    QCoro::Task<QVariant> abrirPagina(QJSValue pantalla, QVariantMap propiedades);

    // Selects a tab; selecting the current one returns it to its root screen.
    Q_INVOKABLE void cambiarPestana(int indice);
    // The stack of the selected tab, or null while it does not exist.
    Q_INVOKABLE [[nodiscard]] QQuickItem *actual() const;

    // Asks the root stack to close its top page (the shell's own page stays).
    Q_INVOKABLE void cerrarArribaRaiz();
    // Pushes a page on the root stack, above the shell.
    Q_INVOKABLE QQuickItem *abrirEnRaiz(const QJSValue &pantalla, const QVariantMap &propiedades = {});

    // The address of a view of the module by its type name, or an empty URL
    // when that view is not part of this build. Lets the frame host screens
    // that later parts bring.
    Q_INVOKABLE [[nodiscard]] static QUrl vista(const QString &nombre);

    // Stack helpers over a Qt Quick StackView, usable from C++.
    [[nodiscard]] static int profundidad(QQuickItem *pila);
    // `operacion` names a StackView operation ("ReplaceTransition": pushed
    // with the stack's replace transitions); empty for the usual push.
    static QQuickItem *apilar(QQuickItem *pila, const QJSValue &pantalla, const QVariantMap &propiedades,
        const QString &operacion = {});
    // Settles with the page's `resultado` once it has left the stack,
    // however it left.
    static QCoro::Task<QVariant> esperarSalida(QQuickItem *pila, QQuickItem *pagina);
    static void desapilar(QQuickItem *pila);
    static void desapilarHastaRaiz(QQuickItem *pila);

Q_SIGNALS:
    void pestanaChanged();
    void clavesChanged();
    void raizChanged();
    void modoMiniChanged();
    void reproductorAbiertoChanged();
    void ultimoPunteroChanged();
    void teclaGlobalChanged();

private:
    explicit AppNav(QObject *padre = nullptr);

    int _pestana = 0;
    std::array<QPointer<QQuickItem>, numPestanas> _claves;
    QPointer<QQuickItem> _raiz;
    bool _modoMini = false;
    bool _reproductorAbierto = false;
    PunteroNav _ultimoPuntero;
    QPointer<QObject> _teclaGlobal;
};
