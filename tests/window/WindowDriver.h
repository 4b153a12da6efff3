#pragma once

// What the window's tests share: a small data set that the real builder makes, the window opened
// on it, its controls by name, a search typed as a user types it, and a catcher of message boxes.

#include "indexer/RecordSourceBuild.h"
#include "support/Fixture.h"
#include "window/BuscaCodigo.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <memory>

namespace buscacid {

// Four entries: braces, a note and an exclusion in the first, a two-column row in the second.
inline const char* const kWindowSource =
    "A00 C\xC3\xB3lera|Nota: ver A01.|a@<@|b@#@comum|c@>@\\exclu\xC3\xAD"
    "do (B00)\n"
    "A01 Febres tif\xC3\xB3ide e paratif\xC3\xB3ide|x@1@meio\tdir|y@2@\n"
    "A01.0 Febre tif\xC3\xB3ide\n"
    "AB Curto\n";

// Dismisses the next modal message box as soon as it opens, while it lives, and keeps what the
// box showed.
class BoxCatcher {
  public:
    BoxCatcher() {
        QObject::connect(&Poll, &QTimer::timeout, [this] {
            auto* Open = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (Open == nullptr)
                return;
            Title = Open->windowTitle();
            Text = Open->text();
            Icon = Open->icon();
            Shown = true;
            Open->accept();
            Poll.stop();
        });
        Poll.start(10);
    }

    QString Title;
    QString Text;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    bool Shown = false;

  private:
    QTimer Poll;
};

// Delivers every event posted so far, then runs the event loop until a zero timer started now has
// fired: what an action left queued (a search after a selection, a layout) has then run, and a test
// may check that nothing happened without waiting a fixed time.
inline void RunQueuedWork() {
    bool Reached = false;
    QTimer::singleShot(0, [&Reached] { Reached = true; });
    QCoreApplication::sendPostedEvents();
    while (!Reached)
        QCoreApplication::processEvents();
}

class TWindowDriver {
  protected:
    std::unique_ptr<TempDir> Dir;
    std::unique_ptr<TBuscaCodigo> Window;

    // Builds the data set and opens the window on it.
    void OpenOnNewDataSet() {
        Dir = std::make_unique<TempDir>();
        WriteFile(Dir->Path("s.fonte"), kWindowSource);
        BuildFromRecordSource(Dir->Path("s.fonte"), Dir->Path("cid.dic"), StandardVariants());
        OpenWindow();
    }

    void CloseAll() {
        Window.reset();
        Dir.reset();
    }

    template <typename T> T* Control(const char* Name) {
        T* Found = Window->findChild<T*>(QString::fromLatin1(Name));
        if (Found == nullptr)
            qFatal("no control %s", Name);
        return Found;
    }
    QComboBox* cbChave() { return Control<QComboBox>("cbChave"); }
    QListView* Lista() { return Control<QListView>("Lista"); }
    int ListedCount() { return Lista()->model()->rowCount(); }
    QTextEdit* Detalhe() { return Control<QTextEdit>("Detalhe"); }
    QLabel* Label3() { return Control<QLabel>("Label3"); }
    QLabel* Label4() { return Control<QLabel>("Label4"); }
    QToolButton* bAtivaDicionario() { return Control<QToolButton>("bAtivaDicionario"); }

    void OpenWindow() {
        Window = std::make_unique<TBuscaCodigo>(
            QStringList{QString::fromStdString(Dir->Path("cid.dic"))});
        Window->show();
        if (!QTest::qWaitForWindowActive(Window.get()))
            qFatal("the window never became active");
    }

    void Search(const QString& Typed) {
        cbChave()->setEditText(Typed);
        QTest::keyClick(cbChave()->lineEdit(), Qt::Key_Return);
    }

    QStringList ListedLines() {
        QStringList Lines;
        for (int Row = 0; Row < ListedCount(); ++Row)
            Lines << Lista()->model()->index(Row, 0).data().toString();
        return Lines;
    }

    // Selects Length characters of the entry from Start as a user does with Shift and the arrows:
    // the caret put at Start, Shift held, Right pressed Length times, Shift released. Modifiers
    // are held besides Shift throughout.
    void SelectByKeyboard(int Start, int Length, Qt::KeyboardModifiers Modifiers = {}) {
        Detalhe()->setFocus();
        QTextCursor Caret(Detalhe()->document());
        Caret.setPosition(Start);
        Detalhe()->setTextCursor(Caret);
        QTest::keyPress(Detalhe(), Qt::Key_Shift, Modifiers);
        for (int i = 0; i < Length; ++i)
            KeyWhileHeld(Detalhe(), Qt::Key_Right, Modifiers | Qt::ShiftModifier);
        QTest::keyRelease(Detalhe(), Qt::Key_Shift, Modifiers);
    }

    // Key pressed and released while Modifiers stay held, as on a keyboard (QTest's key clicks
    // press and release the modifier keys around each key).
    static void KeyWhileHeld(QWidget* Target, Qt::Key Key, Qt::KeyboardModifiers Modifiers) {
        QKeyEvent Press(QEvent::KeyPress, Key, Modifiers);
        QApplication::sendEvent(Target, &Press);
        QKeyEvent Release(QEvent::KeyRelease, Key, Modifiers);
        QApplication::sendEvent(Target, &Release);
    }

    QTextCharFormat FormatAt(int Position) {
        QTextCursor Cursor(Detalhe()->document());
        Cursor.setPosition(Position + 1);
        return Cursor.charFormat();
    }
};

} // namespace buscacid
