#pragma once

#include <QCoroTask>
#include <QStringList>

class QQuickView;

namespace brisalumen {

// The application's entry routine. The host has created the Qt application
// and the hidden window with its engine; this routine runs the start-up
// sequence, shows the window once it is sized and loads the root view. The
// arguments are accepted and ignored.
QCoro::Task<> main(QQuickView &ventana, QStringList argumentos);

} // namespace brisalumen
