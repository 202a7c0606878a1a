#include "salida_audio.h"

using namespace Qt::StringLiterals;

bool salidaDesaparecida(const QStringList &antes, const QStringList &despues, const QString &enUso)
{
    if (antes.isEmpty())
        return false; // the first list the player gives: nothing was in use yet
    const bool porDefecto = enUso.isEmpty() || enUso == u"auto"_s;
    if (!porDefecto)
        return antes.contains(enUso) && !despues.contains(enUso);
    for (const QString &d : antes) {
        if (d != u"auto"_s && !despues.contains(d))
            return true;
    }
    return false;
}
