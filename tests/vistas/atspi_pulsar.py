#!/usr/bin/env python3
"""Does what a screen reader does over the desktop's accessibility bus
(AT-SPI): finds the shown control of a process by its name and invokes its
press action.

Usage: atspi_pulsar.py PID NAME [BELOW]
  BELOW: the shown accessible the control must lie under, as NAME or
  ROLE/NAME with AT-SPI's role name ("panel/Inicio").
Exit status: 0 pressed; 3 the process is not on the bus; 4 nothing of that
name is shown (after looking again for PLAZO seconds); 5 the control offers
no press action.
"""
import sys
import time

import pyatspi

# Names and states reach the bus's cache through events, which a loaded
# machine delivers late: a control not found yet is looked for again, as a
# reader's user would look again, until this many seconds have passed.
PLAZO = 20


def aplicacion(pid):
    for app in pyatspi.Registry.getDesktop(0):
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:  # an application that left the bus meanwhile
            continue
    return None


def mostrado(nodo):
    try:
        return nodo.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def buscar(nodo, nombre, rol="", profundidad=0):
    """The first shown accessible below `nodo` with that name (and role, for
    ROLE/NAME), depth first; hidden branches are not entered."""
    if nodo is None or profundidad > 80:
        return None
    try:
        if nodo.name == nombre and mostrado(nodo) and (not rol or nodo.getRoleName() == rol):
            return nodo
        hijos = list(nodo)
    except Exception:
        return None
    for hijo in hijos:
        if hijo is None or (hijo.getRole() != pyatspi.ROLE_APPLICATION and not mostrado(hijo)
                            and hijo.getRole() != pyatspi.ROLE_FRAME):
            continue
        hallado = buscar(hijo, nombre, rol, profundidad + 1)
        if hallado is not None:
            return hallado
    return None


def hallar(pid, nombre, debajo):
    """The control, or the exit status and message of why it is not there."""
    app = aplicacion(pid)
    if app is None:
        return None, 3, "no application of process %d on the accessibility bus" % pid
    desde = app
    if debajo:
        rol, _, dentro = debajo.rpartition("/")
        desde = buscar(app, dentro, rol)
        if desde is None:
            return None, 4, "nothing shown named %r" % debajo
    control = buscar(desde, nombre)
    if control is None:
        return None, 4, "nothing shown named %r" % nombre
    return control, 0, ""


def main():
    pid, nombre = int(sys.argv[1]), sys.argv[2]
    debajo = sys.argv[3] if len(sys.argv) > 3 else ""
    fin = time.monotonic() + PLAZO
    while True:
        control, codigo, mensaje = hallar(pid, nombre, debajo)
        if control is not None or time.monotonic() > fin:
            break
        time.sleep(0.5)
    if control is None:
        print(mensaje)
        return codigo
    try:
        accion = control.queryAction()
    except NotImplementedError:
        accion = None
    if accion is not None:
        for i in range(accion.nActions):
            if accion.getName(i).lower() == "press":
                accion.doAction(i)
                print("pressed %r (%s)" % (nombre, control.getRoleName()))
                return 0
    print("%r (%s) offers no press action" % (nombre, control.getRoleName()))
    return 5


if __name__ == "__main__":
    sys.exit(main())
