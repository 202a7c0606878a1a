// Linked into the GUI suites of the sanitized tree only. Mesa unloads its
// GL driver when the display closes, before LeakSanitizer looks at what is
// left: the driver's own leaks then carry no names, and no suppression can
// reach them. Marking the driver never to be unloaded, while it is still
// loaded, lets tests/comun/lsan.supp name it.
#include <QCoreApplication>

#include <cstring>
#include <dlfcn.h>
#include <link.h>

namespace {

void fijarControladoresGl()
{
    dl_iterate_phdr(
        [](dl_phdr_info *info, size_t, void *) -> int {
            const char *nombre = info->dlpi_name;
            if (nombre && std::strstr(nombre, "_dri.so"))
                (void)dlopen(nombre, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

void alEmpezar()
{
    // Post routines run as the application object goes, before the
    // platform's display is closed.
    qAddPostRoutine(fijarControladoresGl);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(alEmpezar)
