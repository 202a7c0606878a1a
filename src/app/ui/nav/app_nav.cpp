/*
 * Keeps the shell's navigation state and moves pages on and off QML stacks through the JavaScript
 * engine. Opening a page on the current tab takes the focus, pushes through apilar and suspends
 * until an EsperaPagina reports the page gone; then the focus goes back and the caller gets the
 * page's `resultado`. Pages on the root stack use the same watcher, with a signal handler in place
 * of a coroutine. A tab's stack has to be registered before anything can be opened on it.
 */
#include "app_nav.h"

#include "foco.h"
#include "ui/ui_log.h"

#include <QCoroSignal>
#include <QFile>
#include <QJSEngine>
#include <QQmlEngine>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Calls a method of a QML object through the engine, so that methods that
// only JavaScript can call (StackView's push and pop) are reachable.
QJSValue llamar(QObject *objeto, const QString &metodo, const QJSValueList &argumentos = {})
{
    // An object that no QML engine knows has no engine here, and the call ends as undefined.
    QJSEngine *motor = objeto ? qjsEngine(objeto) : nullptr;
    if (!motor)
        return QJSValue(QJSValue::UndefinedValue);
    QJSValue envoltura = motor->toScriptValue(objeto);
    QJSValue funcion = envoltura.property(metodo);
    if (!funcion.isCallable()) {
        qCWarning(lcUi) << "no method" << metodo << "on" << objeto;
        return QJSValue(QJSValue::UndefinedValue);
    }
    // The wrapper is passed as `this`, which the method needs to act on its own stack.
    QJSValue r = funcion.callWithInstance(envoltura, argumentos);
    if (r.isError())
        qCWarning(lcUi).noquote() << metodo << r.toString();
    return r;
}

// Watches a stack until a page pushed at a given depth leaves it.
class EsperaPagina : public QObject {
    Q_OBJECT
public:
    EsperaPagina(QQuickItem *pila, QQuickItem *pagina, int profundidad)
        : _pila(pila), _pagina(pagina), _profundidad(profundidad)
    {
        // The signal is connected by name because the stack is only known here as a QQuickItem,
        // which has no depthChanged of its own.
        connect(pila, SIGNAL(depthChanged()), this, SLOT(revisar()));
        connect(pila, &QObject::destroyed, this, &EsperaPagina::revisar);
        connect(pagina, &QObject::destroyed, this, &EsperaPagina::revisar);
    }

public Q_SLOTS:
    void revisar()
    {
        if (_hecho)
            return;
        // Pages pushed above do not end the wait: for a page at depth 3, depth 4 and the return to
        // 3 keep waiting, and depth 2 ends it. A destroyed stack or page clears its QPointer and
        // ends it too.
        if (_pila && _pagina && AppNav::profundidad(_pila) >= _profundidad)
            return;
        // Set before emitting, so a later depth change or destruction cannot report a second time.
        _hecho = true;
        const QVariant r = _pagina ? _pagina->property("resultado") : QVariant();
        Q_EMIT terminada(r);
    }

Q_SIGNALS:
    void terminada(const QVariant &resultado);

private:
    QPointer<QQuickItem> _pila;
    QPointer<QQuickItem> _pagina;
    int _profundidad;
    bool _hecho = false;
};

} // namespace

AppNav::AppNav(QObject *padre) : QObject(padre)
{
}

AppNav &AppNav::i()
{
    // Allocated once and never deleted, so it is not torn down with the other statics at exit.
    static AppNav *unico = new AppNav;
    return *unico;
}

AppNav *AppNav::create(QQmlEngine *, QJSEngine *)
{
    AppNav *n = &i();
    QJSEngine::setObjectOwnership(n, QJSEngine::CppOwnership);
    return n;
}

void AppNav::setPestana(int p)
{
    // Out-of-range values are pulled to the nearest tab here, whereas cambiarPestana ignores them.
    p = std::clamp(p, 0, numPestanas - 1);
    if (p == _pestana)
        return;
    _pestana = p;
    Q_EMIT pestanaChanged();
}

QList<QQuickItem *> AppNav::claves() const
{
    // Positions match the tab indices; a tab without a live stack gives a null entry.
    QList<QQuickItem *> l;
    for (const auto &c : _claves)
        l.append(c.data());
    return l;
}

void AppNav::setRaiz(QQuickItem *r)
{
    if (r == _raiz)
        return;
    _raiz = r;
    Q_EMIT raizChanged();
}

void AppNav::setModoMini(bool v)
{
    if (v == _modoMini)
        return;
    _modoMini = v;
    Q_EMIT modoMiniChanged();
}

void AppNav::setReproductorAbierto(bool v)
{
    if (v == _reproductorAbierto)
        return;
    _reproductorAbierto = v;
    Q_EMIT reproductorAbiertoChanged();
}

void AppNav::setUltimoPuntero(const PunteroNav &p)
{
    if (p == _ultimoPuntero)
        return;
    _ultimoPuntero = p;
    Q_EMIT ultimoPunteroChanged();
}

void AppNav::setTeclaGlobal(QObject *t)
{
    if (t == _teclaGlobal)
        return;
    _teclaGlobal = t;
    Q_EMIT teclaGlobalChanged();
}

void AppNav::registrarPila(int indice, QQuickItem *pila)
{
    if (indice < 0 || indice >= numPestanas || _claves[indice] == pila)
        return;
    // The replaced stack must stop notifying, or its later destruction would announce a change
    // that no longer concerns this tab.
    if (_claves[indice])
        disconnect(_claves[indice], &QObject::destroyed, this, nullptr);
    _claves[indice] = pila;
    if (pila)
        connect(pila, &QObject::destroyed, this, &AppNav::clavesChanged);
    Q_EMIT clavesChanged();
}

QQuickItem *AppNav::actual() const
{
    return _claves[_pestana].data();
}

QCoro::QmlTask AppNav::abrir(const QJSValue &pantalla, const QVariantMap &propiedades)
{
    return abrirPagina(pantalla, propiedades);
}

// Both arguments are copies, as the coroutine may outlive the caller's. The result is an invalid
// QVariant when there is no stack or the push gives no page.
QCoro::Task<QVariant> AppNav::abrirPagina(QJSValue pantalla, QVariantMap propiedades)
{
    // The player is closed first, so that the new page on the tab is not left beneath it.
    if (_reproductorAbierto) {
        cerrarArribaRaiz();
        setReproductorAbierto(false);
    }
    QPointer<QQuickItem> pila = actual();
    if (!pila) {
        qCWarning(lcUi) << "abrir without a tab stack:" << _pestana;
        co_return QVariant();
    }
    // Taken before the push, while the focus is still where the user left it.
    const Foco::Recuerdo foco = Foco::tomar(pila->window());
    QPointer<QQuickItem> pagina = apilar(pila, pantalla, propiedades);
    if (!pagina)
        co_return QVariant();
    Foco::i().entrarEn(foco, pagina);
    const QVariant r = co_await esperarSalida(pila, pagina);
    Foco::i().devolver(foco, pagina);
    co_return r;
}

QCoro::Task<QVariant> AppNav::esperarSalida(QQuickItem *pila, QQuickItem *pagina)
{
    // The depth is read after the push, so it is the new page's own depth. Calling this with
    // another page on top would watch the wrong level.
    auto *espera = new EsperaPagina(pila, pagina, profundidad(pila));
    const QVariant r = co_await qCoro(espera, &EsperaPagina::terminada);
    espera->deleteLater();
    co_return r;
}

void AppNav::cambiarPestana(int indice)
{
    if (indice < 0 || indice >= numPestanas)
        return;
    // Choosing the tab already shown returns its stack to the first page instead of switching.
    if (indice == _pestana) {
        if (QQuickItem *pila = _claves[indice])
            desapilarHastaRaiz(pila);
        return;
    }
    setPestana(indice);
}

void AppNav::cerrarArribaRaiz()
{
    // The root's first page holds the start screen and the shell.
    if (_raiz && profundidad(_raiz) > 1)
        desapilar(_raiz);
}

QQuickItem *AppNav::abrirEnRaiz(const QJSValue &pantalla, const QVariantMap &propiedades)
{
    if (!_raiz)
        return nullptr;
    const Foco::Recuerdo foco = Foco::tomar(_raiz->window());
    QQuickItem *pagina = apilar(_raiz, pantalla, propiedades);
    if (!pagina)
        return nullptr;
    // The page leaves the root stack: the keys go back to what had them.
    auto *espera = new EsperaPagina(_raiz, pagina, profundidad(_raiz));
    // A QPointer, since the page may already be destroyed when the handler runs.
    QPointer<QQuickItem> sale = pagina;
    connect(espera, &EsperaPagina::terminada, espera, [espera, foco, sale] {
        Foco::i().devolver(foco, sale);
        espera->deleteLater();
    });
    return pagina;
}

QVariantList AppNav::pestanasVista()
{
    QVariantList lista;
    for (const PestanaNav &p : pestanas)
        lista.append(QVariantMap {{u"nombre"_s, QString::fromUtf16(p.nombre)},
            {u"icono"_s, QString::fromUtf16(p.icono)},
            {u"iconoSeleccionado"_s, QString::fromUtf16(p.iconoSeleccionado)},
            {u"pantalla"_s, QString::fromUtf16(p.pantalla)}});
    return lista;
}

QUrl AppNav::vista(const QString &nombre)
{
    // The existence check needs the ":/" resource path, while the returned URL needs "qrc" before
    // it. An unknown name gives an empty URL.
    const QString ruta = u":/Brisalumen/"_s + nombre + u".qml"_s;
    if (!QFile::exists(ruta))
        return {};
    return QUrl(u"qrc"_s + ruta);
}

int AppNav::profundidad(QQuickItem *pila)
{
    return pila ? pila->property("depth").toInt() : 0;
}

QQuickItem *AppNav::apilar(
    QQuickItem *pila, const QJSValue &pantalla, const QVariantMap &propiedades, const QString &operacion)
{
    QJSEngine *motor = pila ? qjsEngine(pila) : nullptr;
    if (!motor)
        return nullptr;
    QJSValue destino = pantalla;
    // A bare URL string or QUrl reaches us as a string value; StackView takes both.
    if (pantalla.isVariant() && pantalla.toVariant().metaType() == QMetaType::fromType<QUrl>())
        destino = QJSValue(pantalla.toVariant().toUrl().toString());
    QJSValueList args {destino};
    // Arguments are positional: with an operation but no properties, an empty map still fills the
    // second place.
    if (!propiedades.isEmpty() || !operacion.isEmpty())
        args.append(motor->toScriptValue(propiedades));
    if (!operacion.isEmpty()) {
        const QMetaObject *mo = pila->metaObject();
        const int e = mo->indexOfEnumerator("Operation");
        bool ok = false;
        // The operation's number is looked up by name in the stack's own meta-object. An unknown
        // name is logged and the push goes on with the stack's default transition.
        const int valor = e >= 0 ? mo->enumerator(e).keyToValue(operacion.toLatin1().constData(), &ok) : -1;
        if (ok)
            args.append(QJSValue(valor));
        else
            qCWarning(lcUi) << "unknown operation" << operacion;
    }
    const QJSValue r = llamar(pila, u"push"_s, args);
    // Null when the push failed or returned something that is not an item; callers test for it.
    return qobject_cast<QQuickItem *>(r.toQObject());
}

void AppNav::desapilar(QQuickItem *pila)
{
    if (profundidad(pila) > 1)
        llamar(pila, u"pop"_s);
}

void AppNav::desapilarHastaRaiz(QQuickItem *pila)
{
    // StackView reads a null argument to pop as "down to the first page"; without an argument it
    // removes just the top one.
    if (profundidad(pila) > 1)
        llamar(pila, u"pop"_s, {QJSValue(QJSValue::NullValue)});
}

#include "app_nav.moc"
