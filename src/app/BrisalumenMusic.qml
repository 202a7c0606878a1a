import QtQuick

// The root of the screen tree. Until the start screen and the shell join,
// it is the program's empty dark frame.
Rectangle {
    id: raiz
    color: "#07080D"
}
