// What the window remembers from one run to the next: its settings, the searches, the favourite
// codes and the codes opened.

#include "dataset/DataSetOpening.h"
#include "window/BuscaCodigo.h"
#include "window/Cp1252Text.h"
#include "window/EntryPane.h"
#include "window/MessageBoxes.h"
#include "window/ResultListModel.h"
#include "window/ResultListView.h"
#include "window/SearchBox.h"
#include "window/UserFiles.h"

#include <QAction>
#include <QFileInfo>
#include <QShortcut>
#include <QSplitter>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace buscacid {

namespace {
// The most entries kept in the searches and in the opened codes, passed to TKeptList as its limit
// when OpenKeptLists creates the lists.
constexpr int kSearchesKept = 20;
constexpr int kOpenedKept = 50;
// The favourites are the user's own choice: far more than one practice uses, few enough to scroll.
constexpr int kFavouritesKept = 500;
// Long enough to read a title; stepping through the list with the arrows is quicker.
constexpr int kOpenedAfterMs = 1500;

// A kept entry starts with its code and a tab, so the code is the text before the first tab:
// "J06\tInfecções agudas" gives "J06", and an entry without a tab is a code by itself. An empty
// entry, or one that starts with a tab, gives an empty code, which callers read as no code.
QString CodeOfKept(const QString& Entry) {
    return Entry.section(QLatin1Char('\t'), 0, 0);
}

// Removes the entries of Code from Items; true when there were some.
bool RemoveCode(QStringList& Items, const QString& Code) {
    // Matches by code, not by the whole entry, so an entry kept under an older title is removed as
    // well; removeIf returns how many it removed.
    return Items.removeIf([&](const QString& Item) { return CodeOfKept(Item) == Code; }) > 0;
}
} // namespace

// Each call replaces all three lists. The last argument is false for all of them under NoMemory_;
// the searches and the opened codes also follow KeepHistory, while the favourites follow only
// NoMemory_.
void TBuscaCodigo::OpenKeptLists() {
    const bool Kept = !NoMemory_;
    const bool History = Kept && Settings_.KeepHistory;
    Searches_ =
        std::make_unique<TKeptList>(QStringLiteral("pesquisas.txt"), kSearchesKept, History);
    Favourites_ =
        std::make_unique<TKeptList>(QStringLiteral("favoritos.txt"), kFavouritesKept, Kept);
    OpenedCodes_ =
        std::make_unique<TKeptList>(QStringLiteral("recentes.txt"), kOpenedKept, History);
}

// Only the last resort: nothing is added when data sets were named, when none is remembered, or
// when the remembered path is no longer a file.
void TBuscaCodigo::AddRememberedDataSet() {
    // The current folder's data set comes first when none is named: a folder that holds one
    // opens it, whatever was opened last.
    if (!DataSetArguments_.empty() || Settings_.DataSet.isEmpty() ||
        QFileInfo::exists(QString::fromLatin1(kDefaultDicFileName)) ||
        !QFileInfo(Settings_.DataSet).isFile())
        return;
    DataSetArguments_.push_back(Settings_.DataSet.toStdString());
}

// The zoom goes first because the split saved with it was measured at that zoom. Index 1 of
// cbOrdem is relevance order, as KeepSettings writes it, and it is set only while the box is
// enabled.
void TBuscaCodigo::ApplySettings() {
    if (Zoom_.GoTo(Settings_.ZoomStep))
        ApplyZoom();
    // After the zoom, whose list height the split kept already holds.
    Divisao->restoreState(Settings_.Split);
    if (Settings_.RelevanceOrder && cbOrdem->isEnabled())
        cbOrdem->setCurrentIndex(1);
    aGuardaHistorico->setChecked(Settings_.KeepHistory);
    ShowHistory();
}

// restoreGeometry runs before Maximized is tested, so a maximized window is restored at its saved
// size before it is shown maximized. Without saved geometry, or when it can't be restored, the
// window opens maximized.
void TBuscaCodigo::ShowAsRemembered() {
    if (Settings_.Geometry.isEmpty() || !restoreGeometry(Settings_.Geometry) || Settings_.Maximized)
        showMaximized();
    else
        show();
}

// Under NoMemory_ nothing is written. With MissingFile_ set, the data set remembered before is
// kept; otherwise the one in use is stored as an absolute path, so a later run from another folder
// still finds it.
void TBuscaCodigo::KeepSettings() {
    if (NoMemory_)
        return;
    Settings_.Geometry = saveGeometry();
    Settings_.Maximized = isMaximized();
    Settings_.Split = Divisao->saveState();
    Settings_.ZoomStep = Zoom_.Step();
    Settings_.RelevanceOrder = cbOrdem->currentIndex() == 1;
    if (!MissingFile_)
        Settings_.DataSet = QFileInfo(QString::fromStdString(SettleDicFileName(DataSetArguments_)))
                                .absoluteFilePath();
    WriteWindowSettings(Settings_);
}

// Settings are written before the base class handles the close, while the window and its splitter
// still hold the sizes to save.
void TBuscaCodigo::closeEvent(QCloseEvent* Event) {
    KeepSettings();
    QMainWindow::closeEvent(Event);
}

// aFavorito stays disabled until EntryShown gets an entry with a code. The Ctrl+D shortcut tests
// that state itself, because a QShortcut fires whether or not the action is enabled.
void TBuscaCodigo::BuildMemoryActions() {
    // The key is the window's, from the list and the entry alike; the menus show it.
    aFavorito = new QAction(QStringLiteral("\u2605 Favorito\tCtrl+D"), this);
    aFavorito->setObjectName(QStringLiteral("aFavorito"));
    aFavorito->setCheckable(true);
    aFavorito->setEnabled(false);
    connect(aFavorito, &QAction::triggered, this, &TBuscaCodigo::ToggleFavourite);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_D), this), &QShortcut::activated, this,
            [this] {
                if (aFavorito->isEnabled())
                    aFavorito->trigger();
            });
    Lista->addAction(aFavorito);
    Entry_->AddSharedAction(*aFavorito);

    aLimpaHistorico = new QAction(QStringLiteral("Limpar hist\u00F3rico"), this);
    aLimpaHistorico->setObjectName(QStringLiteral("aLimpaHistorico"));
    connect(aLimpaHistorico, &QAction::triggered, this, &TBuscaCodigo::ClearHistory);
    aGuardaHistorico = new QAction(QStringLiteral("Guardar hist\u00F3rico"), this);
    aGuardaHistorico->setObjectName(QStringLiteral("aGuardaHistorico"));
    aGuardaHistorico->setCheckable(true);
    connect(aGuardaHistorico, &QAction::toggled, this, &TBuscaCodigo::KeepHistory);
    cbChave->SetMenuActions({aLimpaHistorico, aGuardaHistorico});

    // The timer is single-shot and is restarted by each EntryShown, so an entry is kept as opened
    // only when it stays shown for kOpenedAfterMs. The lambda reads ShownEntry_ when the time is
    // up, so it keeps the entry shown then.
    OpenedTimer_ = new QTimer(this);
    OpenedTimer_->setSingleShot(true);
    OpenedTimer_->setInterval(kOpenedAfterMs);
    connect(OpenedTimer_, &QTimer::timeout, this, [this] { KeepOpened(ShownEntry_); });
}

// Blank text is not kept. An exact repeat moves to the front instead of being added twice:
// searching "asma" again puts the one "asma" first.
void TBuscaCodigo::AddSearch(const QString& Typed) {
    if (Typed.trimmed().isEmpty())
        return;
    Searches_->Change([&](QStringList& Items) {
        Items.removeAll(Typed);
        Items.prepend(Typed);
    });
}

// The check mark compares codes, so a favourite kept under another title still shows as marked.
void TBuscaCodigo::EntryShown(const QString& Entry) {
    ShownEntry_ = Entry;
    const QString Code = CodeOfKept(Entry);
    aFavorito->setEnabled(!Code.isEmpty());
    const QStringList& Favourites = Favourites_->Items();
    aFavorito->setChecked(std::any_of(Favourites.begin(), Favourites.end(),
                                      [&](const QString& F) { return CodeOfKept(F) == Code; }));
    OpenedTimer_->start();
}

// Entries without a code are skipped. There is one entry per code, the newest first.
void TBuscaCodigo::KeepOpened(const QString& Entry) {
    const QString Code = CodeOfKept(Entry);
    if (Code.isEmpty())
        return;
    OpenedCodes_->Change([&](QStringList& Items) {
        RemoveCode(Items, Code);
        Items.prepend(Entry);
    });
    RefreshHistory();
}

// Marked is true only when nothing was removed, meaning the code was not a favourite, so it is
// added at the front. Otherwise removing it was the whole change.
void TBuscaCodigo::ToggleFavourite() {
    const QString Code = CodeOfKept(ShownEntry_);
    if (Code.isEmpty())
        return;
    bool Marked = false;
    Favourites_->Change([&](QStringList& Items) {
        Marked = !RemoveCode(Items, Code);
        if (Marked)
            Items.prepend(ShownEntry_);
    });
    // The check mark is set from the list itself, whatever state the action's own toggle left it
    // in.
    aFavorito->setChecked(Marked);
    RefreshHistory();
}

// Only the searches and the opened codes are cleared; the favourites stay.
void TBuscaCodigo::ClearHistory() {
    const auto Empty = [](QStringList& Items) { Items.clear(); };
    Searches_->Change(Empty);
    OpenedCodes_->Change(Empty);
    RefreshHistory();
}

// The lists are cleared while they are still open under the old setting, then reopened under the
// new one, and the setting is written at once rather than only on close.
void TBuscaCodigo::KeepHistory(bool Keep) {
    if (Keep == Settings_.KeepHistory)
        return;
    if (!Keep)
        ClearHistory();
    Settings_.KeepHistory = Keep;
    OpenKeptLists();
    KeepSettings();
}

// Runs the code as a search and selects the first row whose listed code equals the code in
// Windows-1252. When no row matches, no line is selected.
void TBuscaCodigo::ShowKeptCode(const QString& Code) {
    cbChave->setEditText(Code);
    bProcuraClick();
    const std::string Wanted = ToCp1252(Code);
    for (int Row = 0; Row < Linhas->rowCount(); ++Row)
        if (ListedCode(Linhas->Entry(Row)) == Wanted) {
            Lista->setCurrentIndex(Linhas->index(Row));
            return;
        }
}

void TBuscaCodigo::ShowHistory() {
    cbChave->ShowHistory(Searches_->Items(), Favourites_->Items(), OpenedCodes_->Items());
}

// While the drop-down list holds the dictionary words, the history is not put into it.
void TBuscaCodigo::RefreshHistory() {
    if (!cbChave->DictionaryShown())
        ShowHistory();
}

} // namespace buscacid
