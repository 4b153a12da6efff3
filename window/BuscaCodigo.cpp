/*
 * Builds the main window and drives its opening. The constructor reads the option that starts the
 * window clean, reads the remembered settings unless that option was given, opens the kept lists,
 * lays out and names the controls, opens the data set for lookups, and applies the settings last.
 * The first show sets the entry view's tab stops. The first paint queues FinishOpening, which
 * loads the whole dictionary once the window is up. OpenTheDataSet opens the command line's data
 * set again when a search finds that a file was rewritten.
 */
#include "window/BuscaCodigo.h"

#include "dataset/DataSetOpening.h"
#include "dataset/InOutError.h"
#include "dataset/Windows1252.h"
#include "display/RichView.h"
#include "display/TextFont.h"
#include "window/AccessibleNames.h"
#include "window/Controls.h"
#include "window/Cp1252Text.h"
#include "window/EntryPane.h"
#include "window/MatchHighlight.h"
#include "window/MessageBoxes.h"
#include "window/OfferBar.h"
#include "window/Pictures.h"
#include "window/ResultListModel.h"
#include "window/ResultListView.h"
#include "window/SearchBox.h"
#include "window/UserFiles.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace buscacid {

namespace {
const QString kCaption =
    QStringLiteral("Varnel  -  Pesquisa na CID-10   -   Kelvadon  -  Vers\u00E3o 2.4  -  01/01/03");
// Tab stops for the entry view, in points. FormShow sets them at the first show.
constexpr int kTabStopsInPoints[] = {150, 300, 450, 600};
// Wide enough for every control of the top panel, the rightmost, the order, ending at 750 pixels.
constexpr int kMinimumWidth = 760;
// Thin, so that the entry lies about where it lay before the list could be made taller.
constexpr int kSplitHandle = 4;
} // namespace

TBuscaCodigo::TBuscaCodigo(const QStringList& Arguments, QWidget* Parent) : QMainWindow(Parent) {
    QStringList DataSetNamed = Arguments;
    // TakeNoMemoryOption receives the copy, not Arguments, and what is left of the copy is what
    // FormCreate opens. When the option is given, Settings_ keeps its default values.
    NoMemory_ = TakeNoMemoryOption(DataSetNamed);
    if (!NoMemory_)
        Settings_ = ReadWindowSettings();
    OpenKeptLists();
    BuildLayout();
    NameControls(*this);
    FormCreate(DataSetNamed);
    // Runs last, once every control exists and the data set has been opened.
    ApplySettings();
}

TBuscaCodigo::~TBuscaCodigo() = default;

void TBuscaCodigo::BuildLayout() {
    setObjectName(QStringLiteral("BuscaCodigo"));
    setWindowTitle(kCaption);
    setFont(QFont(QString::fromLatin1(kTextFontName), 8));
    // A starting size only. The remembered size and place come from the settings applied after the
    // layout.
    resize(808, 575);
    setMinimumWidth(kMinimumWidth);

    auto* Client = new QWidget;
    auto* Column = new QVBoxLayout(Client);
    Column->setContentsMargins(0, 0, 0, 0);
    // With no margins or spacing, the panel and the splitter fill the client area edge to edge.
    Column->setSpacing(0);
    setCentralWidget(Client);
    Column->addWidget(BuildSearchPanel());
    Divisao = new QSplitter(Qt::Vertical);
    Divisao->setObjectName(QStringLiteral("Divisao"));
    // Keeps either pane from being dragged down to nothing.
    Divisao->setChildrenCollapsible(false);
    Divisao->setHandleWidth(kSplitHandle);
    Divisao->addWidget(BuildResultList());
    Divisao->addWidget(BuildEntryPane());
    // A taller or shorter window changes the entry's height; the list keeps the one the user set.
    Divisao->setStretchFactor(0, 0);
    Divisao->setStretchFactor(1, 1);
    // Stretch 1 gives the splitter all the height left under the search panel.
    Column->addWidget(Divisao, 1);

    // Runs only once the offer links, the list and the entry pane exist, since the tab order
    // chains them. The search box gets the first focus.
    SetTabOrder();
    cbChave->setFocus();
    // The list's viewport is watched as well as the list, because mouse and wheel events reach the
    // viewport rather than the view itself.
    for (QObject* Watched :
         std::initializer_list<QObject*>{Lista, Lista->viewport(), bAtivaDicionario})
        Watched->installEventFilter(this);
    BuildCopyActions();
    BuildMemoryActions();
    BuildShortcuts();

    connect(bProcura, &QPushButton::clicked, this, &TBuscaCodigo::bProcuraClick);
    connect(bOK, &QPushButton::clicked, this, &QWidget::close);
    connect(bAtivaDicionario, &QToolButton::clicked, this, &TBuscaCodigo::bAtivaDicionarioClick);
    connect(cbOrdem, &QComboBox::currentIndexChanged, this, &TBuscaCodigo::OrderChosen);
    // Lista has a selection model only after setModel in BuildResultList. Each change of
    // selection, by mouse or by keys, runs ListaClick.
    connect(Lista->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TBuscaCodigo::ListaClick);
}

QFrame* TBuscaCodigo::BuildSearchPanel() {
    // Every child is placed at a fixed pixel geometry. The order combo starts at 660 and is 90
    // wide, so it ends at 750, inside the minimum width of 760.
    Panel1 = Panel("Panel1", 41);
    Label2 = Label(Panel1, "Label2", QStringLiteral("Pesquisar:"), {6, 8, 51, 14});
    Label1 = Label(Panel1, "Label1", QStringLiteral("Qtd:"), {6, 24, 20, 14});
    Label4 = Label(Panel1, "Label4", QString(), {34, 24, 36, 14});
    cbChave = new TSearchBox(Panel1);
    cbChave->setGeometry(76, 8, 298, 22);
    // The search box reports three things through these handlers: Enter, a kept code chosen from
    // its list, and leaving downwards into the list.
    cbChave->SetSearchHandler([this] { cbChaveKeyPress(); });
    cbChave->SetCodeHandler([this](const QString& Code) { ShowKeptCode(Code); });
    cbChave->SetLeaveHandler([this] { FocusFirstLine(); });
    bProcura = BitButton(Panel1, "bProcura", QStringLiteral("&Procurar"), SearchPicture(),
                         {387, 8, 79, 23});
    // Drawn once, and shown again at each change of the dictionary mode.
    ClosedBook_ = ClosedBookPicture();
    OpenBook_ = OpenBookPicture();
    bAtivaDicionario = SpeedButton(Panel1, "bAtivaDicionario", ClosedBook_, {483, 8, 25, 25});
    bAtivaDicionario->setShortcut(QKeySequence(Qt::ALT | Qt::Key_D));
    // Reached by Tab; a click leaves the focus in the search box, whose list it opens.
    bAtivaDicionario->setFocusPolicy(Qt::TabFocus);
    SetDictionaryTip(QStringLiteral("Abrir dicion\u00E1rio"));
    bOK = BitButton(Panel1, "bOK", QStringLiteral("&Sair"), ClosePicture(), {528, 8, 78, 23});
    // In the panel's free space, right of the buttons: the order of the list.
    LabelOrdem = Label(Panel1, "LabelOrdem", QStringLiteral("&Ordem:"), {622, 12, 36, 14});
    cbOrdem = new QComboBox(Panel1);
    cbOrdem->setObjectName(QStringLiteral("cbOrdem"));
    // Index 0 is code and index 1 is relevance. OrderChosen reads the index, not the text.
    cbOrdem->addItem(QStringLiteral("c\u00F3digo"));
    cbOrdem->addItem(QStringLiteral("relev\u00E2ncia"));
    cbOrdem->setGeometry(660, 8, 90, 22);
    cbOrdem->setAccessibleName(QStringLiteral("Ordem da lista"));
    // The label's &O makes Alt+O move the focus to the combo.
    LabelOrdem->setBuddy(cbOrdem);
    return Panel1;
}

TResultListView* TBuscaCodigo::BuildResultList() {
    Lista = new TResultListView;
    Lista->setObjectName(QStringLiteral("Lista"));
    Lista->setFont(QFont(QString::fromLatin1(kTextFontName), 9));
    Lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Every row has one size: a listing of every entry is laid out at once.
    Lista->setUniformItemSizes(true);
    // The model and its delegate are created with Lista as their parent. The delegate is given the
    // model to draw each line from it.
    Linhas = new TResultListModel(Lista);
    Lista->setModel(Linhas);
    LinhasDelegate_ = new TResultListDelegate(*Linhas, Lista);
    Lista->setItemDelegate(LinhasDelegate_);
    Ofertas = new TOfferBar(*Lista);
    // Choosing an offer runs a new search through OfferChosen.
    Ofertas->SetChoiceHandler([this](const std::string& Query) { OfferChosen(Query); });
    return Lista;
}

TEntryPane* TBuscaCodigo::BuildEntryPane() {
    Entry_ = new TEntryPane;
    // Events from the entry pane come back to the window: a finished selection, a followed range
    // link, a double click on the code, and the wheel, whose bool result is returned to the pane.
    Entry_->SetSelectionHandler([this] { DetalheSelectionChange(); });
    Entry_->SetLinkHandler([this](const QString& Query) { FollowRangeLink(Query); });
    Entry_->SetCodeHandler([this] { Label3DblClick(); });
    Entry_->SetWheelHandler([this](const QWheelEvent& Wheel) { return WheelTurned(Wheel); });
    return Entry_;
}

void TBuscaCodigo::SetTabOrder() {
    // The offers, when shown, come right after the search box that they answer.
    QWidget* Before = cbChave;
    // Chains the focus from the search box through each offer link, then the buttons, the order
    // combo and the list.
    for (QPushButton* Link : Ofertas->Links()) {
        setTabOrder(Before, Link);
        Before = Link;
    }
    for (QWidget* Next :
         std::initializer_list<QWidget*>{bProcura, bAtivaDicionario, bOK, cbOrdem, Lista}) {
        setTabOrder(Before, Next);
        Before = Next;
    }
    // At this point Before is Lista, so the entry pane's controls follow the list in the tab
    // order.
    Entry_->FollowInTabOrder(*Before);
}

void TBuscaCodigo::FormCreate(const QStringList& Arguments) {
    for (const QString& Argument : Arguments)
        DataSetArguments_.push_back(Argument.toStdString());
    AddRememberedDataSet();
    // A missing file is not thrown here. OpenDataSet returns its name, and its message is shown in
    // a box. MissingFile_ is then set, and the window is not shown afterwards.
    RunGuarded(this, [&] {
        if (const std::optional<std::string> Missing =
                OpenDataSet(State_.DataSet, DataSetArguments_, TDictionaryReading::Lookups)) {
            ShowPlainMessage(QString::fromStdString(MissingFileMessage(*Missing)));
            MissingFile_ = true;
        }
    });
    // Runs whether or not the opening succeeded, so the order control reflects the data set as it
    // stands.
    SettleOrderControl();
}

void TBuscaCodigo::OpenTheDataSet() {
    // The flag is cleared and the old result emptied before the data set is opened again.
    ReopenDataSet_ = false;
    State_.Result = TSearchResult{};
    const std::optional<std::string> Missing =
        OpenDataSet(State_.DataSet, DataSetArguments_, TDictionaryReading::Lookups);
    SettleOrderControl();
    // Unlike in FormCreate, a missing file here is thrown as a DataSetError with a Windows-1252
    // message, for the search's guard to show.
    if (Missing)
        throw DataSetError(Utf8ToCp1252Lossy(MissingFileMessage(*Missing)));
    // The whole dictionary of the data set opened again, as after the first paint.
    LoadWholeDictionary(State_.DataSet);
}

void TBuscaCodigo::SettleOrderControl() {
    // Only a data set with ranking data enables the combo and its label. The tooltip and the
    // accessible description give either the meaning of the two orders or why ranking is
    // unavailable.
    const bool Ranked = HoldsRankingData(State_.DataSet);
    cbOrdem->setEnabled(Ranked);
    LabelOrdem->setEnabled(Ranked);
    const QString Why =
        Ranked
            ? QStringLiteral("C\u00F3digo: as entradas na ordem dos c\u00F3digos. Relev\u00E2ncia: "
                             "a que melhor responde primeiro.")
            : FromCp1252(NoRankingDataMessage(State_.DataSet)) + QStringLiteral(".");
    cbOrdem->setToolTip(Why);
    cbOrdem->setAccessibleDescription(Why);
}

void TBuscaCodigo::showEvent(QShowEvent* Event) {
    QMainWindow::showEvent(Event);
    // Shown_ limits FormShow to the first show; any later show does nothing more.
    if (!Shown_) {
        Shown_ = true;
        FormShow();
    }
}

void TBuscaCodigo::paintEvent(QPaintEvent* Event) {
    QMainWindow::paintEvent(Event);
    // Painted_ limits the scheduling to the first paint, so later repaints schedule nothing.
    if (!Painted_) {
        Painted_ = true;
        // After this paint has reached the screen.
        QTimer::singleShot(0, this, &TBuscaCodigo::FinishOpening);
    }
}

void TBuscaCodigo::FinishOpening() {
    // An error while loading is handled inside RunGuarded, so WindowWordPartners runs afterwards
    // either way.
    RunGuarded(this, [this] { LoadWholeDictionary(State_.DataSet); });
    // Made here rather than at the first search, which then answers at once.
    WindowWordPartners();
}

void TBuscaCodigo::FormShow() {
    Entry_->View().SetTabStops(
        std::vector<int>(std::begin(kTabStopsInPoints), std::end(kTabStopsInPoints)));
}

} // namespace buscacid
