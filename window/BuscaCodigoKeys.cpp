// The keyboard and the mouse wheel: the keys back to the search box and into the list, Enter and
// typing in the list, the zoom of the list and the entry view.

#include "window/BuscaCodigo.h"
#include "window/EntryPane.h"
#include "window/ResultListModel.h"
#include "window/ResultListView.h"
#include "window/SearchBox.h"

#include <QKeyEvent>
#include <QShortcut>
#include <QSplitter>
#include <QToolButton>
#include <QWheelEvent>

#include <functional>

namespace buscacid {

namespace {
bool IsEnter(const QKeyEvent& Key) {
    return Key.key() == Qt::Key_Return || Key.key() == Qt::Key_Enter;
}
} // namespace

void TBuscaCodigo::BuildShortcuts() {
    const auto On = [this](const QKeySequence& Key, const std::function<void()>& Handler) {
        connect(new QShortcut(Key, this), &QShortcut::activated, this, Handler);
    };
    const auto ToSearchBox = [this] { FocusSearchBox(); };
    On(Qt::Key_Escape, ToSearchBox);
    On(Qt::CTRL | Qt::Key_L, ToSearchBox);
    On(Qt::Key_F3, ToSearchBox);
    const auto Larger = [this] { StepZoom(&TZoom::In); };
    On(QKeySequence::ZoomIn, Larger);
    On(Qt::CTRL | Qt::Key_Equal, Larger);
    On(QKeySequence::ZoomOut, [this] { StepZoom(&TZoom::Out); });
    On(Qt::CTRL | Qt::Key_0, [this] { StepZoom(&TZoom::Reset); });
}

void TBuscaCodigo::FocusSearchBox() {
    cbChave->FocusWithTextSelected();
}

void TBuscaCodigo::FocusFirstLine() {
    if (Linhas->rowCount() == 0)
        return;
    Lista->setFocus(Qt::OtherFocusReason);
    Lista->setCurrentIndex(Linhas->index(0));
}

void TBuscaCodigo::StepZoom(bool (TZoom::*Step)()) {
    if ((Zoom_.*Step)())
        ApplyZoom();
}

void TBuscaCodigo::ApplyZoom() {
    const double Before = Lista->font().pointSizeF() / TResultListView::kOwnPoints;
    const double Factor = Zoom_.Factor();
    QFont ListFont = Lista->font();
    ListFont.setPointSizeF(TResultListView::kOwnPoints * Factor);
    Lista->setFont(ListFont);
    // The list shows as many lines as before; the entry takes what is left.
    QList<int> Sizes = Divisao->sizes();
    if (Sizes.size() == 2 && Sizes[0] > 0) {
        const int Total = Sizes[0] + Sizes[1];
        Sizes[0] = qRound(Sizes[0] / Before * Factor);
        Sizes[1] = Total - Sizes[0];
        Divisao->setSizes(Sizes);
    }
    Entry_->SetZoom(Factor);
}

bool TBuscaCodigo::WheelTurned(const QWheelEvent& Wheel) {
    if (!Wheel.modifiers().testFlag(Qt::ControlModifier))
        return false;
    const int Turned = Wheel.angleDelta().y();
    if (Turned != 0)
        StepZoom(Turned > 0 ? &TZoom::In : &TZoom::Out);
    // The views' own Ctrl+wheel would scale one of them alone.
    return true;
}

bool TBuscaCodigo::ListKeyPressed(const QKeyEvent& Key) {
    if (IsEnter(Key)) {
        bProcuraClick();
        return true;
    }
    // Typing starts a new query, as after Escape; a blank or Backspace edits the one searched.
    if (cbChave->TakeTyping(Key))
        return true;
    // A list just filled has no current line; End and Page Down move from its first line, as the
    // other keys already start there.
    if ((Key.key() == Qt::Key_End || Key.key() == Qt::Key_PageDown) &&
        !Lista->currentIndex().isValid() && Linhas->rowCount() > 0)
        Lista->selectionModel()->setCurrentIndex(Linhas->index(0), QItemSelectionModel::NoUpdate);
    return false;
}

bool TBuscaCodigo::eventFilter(QObject* Watched, QEvent* Event) {
    switch (Event->type()) {
    case QEvent::Wheel:
        if (Watched == Lista->viewport() && WheelTurned(static_cast<const QWheelEvent&>(*Event)))
            return true;
        break;
    case QEvent::KeyPress: {
        const auto& Key = static_cast<const QKeyEvent&>(*Event);
        if (Watched == Lista && ListKeyPressed(Key))
            return true;
        if (Watched == bAtivaDicionario && IsEnter(Key)) {
            bAtivaDicionario->click();
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QMainWindow::eventFilter(Watched, Event);
}

} // namespace buscacid
