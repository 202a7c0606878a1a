#pragma once

#include <QString>
#include <QStringList>

// Whether a new list of audio devices means the output in use went away.
// `enUso` is the device the player was told to use; "auto" (or empty) means
// the system's default, which is taken to be any device that disappeared.
[[nodiscard]] bool salidaDesaparecida(
    const QStringList &antes, const QStringList &despues, const QString &enUso);
