/*
 * Watches a text view and its viewport for left-button and Shift events to find where a selection
 * gesture begins and ends, then calls Finished from the event loop when it ends with the selection
 * moved and no Ctrl seen. Start clears the moved and Ctrl flags, SelectionMoved (called by the
 * view) sets the moved flag, and End decides. Every filtered event still goes on to the view.
 */
#include "window/SelectionGesture.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextEdit>

namespace buscacid {

TSelectionGesture::TSelectionGesture(QTextEdit& Edit, std::function<void()> Finished)
    : QObject(&Edit), Finished_(std::move(Finished)) {
    Edit.installEventFilter(this);
    Edit.viewport()->installEventFilter(this);
}

void TSelectionGesture::SelectionMoved() {
    Moved_ = true;
}

// A mouse press replaces whatever gesture was running, so a new drag always starts with nothing
// moved and no Ctrl seen.
void TSelectionGesture::Start(TGesture Gesture, Qt::KeyboardModifiers Held) {
    Running_ = Gesture;
    Moved_ = false;
    CtrlHeld_ = Held.testFlag(Qt::ControlModifier);
}

void TSelectionGesture::End(TGesture Gesture, Qt::KeyboardModifiers Held) {
    if (Running_ != Gesture)
        return;
    Running_ = TGesture::None;
    // Ctrl counts at the start, at any moment between, or at the release.
    if (!Moved_ || CtrlHeld_ || Held.testFlag(Qt::ControlModifier))
        return;
    // After the view has handled the release: a click in a selection clears it only then.
    QMetaObject::invokeMethod(
        this, [this] { Finished_(); }, Qt::QueuedConnection);
}

bool TSelectionGesture::eventFilter(QObject* Watched, QEvent* Event) {
    switch (Event->type()) {
    case QEvent::MouseButtonPress:
    // A double-click starts a fresh gesture, so the word it selects counts as a move.
    case QEvent::MouseButtonDblClick: {
        const auto& Mouse = static_cast<const QMouseEvent&>(*Event);
        if (Mouse.button() == Qt::LeftButton)
            Start(TGesture::Mouse, Mouse.modifiers());
        break;
    }
    case QEvent::MouseButtonRelease: {
        const auto& Mouse = static_cast<const QMouseEvent&>(*Event);
        if (Mouse.button() == Qt::LeftButton)
            End(TGesture::Mouse, Mouse.modifiers());
        break;
    }
    case QEvent::MouseMove:
        // Once Ctrl is seen during a gesture it stays set until the next Start.
        CtrlHeld_ = CtrlHeld_ || static_cast<const QMouseEvent&>(*Event).modifiers().testFlag(
                                     Qt::ControlModifier);
        break;
    case QEvent::KeyPress: {
        const auto& Key = static_cast<const QKeyEvent&>(*Event);
        // Auto-repeat is skipped so that holding Shift does not restart the gesture and lose its
        // moves; a Shift pressed during a drag leaves the mouse gesture running.
        if (Key.key() == Qt::Key_Shift && !Key.isAutoRepeat() && Running_ == TGesture::None)
            Start(TGesture::Keyboard, Key.modifiers());
        // Pressing the Ctrl key itself also counts.
        CtrlHeld_ = CtrlHeld_ || Key.modifiers().testFlag(Qt::ControlModifier) ||
                    Key.key() == Qt::Key_Control;
        break;
    }
    case QEvent::KeyRelease: {
        const auto& Key = static_cast<const QKeyEvent&>(*Event);
        if (Key.key() == Qt::Key_Shift && !Key.isAutoRepeat())
            End(TGesture::Keyboard, Key.modifiers());
        break;
    }
    case QEvent::FocusOut:
        // A Shift released elsewhere never ends a gesture begun here.
        if (Running_ == TGesture::Keyboard)
            Running_ = TGesture::None;
        break;
    default:
        break;
    }
    return QObject::eventFilter(Watched, Event);
}

} // namespace buscacid
