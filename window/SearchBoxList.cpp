// The search box's drop-down list: the searches, the favourite codes and the codes opened, or, in
// the dictionary list mode, every dictionary word.

#include "dataset/DataSetOpening.h"
#include "window/BuscaCodigo.h"
#include "window/Cp1252Text.h"
#include "window/MessageBoxes.h"

#include <QComboBox>
#include <QCompleter>
#include <QListView>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QToolButton>

#include <algorithm>

namespace {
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

// The word as the list shows it: the capitals A to Z in small letters, every other byte as it is.
std::string ListedWord(std::string_view Typed) {
    std::string Word(Typed);
    for (char& Byte : Word)
        if (Byte >= 'A' && Byte <= 'Z')
            Byte = static_cast<char>(Byte + ('a' - 'A'));
    return Word;
}
} // namespace

void TBuscaCodigo::bAtivaDicionarioClick() {
    RunGuarded(this, [this] {
        LoadWholeDictionary(State_.DataSet);
        // The items change, the typed text never does.
        const QString Typed = cbChave->currentText();
        if (State_.DictionaryShown) {
            State_.DictionaryShown = false;
            SetDictionaryTip(QStringLiteral("Abrir Dicion\u00E1rio"));
            ShowHistory();
            bAtivaDicionario->setIcon(SalvaGlyph1->icon());
            return;
        }
        State_.DictionaryShown = true;
        SetDictionaryTip(QStringLiteral("Fechar dicion\u00E1rio"));
        // The header's count bounds the list, and so do the words the table holds: a header that
        // declares more words than the file has must not make the list read empty positions.
        const TWordIndex& Dictionary = State_.DataSet.Dictionary;
        const int32_t Listed = std::min(State_.DataSet.WordCount, Dictionary.Count());
        QStringList Words;
        Words.reserve(std::max(Listed, 0));
        for (int32_t Position = 1; Position <= Listed; ++Position)
            Words.append(FromCp1252(ListedWord(Dictionary.At(Position).Word)));
        cbChave->clear();
        cbChave->addItems(Words);
        // Typing completes a dictionary word: the mode is for picking one of them.
        cbChave->completer()->setModel(cbChave->model());
        cbChave->setCurrentIndex(-1);
        cbChave->setEditText(Typed);
        bAtivaDicionario->setIcon(SalvaGlyph2->icon());
        cbChave->showPopup();
    });
}

void TBuscaCodigo::SetDictionaryTip(const QString& Tip) {
    bAtivaDicionario->setToolTip(Tip + QStringLiteral(" (") +
                                 bAtivaDicionario->shortcut().toString(QKeySequence::NativeText) +
                                 QStringLiteral(")"));
}

void TBuscaCodigo::ShowHistory() {
    const QString Typed = cbChave->currentText();
    cbChave->clear();
    cbChave->addItems(Searches_->Items());
    AddCodeGroup(*cbChave, QStringLiteral("Favoritos"), QStringLiteral("\u2605 "),
                 Favourites_->Items());
    AddCodeGroup(*cbChave, QStringLiteral("Abertos recentemente"), QString(),
                 OpenedCodes_->Items());
    // A search of this list never completes what is typed: Enter searches what the box shows.
    cbChave->completer()->setModel(NothingToComplete_);
    cbChave->setCurrentIndex(-1);
    cbChave->setEditText(Typed);
}

void TBuscaCodigo::HistoryChosen(int Index) {
    if (!(cbChave->model()->flags(cbChave->model()->index(Index, 0)) & Qt::ItemIsEnabled))
        return;
    const QString Chosen = cbChave->itemText(Index);
    const QVariant Code = cbChave->itemData(Index);
    cbChave->hidePopup();
    if (Code.isValid()) {
        ShowKeptCode(Code.toString());
        return;
    }
    cbChave->setEditText(Chosen);
    bProcuraClick();
}
