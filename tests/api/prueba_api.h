/*
 * Declares a Qt Test class whose private slots are the test cases; the framework runs init before
 * each case and feeds a case the rows of the slot with its name plus _data.
 */
#pragma once

#include "servidor_http.h"

#include <QObject>

#include <memory>

class PruebaApi : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cabeceras_data();
    void cabeceras();
    void consultaSeMezcla();
    void nombreEnUnSegmento_data();
    void nombreEnUnSegmento();
    void nombreDePuntos();
    void operacion_data();
    void operacion();
    void registroMalFormado();
    void fallo_data();
    void fallo();
    void limiteCubreTodoElIntercambio();
    void redireccionSoloMismoOrigen();
    void contarEscuchaNuncaFalla();
    void variasALaVez();
    void portada();
    void portadaSolapada();

private:
    std::unique_ptr<pruebas::ServidorHttp> _servidor;
};
