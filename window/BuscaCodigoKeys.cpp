// The keyboard and the mouse wheel: Enter, the keys back to the search box and into the list, the
// zoom of the list and the entry view.

#include "window/BuscaCodigo.h"
#include "window/EntryLinks.h"
#include "window/ResultListModel.h"
#include "window/ResultListView.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QShortcut>
#include <QSplitter>
#include <QTextEdit>
#include <QToolButton>
#include <QWheelEvent>

#include <functional>

namespace {
bool IsEnter(const QKeyEvent& Key) {
    return Key.key() == Qt::Key_Return || Key.key() == Qt::Key_Enter;
}

// A key that types a character, with no Ctrl, Alt or Meta held.
bool TypesText(const QKeyEvent& Key) {
    const Qt::KeyboardModifiers Commands = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    return (Key.modifiers() & Commands) == Qt::NoModifier && !Key.text().isEmpty() &&
           Key.text().front().isPrint();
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
    cbChave->setFocus(Qt::ShortcutFocusReason);
    cbChave->lineEdit()->selectAll();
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
    DetalheView_->SetZoom(Factor);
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

bool TBuscaCodigo::SearchBoxKeyPressed(QObject* Watched, const QKeyEvent& Key) {
    // One Enter starts exactly one search: in the search box, whether its list is open or not and
    // whatever modifier is held.
    if (IsEnter(Key)) {
        if (Watched == cbChave->view()) {
            const QModelIndex Picked = cbChave->view()->currentIndex();
            if (Picked.isValid() && !State_.DictionaryShown) {
                HistoryChosen(Picked.row());
                return true;
            }
            if (Picked.isValid())
                cbChave->setEditText(Picked.data().toString());
            cbChaveKeyPress();
            cbChave->hidePopup();
        } else {
            bProcuraClick();
        }
        return true;
    }
    if (Watched == cbChave->view() || State_.DictionaryShown ||
        Key.modifiers().testFlag(Qt::AltModifier))
        return false;
    // Outside the dictionary mode the keys that would step through the list's items go to the
    // result list instead; a search is run from the list only by choosing it.
    switch (Key.key()) {
    case Qt::Key_Down:
    case Qt::Key_PageDown:
        FocusFirstLine();
        return true;
    case Qt::Key_Up:
    case Qt::Key_PageUp:
        return true;
    default:
        return false;
    }
}

bool TBuscaCodigo::ListKeyPressed(const QKeyEvent& Key) {
    if (IsEnter(Key)) {
        bProcuraClick();
        return true;
    }
    // Typing starts a new query, as after Escape; a blank or Backspace edits the one searched.
    if (Key.key() == Qt::Key_Backspace || TypesText(Key)) {
        QLineEdit* Typed = cbChave->lineEdit();
        cbChave->setFocus(Qt::OtherFocusReason);
        if (Key.key() == Qt::Key_Backspace) {
            Typed->end(false);
            Typed->backspace();
        } else {
            if (Key.text() == QStringLiteral(" "))
                Typed->end(false);
            else
                Typed->selectAll();
            Typed->insert(Key.text());
        }
        return true;
    }
    // A list just filled has no current line; End and Page Down move from its first line, as the
    // other keys already start there.
    if ((Key.key() == Qt::Key_End || Key.key() == Qt::Key_PageDown) &&
        !Lista->currentIndex().isValid() && Linhas->rowCount() > 0)
        Lista->selectionModel()->setCurrentIndex(Linhas->index(0), QItemSelectionModel::NoUpdate);
    return false;
}

bool TBuscaCodigo::eventFilter(QObject* Watched, QEvent* Event) {
    switch (Event->type()) {
    case QEvent::MouseButtonRelease:
        // A search of this run chosen with the mouse: the box's own handling would also choose an
        // item whenever the typed text matches one as the box loses the focus.
        if (Watched == cbChave->view()->viewport() && !State_.DictionaryShown) {
            const QModelIndex Chosen = cbChave->view()->indexAt(
                static_cast<const QMouseEvent&>(*Event).position().toPoint());
            if (Chosen.isValid())
                HistoryChosen(Chosen.row());
            return true;
        }
        if (Watched == Detalhe->viewport())
            EntryMouseReleased(static_cast<const QMouseEvent&>(*Event));
        break;
    case QEvent::ContextMenu:
        if (Watched == cbChave->lineEdit())
            return SearchBoxMenuAsked(static_cast<const QContextMenuEvent&>(*Event));
        break;
    case QEvent::MouseMove:
        if (Watched == Detalhe->viewport())
            EntryMouseMoved(static_cast<const QMouseEvent&>(*Event));
        break;
    case QEvent::MouseButtonDblClick:
        if (Watched == Label3) {
            Label3DblClick();
            return true;
        }
        break;
    case QEvent::Wheel:
        if ((Watched == Lista->viewport() || Watched == Detalhe->viewport()) &&
            WheelTurned(static_cast<const QWheelEvent&>(*Event)))
            return true;
        // The wheel would step through the searches of this run and run each of them.
        if (Watched == cbChave && !State_.DictionaryShown)
            return true;
        break;
    case QEvent::KeyPress: {
        const auto& Key = static_cast<const QKeyEvent&>(*Event);
        if (Watched == Lista && ListKeyPressed(Key))
            return true;
        if ((Watched == cbChave || Watched == cbChave->lineEdit() || Watched == cbChave->view()) &&
            SearchBoxKeyPressed(Watched, Key))
            return true;
        if (Watched == Detalhe && IsEnter(Key)) {
            const QString Link = RangeLinkAtCaret(*Detalhe);
            if (!Link.isEmpty())
                FollowRangeLink(Link);
            return true;
        }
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

void TBuscaCodigo::EntryMouseMoved(const QMouseEvent& Mouse) {
    const bool OverLink = !Detalhe->anchorAt(Mouse.position().toPoint()).isEmpty();
    Detalhe->viewport()->setCursor(OverLink ? Qt::PointingHandCursor : Qt::IBeamCursor);
}

void TBuscaCodigo::EntryMouseReleased(const QMouseEvent& Mouse) {
    // A click, not the end of a selection: a drag over a link selects its text.
    if (Mouse.button() != Qt::LeftButton || Mouse.modifiers() != Qt::NoModifier ||
        Detalhe->textCursor().hasSelection())
        return;
    const QString Link = Detalhe->anchorAt(Mouse.position().toPoint());
    if (!Link.isEmpty())
        FollowRangeLink(Link);
}
