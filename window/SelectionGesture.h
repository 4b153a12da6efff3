#pragma once

#include <QObject>

#include <functional>

class QTextEdit;

namespace buscacid {

// Tells when the user has finished a selection in a text view, so that a selection is taken once,
// whole: when the left mouse button is released after a press, a drag or a double-click, and when
// Shift is released after selecting with the keyboard. A gesture is reported only when the
// selection moved during it, and never when Ctrl was held at any moment of it: a selection made
// with Ctrl is one to copy. The report comes once the view has handled the event that ended the
// gesture, from the event loop. Selections that the program makes outside a gesture are never
// reported.
class TSelectionGesture : public QObject {
  public:
    // Watches Edit, which must outlive this; Finished receives each gesture that ends.
    TSelectionGesture(QTextEdit& Edit, std::function<void()> Finished);

    // The view's selection or caret moved: the view reports every move here.
    void SelectionMoved();

  protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

  private:
    enum class TGesture { None, Mouse, Keyboard };

    void Start(TGesture Gesture, Qt::KeyboardModifiers Held);
    void End(TGesture Gesture, Qt::KeyboardModifiers Held);

    std::function<void()> Finished_;
    TGesture Running_ = TGesture::None;
    bool Moved_ = false;
    bool CtrlHeld_ = false;
};

} // namespace buscacid
