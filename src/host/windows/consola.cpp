#include "consola.h"

#include <cstdio>
#include <iostream>
#include <objbase.h>
#include <windows.h>

namespace host::windows {

void adjuntarConsola()
{
    // Started from a prompt: print into it. Under a debugger without one:
    // open a console so the debug output can be seen.
    if (!AttachConsole(ATTACH_PARENT_PROCESS) && IsDebuggerPresent()) {
        if (AllocConsole()) {
            FILE *f = nullptr;
            freopen_s(&f, "CONOUT$", "w", stdout);
            freopen_s(&f, "CONOUT$", "w", stderr);
            std::ios::sync_with_stdio();
        }
    }
}

void iniciarCom()
{
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
}

void terminarCom()
{
    CoUninitialize();
}

} // namespace host::windows
