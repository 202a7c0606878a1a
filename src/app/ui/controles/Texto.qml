import QtQuick
import Brisalumen

// Every text on screen. Always plain: titles, names and messages come from
// the service or from other users, and markup typed into them shows as
// typed, never as formatting or a fetched picture. A screen reader reads it
// as static text, or as a heading when `encabezado` is set.
Text {
    property bool encabezado: false
    textFormat: Text.PlainText
    font.family: Tema.fuente
    color: Tema.texto
    Accessible.role: encabezado ? Accessible.Heading : Accessible.StaticText
    Accessible.name: text
}
