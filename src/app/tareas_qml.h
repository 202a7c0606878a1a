#pragma once

// Makes QCoro::QmlTask known to QML (the return type of the invokables
// that wait). Safe to call any number of times.
void registrarTareasQml();
