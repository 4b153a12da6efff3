// Browsing the classification from the window: a code range typed as a query, the links of an
// entry's chapter, group and category lines, and the words through which an entry matched.

#include "WindowDriver.h"

#include <QTextBlock>

using namespace buscacid;

namespace {
// Two groups of one chapter, with the lines of context that the public tables give every entry.
const char* const kBrowsingSource =
    "J00 Nasofaringite aguda|Cap\xC3\xADtulo X - Doen\xC3\xA7"
    "as do aparelho respirat\xC3\xB3rio "
    "(J00-J99)|Grupo J00-J06: Infec\xC3\xA7\xC3\xB5"
    "es agudas\n"
    "J06 Infec\xC3\xA7\xC3\xA3o aguda|Cap\xC3\xADtulo X - Doen\xC3\xA7"
    "as do aparelho respirat\xC3\xB3rio "
    "(J00-J99)|Grupo J00-J06: Infec\xC3\xA7\xC3\xB5"
    "es agudas\n"
    "J06.9 Infec\xC3\xA7\xC3\xA3o aguda n\xC3\xA3o especificada|Cap\xC3\xADtulo X - Doen\xC3\xA7"
    "as do aparelho respirat\xC3\xB3rio (J00-J99)|Grupo J00-J06: Infec\xC3\xA7\xC3\xB5"
    "es agudas|"
    "Categoria J06: Infec\xC3\xA7\xC3\xA3o aguda\n"
    "J10 Influenza|Cap\xC3\xADtulo X - Doen\xC3\xA7"
    "as do aparelho respirat\xC3\xB3rio (J00-J99)|"
    "Grupo J09-J18: Influenza e pneumonia\n"
    "K00 Dentes|Cap\xC3\xADtulo XI - Doen\xC3\xA7"
    "as do aparelho digestivo (K00-K93)\n";
} // namespace

class TestBrowsing : public QObject, protected TWindowDriver {
    Q_OBJECT

  private:
    void ShowEntry(const QString& Typed, int Row) {
        Search(Typed);
        Lista()->setCurrentIndex(Lista()->model()->index(Row, 0));
    }

    QStringList ListedCodes() {
        QStringList Codes;
        for (const QString& Line : ListedLines())
            Codes << Line.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
        return Codes;
    }

    // The place of Text in the entry, and a point of the view over its Offset-th character.
    int PositionOf(const QString& Text) {
        return static_cast<int>(Detalhe()->document()->toPlainText().indexOf(Text));
    }
    QPoint PointOf(int Position) {
        QTextCursor Cursor(Detalhe()->document());
        Cursor.setPosition(Position);
        return Detalhe()->cursorRect(Cursor).center() + QPoint(2, 0);
    }

  private slots:
    void init() {
        Dir = std::make_unique<TempDir>();
        WriteFile(Dir->Path("s.fonte"), kBrowsingSource);
        BuildFromRecordSource(Dir->Path("s.fonte"), Dir->Path("cid.dic"), StandardVariants());
        OpenWindow();
    }
    void cleanup() { CloseAll(); }

    // A typed range that the search does not find lists its entries in code order; one the
    // search finds is searched as ever.
    void ATypedRangeListsItsEntries_data() {
        QTest::addColumn<QString>("Typed");
        QTest::addColumn<QStringList>("Codes");
        QTest::newRow("a group") << "J00-J06" << QStringList{"J00", "J06", "J06.9"};
        QTest::newRow("a chapter, in small letters")
            << "j00 - j99" << QStringList{"J00", "J06", "J06.9", "J10"};
        QTest::newRow("a category") << "J06-J06" << QStringList{"J06", "J06.9"};
        QTest::newRow("nothing in it") << "L00-L99" << QStringList{};
    }

    void ATypedRangeListsItsEntries() {
        QFETCH(QString, Typed);
        QFETCH(QStringList, Codes);
        Search(Typed);
        QCOMPARE(ListedCodes(), Codes);
        QCOMPARE(Label4()->text(), QString::number(Codes.size()));
    }

    // The chapter, group and category lines lead to their ranges, with the mouse and with Enter
    // on the caret; the link's text stays as it was, only coloured.
    void TheLinesOfAnEntryListTheirRanges() {
        ShowEntry(QStringLiteral("especificada"), 0);
        const QString Shown = Detalhe()->toPlainText();
        QVERIFY(Shown.contains(QStringLiteral("Grupo J00-J06: Infec\u00E7\u00F5es agudas")));
        const int Group = PositionOf(QStringLiteral("J00-J06"));
        QCOMPARE(FormatAt(Group).anchorHref(), QStringLiteral("J00-J06"));
        QVERIFY(FormatAt(Group).fontUnderline());
        QCOMPARE(FormatAt(PositionOf(QStringLiteral("Categoria J06")) + 10).anchorHref(),
                 QStringLiteral("J06-J06"));

        QTest::mouseClick(Detalhe()->viewport(), Qt::LeftButton, {}, PointOf(Group + 2));
        QTRY_COMPARE(cbChave()->currentText(), QStringLiteral("J00-J06"));
        QCOMPARE(ListedCodes(), (QStringList{"J00", "J06", "J06.9"}));

        ShowEntry(QStringLiteral("J00-J06"), 0);
        QTextCursor Caret(Detalhe()->document());
        Caret.setPosition(PositionOf(QStringLiteral("J00-J99")) + 1);
        Detalhe()->setTextCursor(Caret);
        Detalhe()->setFocus();
        QTest::keyClick(Detalhe(), Qt::Key_Return);
        QCOMPARE(cbChave()->currentText(), QStringLiteral("J00-J99"));
        QCOMPARE(Label4()->text(), QStringLiteral("4"));
    }

    // The words of the query and their other forms are coloured behind, in the entry; the text
    // is the same as without them.
    void TheMatchedWordsAreColoured() {
        ShowEntry(QStringLiteral("infeccoes aguda"), 0);
        const QString Shown = Detalhe()->toPlainText();
        const auto Coloured = [this](int Position) {
            return FormatAt(Position).background().color() == QColor(255, 226, 110);
        };
        QVERIFY(Coloured(PositionOf(QStringLiteral("aguda"))));
        QVERIFY(Coloured(PositionOf(QStringLiteral("agudas"))));
        QVERIFY(Coloured(PositionOf(QStringLiteral("Infec\u00E7\u00F5es"))));
        QVERIFY(!Coloured(PositionOf(QStringLiteral("Grupo"))));
        QVERIFY(!Coloured(PositionOf(QStringLiteral("respirat"))));
        Search(QStringLiteral("J00-J06"));
        Lista()->setCurrentIndex(Lista()->model()->index(0, 0));
        QCOMPARE(Detalhe()->toPlainText(), Shown);
        QVERIFY(!Coloured(PositionOf(QStringLiteral("aguda"))));
    }
};

QTEST_MAIN(TestBrowsing)
#include "BrowsingTest.moc"
