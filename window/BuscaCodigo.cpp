#include "window/BuscaCodigo.h"

#include "dataset/DataSetOpening.h"
#include "dataset/InOutError.h"
#include "dataset/Windows1252.h"
#include "window/AccessibleNames.h"
#include "window/Cp1252Text.h"
#include "window/EntryTextEdit.h"
#include "window/MatchHighlight.h"
#include "window/MessageBoxes.h"
#include "window/OfferBar.h"
#include "window/Pictures.h"
#include "window/ResultListModel.h"
#include "window/ResultListView.h"
#include "window/SelectionGesture.h"
#include "window/UserFiles.h"

#include <QComboBox>
#include <QCompleter>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSplitter>
#include <QStringListModel>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
const QString kCaption =
    QStringLiteral("Varnel  -  Pesquisa na CID-10   -   Kelvadon  -  Vers\u00E3o 2.4  -  01/01/03");
constexpr int kTabStopsInPoints[] = {150, 300, 450, 600};
// Wide enough for every control of the top panel, the rightmost, the order, ending at 750 pixels.
constexpr int kMinimumWidth = 760;
// Thin, so that the entry lies about where it lay before the list could be made taller.
constexpr int kSplitHandle = 4;

template <typename Control> Control* Named(Control* Widget, const char* Name) {
    Widget->setObjectName(QString::fromLatin1(Name));
    return Widget;
}

QFrame* Panel(const char* Name, int Height) {
    auto* Frame = Named(new QFrame, Name);
    Frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Frame->setFixedHeight(Height);
    return Frame;
}

QLabel* Label(QWidget* Parent, const char* Name, const QString& Text, QRect Place) {
    auto* Caption = Named(new QLabel(Text, Parent), Name);
    Caption->setGeometry(Place);
    return Caption;
}

QToolButton* SpeedButton(QWidget* Parent, const char* Name, const QIcon& Picture, QRect Place) {
    auto* Button = Named(new QToolButton(Parent), Name);
    Button->setIcon(Picture);
    Button->setAutoRaise(true);
    Button->setFocusPolicy(Qt::NoFocus);
    Button->setGeometry(Place);
    return Button;
}

QPushButton* BitButton(QWidget* Parent, const char* Name, const QString& Text, const QIcon& Picture,
                       QRect Place) {
    auto* Button = Named(new QPushButton(Picture, Text, Parent), Name);
    // Enter on a button that has the focus clicks it, as users of desktop dialogs expect.
    Button->setAutoDefault(true);
    Button->setGeometry(Place);
    return Button;
}
} // namespace

TBuscaCodigo::TBuscaCodigo(const QStringList& Arguments, QWidget* Parent) : QMainWindow(Parent) {
    QStringList DataSetNamed = Arguments;
    NoMemory_ = TakeNoMemoryOption(DataSetNamed);
    if (!NoMemory_)
        Settings_ = ReadWindowSettings();
    OpenKeptLists();
    BuildLayout();
    NameControls(*this);
    FormCreate(DataSetNamed);
    ApplySettings();
}

TBuscaCodigo::~TBuscaCodigo() = default;

void TBuscaCodigo::BuildLayout() {
    setObjectName(QStringLiteral("BuscaCodigo"));
    setWindowTitle(kCaption);
    setFont(QFont(QStringLiteral("Arial"), 8));
    resize(808, 575);
    setMinimumWidth(kMinimumWidth);

    auto* Client = new QWidget;
    auto* Column = new QVBoxLayout(Client);
    Column->setContentsMargins(0, 0, 0, 0);
    Column->setSpacing(0);
    setCentralWidget(Client);
    Column->addWidget(BuildSearchPanel());
    Divisao = Named(new QSplitter(Qt::Vertical), "Divisao");
    Divisao->setChildrenCollapsible(false);
    Divisao->setHandleWidth(kSplitHandle);
    Divisao->addWidget(BuildResultList());
    Divisao->addWidget(BuildEntryPane());
    // A taller or shorter window changes the entry's height; the list keeps the one the user set.
    Divisao->setStretchFactor(0, 0);
    Divisao->setStretchFactor(1, 1);
    Column->addWidget(Divisao, 1);

    SetTabOrder();
    cbChave->setFocus();
    for (QObject* Watched : std::initializer_list<QObject*>{
             cbChave, cbChave->lineEdit(), cbChave->view(), cbChave->view()->viewport(), Lista,
             Lista->viewport(), Detalhe, Detalhe->viewport(), bAtivaDicionario, Label3})
        Watched->installEventFilter(this);
    BuildCopyActions();
    BuildMemoryActions();
    BuildShortcuts();

    connect(bProcura, &QPushButton::clicked, this, &TBuscaCodigo::bProcuraClick);
    connect(bOK, &QPushButton::clicked, this, &QWidget::close);
    connect(bAtivaDicionario, &QToolButton::clicked, this, &TBuscaCodigo::bAtivaDicionarioClick);
    connect(cbOrdem, &QComboBox::currentIndexChanged, this, &TBuscaCodigo::cbOrdemChange);
    connect(Lista->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TBuscaCodigo::ListaClick);
}

QFrame* TBuscaCodigo::BuildSearchPanel() {
    Panel1 = Panel("Panel1", 41);
    Label2 = Label(Panel1, "Label2", QStringLiteral("Pesquisar:"), {6, 8, 51, 14});
    Label1 = Label(Panel1, "Label1", QStringLiteral("Qtd:"), {6, 24, 20, 14});
    Label4 = Label(Panel1, "Label4", QString(), {34, 24, 36, 14});
    cbChave = Named(new QComboBox(Panel1), "cbChave");
    cbChave->setEditable(true);
    cbChave->setInsertPolicy(QComboBox::NoInsert);
    cbChave->setMaxVisibleItems(16);
    // Every row of the list has one height: the dictionary's tens of thousands of words then open
    // without the list measuring each of them.
    if (auto* Rows = qobject_cast<QListView*>(cbChave->view()))
        Rows->setUniformItemSizes(true);
    cbChave->setGeometry(76, 8, 298, 22);
    NothingToComplete_ = new QStringListModel(this);
    cbChave->completer()->setModel(NothingToComplete_);
    bProcura = BitButton(Panel1, "bProcura", QStringLiteral("&Procurar"), SearchPicture(),
                         {387, 8, 79, 23});
    // Drawn once: the book button and the picture it keeps for later share it.
    const QIcon ClosedBook = ClosedBookPicture();
    bAtivaDicionario = SpeedButton(Panel1, "bAtivaDicionario", ClosedBook, {483, 8, 25, 25});
    bAtivaDicionario->setShortcut(QKeySequence(Qt::ALT | Qt::Key_D));
    // Reached by Tab; a click leaves the focus in the search box, whose list it opens.
    bAtivaDicionario->setFocusPolicy(Qt::TabFocus);
    SetDictionaryTip(QStringLiteral("Abrir dicion\u00E1rio"));
    bOK = BitButton(Panel1, "bOK", QStringLiteral("&Sair"), ClosePicture(), {528, 8, 78, 23});
    SalvaGlyph1 = SpeedButton(Panel1, "SalvaGlyph1", ClosedBook, {627, 8, 25, 25});
    SalvaGlyph2 = SpeedButton(Panel1, "SalvaGlyph2", OpenBookPicture(), {651, 8, 25, 25});
    SalvaGlyph1->hide();
    SalvaGlyph2->hide();
    // In the panel's free space, right of the buttons: the order of the list.
    LabelOrdem = Label(Panel1, "LabelOrdem", QStringLiteral("&Ordem:"), {622, 12, 36, 14});
    cbOrdem = Named(new QComboBox(Panel1), "cbOrdem");
    cbOrdem->addItem(QStringLiteral("c\u00F3digo"));
    cbOrdem->addItem(QStringLiteral("relev\u00E2ncia"));
    cbOrdem->setGeometry(660, 8, 90, 22);
    cbOrdem->setAccessibleName(QStringLiteral("Ordem da lista"));
    LabelOrdem->setBuddy(cbOrdem);
    return Panel1;
}

TResultListView* TBuscaCodigo::BuildResultList() {
    Lista = Named(new TResultListView, "Lista");
    Lista->setFont(QFont(QStringLiteral("Arial"), 9));
    Lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Every row has one size: a listing of every entry is laid out at once.
    Lista->setUniformItemSizes(true);
    Linhas = new TResultListModel(Lista);
    Lista->setModel(Linhas);
    LinhasDelegate_ = new TResultListDelegate(*Linhas, Lista);
    Lista->setItemDelegate(LinhasDelegate_);
    Ofertas = new TOfferBar(*Lista);
    Ofertas->SetChoiceHandler([this](const std::string& Query) { OfertaClick(Query); });
    return Lista;
}

QWidget* TBuscaCodigo::BuildEntryPane() {
    auto* Pane = new QWidget;
    auto* Column = new QVBoxLayout(Pane);
    Column->setContentsMargins(0, 0, 0, 0);
    Column->setSpacing(0);
    Column->addWidget(BuildCodePanel());
    Column->addWidget(BuildEntryView(), 1);
    return Pane;
}

QFrame* TBuscaCodigo::BuildCodePanel() {
    Panel2 = Panel("Panel2", 22);
    Label5 = Label(Panel2, "Label5", QStringLiteral("Descri\u00E7\u00E3o:"), {6, 4, 52, 14});
    Label3 = Label(Panel2, "Label3", QString(), {70, 4, 4, 18});
    QFont CodeFont(QStringLiteral("Arial"), 11);
    CodeFont.setBold(true);
    Label3->setFont(CodeFont);
    return Panel2;
}

QTextEdit* TBuscaCodigo::BuildEntryView() {
    Detalhe = Named(new TEntryTextEdit, "Detalhe");
    Detalhe->setFont(QFont(QStringLiteral("Arial"), 9));
    Detalhe->setReadOnly(true);
    Detalhe->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Detalhe->setTabChangesFocus(true);
    Detalhe->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Detalhe->setLineWrapMode(QTextEdit::WidgetWidth);
    // The pointer shows the links of the entry's lines as the mouse passes over them.
    Detalhe->viewport()->setMouseTracking(true);
    DetalheView_ = std::make_unique<QtRichView>(*Detalhe);
    DetalheGesture_ = new TSelectionGesture(*Detalhe, [this] { DetalheSelectionChange(); });
    DetalheView_->SetSelectionHandler([this] { DetalheGesture_->SelectionMoved(); });
    return Detalhe;
}

void TBuscaCodigo::SetTabOrder() {
    // The offers, when shown, come right after the search box that they answer.
    QWidget* Before = cbChave;
    for (QPushButton* Link : Ofertas->Links()) {
        setTabOrder(Before, Link);
        Before = Link;
    }
    for (QWidget* Next : std::initializer_list<QWidget*>{bProcura, bAtivaDicionario, bOK, cbOrdem,
                                                         Lista, Detalhe}) {
        setTabOrder(Before, Next);
        Before = Next;
    }
}

void TBuscaCodigo::FormCreate(const QStringList& Arguments) {
    State_.DictionaryShown = false;
    for (const QString& Argument : Arguments)
        DataSetArguments_.push_back(Argument.toStdString());
    AddRememberedDataSet();
    RunGuarded(this, [&] {
        if (const std::optional<std::string> Missing =
                OpenDataSet(State_.DataSet, DataSetArguments_, TDictionaryReading::Lookups)) {
            ShowPlainMessage(QString::fromStdString(MissingFileMessage(*Missing)));
            MissingFile_ = true;
        }
    });
    SettleOrderControl();
}

void TBuscaCodigo::OpenTheDataSet() {
    ReopenDataSet_ = false;
    State_.Result = TSearchResult{};
    const std::optional<std::string> Missing =
        OpenDataSet(State_.DataSet, DataSetArguments_, TDictionaryReading::Lookups);
    SettleOrderControl();
    if (Missing)
        throw DataSetError(Utf8ToCp1252Lossy(MissingFileMessage(*Missing)));
    // The whole dictionary of the data set opened again, as after the first paint.
    LoadWholeDictionary(State_.DataSet);
}

void TBuscaCodigo::SettleOrderControl() {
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
    if (!Shown_) {
        Shown_ = true;
        FormShow();
    }
}

void TBuscaCodigo::paintEvent(QPaintEvent* Event) {
    QMainWindow::paintEvent(Event);
    if (!Painted_) {
        Painted_ = true;
        // After this paint has reached the screen.
        QTimer::singleShot(0, this, &TBuscaCodigo::FinishOpening);
    }
}

void TBuscaCodigo::FinishOpening() {
    RunGuarded(this, [this] { LoadWholeDictionary(State_.DataSet); });
    // Made here rather than at the first search, which then answers at once.
    WindowWordPartners();
}

void TBuscaCodigo::FormShow() {
    DetalheView_->SetTabStops(
        std::vector<int>(std::begin(kTabStopsInPoints), std::end(kTabStopsInPoints)));
}
