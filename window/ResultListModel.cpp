/*
 * A list model over result entries that are added in a batch and then shown together, plus a
 * delegate that sizes every row to the widest line and paints matched words behind the text. Add
 * only stores an entry; Show announces the new rows to the view, so rowCount and data see only the
 * first Shown_ entries. WidestLine caches its answer for one font until Clear or Show resets it,
 * and the delegate's sizeHint asks for it for every row.
 */
#include "window/ResultListModel.h"

#include "window/Cp1252Text.h"
#include "window/MatchHighlight.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

#include <QColor>
#include <QFontMetrics>

#include <algorithm>
#include <array>

namespace buscacid {

namespace {
// The lines whose width is measured exactly: the widest by the sum of their characters' advances,
// which ignores only kerning.
constexpr size_t kMeasuredLines = 32;
} // namespace

int TResultListModel::rowCount(const QModelIndex& Parent) const {
    return Parent.isValid() ? 0 : static_cast<int>(Shown_);
}

QVariant TResultListModel::data(const QModelIndex& Index, int Role) const {
    if (!Index.isValid() || Index.row() >= rowCount())
        return QVariant();
    if (Role == Qt::DisplayRole)
        return FromCp1252(Line(Index.row()));
    if (Role == Qt::ForegroundRole && Entry(Index.row()).Partial)
        return QColor(Qt::darkGray);
    return QVariant();
}

void TResultListModel::Clear() {
    beginResetModel();
    Entries_.clear();
    Shown_ = 0;
    Widest_ = -1;
    endResetModel();
}

void TResultListModel::Add(TResultEntry Entry) {
    Entries_.push_back(std::move(Entry));
}

void TResultListModel::Show() {
    if (Shown_ == Entries_.size())
        return;
    // Only the rows added since the last Show are inserted: with 3 shown and 5 stored, rows 3 to
    // 4.
    beginInsertRows(QModelIndex(), static_cast<int>(Shown_), static_cast<int>(Entries_.size()) - 1);
    Shown_ = Entries_.size();
    Widest_ = -1;
    endInsertRows();
}

int TResultListModel::WidestLine(const QFont& Font) const {
    if (Widest_ >= 0 && Font == WidestIn_)
        return Widest_;
    WidestIn_ = Font;
    const QFontMetrics Metrics(Font);
    // An advance for each Windows-1252 byte gives every line a cheap estimated width. Only the
    // kMeasuredLines widest estimates are then measured whole, and the widest of those is
    // returned. With 1000 lines that means 1000 table sums and 32 real measurements.
    std::array<int, 256> Advance{};
    for (int Byte = 0; Byte < 256; ++Byte)
        Advance[static_cast<size_t>(Byte)] =
            Metrics.horizontalAdvance(FromCp1252(std::string(1, static_cast<char>(Byte))));
    std::vector<std::pair<int, size_t>> Estimated;
    for (size_t Row = 0; Row < Shown_; ++Row) {
        int Width = 0;
        for (const char Byte : Line(static_cast<int>(Row)))
            Width += Advance[static_cast<unsigned char>(Byte)];
        Estimated.emplace_back(Width, Row);
    }
    const size_t Measured = std::min(kMeasuredLines, Estimated.size());
    std::partial_sort(Estimated.begin(), Estimated.begin() + static_cast<std::ptrdiff_t>(Measured),
                      Estimated.end(), std::greater<>());
    Widest_ = 0;
    for (size_t i = 0; i < Measured; ++i)
        Widest_ = std::max(Widest_, Metrics.horizontalAdvance(
                                        FromCp1252(Line(static_cast<int>(Estimated[i].second)))));
    return Widest_;
}

QSize TResultListDelegate::sizeHint(const QStyleOptionViewItem& Option,
                                    const QModelIndex& Index) const {
    QSize Size = QStyledItemDelegate::sizeHint(Option, Index);
    const int Own = Option.fontMetrics.horizontalAdvance(Index.data().toString());
    // The row's own text width is swapped for the widest line's width, so every row is as wide as
    // the longest one and the view can scroll to its end.
    Size.setWidth(Size.width() - Own + Lines_.WidestLine(Option.font));
    return Size;
}

void TResultListDelegate::paint(QPainter* Painter, const QStyleOptionViewItem& Option,
                                const QModelIndex& Index) const {
    // The match colour is painted first, and the base paint then draws the text over it.
    if (Matched_ != nullptr && Index.row() < Lines_.rowCount())
        PaintMatches(Painter, Option, Index);
    QStyledItemDelegate::paint(Painter, Option, Index);
}

void TResultListDelegate::PaintMatches(QPainter* Painter, const QStyleOptionViewItem& Option,
                                       const QModelIndex& Index) const {
    const std::vector<TSpan> Spans = Matched_->In(Lines_.Line(Index.row()));
    if (Spans.empty())
        return;
    // Where the style draws the text: the words' places are their advances from its start.
    QStyleOptionViewItem Item = Option;
    initStyleOption(&Item, Index);
    const QWidget* View = Option.widget;
    const QStyle* Style = View != nullptr ? View->style() : QApplication::style();
    const QRect Text = Style->subElementRect(QStyle::SE_ItemViewItemText, &Item, View);
    // The text starts one focus-frame margin plus one pixel to the right of the style's text
    // rectangle.
    const int Left =
        Text.left() + Style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, View) + 1;
    const auto Advance = [&](size_t From, size_t To) {
        return Item.fontMetrics.horizontalAdvance(
            Item.text.mid(static_cast<qsizetype>(From), static_cast<qsizetype>(To - From)));
    };
    for (const TSpan& Span : Spans)
        Painter->fillRect(QRect(Left + Advance(0, Span.Begin), Text.top(),
                                Advance(Span.Begin, Span.End), Text.height()),
                          kMatchedColour);
}

} // namespace buscacid
