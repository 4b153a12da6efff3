// The dictionary list mode: the search box's drop-down list holds every dictionary word.

#include "dataset/DataSetOpening.h"
#include "window/BuscaCodigo.h"
#include "window/Cp1252Text.h"
#include "window/MessageBoxes.h"

#include <QComboBox>
#include <QListView>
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
            bAtivaDicionario->setToolTip(QStringLiteral("Abrir Dicion\u00E1rio"));
            cbChave->clear();
            cbChave->setEditText(Typed);
            bAtivaDicionario->setIcon(SalvaGlyph1->icon());
            return;
        }
        State_.DictionaryShown = true;
        bAtivaDicionario->setToolTip(QStringLiteral("Fechar dicion\u00E1rio"));
        // The header's count bounds the list, and so do the words the table holds: a header that
        // declares more words than the file has must not make the list read empty positions.
        const TWordIndex& Dictionary = State_.DataSet.Dictionary;
        const int32_t Listed = std::min(State_.DataSet.WordCount, Dictionary.Count());
        QStringList Words;
        Words.reserve(std::max(Listed, 0));
        for (int32_t Position = 1; Position <= Listed; ++Position)
            Words.append(FromCp1252(ListedWord(Dictionary.At(Position).Word)));
        cbChave->addItems(Words);
        cbChave->setCurrentIndex(-1);
        cbChave->setEditText(Typed);
        bAtivaDicionario->setIcon(SalvaGlyph2->icon());
        cbChave->showPopup();
    });
}
