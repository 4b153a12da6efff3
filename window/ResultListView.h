#pragma once

#include <QListView>

// The result list's view, with room at its top for the offers that may lie over it: when a search
// that found nothing lists the entries that hold part of the query (relevance order), its lines
// begin below the offers instead of under them.
class TResultListView : public QListView {
  public:
    using QListView::QListView;

    // Moves the first line Height pixels down; 0 puts it back at the top.
    void KeepTopFree(int Height) { setViewportMargins(0, Height, 0, 0); }
};
