/*
 * Merges one proportional line height into every block of the document, again whenever the
 * document or the proportion changes.
 */
#include "interlineado.h"

#include <QScopedValueRollback>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>

void Interlineado::setDocumento(QQuickTextDocument *d)
{
    if (d == _documento)
        return;
    _documento = d;
    Q_EMIT documentoChanged();
    aplicar();
}

void Interlineado::setProporcion(double p)
{
    if (p == _proporcion)
        return;
    _proporcion = p;
    Q_EMIT proporcionChanged();
    aplicar();
}

void Interlineado::aplicar()
{
    QTextDocument *doc = _documento ? _documento->textDocument() : nullptr;
    // Changing the format tells the text item its text changed, which
    // calls this again.
    if (!doc || _aplicando)
        return;
    // Puts the flag back on leaving, so later calls work again.
    const QScopedValueRollback<bool> dentro(_aplicando, true);
    QTextBlockFormat formato;
    // This height type takes a percentage: 1.5 becomes 150.
    formato.setLineHeight(_proporcion * 100, QTextBlockFormat::ProportionalHeight);
    QTextCursor cursor(doc);
    cursor.select(QTextCursor::Document);
    // Merging leaves the blocks' other format properties as they are.
    cursor.mergeBlockFormat(formato);
}
