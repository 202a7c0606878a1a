// Users, public profiles, comments and notifications, with the stored user
// read back.
#include "models/comentario.h"
#include "models/notificacion.h"
#include "models/perfil.h"
#include "models/user.h"
#include "objetivo.h"

// Parses the fuzzer's bytes once and tries the value as each account model, whatever its shape;
// only the user is also written out and read again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t n)
{
    const nlohmann::json j = fuzz::leer(datos, n);
    if (j.is_discarded())
        return 0;
    fuzz::probar([&] {
        const User u = User::fromJson(j);
        const nlohmann::ordered_json guardado = u.toJson();
        // Compares the two written forms, not the input, so a field that the first reading drops
        // is no failure.
        if (User::fromJson(guardado).toJson() != guardado)
            fuzz::romper("a stored user does not read back unchanged");
    });
    fuzz::probar([&] {
        const Perfil p = Perfil::fromJson(j);
        (void)p.inicial();
        (void)p.esStaff();
    });
    fuzz::probar([&] { (void)PerfilCompleto::fromJson(j); });
    fuzz::probar([&] { (void)Comentario::fromJson(j); });
    fuzz::probar([&] { (void)Notificacion::fromJson(j); });
    return 0;
}
