// The rows of a results table drawn as Qt's plain text box draws its
// blocks, without handing them to a text document: a row's line laid out
// in the box's font, the top margin above the first row only while the
// table is scrolled to its top, the bottom margin under the last, and the
// vertical scroll bar's range and page counted in whole rows from the
// bottom up. Only the rows in view are laid out.
#pragma once

#include <QRect>

#include <cstddef>
#include <map>
#include <memory>

class QFont;
class QPaintDevice;
class QPainter;
class QTextLayout;
class TextLines;

namespace forms {

// The height of a row of text in font on device: its line with the leading.
qreal RowHeight(const QFont& font, QPaintDevice* device);

// The vertical scroll bar of rows rows of that height in a viewport that
// high, with the document's margin: the largest top row and the rows a
// page holds.
struct RowScrolling {
    int maximum = 0;
    int page = 0;
};
RowScrolling RowScrollRange(int rows, qreal rowHeight, qreal margin, int viewportHeight);

// Where row `row` stands when `top` is the first row shown: its top edge.
qreal RowTop(int row, int top, qreal rowHeight, qreal margin);

// The rows' laid-out lines, kept while they are in view: a run repaints the
// same rows at every frame while it lasts.
class RowLayouts {
public:
    RowLayouts();
    ~RowLayouts();
    RowLayouts(const RowLayouts&) = delete;
    RowLayouts& operator=(const RowLayouts&) = delete;

    // Row `row` of lines laid out in font on device across width; a row
    // whose text has grown since is laid out again.
    QTextLayout& At(const TextLines& lines, int row, const QFont& font, QPaintDevice* device, qreal width,
                    qreal margin);
    // After the text, the font or the width change.
    void Clear();

private:
    struct Row;
    std::map<int, std::unique_ptr<Row>> rows_;
};

// Draws the rows of lines from top down into the viewport's painter, as far
// as they reach into `exposed`, in the painter's pen.
void PaintRows(QPainter& painter, const TextLines& lines, int top, qreal rowHeight, RowLayouts& layouts,
               const QFont& font, QPaintDevice* device, qreal margin, const QRect& viewport, const QRect& exposed);

} // namespace forms
