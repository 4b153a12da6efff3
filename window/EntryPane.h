#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QAction;
class QFrame;
class QLabel;
class QMouseEvent;
class QTextEdit;
class QWheelEvent;

namespace buscacid {

class QtRichView;
class RichView;
class TMatchedWords;
class TSelectionGesture;

// The entry pane, below the result list: the code panel ("Descrição:" and the code of the entry
// shown) over the entry view, the entry rendered on a rich view. The entry's chapter, group and
// category lines carry links to their ranges: the pointer over one is a hand, and a click on it,
// or Enter with the caret in it, follows it. A selection is reported once the user has finished it
// (SelectionGesture.h).
class TEntryPane : public QWidget {
  public:
    explicit TEntryPane(QWidget* Parent = nullptr);
    ~TEntryPane() override;

    // Receives a selection that the user has finished in the entry.
    void SetSelectionHandler(std::function<void()> Handler);
    // Receives the query of a range link followed.
    void SetLinkHandler(std::function<void(const QString& Query)> Handler);
    // Receives a double click on the code.
    void SetCodeHandler(std::function<void()> Handler);
    // Receives a turn of the wheel over the entry; true when it took the turn, which the view then
    // does not scroll by.
    void SetWheelHandler(std::function<bool(const QWheelEvent&)> Handler);

    // The view that an entry is rendered on, and whose selection the selection handler reads.
    RichView& View();
    // Scales the entry's text by Factor (QtRichView::SetZoom).
    void SetZoom(double Factor);
    // Marks the range links of the entry just rendered and colours the words Matched finds in it
    // (none without Matched).
    void MarkEntry(const TMatchedWords* Matched);
    // The entry as plain text.
    QString Text() const;

    // The code shown, and its label drawn at once: the search that follows may take a while.
    QString Code() const;
    void ShowCode(const QString& Code);
    void ClearCode();

    // The menus: CodeActions on the code, the copy actions on the entry (CopySelection enabled
    // while there is a selection, and copying it), Shared on both.
    void AddCodeActions(const QList<QAction*>& CodeActions);
    void AddCopyActions(QAction& CopyEntry, QAction& CopySelection);
    void AddSharedAction(QAction& Shared);

    // The entry view comes right after Before in the tab order.
    void FollowInTabOrder(QWidget& Before);

  protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

  private:
    QFrame* BuildCodePanel();
    QTextEdit* BuildEntryView();
    void MouseMoved(const QMouseEvent& Mouse);
    void MouseReleased(const QMouseEvent& Mouse);

    QFrame* Panel2 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label3 = nullptr;
    QTextEdit* Detalhe = nullptr;
    std::unique_ptr<QtRichView> DetalheView_;
    TSelectionGesture* DetalheGesture_ = nullptr;
    std::function<void()> SelectionFinished_;
    std::function<void(const QString&)> LinkFollowed_;
    std::function<void()> CodeDoubleClicked_;
    std::function<bool(const QWheelEvent&)> WheelTurned_;
};

} // namespace buscacid
