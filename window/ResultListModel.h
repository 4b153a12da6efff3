#pragma once

#include "search/MatchedWords.h"
#include "search/ResultLine.h"

#include <QAbstractListModel>
#include <QFont>
#include <QStyledItemDelegate>

#include <cstdint>
#include <string>
#include <vector>

namespace buscacid {

// The entries of the result list in the order they were listed, for Lista. It makes an entry's line
// (ResultLine) only when the view paints it; entries come in with Add and reach the view together
// with Show, so that 14,000 lines cost one insertion.
class TResultListModel : public QAbstractListModel {
  public:
    explicit TResultListModel(QObject* Parent) : QAbstractListModel(Parent) {}

    int rowCount(const QModelIndex& Parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& Index, int Role) const override;

    // Empties the list.
    void Clear();

    // Adds an entry, shown at the next Show; one that holds only part of the query is drawn in
    // grey.
    void Add(TResultEntry Entry);

    // Shows the lines added since the last Show.
    void Show();

    // The entry of Row.
    const TResultEntry& Entry(int Row) const { return Entries_[static_cast<size_t>(Row)]; }

    // The line of Row (Windows-1252).
    std::string Line(int Row) const { return ResultLine(Entry(Row)); }

    // The width of the widest line in Font's metrics, measured once per listing and font.
    int WidestLine(const QFont& Font) const;

  private:
    std::vector<TResultEntry> Entries_;
    size_t Shown_ = 0;
    mutable int Widest_ = -1;
    mutable QFont WidestIn_;
};

// Draws the lines as a list view draws its items, with the words through which each entry matched
// the search coloured behind; every row has one size (the list asks the first row only), as wide as
// the widest line, so that the horizontal scroll reaches the end of the longest title.
class TResultListDelegate : public QStyledItemDelegate {
  public:
    TResultListDelegate(const TResultListModel& Lines, QObject* Parent)
        : QStyledItemDelegate(Parent), Lines_(Lines) {}

    // The words of the search the list shows; nullptr colours nothing. Kept by its owner as long
    // as the list shows its lines.
    void SetMatched(const TMatchedWords* Matched) { Matched_ = Matched; }

    QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override;
    void paint(QPainter* Painter, const QStyleOptionViewItem& Option,
               const QModelIndex& Index) const override;

  private:
    const TResultListModel& Lines_;
    const TMatchedWords* Matched_ = nullptr;

    // Behind the line, before the style draws it: a selected line's own background covers them.
    void PaintMatches(QPainter* Painter, const QStyleOptionViewItem& Option,
                      const QModelIndex& Index) const;
};

} // namespace buscacid
