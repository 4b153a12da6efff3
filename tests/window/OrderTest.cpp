// The order of the result list: code order by default, the relevance order on the user's choice,
// and the entries that hold part of a query that found nothing.

#include "WindowDriver.h"

#include <QColor>
#include <QPushButton>

using namespace buscacid;

class TestOrder : public QObject, protected TWindowDriver {
    Q_OBJECT

  private:
    QComboBox* cbOrdem() { return Control<QComboBox>("cbOrdem"); }

  private slots:
    void init() { OpenOnNewDataSet(); }
    void cleanup() { CloseAll(); }

    // Choosing the order lists the last search again in it, at once.
    void TheChosenOrderAppliesToTheListShown() {
        QVERIFY(cbOrdem()->isEnabled());
        QCOMPARE(cbOrdem()->currentText(), QStringLiteral("c\u00F3digo"));
        QCOMPARE(cbOrdem()->accessibleName(), QStringLiteral("Ordem da lista"));
        Search(QStringLiteral("tif\u00F3ide"));
        QCOMPARE(ListedLines(),
                 (QStringList{QStringLiteral(" A01       Febres tif\u00F3ide e paratif\u00F3ide"),
                              QStringLiteral(" A01.0    Febre tif\u00F3ide")}));
        cbChave()->setEditText(QStringLiteral("outra coisa"));
        cbOrdem()->setCurrentIndex(1);
        QCOMPARE(cbChave()->currentText(), QStringLiteral("tif\u00F3ide"));
        QCOMPARE(Label4()->text(), QStringLiteral("2"));
        QCOMPARE(
            ListedLines(),
            (QStringList{QStringLiteral(" A01.0    Febre tif\u00F3ide"),
                         QStringLiteral(" A01       Febres tif\u00F3ide e paratif\u00F3ide")}));
        // The entry shown is the one of the line chosen, in the new order.
        QTest::keyClick(Lista(), Qt::Key_Down);
        QCOMPARE(Label3()->text(), QStringLiteral("A01.0"));
    }

    // A search that finds nothing lists, in relevance order, the entries that hold part of it,
    // marked and in grey, below the offers.
    void PartialMatchesFollowTheOffers() {
        cbOrdem()->setCurrentIndex(1);
        Search(QStringLiteral("tifoide cronica"));
        QCOMPARE(Label4()->text(), QStringLiteral("0"));
        const QStringList Lines = ListedLines();
        QVERIFY(!Lines.isEmpty());
        for (const QString& Line : Lines)
            QVERIFY2(Line.endsWith(QStringLiteral(" (parcial)")), qPrintable(Line));
        QCOMPARE(Lista()->model()->index(0, 0).data(Qt::ForegroundRole).value<QColor>(),
                 QColor(Qt::darkGray));
        auto* Offers = Control<QWidget>("Ofertas");
        QVERIFY(Offers->isVisible());
        QVERIFY(Lista()->viewport()->geometry().top() >= Offers->geometry().bottom());
        // In code order the same search lists nothing and the offers lie over the empty list.
        cbOrdem()->setCurrentIndex(0);
        QCOMPARE(ListedCount(), 0);
        QVERIFY(Offers->isVisible());
        QVERIFY(Lista()->viewport()->geometry().top() < Offers->geometry().bottom());
    }

    // A data set built without ranking data is listed in code order; the control says why it is
    // off.
    void ADataSetWithoutRankingDataKeepsTheCodeOrder() {
        Window.reset();
        std::string Inverted = ReadFile(Dir->Path("cid.inv"));
        const std::string Mark = "buscacid ordem\r\n";
        Inverted.erase(Inverted.find(Mark), Mark.size());
        WriteFile(Dir->Path("cid.inv"), Inverted);
        OpenWindow();
        QVERIFY(!cbOrdem()->isEnabled());
        QVERIFY(cbOrdem()->toolTip().contains(QString::fromStdString(Dir->Path("cid.inv"))));
        Search(QStringLiteral("tif\u00F3ide"));
        QCOMPARE(ListedCount(), 2);
    }
};

QTEST_MAIN(TestOrder)
#include "OrderTest.moc"
