#pragma once
#include <QColor>
#include <QStyledItemDelegate>

#include <functional>
#include <optional>

// Draws a list's cells as the list itself does (its own selection highlight included), with the
// text in the colour the host gives each cell: by row, column and whether the row is selected;
// none keeps the list's own colour. Rows keep the height their text needs.
class CellColourDelegate : public QStyledItemDelegate {
public:
    using Colour = std::function<std::optional<QColor>(int row, int column, bool selected)>;

    CellColourDelegate(Colour colour, QObject* parent);

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    Colour colour_;
};
