#pragma once

#include <QComboBox>
#include <QList>
#include <QStringList>

#include <functional>

class QAction;
class QContextMenuEvent;
class QKeyEvent;

namespace buscacid {

// The search box: an editable combo box whose list holds either the history (the searches, then
// the favourite codes and the codes opened, each group under its heading) or, in the dictionary
// mode, every word of the dictionary, which typing then completes. The history is never completed:
// Enter searches what the box shows.
//
// One Enter in the box starts exactly one search, whether its list is open or not. Outside the
// dictionary mode, Down and Page Down leave the box for the result list, Up, Page Up and the wheel
// do nothing (they would step through the searches and run each of them), and an item of the list
// is taken only when the user chooses it, with Enter or a click.
class TSearchBox : public QComboBox {
  public:
    explicit TSearchBox(QWidget* Parent);

    // Receives Enter: the text the box shows is to be searched.
    void SetSearchHandler(std::function<void()> Handler);
    // Receives the code of a favourite or a code opened chosen in the list.
    void SetCodeHandler(std::function<void(const QString& Code)> Handler);
    // Receives Down or Page Down outside the dictionary mode.
    void SetLeaveHandler(std::function<void()> Handler);
    // Actions that the text's context menu offers after its own, below a separator.
    void SetMenuActions(QList<QAction*> Actions);

    // The list holds Searches, then the groups of Favourites and Opened ("CODE<tab>TITLE" each),
    // and the dictionary mode ends. The typed text stays.
    void ShowHistory(const QStringList& Searches, const QStringList& Favourites,
                     const QStringList& Opened);
    // The list holds Words and the dictionary mode starts. The typed text stays.
    void ShowDictionary(const QStringList& Words);
    bool DictionaryShown() const { return DictionaryShown_; }

    // The box has the focus, its text selected.
    void FocusWithTextSelected();
    // Key, typed where a query cannot be typed (the result list), given to the box with the focus:
    // a character starts a new query, as after Escape; a blank or Backspace edits the one shown.
    // False for a key that types nothing.
    bool TakeTyping(const QKeyEvent& Key);

  protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

  private:
    // The row Index of the list, chosen: a search runs again, a code shows its entry.
    void HistoryChosen(int Index);
    bool KeyPressed(QObject* Watched, const QKeyEvent& Key);
    void MenuAsked(const QContextMenuEvent& Event);

    bool DictionaryShown_ = false;
    // What the completer completes outside the dictionary mode: nothing.
    QAbstractItemModel* NothingToComplete_ = nullptr;
    std::function<void()> Search_;
    std::function<void(const QString&)> ShowCode_;
    std::function<void()> Leave_;
    QList<QAction*> MenuActions_;
};

} // namespace buscacid
