// Rows laid out one by one with QTextLayout, the way QPlainTextEdit lays out
// a block of one line: the same option, width, leading and position, so
// that a table shows the same pixels either way.
#include "tablerows.h"

#include "textlines.h"

#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace forms {

namespace {

// Line i's layout at x = margin, as the text box's layout places it.
void LayOut(QTextLayout& layout, qreal width, qreal margin)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(width - 2 * margin);
        line.setPosition(QPointF(margin, 0));
    }
    layout.endLayout();
}

} // namespace

qreal RowHeight(const QFont& font, QPaintDevice* device)
{
    QTextLayout layout(QStringLiteral("0"), font, device);
    LayOut(layout, 1000, 0);
    const QTextLine line = layout.lineAt(0);
    qreal height = line.height();
    if (line.leading() < 0)
        height += std::ceil(line.leading());
    return height;
}

RowScrolling RowScrollRange(int rows, qreal rowHeight, qreal margin, int viewportHeight)
{
    // From the last row up, the rows that fit whole in the viewport; the
    // last row's block carries the bottom margin.
    const qreal visible = viewportHeight - margin - 1;
    qreal y = 0;
    int fromBottom = 0;
    for (int row = rows - 1; row >= 0; --row) {
        y += rowHeight + (row == rows - 1 ? margin : 0);
        if (y > visible)
            break;
        ++fromBottom;
    }
    return {std::max(0, rows - fromBottom), fromBottom};
}

qreal RowTop(int row, int top, qreal rowHeight, qreal margin)
{
    return (top == 0 ? margin : 0) + (row - top) * rowHeight;
}

struct RowLayouts::Row {
    Row(std::string_view text, const QFont& font, QPaintDevice* device)
        : length(text.size())
        , layout(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), font, device)
    {
    }
    std::size_t length; // bytes of the row's text when it was laid out
    QTextLayout layout;
};

RowLayouts::RowLayouts() = default;
RowLayouts::~RowLayouts() = default;

QTextLayout& RowLayouts::At(const TextLines& lines, int row, const QFont& font, QPaintDevice* device, qreal width,
                            qreal margin)
{
    const std::string_view text = lines.Line(static_cast<std::size_t>(row));
    auto found = rows_.find(row);
    if (found == rows_.end() || found->second->length != text.size()) {
        // A screenful or two of rows: those far from this one go first.
        if (rows_.size() >= 96) {
            const int far = std::abs(rows_.begin()->first - row) > std::abs(rows_.rbegin()->first - row)
                ? rows_.begin()->first
                : rows_.rbegin()->first;
            rows_.erase(far);
        }
        auto laidOut = std::make_unique<Row>(text, font, device);
        laidOut->layout.setCacheEnabled(true);
        LayOut(laidOut->layout, width, margin);
        found = rows_.insert_or_assign(row, std::move(laidOut)).first;
    }
    return found->second->layout;
}

void RowLayouts::Clear()
{
    rows_.clear();
}

void PaintRows(QPainter& painter, const TextLines& lines, int top, qreal rowHeight, RowLayouts& layouts,
               const QFont& font, QPaintDevice* device, qreal margin, const QRect& viewport, const QRect& exposed)
{
    QRect clip = exposed;
    // As the text box keeps its right margin clean.
    clip.setRight(std::min(clip.right(), static_cast<int>(viewport.width() - margin + 1)));
    painter.setClipRect(clip);
    const int rows = static_cast<int>(lines.Count());
    QPointF offset(0, top == 0 ? margin : 0);
    painter.setBrushOrigin(offset);
    for (int row = std::max(0, top); row < rows; ++row) {
        const qreal blockHeight = rowHeight + (row == rows - 1 ? margin : 0);
        if (offset.y() + blockHeight >= clip.top() && offset.y() <= clip.bottom())
            layouts.At(lines, row, font, device, viewport.width(), margin).draw(&painter, offset, {}, clip);
        offset.ry() += blockHeight;
        if (offset.y() > viewport.height())
            break;
    }
}

} // namespace forms
