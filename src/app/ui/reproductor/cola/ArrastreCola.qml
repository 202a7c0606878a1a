import QtQml

// What the queue's list and its rows share while a row is dragged: the
// row's height, the row being dragged and the gap it hangs over (-1:
// none), where the pointer is in the list, and when the list scrolls by
// itself under the dragged row. An object of its own, as a row naming the
// list's type would be a cyclic dependency.
QtObject {
    readonly property real altoFila: 64
    property int arrastrada: -1
    property int hueco: -1
    property real bordeRaton: 0
    signal desplazado()
}
