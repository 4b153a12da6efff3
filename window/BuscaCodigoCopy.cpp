// Copying what the window shows: the chosen entry's code, alone or with its title, from the result
// list and the code label; the entry, or the selected part of it, from the entry view.

#include "search/ResultLine.h"
#include "window/BuscaCodigo.h"
#include "window/ClipboardText.h"
#include "window/Cp1252Text.h"
#include "window/EntryPane.h"
#include "window/ResultListModel.h"
#include "window/ResultListView.h"

#include <QAction>

namespace buscacid {

namespace {
QAction* CopyAction(QWidget* Parent, const char* Name, const QString& Text,
                    const QKeySequence& Key = {}) {
    // The action is parented to the window, so it is freed with the window.
    auto* Action = new QAction(Text, Parent);
    Action->setObjectName(QString::fromLatin1(Name));
    Action->setShortcut(Key);
    // The key acts where the action's widget has the focus.
    Action->setShortcutContext(Qt::WidgetShortcut);
    return Action;
}
} // namespace

void TBuscaCodigo::BuildCopyActions() {
    aCopiaCodigo =
        CopyAction(this, "aCopiaCodigo", QStringLiteral("Copiar c\u00F3digo"), QKeySequence::Copy);
    aCopiaCodigoTitulo =
        CopyAction(this, "aCopiaCodigoTitulo", QStringLiteral("Copiar c\u00F3digo e t\u00EDtulo"),
                   QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    connect(aCopiaCodigo, &QAction::triggered, this, [this] { CopyListedCode(false); });
    connect(aCopiaCodigoTitulo, &QAction::triggered, this, [this] { CopyListedCode(true); });
    Lista->addActions({aCopiaCodigo, aCopiaCodigoTitulo});
    // The actions added to Lista become its context menu, and their keys act while Lista has the
    // focus.
    Lista->setContextMenuPolicy(Qt::ActionsContextMenu);
    Entry_->AddCodeActions({aCopiaCodigo, aCopiaCodigoTitulo});

    aCopiaEntrada = CopyAction(this, "aCopiaEntrada", QStringLiteral("Copiar entrada"));
    aCopiaSelecao = CopyAction(this, "aCopiaSelecao", QStringLiteral("Copiar sele\u00E7\u00E3o"),
                               QKeySequence::Copy);
    connect(aCopiaEntrada, &QAction::triggered, this, &TBuscaCodigo::CopyEntry);
    Entry_->AddCopyActions(*aCopiaEntrada, *aCopiaSelecao);
}

TBuscaCodigo::TListedEntry TBuscaCodigo::ListedEntry(int Row) const {
    const TResultEntry& Entry = Linhas->Entry(Row);
    // Code and title are read from the model's entry at Row through ListedCode and ListedTitle.
    return {std::string(ListedCode(Entry)), std::string(ListedTitle(Entry))};
}

QString TBuscaCodigo::KeptEntry(const TListedEntry& Entry) {
    return FromCp1252(Entry.Code) + QLatin1Char('\t') + FromCp1252(Entry.Title);
}

void TBuscaCodigo::CopyListedCode(bool WithTitle) {
    const QModelIndex Current = Lista->currentIndex();
    // Nothing is copied unless a line is both current and selected.
    if (!Current.isValid() || !Lista->selectionModel()->isSelected(Current))
        return;
    const TListedEntry Listed = ListedEntry(Current.row());
    std::string Copied = Listed.Code;
    // For example, code "A01" and title "Febre" give "A01 Febre". An empty title gives just "A01",
    // with no trailing space.
    if (WithTitle) {
        if (!Copied.empty() && !Listed.Title.empty())
            Copied += ' ';
        Copied += Listed.Title;
    }
    // An entry with neither code nor title copies nothing and is not kept as opened.
    if (Copied.empty())
        return;
    CopyToClipboard(FromCp1252(Copied));
    // A copied code counts as opened at once, without waiting for the opened timer.
    KeepOpened(KeptEntry(Listed));
}

void TBuscaCodigo::CopyEntry() {
    const QString Entry = Entry_->Text();
    if (Entry.isEmpty())
        return;
    CopyToClipboard(Entry);
    // Keeps ShownEntry_, the entry on display, not the list's current line.
    KeepOpened(ShownEntry_);
}

} // namespace buscacid
