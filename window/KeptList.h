#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace buscacid {

// A list that the window keeps from one run to the next in the user's data folder: the favourite
// codes, the codes opened, the searches. The file is UTF-8 text, one item per line, newest first.
//
// Two windows open at once both change the file: every change is applied to the items as the file
// holds them at that moment, under a lock, and written atomically, so that the changes of both
// windows are merged and none is lost. A file that cannot be read keeps its readable lines; before
// the first write over it, it is copied beside itself with ".danificado" added to its name. When
// the file cannot be written (a read-only home), the list lives in memory for the run, said once
// on standard error.
class TKeptList {
  public:
    // Name: the file's name in the data folder; Limit: the most items kept, the oldest dropped;
    // Kept false: the list lives in memory only (a clean start).
    TKeptList(QString Name, int Limit, bool Kept);

    // The items as the file holds them now.
    const QStringList& Items();

    // Applies Change to the items as the file holds them now, then keeps the result.
    void Change(const std::function<void(QStringList&)>& Change);

  private:
    QString Name_;
    int Limit_;
    // False from the start for a clean start, and from the first write that failed: the list then
    // lives in memory for the rest of the run.
    bool Kept_;
    QStringList Items_;
    // The file had unreadable lines when last read, and its copy is still to be made.
    bool Damaged_ = false;

    QString Path() const;
    // False, the items left as they were, when the file cannot be read.
    bool Load();
    // Change, then the rules of the list: items that fit on a line, each once, at most Limit_.
    void Apply(const std::function<void(QStringList&)>& Change);
    void Store();
};

} // namespace buscacid
