#pragma once

#include <QObject>

#include <chrono>

class MusicHandler;

// Windows: the System Media Transport Controls. Not written yet: on
// Windows the program runs without media keys or the system's overlay.
class SesionSmtc : public QObject {
    Q_OBJECT

public:
    SesionSmtc(MusicHandler &handler, std::chrono::seconds paso, QObject *padre = nullptr);
    bool registrar();

private:
    MusicHandler &_h;
    std::chrono::seconds _paso;
};
