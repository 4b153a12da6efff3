/*
 * Builds the entry pane as a column: a code panel of fixed height over the entry view, which takes
 * all the remaining space. One event filter watches the view, its viewport and the code label, and
 * passes mouse, wheel and key events to handlers that the owner sets later. Each handler is tested
 * before it is called, so any of them can be left unset. Selection moves go from the QtRichView
 * wrapper to TSelectionGesture, which calls the selection handler once a selection is finished.
 */
#include "window/EntryPane.h"

#include "display/TextFont.h"
#include "window/Controls.h"
#include "window/EntryLinks.h"
#include "window/EntryTextEdit.h"
#include "window/MatchHighlight.h"
#include "window/QtRichView.h"
#include "window/SelectionGesture.h"

#include <QAction>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace buscacid {

TEntryPane::TEntryPane(QWidget* Parent) : QWidget(Parent) {
    auto* Column = new QVBoxLayout(this);
    Column->setContentsMargins(0, 0, 0, 0);
    Column->setSpacing(0);
    Column->addWidget(BuildCodePanel());
    Column->addWidget(BuildEntryView(), 1);
    // Mouse and wheel events arrive at the viewport, and key events at the text edit itself, so
    // both have to be watched.
    for (QObject* Watched : std::initializer_list<QObject*>{Detalhe, Detalhe->viewport(), Label3})
        Watched->installEventFilter(this);
}

TEntryPane::~TEntryPane() = default;

QFrame* TEntryPane::BuildCodePanel() {
    Panel2 = Panel("Panel2", 22);
    Label5 = Label(Panel2, "Label5", QStringLiteral("Descri\u00E7\u00E3o:"), {6, 4, 52, 14});
    // The label starts 4 pixels wide; ShowCode widens it to each code with adjustSize.
    Label3 = Label(Panel2, "Label3", QString(), {70, 4, 4, 18});
    QFont CodeFont(QString::fromLatin1(kTextFontName), 11);
    CodeFont.setBold(true);
    Label3->setFont(CodeFont);
    return Panel2;
}

QTextEdit* TEntryPane::BuildEntryView() {
    Detalhe = new TEntryTextEdit;
    Detalhe->setObjectName(QStringLiteral("Detalhe"));
    Detalhe->setFont(QFont(QString::fromLatin1(kTextFontName), 9));
    Detalhe->setReadOnly(true);
    Detalhe->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Tab moves on to the next control instead of being taken by the read-only view.
    Detalhe->setTabChangesFocus(true);
    Detalhe->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Detalhe->setLineWrapMode(QTextEdit::WidgetWidth);
    // The pointer shows the links of the entry's lines as the mouse passes over them.
    Detalhe->viewport()->setMouseTracking(true);
    DetalheView_ = std::make_unique<QtRichView>(*Detalhe);
    // The lambda reads SelectionFinished_ when it runs, so a handler set after construction is
    // still reached.
    DetalheGesture_ = new TSelectionGesture(*Detalhe, [this] {
        if (SelectionFinished_)
            SelectionFinished_();
    });
    DetalheView_->SetSelectionHandler([this] { DetalheGesture_->SelectionMoved(); });
    return Detalhe;
}

void TEntryPane::SetSelectionHandler(std::function<void()> Handler) {
    SelectionFinished_ = std::move(Handler);
}

void TEntryPane::SetLinkHandler(std::function<void(const QString& Query)> Handler) {
    LinkFollowed_ = std::move(Handler);
}

void TEntryPane::SetCodeHandler(std::function<void()> Handler) {
    CodeDoubleClicked_ = std::move(Handler);
}

void TEntryPane::SetWheelHandler(std::function<bool(const QWheelEvent&)> Handler) {
    WheelTurned_ = std::move(Handler);
}

RichView& TEntryPane::View() {
    return *DetalheView_;
}

void TEntryPane::SetZoom(double Factor) {
    DetalheView_->SetZoom(Factor);
}

void TEntryPane::MarkEntry(const TMatchedWords* Matched) {
    // Must run after the entry has been rendered into the document. The links are marked first,
    // then the matches are coloured over the same text.
    MarkRangeLinks(*Detalhe->document(), Detalhe->palette().color(QPalette::Link));
    if (Matched)
        HighlightMatches(*Detalhe->document(), *Matched);
}

QString TEntryPane::Text() const {
    return Detalhe->toPlainText();
}

QString TEntryPane::Code() const {
    return Label3->text();
}

// Clearing the label and repainting the panel at once keeps the old code from showing while a slow
// search follows. adjustSize fits the label to the new code.
void TEntryPane::ShowCode(const QString& Code) {
    Label3->clear();
    Panel2->repaint();
    Label3->setText(Code);
    Label3->adjustSize();
    Label3->repaint();
}

void TEntryPane::ClearCode() {
    Label3->clear();
    Label3->repaint();
}

void TEntryPane::AddCodeActions(const QList<QAction*>& CodeActions) {
    Label3->addActions(CodeActions);
    Label3->setContextMenuPolicy(Qt::ActionsContextMenu);
    // A click gives the code label the focus, so that the copy keys reach it.
    Label3->setFocusPolicy(Qt::ClickFocus);
}

void TEntryPane::AddCopyActions(QAction& CopyEntry, QAction& CopySelection) {
    // The action starts disabled and then follows copyAvailable, which the view emits as a
    // selection appears and goes away.
    CopySelection.setEnabled(false);
    connect(&CopySelection, &QAction::triggered, Detalhe, &QTextEdit::copy);
    connect(Detalhe, &QTextEdit::copyAvailable, &CopySelection, &QAction::setEnabled);
    Detalhe->addActions({&CopyEntry, &CopySelection});
    Detalhe->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void TEntryPane::AddSharedAction(QAction& Shared) {
    Label3->addAction(&Shared);
    Detalhe->addAction(&Shared);
}

void TEntryPane::FollowInTabOrder(QWidget& Before) {
    setTabOrder(&Before, Detalhe);
}

// Events that aren't consumed go on to the base filter. A double click on the code and Enter in
// the view are always consumed, even without a handler or a link; a wheel turn is consumed only
// when the wheel handler returns true.
bool TEntryPane::eventFilter(QObject* Watched, QEvent* Event) {
    switch (Event->type()) {
    case QEvent::MouseButtonRelease:
        if (Watched == Detalhe->viewport())
            MouseReleased(static_cast<const QMouseEvent&>(*Event));
        break;
    case QEvent::MouseMove:
        if (Watched == Detalhe->viewport())
            MouseMoved(static_cast<const QMouseEvent&>(*Event));
        break;
    case QEvent::MouseButtonDblClick:
        if (Watched == Label3) {
            if (CodeDoubleClicked_)
                CodeDoubleClicked_();
            return true;
        }
        break;
    case QEvent::Wheel:
        if (Watched == Detalhe->viewport() && WheelTurned_ &&
            WheelTurned_(static_cast<const QWheelEvent&>(*Event)))
            return true;
        break;
    case QEvent::KeyPress:
        if (Watched == Detalhe) {
            const auto& Key = static_cast<const QKeyEvent&>(*Event);
            if (Key.key() == Qt::Key_Return || Key.key() == Qt::Key_Enter) {
                const QString Link = RangeLinkAtCaret(*Detalhe);
                if (!Link.isEmpty() && LinkFollowed_)
                    LinkFollowed_(Link);
                return true;
            }
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(Watched, Event);
}

// The pointer is a hand over any anchor, which MarkRangeLinks sets only on range links, and an
// I-beam everywhere else.
void TEntryPane::MouseMoved(const QMouseEvent& Mouse) {
    const bool OverLink = !Detalhe->anchorAt(Mouse.position().toPoint()).isEmpty();
    Detalhe->viewport()->setCursor(OverLink ? Qt::PointingHandCursor : Qt::IBeamCursor);
}

// Only a plain left click follows a link. With a selection in place the release ends a drag
// instead, so the link is not followed.
void TEntryPane::MouseReleased(const QMouseEvent& Mouse) {
    // A click, not the end of a selection: a drag over a link selects its text.
    if (Mouse.button() != Qt::LeftButton || Mouse.modifiers() != Qt::NoModifier ||
        Detalhe->textCursor().hasSelection())
        return;
    const QString Link = Detalhe->anchorAt(Mouse.position().toPoint());
    if (!Link.isEmpty() && LinkFollowed_)
        LinkFollowed_(Link);
}

} // namespace buscacid
