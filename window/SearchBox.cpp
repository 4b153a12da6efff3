#include "window/SearchBox.h"

#include <QAction>
#include <QCompleter>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QStringListModel>

#include <memory>

namespace buscacid {

namespace {
bool IsEnter(const QKeyEvent& Key) {
    return Key.key() == Qt::Key_Return || Key.key() == Qt::Key_Enter;
}

// A key that types a character, with no Ctrl, Alt or Meta held.
bool TypesText(const QKeyEvent& Key) {
    const Qt::KeyboardModifiers Commands = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    return (Key.modifiers() & Commands) == Qt::NoModifier && !Key.text().isEmpty() &&
           Key.text().front().isPrint();
}

// The entries of a list of codes ("CODE<tab>TITLE" each) under their Heading, which cannot be
// chosen; each item carries its code.
void AddCodeGroup(QComboBox& Box, const QString& Heading, const QString& Mark,
                  const QStringList& Entries) {
    if (Entries.isEmpty())
        return;
    Box.addItem(Heading);
    auto* Items = qobject_cast<QStandardItemModel*>(Box.model());
    if (QStandardItem* Head = Items ? Items->item(Box.count() - 1) : nullptr) {
        Head->setFlags(Qt::NoItemFlags);
        QFont Bold = Box.font();
        Bold.setBold(true);
        Head->setFont(Bold);
    }
    for (const QString& Entry : Entries) {
        const QString Code = Entry.section(QLatin1Char('\t'), 0, 0);
        const QString Title = Entry.section(QLatin1Char('\t'), 1);
        Box.addItem(Mark + Code + QStringLiteral("  ") + Title, Code);
    }
}
} // namespace

TSearchBox::TSearchBox(QWidget* Parent) : QComboBox(Parent) {
    setObjectName(QStringLiteral("cbChave"));
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(16);
    // Every row of the list has one height: the dictionary's tens of thousands of words then open
    // without the list measuring each of them.
    if (auto* Rows = qobject_cast<QListView*>(view()))
        Rows->setUniformItemSizes(true);
    NothingToComplete_ = new QStringListModel(this);
    completer()->setModel(NothingToComplete_);
    for (QObject* Watched :
         std::initializer_list<QObject*>{this, lineEdit(), view(), view()->viewport()})
        Watched->installEventFilter(this);
}

void TSearchBox::SetSearchHandler(std::function<void()> Handler) {
    Search_ = std::move(Handler);
}

void TSearchBox::SetCodeHandler(std::function<void(const QString& Code)> Handler) {
    ShowCode_ = std::move(Handler);
}

void TSearchBox::SetLeaveHandler(std::function<void()> Handler) {
    Leave_ = std::move(Handler);
}

void TSearchBox::SetMenuActions(QList<QAction*> Actions) {
    MenuActions_ = std::move(Actions);
}

void TSearchBox::ShowHistory(const QStringList& Searches, const QStringList& Favourites,
                             const QStringList& Opened) {
    DictionaryShown_ = false;
    const QString Typed = currentText();
    clear();
    addItems(Searches);
    AddCodeGroup(*this, QStringLiteral("Favoritos"), QStringLiteral("\u2605 "), Favourites);
    AddCodeGroup(*this, QStringLiteral("Abertos recentemente"), QString(), Opened);
    completer()->setModel(NothingToComplete_);
    setCurrentIndex(-1);
    setEditText(Typed);
}

void TSearchBox::ShowDictionary(const QStringList& Words) {
    DictionaryShown_ = true;
    const QString Typed = currentText();
    clear();
    addItems(Words);
    // Typing completes a dictionary word: the mode is for picking one of them.
    completer()->setModel(model());
    setCurrentIndex(-1);
    setEditText(Typed);
}

void TSearchBox::FocusWithTextSelected() {
    setFocus(Qt::ShortcutFocusReason);
    lineEdit()->selectAll();
}

bool TSearchBox::TakeTyping(const QKeyEvent& Key) {
    if (Key.key() != Qt::Key_Backspace && !TypesText(Key))
        return false;
    QLineEdit* Typed = lineEdit();
    setFocus(Qt::OtherFocusReason);
    if (Key.key() == Qt::Key_Backspace) {
        Typed->end(false);
        Typed->backspace();
    } else {
        if (Key.text() == QStringLiteral(" "))
            Typed->end(false);
        else
            Typed->selectAll();
        Typed->insert(Key.text());
    }
    return true;
}

void TSearchBox::HistoryChosen(int Index) {
    if (!(model()->flags(model()->index(Index, 0)) & Qt::ItemIsEnabled))
        return;
    const QString Chosen = itemText(Index);
    const QVariant Code = itemData(Index);
    hidePopup();
    if (Code.isValid()) {
        ShowCode_(Code.toString());
        return;
    }
    setEditText(Chosen);
    Search_();
}

bool TSearchBox::KeyPressed(QObject* Watched, const QKeyEvent& Key) {
    // One Enter starts exactly one search: in the box, whether its list is open or not and
    // whatever modifier is held.
    if (IsEnter(Key)) {
        if (Watched == view()) {
            const QModelIndex Picked = view()->currentIndex();
            if (Picked.isValid() && !DictionaryShown_) {
                HistoryChosen(Picked.row());
                return true;
            }
            if (Picked.isValid())
                setEditText(Picked.data().toString());
            Search_();
            hidePopup();
        } else {
            Search_();
        }
        return true;
    }
    if (Watched == view() || DictionaryShown_ || Key.modifiers().testFlag(Qt::AltModifier))
        return false;
    // Outside the dictionary mode the keys that would step through the list's items go to the
    // result list instead; a search is run from the list only by choosing it.
    switch (Key.key()) {
    case Qt::Key_Down:
    case Qt::Key_PageDown:
        Leave_();
        return true;
    case Qt::Key_Up:
    case Qt::Key_PageUp:
        return true;
    default:
        return false;
    }
}

void TSearchBox::MenuAsked(const QContextMenuEvent& Event) {
    const std::unique_ptr<QMenu> Menu(lineEdit()->createStandardContextMenu());
    Menu->addSeparator();
    Menu->addActions(MenuActions_);
    Menu->exec(Event.globalPos());
}

bool TSearchBox::eventFilter(QObject* Watched, QEvent* Event) {
    switch (Event->type()) {
    case QEvent::MouseButtonRelease:
        // An item of the history chosen with the mouse: the box's own handling would also choose
        // an item whenever the typed text matches one as the box loses the focus.
        if (Watched == view()->viewport() && !DictionaryShown_) {
            const QModelIndex Chosen =
                view()->indexAt(static_cast<const QMouseEvent&>(*Event).position().toPoint());
            if (Chosen.isValid())
                HistoryChosen(Chosen.row());
            return true;
        }
        break;
    case QEvent::ContextMenu:
        if (Watched == lineEdit()) {
            MenuAsked(static_cast<const QContextMenuEvent&>(*Event));
            return true;
        }
        break;
    case QEvent::Wheel:
        if (Watched == this && !DictionaryShown_)
            return true;
        break;
    case QEvent::KeyPress:
        if ((Watched == this || Watched == lineEdit() || Watched == view()) &&
            KeyPressed(Watched, static_cast<const QKeyEvent&>(*Event)))
            return true;
        break;
    default:
        break;
    }
    return QComboBox::eventFilter(Watched, Event);
}

} // namespace buscacid
