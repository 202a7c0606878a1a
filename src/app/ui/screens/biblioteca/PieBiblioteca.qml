import QtQuick
import Brisalumen

// The library's foot: what an empty library says and, for guests, the
// invitation to sign in.
Column {
    id: pie
    property EstadoBiblioteca estado
    topPadding: Tema.espacioXl
    bottomPadding: Tema.espacio5xl
    spacing: Tema.espacio4xl
    Texto {
        objectName: "bibliotecaVacia"
        x: 16
        width: parent.width - 32
        visible: !!pie.estado && pie.estado.entradas.length === 0
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: pie.estado ? pie.estado.textoVacio : ""
        color: Tema.textoSecundario
        font: Tema.cuerpoGrande
    }
    Cargador {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(520, parent.width - 32)
        active: !!pie.estado && !pie.estado.conSesion
        visible: active
        sourceComponent: TarjetaSesion {}
    }
}
