// What the window remembers between runs: its settings, the favourite codes, the codes opened and
// the searches; and what it does when its files are damaged, unwritable or shared by two windows.

#include "WindowDriver.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QSplitter>

#include <sys/stat.h>

using namespace buscacid;

class TestMemory : public QObject, protected TWindowDriver {
    Q_OBJECT

  private:
    std::unique_ptr<TempDir> Home;

    QString ConfigFile() {
        return QString::fromStdString(Home->Path("config/buscacid/buscacid.conf"));
    }
    QString DataFile(const char* Name) {
        return QString::fromStdString(Home->Path("data/buscacid/")) + QString::fromLatin1(Name);
    }

    // A second window on the same folders, as a user opens one beside the first.
    std::unique_ptr<TBuscaCodigo> AnotherWindow(const QStringList& Arguments) {
        auto Other = std::make_unique<TBuscaCodigo>(Arguments);
        Other->ShowAsRemembered();
        if (!QTest::qWaitForWindowExposed(Other.get()))
            qFatal("the window never showed");
        return Other;
    }

    QStringList DataSetNamed() { return {QString::fromStdString(Dir->Path("cid.dic"))}; }

    // The window closed as a user closes it, and opened again on the same data set.
    void Reopen(const QStringList& Arguments) {
        Window->close();
        Window.reset();
        Window = AnotherWindow(Arguments);
    }

    QStringList ListItems(TBuscaCodigo& Shown) {
        auto* Box = Shown.findChild<QComboBox*>(QStringLiteral("cbChave"));
        QStringList Items;
        for (int Row = 0; Row < Box->count(); ++Row)
            Items << Box->itemText(Row);
        return Items;
    }

    void ShowEntry(const QString& Typed, int Row = 0) {
        Search(Typed);
        Lista()->setCurrentIndex(Lista()->model()->index(Row, 0));
    }

    void PressFavouriteKey() { QTest::keyClick(Lista(), Qt::Key_D, Qt::ControlModifier); }

  private slots:
    void init() {
        Home = std::make_unique<TempDir>();
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(Home->Path("config")));
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(Home->Path("data")));
        qunsetenv("BUSCACID_SEM_CONFIG");
        OpenOnNewDataSet();
        // Destroyed without closing, it keeps nothing: the test starts as a first run.
        Window.reset();
        Window = AnotherWindow(DataSetNamed());
    }

    void cleanup() {
        CloseAll();
        Home.reset();
    }

    // Size, place, split, zoom, order and data set come back in the next run; a first run starts
    // maximised.
    void TheWindowReopensAsItWasLeft() {
        QVERIFY(Window->isMaximized());
        Window->showNormal();
        Window->setGeometry(40, 50, 900, 640);
        auto* Split = Control<QSplitter>("Divisao");
        Split->setSizes({300, 200});
        QTest::keyClick(Window.get(), Qt::Key_Plus, Qt::ControlModifier);
        Control<QComboBox>("cbOrdem")->setCurrentIndex(1);
        const QList<int> Sizes = Split->sizes();
        const QSize Size = Window->size();

        // Opened with no data set named, from a folder without one: the one last opened.
        const QString Before = QDir::currentPath();
        QDir::setCurrent(QString::fromStdString(Home->Path("")));
        Reopen({});
        QDir::setCurrent(Before);
        QVERIFY(!Window->isMaximized());
        QCOMPARE(Window->size(), Size);
        QCOMPARE(Control<QSplitter>("Divisao")->sizes(), Sizes);
        QCOMPARE(Lista()->font().pointSizeF(), 9.9);
        QCOMPARE(Control<QComboBox>("cbOrdem")->currentIndex(), 1);
        Search(QStringLiteral("febre"));
        QCOMPARE(ListedCount(), 2);
    }

    // A favourite made in one run is in the next one's list, under its heading; choosing it shows
    // its entry. The same key takes it out.
    void AFavouriteIsKeptAndShowsItsEntry() {
        ShowEntry(QStringLiteral("febre"), 1);
        QCOMPARE(Label3()->text(), QStringLiteral("A01.0"));
        PressFavouriteKey();
        QVERIFY(Control<QAction>("aFavorito")->isChecked());
        Reopen(DataSetNamed());

        const QStringList Items = ListItems(*Window);
        const int Row = static_cast<int>(Items.indexOf(QStringLiteral("Favoritos")));
        QVERIFY(Row >= 0);
        QCOMPARE(Items.value(Row + 1), QStringLiteral("\u2605 A01.0  Febre tif\u00F3ide"));
        cbChave()->showPopup();
        QAbstractItemView* Popup = cbChave()->view();
        // The heading is not a search.
        QTest::mouseClick(Popup->viewport(), Qt::LeftButton, {},
                          Popup->visualRect(cbChave()->model()->index(Row, 0)).center());
        QCOMPARE(Label4()->text(), QString());
        QTest::mouseClick(Popup->viewport(), Qt::LeftButton, {},
                          Popup->visualRect(cbChave()->model()->index(Row + 1, 0)).center());
        QTRY_COMPARE(Label3()->text(), QStringLiteral("A01.0"));
        QVERIFY(Detalhe()->toPlainText().startsWith(QStringLiteral("Febre tif\u00F3ide")));
        QVERIFY(Control<QAction>("aFavorito")->isChecked());

        PressFavouriteKey();
        QVERIFY(!ListItems(*Window).contains(QStringLiteral("Favoritos")));
        QCOMPARE(QFile(DataFile("favoritos.txt")).size(), 0);
    }

    // The searches and the entries that stayed shown (or were copied) are kept, newest first;
    // the menu's item clears them, and a history not kept is never written.
    void TheHistoryIsKeptUntilCleared() {
        ShowEntry(QStringLiteral("colera"));
        QTRY_VERIFY_WITH_TIMEOUT(ListItems(*Window).contains(QStringLiteral("A00  C\u00F3lera")),
                                 5000);
        Search(QStringLiteral("febre"));
        QTest::keyClick(Lista(), Qt::Key_Down);
        QTest::keyClick(Lista(), Qt::Key_C, Qt::ControlModifier);
        Reopen(DataSetNamed());
        QCOMPARE(ListItems(*Window),
                 (QStringList{QStringLiteral("febre"), QStringLiteral("colera"),
                              QStringLiteral("Abertos recentemente"),
                              QStringLiteral("A01  Febres tif\u00F3ide e paratif\u00F3ide"),
                              QStringLiteral("A00  C\u00F3lera")}));

        Control<QAction>("aLimpaHistorico")->trigger();
        QCOMPARE(ListItems(*Window), QStringList());
        Control<QAction>("aGuardaHistorico")->setChecked(false);
        Search(QStringLiteral("colera"));
        QTest::keyClick(Lista(), Qt::Key_Down);
        QTest::keyClick(Lista(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(ListItems(*Window).size(), 3);
        Reopen(DataSetNamed());
        QCOMPARE(ListItems(*Window), QStringList());
        QVERIFY(!Control<QAction>("aGuardaHistorico")->isChecked());
    }

    // Two windows at once: each change is made to the file as it is then, so neither window's
    // favourite is lost.
    void TwoWindowsKeepBothFavourites() {
        std::unique_ptr<TBuscaCodigo> Other = AnotherWindow(DataSetNamed());
        Window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Window.get()));
        ShowEntry(QStringLiteral("colera"));
        PressFavouriteKey();
        Other->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Other.get()));
        auto* OtherList = Other->findChild<QListView*>(QStringLiteral("Lista"));
        auto* OtherBox = Other->findChild<QComboBox*>(QStringLiteral("cbChave"));
        OtherBox->setEditText(QStringLiteral("febre"));
        QTest::keyClick(OtherBox->lineEdit(), Qt::Key_Return);
        OtherList->setCurrentIndex(OtherList->model()->index(1, 0));
        QTest::keyClick(OtherList, Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(ReadFile(DataFile("favoritos.txt").toStdString()),
                 std::string("A01.0\tFebre tif\xC3\xB3ide\nA00\tC\xC3\xB3lera\n"));
    }

    // Damaged, unreadable or unwritable files never stop the window; what was kept is not lost.
    void DamagedFilesAreIgnored_data() {
        QTest::addColumn<QByteArray>("Settings");
        QTest::addColumn<QByteArray>("Favourites");
        QTest::newRow("binary settings")
            << QByteArray("\x00\xFF[janela\n=\x01", 12) << QByteArray();
        QTest::newRow("settings of the wrong types")
            << QByteArray("[janela]\nzoom=muito\nmaximizada=talvez\ngeometria=@ByteArray(x)\n"
                          "divisao=@ByteArray(\\xff)\n[lista]\nordem=3\n")
            << QByteArray();
        QTest::newRow("favourites not UTF-8")
            << QByteArray() << QByteArray("A00\tC\xF3lera\nA01\tFebres\n");
        QTest::newRow("favourites with a control character")
            << QByteArray() << QByteArray("A00\tC\xC3\xB3lera\nA\x01\x02\n");
    }

    void DamagedFilesAreIgnored() {
        QFETCH(QByteArray, Settings);
        QFETCH(QByteArray, Favourites);
        QDir().mkpath(QString::fromStdString(Home->Path("config/buscacid")));
        QDir().mkpath(QString::fromStdString(Home->Path("data/buscacid")));
        if (!Settings.isEmpty())
            WriteFile(ConfigFile().toStdString(), Settings.toStdString());
        if (!Favourites.isEmpty())
            WriteFile(DataFile("favoritos.txt").toStdString(), Favourites.toStdString());
        Reopen(DataSetNamed());
        QVERIFY(Window->isVisible());
        ShowEntry(QStringLiteral("febre"), 1);
        QCOMPARE(Label3()->text(), QStringLiteral("A01.0"));
        PressFavouriteKey();
        QVERIFY(ReadFile(DataFile("favoritos.txt").toStdString()).starts_with("A01.0\t"));
        if (!Favourites.isEmpty())
            QCOMPARE(ReadFile(DataFile("favoritos.txt.danificado").toStdString()),
                     Favourites.toStdString());
        Window->close();
        QVERIFY(QFile::exists(ConfigFile()));
    }

    // A settings file that is a FIFO would block whoever reads it: it is left alone.
    void AFifoForSettingsDoesNotHang() {
        QDir().mkpath(QString::fromStdString(Home->Path("config/buscacid")));
        QVERIFY(mkfifo(ConfigFile().toLocal8Bit().constData(), 0600) == 0);
        QDir().mkpath(DataFile("favoritos.txt"));
        Reopen(DataSetNamed());
        ShowEntry(QStringLiteral("colera"));
        PressFavouriteKey();
        QVERIFY(Control<QAction>("aFavorito")->isChecked());
        Window->close();
        QVERIFY(QFileInfo(ConfigFile()).isFile() == false);
    }

    // A home where nothing can be written (its folders' place is a file): the window runs, and
    // favourites live for the run.
    void AnUnwritableHomeStillRuns() {
        WriteFile(Home->Path("blocked"), "");
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(Home->Path("blocked/config")));
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(Home->Path("blocked/data")));
        Reopen(DataSetNamed());
        ShowEntry(QStringLiteral("colera"));
        PressFavouriteKey();
        QVERIFY(ListItems(*Window).contains(QStringLiteral("\u2605 A00  C\u00F3lera")));
        Window->close();
    }

    // --sem-config starts clean and writes nothing.
    void NoConfigKeepsNothing() {
        Reopen(DataSetNamed());
        ShowEntry(QStringLiteral("colera"));
        PressFavouriteKey();
        Window->close();
        Window.reset();
        QVERIFY(QFile::exists(ConfigFile()));
        QVERIFY(QDir(QString::fromStdString(Home->Path("config"))).removeRecursively());
        Window = AnotherWindow(DataSetNamed() << QStringLiteral("--sem-config"));
        QVERIFY(Window->isMaximized());
        QVERIFY(!ListItems(*Window).contains(QStringLiteral("Favoritos")));
        Search(QStringLiteral("febre"));
        Window->close();
        QVERIFY(!QFile::exists(ConfigFile()));
        QCOMPARE(ReadFile(DataFile("pesquisas.txt").toStdString()), std::string("colera\n"));
    }
};

QTEST_MAIN(TestMemory)
#include "MemoryTest.moc"
