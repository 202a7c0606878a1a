import QtQuick
import QtQuick.Controls.Basic

// A page stack with the program's fade-forwards transitions: the new page
// slides in from a quarter of the width while it fades in, the old one
// slides a quarter the other way while it fades out; popping mirrors it.
StackView {
    id: pila

    readonly property real _desplazamiento: width * 0.25

    component EntraPagina: Transition {
        id: t
        property real desde: 0
        ParallelAnimation {
            NumberAnimation {
                property: "x"; from: t.desde; to: 0
                duration: Tema.duracionPagina
                easing.type: Easing.BezierSpline; easing.bezierCurve: Tema.curvaEnfatizada
            }
            NumberAnimation {
                property: "opacity"; from: 0; to: 1
                duration: Tema.duracionPagina * 0.6
                easing.type: Easing.OutQuad
            }
        }
    }
    component SalePagina: Transition {
        id: s
        property real hasta: 0
        ParallelAnimation {
            NumberAnimation {
                property: "x"; from: 0; to: s.hasta
                duration: Tema.duracionPagina
                easing.type: Easing.BezierSpline; easing.bezierCurve: Tema.curvaEnfatizada
            }
            NumberAnimation {
                property: "opacity"; from: 1; to: 0
                duration: Tema.duracionPagina * 0.4
                easing.type: Easing.InQuad
            }
        }
    }

    pushEnter: EntraPagina { desde: pila._desplazamiento }
    pushExit: SalePagina { hasta: -pila._desplazamiento }
    popEnter: EntraPagina { desde: -pila._desplazamiento }
    popExit: SalePagina { hasta: pila._desplazamiento }
    replaceEnter: EntraPagina { desde: pila._desplazamiento }
    replaceExit: SalePagina { hasta: -pila._desplazamiento }
}
