#!/usr/bin/env python3
"""Does what a screen reader does over the desktop's accessibility bus
(AT-SPI): finds the shown control of a process by its name and invokes its
press action.

Usage: atspi_pulsar.py PID NAME [BELOW]
  BELOW: the shown accessible the control must lie under, as NAME or
  ROLE/NAME with AT-SPI's role name ("panel/Inicio").
Exit status: 0 pressed; 3 the process is not on the bus; 4 nothing of that
name is shown; 5 the control offers no press action.
"""
import sys

import pyatspi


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


def main():
    pid, nombre = int(sys.argv[1]), sys.argv[2]
    app = aplicacion(pid)
    if app is None:
        print("no application of process %d on the accessibility bus" % pid)
        return 3
    desde = app
    if len(sys.argv) > 3:
        rol, _, debajo = sys.argv[3].rpartition("/")
        desde = buscar(app, debajo, rol)
        if desde is None:
            print("nothing shown named %r" % sys.argv[3])
            return 4
    control = buscar(desde, nombre)
    if control is None:
        print("nothing shown named %r" % nombre)
        return 4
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
