// The main window driven as a user drives it, on a data set the real builder made.

#include "WindowDriver.h"
#include "support/HostileDataSets.h"
#include "window/Pictures.h"
#include "window/Program.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTextBlock>

#include <chrono>
#include <filesystem>

using namespace buscacid;

// The two icons draw the same picture.
bool SamePicture(const QIcon& Shown, const QIcon& Expected) {
    // Compares the two icons by their 16-pixel pictures as images, so icons made apart still match
    // when they draw the same pixels.
    return Shown.pixmap(16).toImage() == Expected.pixmap(16).toImage();
}

// Each private slot is one Qt Test case, with init and cleanup run around every one, so no state
// passes from one test to the next. Window, Dir, the controls and helpers such as Search,
// ListedLines, FormatAt and BoxCatcher come through TWindowDriver.
class TestBuscaCodigo : public QObject, protected TWindowDriver {
    Q_OBJECT

  private slots:
    // Runs before every test slot, so each starts on its own data set and a freshly opened window.
    void init() { OpenOnNewDataSet(); }

    // Runs after every test slot, so the next one never finds a window left open by this one.
    void cleanup() { CloseAll(); }

    // The window as it opens: an empty search box with no remembered items, no list, no entry,
    // blank code and count labels, focus in the box, and the dictionary button with its
    // closed-book picture.
    void StateAtStart() {
        QCOMPARE(
            Window->windowTitle(),
            QStringLiteral(
                "Varnel  -  Pesquisa na CID-10   -   Kelvadon  -  Vers\u00E3o 2.4  -  01/01/03"));
        QCOMPARE(cbChave()->currentText(), QString());
        QCOMPARE(cbChave()->count(), 0);
        QCOMPARE(ListedCount(), 0);
        QVERIFY(Detalhe()->document()->isEmpty());
        QCOMPARE(Label3()->text(), QString());
        QCOMPARE(Label4()->text(), QString());
        // Focus may rest on the editable combo box itself or on its line edit, so either is
        // accepted.
        QVERIFY(cbChave()->hasFocus() || cbChave()->lineEdit()->hasFocus());
        QCOMPARE(Control<QLabel>("Label2")->text(), QStringLiteral("Pesquisar:"));
        QCOMPARE(Control<QLabel>("Label1")->text(), QStringLiteral("Qtd:"));
        QCOMPARE(Control<QLabel>("Label5")->text(), QStringLiteral("Descri\u00E7\u00E3o:"));
        QCOMPARE(Control<QPushButton>("bProcura")->text(), QStringLiteral("&Procurar"));
        QCOMPARE(Control<QPushButton>("bOK")->text(), QStringLiteral("&Sair"));
        QCOMPARE(bAtivaDicionario()->toolTip(), QStringLiteral("Abrir dicion\u00E1rio (Alt+D)"));
        QVERIFY(SamePicture(bAtivaDicionario()->icon(), ClosedBookPicture()));
        const QList<QTextOption::Tab> Tabs =
            Detalhe()->document()->begin().blockFormat().tabPositions();
        QCOMPARE(Tabs.size(), 4);
        // The first tab stop of the entry view is 150 points turned into pixels by the view's
        // logical DPI over 72 points per inch. At 96 DPI that is 150 * 96 / 72 = 200 pixels.
        QCOMPARE(Tabs[0].position, 150 * Detalhe()->logicalDpiX() / 72.0);
    }

    // Escape, in the box and on the window itself, must leave the window open. The Sair button
    // hides it at once, with no question box in between.
    void EscapeClosesNothingAndSairClosesWithoutAQuestion() {
        QTest::keyClick(cbChave()->lineEdit(), Qt::Key_Escape);
        QTest::keyClick(Window.get(), Qt::Key_Escape);
        QVERIFY(Window->isVisible());
        QTest::mouseClick(Control<QPushButton>("bOK"), Qt::LeftButton);
        QVERIFY(!Window->isVisible());
    }

    // After a search the count label holds the number found and the list holds its lines, with
    // focus moved to the list but no line selected, so no entry shows yet. A query that finds
    // nothing gives "0" and an empty list. A query of only blanks and a tab leaves the count empty
    // instead.
    void SearchFillsTheCountAndTheList() {
        Search(QStringLiteral("febre*"));
        QCOMPARE(Label4()->text(), QStringLiteral("2"));
        QCOMPARE(ListedLines(),
                 (QStringList{QStringLiteral(" A01       Febres tif\u00F3ide e paratif\u00F3ide"),
                              QStringLiteral(" A01.0    Febre tif\u00F3ide")}));
        QVERIFY(Lista()->hasFocus());
        QVERIFY(Lista()->selectionModel()->selectedIndexes().isEmpty());
        Search(QStringLiteral("nada"));
        QCOMPARE(Label4()->text(), QStringLiteral("0"));
        QCOMPARE(ListedCount(), 0);
        Search(QStringLiteral("  \t"));
        QCOMPARE(Label4()->text(), QString());
    }

    // A search that finds nothing shows the Ofertas bar, each button a query with its count in
    // brackets. Here there are two, for the two words, and the third button stays hidden. Focus
    // stays in the search box.
    void OffersFollowOnlyASearchThatFoundNothing() {
        auto* Bar = Control<QWidget>("Ofertas");
        auto* First = Control<QPushButton>("Oferta1");
        auto* Second = Control<QPushButton>("Oferta2");
        Search(QStringLiteral("febre c\u00F3lera"));
        QCOMPARE(Label4()->text(), QStringLiteral("0"));
        QVERIFY(Bar->isVisible());
        QCOMPARE(First->text(), QStringLiteral("c\u00F3lera (1)"));
        QCOMPARE(Second->text(), QStringLiteral("febre (2)"));
        QVERIFY(!Control<QPushButton>("Oferta3")->isVisible());
        QVERIFY(cbChave()->lineEdit()->hasFocus());

        // Reached by keyboard, chosen with Enter: it becomes the search box's text and runs.
        QTest::keyClick(cbChave()->lineEdit(), Qt::Key_Tab);
        QVERIFY(First->hasFocus());
        QTest::keyClick(First, Qt::Key_Tab);
        QVERIFY(Second->hasFocus());
        QTest::keyClick(Second, Qt::Key_Return);
        QCOMPARE(cbChave()->currentText(), QStringLiteral("febre"));
        QCOMPARE(ListedLines(),
                 (QStringList{QStringLiteral(" A01       Febres tif\u00F3ide e paratif\u00F3ide"),
                              QStringLiteral(" A01.0    Febre tif\u00F3ide")}));
        QVERIFY(!Bar->isVisible());

        // "tifode" finds nothing and its first offer is "tifoide". A click on it runs that search,
        // which finds 2. "xyzzy" finds nothing either, yet no bar appears.
        Search(QStringLiteral("tifode"));
        QVERIFY(Bar->isVisible());
        QTest::mouseClick(First, Qt::LeftButton);
        QCOMPARE(cbChave()->currentText(), QStringLiteral("tifoide"));
        QCOMPARE(Label4()->text(), QStringLiteral("2"));
        QVERIFY(!Bar->isVisible());
        Search(QStringLiteral("xyzzy"));
        QCOMPARE(Label4()->text(), QStringLiteral("0"));
        QVERIFY(!Bar->isVisible());
    }

    // Each row gives where Enter is pressed, with which modifiers, and how many searches it must
    // start. Enter in the entry view must start none.
    void EveryEnterStartsExactlyOneSearch_data() {
        QTest::addColumn<QString>("Where");
        QTest::addColumn<int>("Modifiers");
        QTest::addColumn<int>("Searches");
        QTest::newRow("box, list closed") << "box" << int(Qt::NoModifier) << 1;
        QTest::newRow("box, list closed, Shift") << "box" << int(Qt::ShiftModifier) << 1;
        QTest::newRow("box, list open") << "popup" << int(Qt::NoModifier) << 1;
        QTest::newRow("box, list open, Shift") << "popup" << int(Qt::ShiftModifier) << 1;
        QTest::newRow("result list") << "list" << int(Qt::NoModifier) << 1;
        QTest::newRow("entry view") << "entry" << int(Qt::NoModifier) << 0;
    }

    // Every search resets the list's model once, so the spy's count of modelReset signals is the
    // number of searches started. In the popup row an item is added so the box's list has
    // something to open. The text is then set again, because the first item added becomes the
    // current text. Enter in the open popup must still give one search, not two. In every row the
    // popup ends closed.
    void EveryEnterStartsExactlyOneSearch() {
        QFETCH(QString, Where);
        QFETCH(int, Modifiers);
        QFETCH(int, Searches);
        cbChave()->setEditText(QStringLiteral("febre"));
        QSignalSpy Resets(Lista()->model(), &QAbstractItemModel::modelReset);
        QWidget* Target = cbChave()->lineEdit();
        if (Where == "popup") {
            cbChave()->addItem(QStringLiteral("x"));
            cbChave()->setEditText(QStringLiteral("febre"));
            cbChave()->showPopup();
            Target = cbChave()->view();
        } else if (Where == "list") {
            Target = Lista();
        } else if (Where == "entry") {
            Target = Detalhe();
        }
        QTest::keyClick(Target, Qt::Key_Return, Qt::KeyboardModifiers(Modifiers));
        QCOMPARE(Resets.count(), Searches);
        QVERIFY(!cbChave()->view()->isVisible());
    }

    // Opening the dictionary fills the box's list with the words and shows it. Choosing "curto"
    // there with Enter puts it in the box and runs the search, which lists the single entry AB.
    void PickingAWordFromTheOpenListSearchesForIt() {
        QTest::mouseClick(bAtivaDicionario(), Qt::LeftButton);
        QVERIFY(cbChave()->view()->isVisible());
        const int Row = cbChave()->findText(QStringLiteral("curto"));
        QVERIFY(Row >= 0);
        cbChave()->view()->setCurrentIndex(cbChave()->model()->index(Row, 0));
        QTest::keyClick(cbChave()->view(), Qt::Key_Return);
        QCOMPARE(cbChave()->currentText(), QStringLiteral("curto"));
        QCOMPARE(ListedLines(), QStringList{QStringLiteral(" AB       Curto")});
    }

    // Down selects the first line, which shows code A00 and its entry. Raw text keeps paragraph
    // breaks as U+2029, so the checks can see the entry's line layout.
    void ChoosingALineShowsTheEntry() {
        Search(QStringLiteral("colera"));
        QTest::keyClick(Lista(), Qt::Key_Down);
        QCOMPARE(Label3()->text(), QStringLiteral("A00"));
        const QString Text = Detalhe()->document()->toRawText();
        QVERIFY(Text.startsWith(QStringLiteral("C\u00F3lera\u2029    Nota: ver A01.\u2029")));
        QVERIFY(Text.contains(QStringLiteral("    a\t\u23AB   \u2029")));
        QVERIFY(Text.contains(QStringLiteral("     Exclui:\u2029")));
        QCOMPARE(FormatAt(0).fontWeight(), int(QFont::Bold));
        QCOMPARE(FormatAt(0).fontPointSize(), 10.0);
        // Note + 5 and Note + 6 fall just past the colon of "Nota:". The bold italic ends with the
        // label, and the note's own text is 8 point.
        const int Note = Text.indexOf(QStringLiteral("Nota:"));
        QVERIFY(FormatAt(Note).fontItalic() && FormatAt(Note).fontWeight() == QFont::Bold);
        QVERIFY(!FormatAt(Note + 5).fontItalic());
        QCOMPARE(FormatAt(Note + 6).fontPointSize(), 8.0);
        const int Heading = Text.indexOf(QStringLiteral("Exclui:"));
        QVERIFY(FormatAt(Heading).fontItalic() && FormatAt(Heading).fontWeight() == QFont::Bold);
        // The brace piece U+23AB is drawn in the font kept in State().BraceFont, while the
        // character right after it goes back to Arial.
        const int Piece = Text.indexOf(QChar(0x23AB));
        QCOMPARE(FormatAt(Piece).fontFamilies().toStringList().value(0).toStdString(),
                 Window->State().BraceFont);
        QCOMPARE(FormatAt(Piece + 1).fontFamilies().toStringList().value(0),
                 QStringLiteral("Arial"));
        QVERIFY(Lista()->hasFocus());
        QVERIFY(Window->State().Flags.SelectionSearch);
    }

    // A selection in the entry view starts a search only once an entry has been shown from the
    // list. Text put into the view by hand, then selected, leaves the reset count at 1 even after
    // queued work runs. After Down shows A00, selecting "comum" searches for that word. The search
    // does not come at once, so QTRY_COMPARE waits for it.
    void ASelectionSearchesOnlyOnceAnEntryIsShown() {
        QSignalSpy Resets(Lista()->model(), &QAbstractItemModel::modelReset);
        Search(QStringLiteral("colera"));
        QCOMPARE(Resets.count(), 1);
        Detalhe()->setPlainText(QStringLiteral("Febre"));
        SelectByKeyboard(0, 5);
        RunQueuedWork();
        QCOMPARE(Resets.count(), 1);

        QTest::keyClick(Lista(), Qt::Key_Down);
        QCOMPARE(Resets.count(), 1);
        const int Word = Detalhe()->document()->toRawText().indexOf(QStringLiteral("comum"));
        SelectByKeyboard(Word, 5);
        QTRY_COMPARE(Resets.count(), 2);
        QCOMPARE(cbChave()->currentText(), QStringLiteral("comum"));
        QCOMPARE(ListedLines(), QStringList{QStringLiteral(" A00       C\u00F3lera")});
    }

    // The typed code is searched and its first line shown. A double click on the code label then
    // searches that code's category: "A01.0" becomes "A01" with 3 found, and the two-character
    // "AB" stays "AB".
    void DoubleClickOnTheCodeSearchesItsCategory_data() {
        QTest::addColumn<QString>("Typed");
        QTest::addColumn<QString>("Query");
        QTest::addColumn<int>("Found");
        QTest::newRow("five characters") << "A01.0"
                                         << "A01" << 3;
        QTest::newRow("two characters") << "AB"
                                        << "AB" << 1;
    }

    void DoubleClickOnTheCodeSearchesItsCategory() {
        QFETCH(QString, Typed);
        QFETCH(QString, Query);
        QFETCH(int, Found);
        Search(Typed);
        QTest::keyClick(Lista(), Qt::Key_Down);
        QCOMPARE(Label3()->text(), Typed);
        QTest::mouseDClick(Label3(), Qt::LeftButton);
        QCOMPARE(cbChave()->currentText(), Query);
        QCOMPARE(ListedCount(), Found);
    }

    // With no entry shown the code label is empty, and a double click on it must start no search.
    void DoubleClickOnAnEmptyCodeStartsNothing() {
        QSignalSpy Resets(Lista()->model(), &QAbstractItemModel::modelReset);
        QTest::mouseDClick(Label3(), Qt::LeftButton);
        QCOMPARE(Resets.count(), 0);
    }

    // The dictionary button toggles on each click, and the text typed in the box is kept every
    // time. The first click fills the box with as many items as the data set's WordCount and opens
    // the list. The second empties it and brings back the closed-book picture. The third fills it
    // again with the open-book picture.
    void DictionaryModeCycle() {
        cbChave()->setEditText(QStringLiteral("digitado"));
        QTest::mouseClick(bAtivaDicionario(), Qt::LeftButton);
        QCOMPARE(bAtivaDicionario()->toolTip(), QStringLiteral("Fechar dicion\u00E1rio (Alt+D)"));
        QVERIFY(cbChave()->view()->isVisible());
        QCOMPARE(cbChave()->currentText(), QStringLiteral("digitado"));
        QStringList Items;
        for (int Row = 0; Row < cbChave()->count(); ++Row)
            Items << cbChave()->itemText(Row);
        // The words are listed in lower case and without accents, codes included, as "a01.0" and
        // "colera" show.
        QCOMPARE(Items.first(), QStringLiteral("a"));
        QVERIFY(Items.contains(QStringLiteral("a01.0")));
        QVERIFY(Items.contains(QStringLiteral("colera")));
        QVERIFY(Items.contains(QStringLiteral("tifoide")));
        QCOMPARE(Items.size(), Window->State().DataSet.WordCount);
        cbChave()->hidePopup();

        QTest::mouseClick(bAtivaDicionario(), Qt::LeftButton);
        QCOMPARE(bAtivaDicionario()->toolTip(), QStringLiteral("Abrir Dicion\u00E1rio (Alt+D)"));
        QCOMPARE(cbChave()->count(), 0);
        QCOMPARE(cbChave()->currentText(), QStringLiteral("digitado"));
        QVERIFY(SamePicture(bAtivaDicionario()->icon(), ClosedBookPicture()));

        QTest::mouseClick(bAtivaDicionario(), Qt::LeftButton);
        QCOMPARE(cbChave()->count(), Window->State().DataSet.WordCount);
        QVERIFY(SamePicture(bAtivaDicionario()->icon(), OpenBookPicture()));
        cbChave()->hidePopup();
    }

    // Files of the data set rewritten in place by another build (copies over them) give the box
    // of a data set that changed; the next search opens the data set again, as it is then.
    void ADataSetRewrittenInPlaceIsOpenedAgainAtTheNextSearch() {
        Search(QStringLiteral("colera"));
        QCOMPARE(Label4()->text(), QStringLiteral("1"));
        // The whole dictionary is loaded after the first paint, from the file opened.
        QTRY_VERIFY(!Window->State().DataSet.DictionaryFile.IsOpen());
        TempDir Other;
        WriteFile(Other.Path("s.fonte"),
                  "Q84 Unhas\nQ85 C\xC3\xB3lera outra\nQ86 C\xC3\xB3lera mais\n");
        BuildFromRecordSource(Other.Path("s.fonte"), Other.Path("cid.dic"), StandardVariants());
        // Each file's time is set an hour back and then overwritten with the other build's bytes.
        // The path stays the same, as a copy over it would leave it, while the new time surely
        // differs from the one the window saw.
        for (const char* Name : {"cid.dic", "cid.txt", "cid.inv"}) {
            std::filesystem::last_write_time(Dir->Path(Name),
                                             std::filesystem::file_time_type::clock::now() -
                                                 std::chrono::hours(1));
            WriteFile(Dir->Path(Name), ReadFile(Other.Path(Name)));
        }
        {
            // The first search after the change only shows the box naming cid.inv. The search
            // after it runs on the reopened data set and finds the other build's two entries for
            // "colera".
            const BoxCatcher Box;
            Search(QStringLiteral("colera"));
            QVERIFY(Box.Shown);
            QCOMPARE(
                Box.Text,
                QStringLiteral("Arquivo ") + QString::fromStdString(Dir->Path("cid.inv")) +
                    QStringLiteral(" mudou: agora \u00E9 de outra montagem do conjunto de dados."));
        }
        Search(QStringLiteral("colera"));
        QCOMPARE(Label4()->text(), QStringLiteral("2"));
        QCOMPARE(ListedLines().front(), QStringLiteral(" Q85       C\u00F3lera outra"));
    }

    // A query of more distinct words than the search takes: the box says so, and the list of the
    // search before it stays.
    void QueryOfTooManyDistinctWordsShowsTheBox() {
        // 65 distinct words, one more than the maximum of 64 that the box states. The box is
        // critical, and the lines of the search before it stay listed.
        Search(QStringLiteral("colera"));
        const QStringList Before = ListedLines();
        QString Typed;
        for (int i = 0; i < 65; ++i)
            Typed += QStringLiteral("colera%1 ").arg(i);
        const BoxCatcher Box;
        Search(Typed);
        QVERIFY(Box.Shown);
        QCOMPARE(Box.Text, QStringLiteral("A pesquisa tem 65 palavras diferentes: o m\u00E1ximo "
                                          "\u00E9 64."));
        QCOMPARE(Box.Icon, QMessageBox::Critical);
        QCOMPARE(ListedLines(), Before);
        QVERIFY(Window->isVisible());
    }

    void ReadFailureShowsTheErrorBoxAndTheWindowGoesOn() {
        // Cut short in place, its build's trailer kept.
        const std::string Inverted = ReadFile(Dir->Path("cid.inv"));
        // The inverted file becomes Int32Bytes(3) followed by the last 28 bytes of the original.
        // The search then reads past its end and shows the read error, the count label shows
        // "...", and a blank query clears it again.
        WriteFile(Dir->Path("cid.inv"), Int32Bytes(3) + Inverted.substr(Inverted.size() - 28));
        const BoxCatcher Box;
        Search(QStringLiteral("colera"));
        QVERIFY(Box.Shown);
        QCOMPARE(Box.Text, QStringLiteral("Read beyond end of file."));
        QCOMPARE(Box.Icon, QMessageBox::Critical);
        // The box title is the application name with its first letter as it is and the rest in
        // lower case.
        QCOMPARE(Box.Title, QCoreApplication::applicationName().left(1) +
                                QCoreApplication::applicationName().mid(1).toLower());
        QCOMPARE(Label4()->text(), QStringLiteral("..."));
        Search(QStringLiteral("  "));
        QCOMPARE(Label4()->text(), QString());
    }

    // The window is closed, the dictionary replaced by one whose only line has a value that is not
    // an integer, and the window opened again. Opening shows the conversion error, yet the window
    // appears. "curto" then finds 0 and the dictionary list stays empty.
    void DamagedDictionaryOpensTheWindowWithWhatWasLoaded() {
        Window.reset();
        WriteFile(Dir->Path("cid.dic"), "2 0\r\nCURTO,x\r\n");
        const BoxCatcher Box;
        OpenWindow();
        QVERIFY(Box.Shown);
        QCOMPARE(Box.Text, QStringLiteral("'x' is not a valid integer value."));
        QVERIFY(Window->isVisible());
        Search(QStringLiteral("curto"));
        QCOMPARE(Label4()->text(), QStringLiteral("0"));
        QTest::mouseClick(bAtivaDicionario(), Qt::LeftButton);
        QCOMPARE(cbChave()->count(), 0);
        cbChave()->hidePopup();
    }

    // The window appears before the whole dictionary loads; it loads right after the first paint.
    void TheWholeDictionaryLoadsRightAfterTheFirstPaint() {
        QTRY_VERIFY(!Window->State().DataSet.DictionaryFile.IsOpen());
        QVERIFY(Window->State().DataSet.Dictionary.Count() > 0);
    }

    // A dictionary damaged after its build keeps the stamp and is searched where it lies until it
    // loads: the window appears and says what is wrong, and so does a search that reads the line.
    void DictionaryDamagedAfterItsBuildSaysSoOnceTheWindowIsShown() {
        Window.reset();
        const std::string Dictionary = ReadFile(Dir->Path("cid.dic"));
        // Value is the offset just past "CURTO,". Everything from there up to the next carriage
        // return is replaced by "x", so only that value is damaged and the rest of the file is
        // left as built.
        const size_t Value = Dictionary.find("CURTO,") + 6;
        WriteFile(Dir->Path("cid.dic"), Dictionary.substr(0, Value) + "x" +
                                            Dictionary.substr(Dictionary.find('\r', Value)));
        const BoxCatcher Box;
        OpenWindow();
        // QTRY waits because this box comes only after the window is shown.
        QTRY_VERIFY(Box.Shown);
        QCOMPARE(Box.Text, QStringLiteral("'x' is not a valid integer value."));
        // A lookup that reads the damaged line answers as the whole dictionary does.
        const BoxCatcher Searching;
        Search(QStringLiteral("febre*"));
        QCOMPARE(Searching.Text, QStringLiteral("'x' is not a valid integer value."));
    }

    // One row per damaged data set, named after its case, carrying only its index, so the case is
    // looked up again inside the test.
    void DamagedDataSets_data() {
        QTest::addColumn<int>("Index");
        for (size_t i = 0; i < HostileDataSets().size(); ++i)
            QTest::newRow(HostileDataSets()[i].Name) << int(i);
    }

    // Every damaged data set is answered by its message; the window goes on and searches again.
    void DamagedDataSets() {
        QFETCH(int, Index);
        const THostileDataSet& Case = HostileDataSets()[static_cast<size_t>(Index)];
        // The window is closed before the damaged files are written over the data set. When the
        // text file stands as a folder, the program is run whole: it reports cid.txt not found and
        // returns 0, opening no window to search in. Otherwise opening and searching must each
        // show the case's box text, with this folder's paths filled in, and the case's count. A
        // blank search then clears the count, showing that the window still works.
        Window.reset();
        WriteHostileDataSet(Case, *Dir);
        if (Case.TextStands == TTextStands::AsFolder) {
            const BoxCatcher Missing;
            QCOMPARE(RunBuscacid({QString::fromStdString(Dir->Path("cid.dic"))}), 0);
            QCOMPARE(Missing.Text, QStringLiteral("Arquivo ") +
                                       QString::fromStdString(Dir->Path("cid.txt")) +
                                       QStringLiteral(" n\u00E3o encontrado"));
            return;
        }
        {
            const BoxCatcher Opening;
            OpenWindow();
            QCOMPARE(Opening.Text, QString::fromStdString(WithPaths(Case.WindowOpenBox, *Dir)));
        }
        const BoxCatcher Searching;
        Search(QString::fromLatin1(Case.Query));
        QCOMPARE(Searching.Text, QString::fromStdString(WithPaths(Case.WindowSearchBox, *Dir)));
        QCOMPARE(Label4()->text(), QString::fromStdString(Case.WindowCount));
        Search(QStringLiteral(" "));
        QCOMPARE(Label4()->text(), QString());
    }

    // Run on a file that does not exist, the program shows the not-found box with no icon, returns
    // 0 and leaves no TBuscaCodigo among the top-level widgets.
    void MissingFileShowsItsMessageAndEndsWithStatusZero() {
        Window.reset();
        const BoxCatcher Box;
        const QString Missing = QString::fromStdString(Dir->Path("nada.dic"));
        QCOMPARE(RunBuscacid({Missing}), 0);
        QVERIFY(Box.Shown);
        QCOMPARE(Box.Text,
                 QStringLiteral("Arquivo ") + Missing + QStringLiteral(" n\u00E3o encontrado"));
        QCOMPARE(Box.Icon, QMessageBox::NoIcon);
        for (QWidget* TopLevel : QApplication::topLevelWidgets())
            QVERIFY(dynamic_cast<TBuscaCodigo*>(TopLevel) == nullptr);
    }
};

// QTEST_MAIN creates the application and runs every private slot in turn. The moc include is
// needed because a Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestBuscaCodigo)
#include "BuscaCodigoTest.moc"
