#pragma once

#include "search/MatchedWords.h"
#include "search/Search.h"
#include "window/KeptList.h"
#include "window/UbuscaState.h"
#include "window/WindowSettings.h"
#include "window/Zoom.h"

#include <QIcon>
#include <QMainWindow>
#include <QStringList>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QComboBox;
class QFrame;
class QKeyEvent;
class QLabel;
class QPushButton;
class QSplitter;
class QTimer;
class QToolButton;
class QWheelEvent;

namespace buscacid {

class TEntryPane;
class TResultListDelegate;
class TResultListModel;
class TResultListView;
class TOfferBar;
class TSearchBox;

// The main window: the search box (SearchBox.h), the count, the result list and the entry pane
// (EntryPane.h), laid out and wired to the engine. The data set is opened while the window is
// built, for lookups where it can be (OpenDataSet); the whole dictionary, which the dictionary list
// and the offers need, is loaded right after the window's first paint, so that the window appears
// without waiting for it. The handlers of the controls' own events carry the names of the events
// they answer; the others are named by what they do.
//
// Beside the searches, the window keeps what a user who looks up codes all day needs: copying the
// shown code (alone or with its title) and the entry, a selection in the entry searched once the
// user has finished it, keys back to the search box and into the list, a zoom of the list and the
// entry view, and a split between the two that the user moves.
//
// The window remembers, from one run to the next, its size and place, the split, the zoom, the
// order and the data set (WindowSettings.h), and keeps the user's favourite codes, the codes opened
// and the searches (KeptList.h), which the search box's list offers. With --sem-config it starts
// clean and keeps nothing.
class TBuscaCodigo : public QMainWindow, private TSearchDisplay {
  public:
    // Builds the window and opens the data set named by Arguments (the command line without the
    // program's name, with --sem-config allowed among it). Without a data set named, it opens the
    // one in the current folder, or when there is none, the one last opened. A missing data file
    // shows its message, and the window must then not be shown: see MissingFile.
    explicit TBuscaCodigo(const QStringList& Arguments, QWidget* Parent = nullptr);
    ~TBuscaCodigo() override;

    // True when opening the data set found a file missing and showed its message: the program
    // ends without showing the window.
    bool MissingFile() const { return MissingFile_; }

    const TUbuscaState& State() const { return State_; }

    // Shows the window as it was left: its size and place, or maximised, as at a first start.
    void ShowAsRemembered();

  protected:
    void showEvent(QShowEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;
    // Keeps the settings.
    void closeEvent(QCloseEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

  private:
    // The controls carry their names as object names too.
    TSearchBox* cbChave = nullptr;
    QPushButton* bProcura = nullptr;
    QToolButton* bAtivaDicionario = nullptr;
    // The dictionary button's pictures: the dictionary mode off, and on.
    QIcon ClosedBook_;
    QIcon OpenBook_;
    QPushButton* bOK = nullptr;
    TResultListView* Lista = nullptr;
    // The lines Lista shows.
    TResultListModel* Linhas = nullptr;
    TResultListDelegate* LinhasDelegate_ = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label4 = nullptr;
    QFrame* Panel1 = nullptr;
    // Below the list: the code shown and its entry.
    TEntryPane* Entry_ = nullptr;
    // The offers of a search that found nothing, over the top of Lista.
    TOfferBar* Ofertas = nullptr;
    // The order of the list: code or relevance.
    QComboBox* cbOrdem = nullptr;
    QLabel* LabelOrdem = nullptr;
    // Between the result list and the entry: the user sets the list's height.
    QSplitter* Divisao = nullptr;

    // The layout, control by control, in the order the window shows them from the top.
    void BuildLayout();
    QFrame* BuildSearchPanel();
    TResultListView* BuildResultList();
    // The order control, enabled when the data set holds ranking data.
    void SettleOrderControl();
    TEntryPane* BuildEntryPane();
    void SetTabOrder();
    void FormCreate(const QStringList& Arguments);
    void FormShow();
    // Loads the whole dictionary, once; an error shows its message.
    void FinishOpening();

    void bProcuraClick();
    void ListaClick();
    void bAtivaDicionarioClick();
    void DetalheSelectionChange();
    void Label3DblClick();
    // A link of the entry's chapter, group or category line, followed: its range listed.
    void FollowRangeLink(const QString& Query);
    // Enter in the search box.
    void cbChaveKeyPress();
    // An offer chosen (Query in Windows-1252): it is searched.
    void OfferChosen(const std::string& Query);
    // The order chosen: the list shown is listed again in it.
    void OrderChosen();

    // The steps of a search, as the window shows them.
    void SearchStarted() override;
    void QueryEmpty() override;
    void ResultCounted(int32_t Count) override;
    void EntryListed(const TResultEntry& Entry) override;
    // Keeps the list's first line below the offers when both are shown.
    void KeepOffersClear();
    void ListingFinished() override;

    TUbuscaState State_;
    bool MissingFile_ = false;
    bool Shown_ = false;
    bool Painted_ = false;
    // The search that runs found nothing: offers follow it.
    bool NothingFound_ = false;
    // The text of the last search, which a change of order lists again.
    QString Searched_;
    // The words of the last search, coloured in the list and the entry.
    std::unique_ptr<TMatchedWords> Matched_;
    // The command line's data set, opened again at the next search after one of its files was
    // found rewritten by another build.
    std::vector<std::string> DataSetArguments_;
    bool ReopenDataSet_ = false;
    // Opens the data set of the command line again, for lookups.
    void OpenTheDataSet();

    // The conveniences (BuscaCodigoKeys.cpp, BuscaCodigoCopy.cpp).
    QAction* aCopiaCodigo = nullptr;
    QAction* aCopiaCodigoTitulo = nullptr;
    QAction* aCopiaEntrada = nullptr;
    QAction* aCopiaSelecao = nullptr;
    TZoom Zoom_;

    void BuildCopyActions();
    void BuildShortcuts();
    // The code and title of the list's line Row, without the mark of a partial match.
    struct TListedEntry {
        std::string Code;
        std::string Title;
    };
    TListedEntry ListedEntry(int Row) const;
    // Entry as the lists of codes keep it: "CODE<tab>TITLE".
    static QString KeptEntry(const TListedEntry& Entry);
    // Puts the code of the line selected in Lista on the clipboard, with its title when asked.
    void CopyListedCode(bool WithTitle);
    void CopyEntry();
    // Escape, Ctrl+L, F3: the search box, its text selected.
    void FocusSearchBox();
    // Down or Page Down in the search box: the list, its first line chosen.
    void FocusFirstLine();
    // The search box's list: the searches, the favourite codes and the codes opened, as kept now.
    void ShowHistory();
    // The same, unless the list holds the dictionary's words.
    void RefreshHistory();
    // The dictionary button's tooltip: Tip and the button's key.
    void SetDictionaryTip(const QString& Tip);
    // One step of the zoom (TZoom::In, Out or Reset), applied when it changed the scale.
    void StepZoom(bool (TZoom::*Step)());
    void ApplyZoom();
    bool ListKeyPressed(const QKeyEvent& Key);
    bool WheelTurned(const QWheelEvent& Wheel);

    // What the window remembers (BuscaCodigoMemory.cpp).
    bool NoMemory_ = false;
    TWindowSettings Settings_;
    std::unique_ptr<TKeptList> Searches_;
    std::unique_ptr<TKeptList> Favourites_;
    std::unique_ptr<TKeptList> OpenedCodes_;
    // The entry shown, as "CODE<tab>TITLE": what the favourite key marks and the codes opened keep.
    QString ShownEntry_;
    // An entry counts as opened once it has stayed shown a moment: stepping through the list with
    // the arrows opens none of the entries passed.
    QTimer* OpenedTimer_ = nullptr;
    QAction* aFavorito = nullptr;
    QAction* aLimpaHistorico = nullptr;
    QAction* aGuardaHistorico = nullptr;

    // The lists, kept unless the window started clean; the searches and codes opened only while
    // the user keeps a history.
    void OpenKeptLists();
    // The data set last opened, when the command line names none and the current folder has none.
    void AddRememberedDataSet();
    void ApplySettings();
    void KeepSettings();
    void BuildMemoryActions();
    void AddSearch(const QString& Typed);
    // Keeps Entry ("CODE<tab>TITLE") first among the codes opened.
    void KeepOpened(const QString& Entry);
    void EntryShown(const QString& Entry);
    void ToggleFavourite();
    void ClearHistory();
    void KeepHistory(bool Keep);
    // Searches for Code and shows its entry.
    void ShowKeptCode(const QString& Code);
};

} // namespace buscacid
