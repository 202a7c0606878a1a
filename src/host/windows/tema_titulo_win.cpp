/*
 * Keeps a window's title bar dark or light according to the user's registry setting.
 * seguirTemaTitulo applies it once and installs a native event filter, which calls aplicar again
 * when Windows reports a colour change for that window. Each time the registry is read afresh, and
 * decidirTemaTitulo makes the choice.
 */
#include "tema_titulo_win.h"

#include "tema_titulo.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>

#include <dwmapi.h>
#include <windows.h>

namespace host::windows {

namespace {

constexpr DWORD kModoOscuroInmersivo = 20; // DWMWA_USE_IMMERSIVE_DARK_MODE

std::optional<std::uint32_t> leerAppsUseLightTheme()
{
    DWORD valor = 0;
    DWORD tamano = sizeof(valor);
    const LSTATUS r =
        RegGetValueW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
            L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr, &valor, &tamano);
    if (r != ERROR_SUCCESS)
        return std::nullopt;
    return valor;
}

void aplicar(QWindow *ventana)
{
    const TemaTitulo tema = decidirTemaTitulo(leerAppsUseLightTheme());
    if (tema == TemaTitulo::SinCambio)
        return;
    const BOOL oscuro = tema == TemaTitulo::Oscuro ? TRUE : FALSE;
    DwmSetWindowAttribute(
        reinterpret_cast<HWND>(ventana->winId()), kModoOscuroInmersivo, &oscuro, sizeof(oscuro));
}

class FiltroColor final : public QAbstractNativeEventFilter {
public:
    explicit FiltroColor(QWindow *v) : _ventana(v) { }
    bool nativeEventFilter(const QByteArray &, void *mensaje, qintptr *) override
    {
        const MSG *m = static_cast<const MSG *>(mensaje);
        // The pointer is tested first, because the filter can outlive the window.
        if (_ventana && m->message == WM_DWMCOLORIZATIONCOLORCHANGED
            && m->hwnd == reinterpret_cast<HWND>(_ventana->winId()))
            aplicar(_ventana);
        return false; // others may want it too
    }

private:
    QPointer<QWindow> _ventana;
};

} // namespace

void seguirTemaTitulo(QWindow *ventana)
{
    aplicar(ventana);
    // Qt does not take ownership of the filter; it stays installed for the rest of the process.
    qApp->installNativeEventFilter(new FiltroColor(ventana));
}

} // namespace host::windows
