#pragma once

#include <QListView>

namespace buscacid {

// The result list's view, with room at its top for the offers that may lie over it: when a search
// that found nothing lists the entries that hold part of the query (relevance order), its lines
// begin below the offers instead of under them.
class TResultListView : public QListView {
  public:
    // The font's size and the list's height at the text's own size, unzoomed.
    static constexpr double kOwnPoints = 9;
    static constexpr int kOwnHeight = 124;

    using QListView::QListView;

    // Moves the first line Height pixels down; 0 puts it back at the top.
    void KeepTopFree(int Height) { setViewportMargins(0, Height, 0, 0); }

    // The height the list starts with: about seven lines at the font's size, which the user can
    // then change.
    QSize sizeHint() const override {
        return {QListView::sizeHint().width(),
                qRound(kOwnHeight * font().pointSizeF() / kOwnPoints)};
    }
};

} // namespace buscacid
