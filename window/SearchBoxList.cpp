// The search box's drop-down list: the searches of this run, or, in the dictionary list mode,
// every dictionary word.

#include "dataset/DataSetOpening.h"
#include "window/BuscaCodigo.h"
#include "window/Cp1252Text.h"
#include "window/MessageBoxes.h"

#include <QComboBox>
#include <QCompleter>
#include <QListView>
#include <QStringListModel>
#include <QToolButton>

#include <algorithm>

namespace {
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
    cbChave->addItems(History_.Searches());
    // A search of this run never completes what is typed: Enter searches what the box shows.
    cbChave->completer()->setModel(NothingToComplete_);
    cbChave->setCurrentIndex(-1);
    cbChave->setEditText(Typed);
}

void TBuscaCodigo::HistoryChosen(int Index) {
    const QString Chosen = cbChave->itemText(Index);
    cbChave->hidePopup();
    cbChave->setEditText(Chosen);
    bProcuraClick();
}
