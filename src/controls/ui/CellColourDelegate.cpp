/*
 * Lets a callback recolour each cell's text while the base delegate does the rest of the drawing.
 */
#include "controls/ui/CellColourDelegate.h"

#include <utility>

CellColourDelegate::CellColourDelegate(Colour colour, QObject* parent)
    : QStyledItemDelegate(parent), colour_(std::move(colour))
{
}

void CellColourDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const bool selected = option->state & QStyle::State_Selected;
    // Setting both roles keeps the colour whether or not the row is highlighted. With no callback,
    // or when it returns nullopt, the palette is left alone.
    if (const std::optional<QColor> c = colour_ ? colour_(index.row(), index.column(), selected) : std::nullopt) {
        option->palette.setColor(QPalette::Text, *c);
        option->palette.setColor(QPalette::HighlightedText, *c);
    }
}
