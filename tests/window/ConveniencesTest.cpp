// What a user who looks up codes all day does besides searching: copying, selecting in the entry,
// the keyboard, the searches of the run, the zoom, a narrow window.

#include "WindowDriver.h"
#include "indexer/DataSetWriter.h"

#include <algorithm>
#include <vector>

#include <QAction>
#include <QClipboard>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextBlock>

using namespace buscacid;

// A Qt Test case for the conveniences around the search: each private slot without the _data
// suffix runs as a test, once for every row its matching _data slot adds. init runs before each
// row and cleanup after it. The window and helpers such as Search, Lista and Detalhe come from
// TWindowDriver.
class TestConveniences : public QObject, protected TWindowDriver {
    Q_OBJECT

  private:
    // Looks the action up by object name through the driver's Control template, so a renamed
    // action fails the lookup rather than the comparison after it.
    QAction* Action(const char* Name) { return Control<QAction>(Name); }

    // Searches, then chooses the first line of the list.
    void ShowFirstEntry(const QString& Typed) {
        Search(Typed);
        // On a list just filled, Down lands on row 0 rather than row 1, as KeysInAFreshList
        // checks, so this shows the first entry.
        QTest::keyClick(Lista(), Qt::Key_Down);
    }

    // Returns the centre of the caret rectangle at a character position of the entry. cursorRect
    // is in viewport coordinates, which are the ones the mouse events sent to
    // Detalhe()->viewport() expect.
    QPoint PointOf(int Position) {
        QTextCursor Cursor(Detalhe()->document());
        Cursor.setPosition(Position);
        return Detalhe()->cursorRect(Cursor).center();
    }

    // Built by hand because QTest::mouseMove carries neither held buttons nor modifiers.
    // LeftButton in the buttons argument makes the receiver see a drag, and sendEvent delivers it
    // at once, before this returns.
    void MouseMove(QPoint To, Qt::KeyboardModifiers Modifiers) {
        QMouseEvent Move(QEvent::MouseMove, To, Detalhe()->viewport()->mapToGlobal(To),
                         Qt::NoButton, Qt::LeftButton, Modifiers);
        QApplication::sendEvent(Detalhe()->viewport(), &Move);
    }

    // Presses the left button over the entry at Start and drags to End, stopping over every
    // character between; the button stays pressed.
    void PressAndDrag(int Start, int End, Qt::KeyboardModifiers Modifiers) {
        QTest::mousePress(Detalhe()->viewport(), Qt::LeftButton, Modifiers, PointOf(Start));
        // Moves to every position after Start up to End inclusive: Start 100 and End 105 give five
        // moves, to 101 through 105.
        for (int Position = Start + 1; Position <= End; ++Position) {
            MouseMove(PointOf(Position), Modifiers);
            // Lets queued handling run after each step, so that a search wrongly set off mid-drag
            // would already show in the tests' reset counts.
            RunQueuedWork();
        }
    }

    int PositionOf(const QString& Text) {
        // toRawText keeps each block separator as one character, so the index lines up with
        // QTextCursor positions. indexOf returns -1 when the text is absent.
        return static_cast<int>(Detalhe()->document()->toRawText().indexOf(Text));
    }

  private slots:
    // Each row starts on a fresh data set. The clipboard is set to a known text so that a test can
    // tell a copy that did nothing from one that copied.
    void init() {
        OpenOnNewDataSet();
        QApplication::clipboard()->setText(QStringLiteral("antes"));
    }

    // Closes what init opened, so no window carries over into the next row.
    void cleanup() { CloseAll(); }

    // Modifiers are kept as an int column and cast back when fetched. Ctrl+C copies the code
    // alone, and Ctrl+Shift+C copies the code, a space and the title.
    void CopyKeysInTheListAndOnTheCodeLabel_data() {
        QTest::addColumn<QString>("Where");
        QTest::addColumn<int>("Modifiers");
        QTest::addColumn<QString>("Copied");
        const int CtrlShift = int(Qt::ControlModifier | Qt::ShiftModifier);
        QTest::newRow("list, code") << "list" << int(Qt::ControlModifier) << "A01.0";
        QTest::newRow("list, code and title")
            << "list" << CtrlShift << QStringLiteral("A01.0 Febre tif\u00F3ide");
        QTest::newRow("label, code") << "label" << int(Qt::ControlModifier) << "A01.0";
        QTest::newRow("label, code and title")
            << "label" << CtrlShift << QStringLiteral("A01.0 Febre tif\u00F3ide");
    }

    void CopyKeysInTheListAndOnTheCodeLabel() {
        QFETCH(QString, Where);
        QFETCH(int, Modifiers);
        QFETCH(QString, Copied);
        ShowFirstEntry(QStringLiteral("a01.0"));
        QWidget* Target = Lista();
        if (Where == "label") {
            // Clicking the code label must give it focus, or the key below would reach some other
            // widget.
            QTest::mouseClick(Label3(), Qt::LeftButton);
            QVERIFY(Label3()->hasFocus());
            Target = Label3();
        }
        // The key goes to whichever widget holds the focus, the list or the label, depending on
        // the row.
        QTest::keyClick(Target, Qt::Key_C, Qt::KeyboardModifiers(Modifiers));
        QCOMPARE(QApplication::clipboard()->text(), Copied);
        // The list still holds its single line, so the C was taken as a copy and not as typing
        // into a new query.
        QCOMPARE(ListedCount(), 1);
    }

    void ContextMenusOfferTheCopies() {
        // Lists each action as its text, a bar and its shortcut. An action with no shortcut ends
        // in a bare bar.
        const auto Texts = [](QWidget* Widget) {
            QStringList Listed;
            for (const QAction* Item : Widget->actions())
                Listed << Item->text() + QLatin1Char('|') + Item->shortcut().toString();
            return Listed;
        };
        // The favourite action shows its key inside its text after a tab and has no shortcut of
        // its own, so the item ends in a bare bar.
        const QString Favourite = QStringLiteral("\u2605 Favorito\tCtrl+D|");
        const QStringList Code{QStringLiteral("Copiar c\u00F3digo|Ctrl+C"),
                               QStringLiteral("Copiar c\u00F3digo e t\u00EDtulo|Ctrl+Shift+C"),
                               Favourite};
        // With ActionsContextMenu, the widget's actions() are exactly the items of its right-click
        // menu.
        QCOMPARE(Lista()->contextMenuPolicy(), Qt::ActionsContextMenu);
        QCOMPARE(Texts(Lista()), Code);
        QCOMPARE(Texts(Label3()), Code);
        QCOMPARE(Texts(Detalhe()),
                 (QStringList{QStringLiteral("Copiar entrada|"),
                              QStringLiteral("Copiar sele\u00E7\u00E3o|Ctrl+C"), Favourite}));

        // Nothing chosen: nothing copied.
        Search(QStringLiteral("febre*"));
        // A search with no line chosen: triggering the copy leaves the clipboard holding what init
        // put there.
        Action("aCopiaCodigoTitulo")->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("antes"));
        // Down chooses the first line of the "febre*" list, A01, so the copy now yields that code
        // and its title.
        QTest::keyClick(Lista(), Qt::Key_Down);
        Action("aCopiaCodigoTitulo")->trigger();
        QCOMPARE(QApplication::clipboard()->text(),
                 QStringLiteral("A01 Febres tif\u00F3ide e paratif\u00F3ide"));
    }

    // The whole entry as the view shows it, braces as drawn; the selection alone when there is one.
    void CopyingTheEntryAndTheSelection() {
        // Selection copy starts disabled and stays so until text in the entry is selected.
        QVERIFY(!Action("aCopiaSelecao")->isEnabled());
        ShowFirstEntry(QStringLiteral("colera"));
        Action("aCopiaEntrada")->trigger();
        const QString Entry = QApplication::clipboard()->text();
        QVERIFY(Entry.startsWith(QStringLiteral("C\u00F3lera\n    Nota: ver A01.\n")));
        QVERIFY(Entry.contains(QStringLiteral("    a\t\u23AB   \n")));
        QVERIFY(Entry.contains(QStringLiteral("     Exclui:\n")));
        // The entry copy must equal the view's plain text, brace pieces and tabs included.
        QCOMPARE(Entry, Detalhe()->toPlainText());

        QVERIFY(!Action("aCopiaSelecao")->isEnabled());
        const int Word = PositionOf(QStringLiteral("comum"));
        // Ctrl is held so the drag makes a selection to copy and sets off no search. The five
        // positions cover the five letters of "comum".
        PressAndDrag(Word, Word + 5, Qt::ControlModifier);
        QTest::mouseRelease(Detalhe()->viewport(), Qt::LeftButton, Qt::ControlModifier,
                            PointOf(Word + 5));
        QVERIFY(Action("aCopiaSelecao")->isEnabled());
        Action("aCopiaSelecao")->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("comum"));
    }

    // A title holding escape sequences is copied without its control characters, by every copy:
    // pasted into a terminal, they would set its title and clear its screen.
    void CopiesDropControlCharacters() {
        // The window is destroyed before its data set file is rewritten, so OpenWindow reads the
        // new file.
        Window.reset();
        WriteDataSet(Dir->Path("cid.dic"),
                     {{"A99 Febre\x1B]0;PWNED\x07\x1B[2J tif\xF3ide", {"A99", "FEBRE"}, {}, {}}});
        OpenWindow();
        ShowFirstEntry(QStringLiteral("a99"));
        // The title as expected after copying: only the escape and bell characters are gone, and
        // the printable rest of each sequence stays.
        const QString Shown = QStringLiteral("Febre]0;PWNED[2J tif\u00F3ide");
        QTest::keyClick(Lista(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("A99 ") + Shown);

        Action("aCopiaEntrada")->trigger();
        QVERIFY(QApplication::clipboard()->text().startsWith(Shown));

        // The clipboard is reset, so the startsWith check below proves that the Ctrl+C in the
        // entry copied, and not the earlier action.
        QApplication::clipboard()->setText(QStringLiteral("antes"));
        Detalhe()->setFocus();
        Detalhe()->selectAll();
        QTest::keyClick(Detalhe(), Qt::Key_C, Qt::ControlModifier);
        QVERIFY(QApplication::clipboard()->text().startsWith(Shown));
        const QMimeData* Copied = QApplication::clipboard()->mimeData();
        // A selection copied from the entry also carries HTML, which must be free of the same
        // characters as the plain text.
        QVERIFY(Copied->hasHtml());
        QVERIFY(!Copied->html().contains(QChar(0x1B)));
        QVERIFY(!Copied->html().contains(QChar(0x07)));
    }

    // A drag searches once, when the button is released, for what it selected; Ctrl held makes a
    // selection to copy, and no search.
    void ADragSearchesOnceWhenReleased_data() {
        QTest::addColumn<int>("Modifiers");
        // Searches is the number of resets of the list's model expected after the release. The
        // test counts each reset as one search.
        QTest::addColumn<int>("Searches");
        QTest::newRow("plain drag") << int(Qt::NoModifier) << 1;
        QTest::newRow("drag with Ctrl") << int(Qt::ControlModifier) << 0;
    }

    void ADragSearchesOnceWhenReleased() {
        QFETCH(int, Modifiers);
        QFETCH(int, Searches);
        ShowFirstEntry(QStringLiteral("colera"));
        QSignalSpy Resets(Lista()->model(), &QAbstractItemModel::modelReset);
        const int Word = PositionOf(QStringLiteral("comum"));
        PressAndDrag(Word, Word + 5, Qt::KeyboardModifiers(Modifiers));
        // No search may happen while the button is still held, however many moves the drag made.
        QCOMPARE(Resets.count(), 0);
        QTest::mouseRelease(Detalhe()->viewport(), Qt::LeftButton, Qt::KeyboardModifiers(Modifiers),
                            PointOf(Word + 5));
        // Gives a deferred search its chance to run before the count is read.
        RunQueuedWork();
        QCOMPARE(Resets.count(), Searches);
        if (Searches == 1) {
            // A search for the selection puts the selected word in the search box, and it finds
            // one entry.
            QCOMPARE(cbChave()->currentText(), QStringLiteral("comum"));
            QCOMPARE(ListedCount(), 1);
        } else {
            // With Ctrl, the selection stays in the entry instead of being used as a search.
            QCOMPARE(Detalhe()->textCursor().selectedText(), QStringLiteral("comum"));
        }
    }

    void ADoubleClickOnAWordSearchesItOnce() {
        ShowFirstEntry(QStringLiteral("colera"));
        QSignalSpy Resets(Lista()->model(), &QAbstractItemModel::modelReset);
        // The first click, then the second press, the double-click and the release.
        const QPoint InWord = PointOf(PositionOf(QStringLiteral("comum")) + 2);
        QTest::mouseClick(Detalhe()->viewport(), Qt::LeftButton, {}, InWord);
        QTest::mouseDClick(Detalhe()->viewport(), Qt::LeftButton, {}, InWord);
        // QTRY_COMPARE keeps processing events until the one search arrives or the time runs out.
        QTRY_COMPARE(Resets.count(), 1);
        RunQueuedWork();
        // Still one after queued work has run: the click, the press and the double-click did not
        // each set off a search.
        QCOMPARE(Resets.count(), 1);
        QCOMPARE(cbChave()->currentText(), QStringLiteral("comum"));
    }

    // The keyboard's selection searches when Shift is released, never on the way; with Ctrl it
    // is a selection to copy.
    void AKeyboardSelectionSearchesWhenShiftIsReleased() {
        ShowFirstEntry(QStringLiteral("colera"));
        QSignalSpy Resets(Lista()->model(), &QAbstractItemModel::modelReset);
        // A Ctrl keyboard selection of the four letters of "Nota" must not search.
        SelectByKeyboard(PositionOf(QStringLiteral("Nota")), 4, Qt::ControlModifier);
        RunQueuedWork();
        QCOMPARE(Resets.count(), 0);

        Detalhe()->setFocus();
        QTextCursor Caret(Detalhe()->document());
        Caret.setPosition(PositionOf(QStringLiteral("comum")));
        Detalhe()->setTextCursor(Caret);
        // Shift is pressed on its own and kept down, so that the arrows below are moves made while
        // it is held.
        QTest::keyPress(Detalhe(), Qt::Key_Shift);
        for (int i = 0; i < 5; ++i) {
            KeyWhileHeld(Detalhe(), Qt::Key_Right, Qt::ShiftModifier);
            RunQueuedWork();
            QCOMPARE(Resets.count(), 0);
        }
        // Releasing Shift is what sets off the search for the five letters selected.
        QTest::keyRelease(Detalhe(), Qt::Key_Shift);
        QTRY_COMPARE(Resets.count(), 1);
        QCOMPARE(cbChave()->currentText(), QStringLiteral("comum"));
        // A right click opens the menu and searches nothing.
        QTest::mouseClick(Detalhe()->viewport(), Qt::RightButton);
        RunQueuedWork();
        // Still one: the right click added no search.
        QCOMPARE(Resets.count(), 1);
    }

    void KeysBackToTheSearchBox_data() {
        QTest::addColumn<QString>("From");
        QTest::addColumn<int>("Key");
        QTest::addColumn<int>("Modifiers");
        // Two widgets by three keys give six rows, such as "Escape in the list" and "F3 in the
        // entry".
        for (const char* From : {"list", "entry"}) {
            QTest::addRow("Escape in the %s", From) << From << int(Qt::Key_Escape) << 0;
            QTest::addRow("Ctrl+L in the %s", From)
                << From << int(Qt::Key_L) << int(Qt::ControlModifier);
            QTest::addRow("F3 in the %s", From) << From << int(Qt::Key_F3) << 0;
        }
    }

    void KeysBackToTheSearchBox() {
        QFETCH(QString, From);
        QFETCH(int, Key);
        QFETCH(int, Modifiers);
        ShowFirstEntry(QStringLiteral("febre tifoide"));
        // The cast gives both branches of the conditional the same type.
        QWidget* Focused = From == "list" ? static_cast<QWidget*>(Lista()) : Detalhe();
        Focused->setFocus();
        QTest::keyClick(Focused, Qt::Key(Key), Qt::KeyboardModifiers(Modifiers));
        QVERIFY(cbChave()->hasFocus());
        // The last query comes back fully selected, so that typing replaces it.
        QCOMPARE(cbChave()->lineEdit()->selectedText(), QStringLiteral("febre tifoide"));
        // Escape returns to the search box and does not close the window.
        QVERIFY(Window->isVisible());
    }

    void DownAndPageDownGoFromTheSearchBoxToTheFirstLine_data() {
        QTest::addColumn<int>("Key");
        QTest::newRow("Down") << int(Qt::Key_Down);
        QTest::newRow("Page Down") << int(Qt::Key_PageDown);
    }

    void DownAndPageDownGoFromTheSearchBoxToTheFirstLine() {
        QFETCH(int, Key);
        Search(QStringLiteral("febre*"));
        cbChave()->setFocus();
        QTest::keyClick(cbChave(), Qt::Key(Key));
        QVERIFY(Lista()->hasFocus());
        QCOMPARE(Lista()->currentIndex().row(), 0);
        // Down or Page Down from the box lands on row 0, whose code is A01 for "febre*".
        QCOMPARE(Label3()->text(), QStringLiteral("A01"));

        // In the dictionary mode the keys step through the words, as in any drop-down list.
        QTest::mouseClick(bAtivaDicionario(), Qt::LeftButton);
        // The dictionary button leaves the popup open, so it is closed before the keys are sent to
        // the box.
        cbChave()->hidePopup();
        cbChave()->setFocus();
        QTest::keyClick(cbChave(), Qt::Key(Key));
        // In dictionary mode the focus stays in the box, because the keys step through its words.
        QVERIFY(cbChave()->hasFocus());
    }

    // Typing in the list starts a new query, as after Escape; a blank or Backspace edits the one
    // searched. The keys after the first reach the search box, which has the focus then.
    void TypingInTheListGoesToTheSearchBox_data() {
        QTest::addColumn<int>("First");
        QTest::addColumn<QString>("Then");
        QTest::addColumn<QString>("Typed");
        // A letter replaces the query: C and then "olera" make "colera". A blank is added to
        // "febre", giving "febre tif", and Backspace takes off its last letter, so "febr" plus "s"
        // gives "febrs".
        QTest::newRow("a letter") << int(Qt::Key_C) << "olera"
                                  << "colera";
        QTest::newRow("a blank") << int(Qt::Key_Space) << "tif"
                                 << "febre tif";
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << "s"
                                   << "febrs";
    }

    void TypingInTheListGoesToTheSearchBox() {
        QFETCH(int, First);
        QFETCH(QString, Then);
        QFETCH(QString, Typed);
        Search(QStringLiteral("febre"));
        QVERIFY(Lista()->hasFocus());
        QTest::keyClick(Lista(), Qt::Key(First));
        QVERIFY(cbChave()->hasFocus());
        // Typed into whichever widget holds the focus now, which the check above showed to be the
        // search box.
        QTest::keyClicks(QApplication::focusWidget(), Then);
        QCOMPARE(cbChave()->currentText(), Typed);
    }

    // Moving in a list just filled starts from its first line, as in any list.
    void KeysInAFreshList_data() {
        QTest::addColumn<int>("Key");
        QTest::addColumn<QString>("Shown");
        QTest::newRow("Down") << int(Qt::Key_Down) << "A00";
        QTest::newRow("Home") << int(Qt::Key_Home) << "A00";
        QTest::newRow("End") << int(Qt::Key_End) << "AB";
        QTest::newRow("Page Down") << int(Qt::Key_PageDown) << "AB";
    }

    void KeysInAFreshList() {
        QFETCH(int, Key);
        QFETCH(QString, Shown);
        Search(QStringLiteral("*"));
        // "*" lists all four entries of the data set.
        QCOMPARE(ListedCount(), 4);
        // Down and Home show the first line, A00. End and Page Down show the last, AB, since here
        // one page holds all four lines.
        QTest::keyClick(Lista(), Qt::Key(Key));
        QCOMPARE(Label3()->text(), Shown);
    }

    void TheDictionaryButtonHasAKeyAndAPlaceInTheTabOrder() {
        // Alt+D is the dictionary button's key, and it opens the box's list of words.
        QTest::keyClick(Window.get(), Qt::Key_D, Qt::AltModifier);
        // A button's key shows the button pressed for a moment before it clicks.
        QTRY_VERIFY(cbChave()->view()->isVisible());
        // In dictionary mode the box holds one item for each word of the data set.
        QCOMPARE(cbChave()->count(), Window->State().DataSet.WordCount);
        cbChave()->hidePopup();
        auto* Procurar = Control<QPushButton>("bProcura");
        Procurar->setFocus();
        // The expected tab order is bProcura, then bAtivaDicionario, then bOK.
        QTest::keyClick(Procurar, Qt::Key_Tab);
        QVERIFY(bAtivaDicionario()->hasFocus());
        QTest::keyClick(bAtivaDicionario(), Qt::Key_Tab);
        QVERIFY(Control<QPushButton>("bOK")->hasFocus());
    }

    // The search box's list holds this run's searches, newest first, each once, at most 20;
    // choosing one runs it; typing never completes one of them.
    void TheSearchBoxListsTheSearchesOfTheRun() {
        // "febre" repeated moves to the front rather than being added twice, and the blank query
        // is not kept, so two items remain.
        for (const char* Typed : {"febre", "colera", "febre", "  "})
            Search(QString::fromLatin1(Typed));
        QStringList Items;
        for (int Row = 0; Row < cbChave()->count(); ++Row)
            Items << cbChave()->itemText(Row);
        QCOMPARE(Items, (QStringList{QStringLiteral("febre"), QStringLiteral("colera")}));
        // Twenty-five more searches leave the twenty newest, x24 down to x5.
        for (int i = 0; i < 25; ++i)
            Search(QStringLiteral("x%1").arg(i));
        QCOMPARE(cbChave()->count(), 20);
        QCOMPARE(cbChave()->itemText(0), QStringLiteral("x24"));

        QSignalSpy Resets(Lista()->model(), &QAbstractItemModel::modelReset);
        cbChave()->showPopup();
        QAbstractItemView* Popup = cbChave()->view();
        // Row 3 of that list is x21, after x24, x23 and x22.
        const QRect Row = Popup->visualRect(cbChave()->model()->index(3, 0));
        QTest::mouseClick(Popup->viewport(), Qt::LeftButton, {}, Row.center());
        QTRY_COMPARE(Resets.count(), 1);
        QCOMPARE(cbChave()->currentText(), QStringLiteral("x21"));
        // A search chosen from the list runs again and moves to the top.
        QCOMPARE(cbChave()->itemText(0), QStringLiteral("x21"));

        cbChave()->setFocus();
        cbChave()->setEditText(QString());
        // x10 to x19 are in the list, yet typing "x1" must not be completed to one of them.
        QTest::keyClicks(cbChave(), QStringLiteral("x1"));
        QTest::keyClick(cbChave(), Qt::Key_Return);
        QCOMPARE(cbChave()->currentText(), QStringLiteral("x1"));
        // Return ran one more search, the second one counted since the spy was made.
        QCOMPARE(Resets.count(), 2);

        // The dictionary mode shows the words; leaving it shows the searches again.
        QTest::mouseClick(bAtivaDicionario(), Qt::LeftButton);
        cbChave()->hidePopup();
        QCOMPARE(cbChave()->count(), Window->State().DataSet.WordCount);
        QTest::mouseClick(bAtivaDicionario(), Qt::LeftButton);
        // Leaving dictionary mode brings back the twenty searches, newest first.
        QCOMPARE(cbChave()->count(), 20);
        QCOMPARE(cbChave()->itemText(0), QStringLiteral("x1"));
    }

    // Zooming scales the list and the entry together, fonts and tab stops alike, and comes back
    // to exactly the sizes it left.
    void ZoomScalesTheListAndTheEntry() {
        ShowFirstEntry(QStringLiteral("colera"));
        const auto FirstTab = [this] {
            // The first tab stop of the entry's first block. value(0) gives a default stop, at
            // position 0, when the block has none.
            return Detalhe()->document()->begin().blockFormat().tabPositions().value(0).position;
        };
        const double Tab = FirstTab();
        const int ListHeight = Lista()->height();
        const int Brace = PositionOf(QString(QChar(0x23AB)));
        const double BraceSize = FormatAt(Brace).fontPointSize();

        QTest::keyClick(Window.get(), Qt::Key_Plus, Qt::ControlModifier);
        // Each Ctrl++ step scales by 1.1: the entry's 10 points become 11, and the list's 9 become
        // 9.9. QCOMPARE on doubles allows for rounding.
        QCOMPARE(FormatAt(0).fontPointSize(), 11.0);
        // The brace pieces keep their own size, scaled by the same factor.
        QCOMPARE(FormatAt(Brace).fontPointSize(), BraceSize * 1.1);
        QCOMPARE(Lista()->font().pointSizeF(), 9.9);
        QVERIFY(Lista()->height() > ListHeight);
        QCOMPARE(FirstTab(), Tab * 1.1);

        // An entry shown while zoomed is drawn at that scale.
        QTest::keyClick(Lista(), Qt::Key_Down);
        QTest::keyClick(Lista(), Qt::Key_Up);
        QCOMPARE(FormatAt(0).fontPointSize(), 11.0);

        // One wheel notch up (delta 120) with Ctrl held zooms one step further, taking the entry
        // from 11 to 12.5 points.
        QWheelEvent Wheel(QPointF(5, 5), Detalhe()->viewport()->mapToGlobal(QPointF(5, 5)),
                          QPoint(), QPoint(0, 120), Qt::NoButton, Qt::ControlModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(Detalhe()->viewport(), &Wheel);
        QCOMPARE(FormatAt(0).fontPointSize(), 12.5);

        // Ctrl+0 returns fonts, tab stops and list height to exactly what they were before
        // zooming.
        QTest::keyClick(Window.get(), Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(FormatAt(0).fontPointSize(), 10.0);
        QCOMPARE(FormatAt(Brace).fontPointSize(), BraceSize);
        QCOMPARE(Lista()->font().pointSizeF(), 9.0);
        QCOMPARE(Lista()->height(), ListHeight);
        QCOMPARE(FirstTab(), Tab);
        QTest::keyClick(Window.get(), Qt::Key_Minus, Qt::ControlModifier);
        // Ctrl+- goes below the default size, to 9 points.
        QCOMPARE(FormatAt(0).fontPointSize(), 9.0);
    }

    // On a scaled screen (run with QT_SCALE_FACTOR) the pieces of a brace join: down the stem,
    // from the middle of its first row to the middle of its last, no pixel is lighter than the
    // stem is along most of its length.
    void BracesJoinWithoutNotches() {
        // The check only means something on a scaled screen.
        if (Detalhe()->devicePixelRatioF() == 1)
            QSKIP("pieces meet exactly on an unscaled screen; ctest runs this at 1.5x and 2x");
        ShowFirstEntry(QStringLiteral("colera"));
        const double Ratio = Detalhe()->devicePixelRatioF();
        // The grab is in device pixels, so caret rectangles are scaled by the ratio before they
        // are used as pixel coordinates.
        const QImage Shown = Detalhe()->viewport()->grab().toImage();
        const auto DeviceRect = [&](int Position) {
            QTextCursor Cursor(Detalhe()->document());
            Cursor.setPosition(Position);
            const QRect Caret = Detalhe()->cursorRect(Cursor);
            return QRect(QPoint(qRound(Caret.left() * Ratio), qRound(Caret.top() * Ratio)),
                         QPoint(qRound(Caret.right() * Ratio), qRound(Caret.bottom() * Ratio)));
        };
        // The top and bottom pieces of the same brace mark the rows to scan; the check below makes
        // sure both were found and in that order.
        const int Top = PositionOf(QString(QChar(0x23AB)));
        const int Bottom = PositionOf(QString(QChar(0x23AD)));
        QVERIFY(Top > 0 && Bottom > Top);
        const QRect First = DeviceRect(Top);
        const int FromY = First.center().y();
        const int ToY = DeviceRect(Bottom).center().y();
        // The scan covers the top piece's advance, converted to device pixels.
        const int Width =
            qRound(QFontMetricsF(FormatAt(Top).font()).horizontalAdvance(QChar(0x23AB)) * Ratio);
        int StemX = -1;
        // Starts above any possible column sum, since each gray value is at most 255: with rows 10
        // to 29 that is 256 times 20, or 5120. So the first column always sets StemX.
        int Darkest = 256 * (ToY - FromY + 1);
        // The column with the lowest sum of gray values, the darkest one, is taken as the brace's
        // stem.
        for (int X = First.left(); X <= First.left() + Width; ++X) {
            int Sum = 0;
            for (int Y = FromY; Y <= ToY; ++Y)
                Sum += qGray(Shown.pixel(X, Y));
            if (Sum < Darkest) {
                Darkest = Sum;
                StemX = X;
            }
        }
        std::vector<int> Stem;
        for (int Y = FromY; Y <= ToY; ++Y)
            Stem.push_back(qGray(Shown.pixel(StemX, Y)));
        std::vector<int> Sorted = Stem;
        // nth_element puts the median in the middle slot without sorting the whole vector; that
        // median is the stem's usual shade.
        std::nth_element(Sorted.begin(), Sorted.begin() + Sorted.size() / 2, Sorted.end());
        const int Typical = Sorted[Sorted.size() / 2];
        // A row more than 8 gray levels lighter than the median counts as a gap between pieces.
        for (size_t Row = 0; Row < Stem.size(); ++Row)
            QVERIFY2(Stem[Row] <= Typical + 8,
                     qPrintable(QStringLiteral("notch at device row %1").arg(FromY + int(Row))));
    }

    // At its smallest the window still shows every control whole.
    void TheSmallestWindowShowsEveryControl() {
        // The window is shrunk to its minimum size; queued work lets the layout settle before
        // anything is measured.
        Window->resize(Window->minimumSize());
        RunQueuedWork();
        // The minimum must stay under 808 pixels wide.
        QVERIFY(Window->width() < 808);
        const QRect Inside = Window->rect();
        for (const char* Name : {"cbChave", "bProcura", "bAtivaDicionario", "bOK", "cbOrdem",
                                 "LabelOrdem", "Lista", "Detalhe", "Label2", "Label1", "Label5"}) {
            auto* Shown = Control<QWidget>(Name);
            // The control's rectangle is mapped into window coordinates, to compare with the
            // window's own rectangle.
            const QRect Place(Shown->mapTo(Window.get(), QPoint(0, 0)), Shown->size());
            QVERIFY2(Inside.contains(Place), Name);
        }
        // The entry must also keep some usable height, not merely fit inside the window.
        QVERIFY(Detalhe()->height() > 40);
    }
};

// Creates the application and runs the test slots. The moc include is needed because this Q_OBJECT
// class is defined in a .cpp file.
QTEST_MAIN(TestConveniences)
#include "ConveniencesTest.moc"
