#pragma once

// Makes QCoro::QmlTask known to QML (the return type of every invokable
// that waits). It runs by itself once the application object exists, for
// the program and every test alike; calling it again does nothing.
void registrarTareasQml();
