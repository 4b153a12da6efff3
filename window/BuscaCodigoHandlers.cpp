// The handlers of the search, the entry display, the searches started from the entry pane and the
// dictionary button.

#include "dataset/DataSetOpening.h"
#include "dataset/InOutError.h"
#include "display/EntryDisplay.h"
#include "search/CodeRangeListing.h"
#include "search/CodeSyntax.h"
#include "search/Offers.h"
#include "window/Announcements.h"
#include "window/BraceFont.h"
#include "window/BuscaCodigo.h"
#include "window/Cp1252Text.h"
#include "window/EntryPane.h"
#include "window/MatchHighlight.h"
#include "window/MessageBoxes.h"
#include "window/OfferBar.h"
#include "window/ResultListModel.h"
#include "window/ResultListView.h"
#include "window/SearchBox.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace buscacid {

namespace {
// The words of the dictionary, in its order, as the search box lists them. The header's count
// bounds the list, and so do the words the table holds: a header that declares more words than
// the file has must not make the list read empty positions.
QStringList DictionaryWords(const TDataSet& DataSet) {
    const TWordIndex& Dictionary = DataSet.Dictionary;
    // Positions run from 1 to Listed. For example, a header of 500 words over a table of 480 lists
    // 480. A count of zero or less runs no loop, and max(…, 0) keeps reserve from getting a
    // negative size.
    const int32_t Listed = std::min(DataSet.WordCount, Dictionary.Count());
    QStringList Words;
    Words.reserve(std::max(Listed, 0));
    for (int32_t Position = 1; Position <= Listed; ++Position)
        Words.append(FromCp1252(AsciiSmallLetters(std::string(Dictionary.At(Position).Word))));
    return Words;
}
} // namespace

void TBuscaCodigo::bProcuraClick() {
    // Runs in this order: the text is kept for OrderChosen and added to the history, the matched
    // words are rebuilt for the delegate's colouring, the data set is opened again if an earlier
    // read found a file rewritten, and then the search runs.
    RunGuarded(this, [this] {
        Searched_ = cbChave->currentText();
        AddSearch(Searched_);
        RefreshHistory();
        const std::string Typed = ToCp1252(Searched_);
        Matched_ = std::make_unique<TMatchedWords>(Typed, WindowWordPartners());
        LinhasDelegate_->SetMatched(Matched_.get());
        if (ReopenDataSet_)
            OpenTheDataSet();
        try {
            const bool RangeListed =
                RunSearchOrRange(State_.DataSet, Typed, State_.Result, *this, State_.Order);
            // ResultCounted sets NothingFound_ during the run, and a listed range counts as found.
            // Only then is the whole dictionary loaded and the offers found; in relevance order,
            // partial matches are listed too.
            if (NothingFound_ && !RangeListed) {
                LoadWholeDictionary(State_.DataSet);
                Ofertas->Show(FindOffers(State_.DataSet, Typed));
                AnnounceOffers(*Ofertas);
                if (State_.Order == TOrder::Relevance)
                    ListPartialMatches(State_.DataSet, Typed, State_.Result, *this);
                // Runs after the offers are shown, so their height is known.
                KeepOffersClear();
            }
        } catch (const DataSetError&) {
            // A file rewritten by another build: the box says so, and the next search opens the
            // data set again, whole, as it is then.
            Linhas->Show();
            ReopenDataSet_ = true;
            throw;
        } catch (...) {
            // A failed read leaves the lines listed before it.
            Linhas->Show();
            throw;
        }
    });
}

void TBuscaCodigo::OrderChosen() {
    // Index 1 is relevance and any other index is code. Without an earlier search, the order is
    // only kept for the next one.
    State_.Order = cbOrdem->currentIndex() == 1 ? TOrder::Relevance : TOrder::Code;
    if (Searched_.isEmpty())
        return;
    // The last search's text is put back, since the box may hold other text by now, and searched
    // again in the new order.
    cbChave->setEditText(Searched_);
    bProcuraClick();
}

void TBuscaCodigo::KeepOffersClear() {
    constexpr int kGap = 8;
    // For example, offers 30 pixels high over a list with lines leave 38 pixels free at the top.
    // Hidden offers or an empty list leave none.
    Lista->KeepTopFree(Ofertas->isVisible() && Linhas->rowCount() > 0 ? Ofertas->height() + kGap
                                                                      : 0);
}

void TBuscaCodigo::OfferChosen(const std::string& Query) {
    cbChave->setEditText(FromCp1252(Query));
    bProcuraClick();
}

void TBuscaCodigo::SearchStarted() {
    NothingFound_ = false;
    // Stopping the timer keeps the previous entry from being counted as opened.
    OpenedTimer_->stop();
    ShownEntry_.clear();
    aFavorito->setEnabled(false);
    Ofertas->Show({});
    Lista->KeepTopFree(0);
    Linhas->Clear();
    Entry_->View().Clear();
    Label4->setText(QStringLiteral("..."));
    // repaint rather than update, so "..." appears at once while the search holds the event loop.
    Label4->repaint();
    Entry_->ClearCode();
    AnnounceSearch(*this);
}

void TBuscaCodigo::QueryEmpty() {
    Label4->clear();
    Label4->repaint();
}

void TBuscaCodigo::ResultCounted(int32_t Count) {
    // A count of zero sets NothingFound_, which bProcuraClick reads after the search returns.
    NothingFound_ = Count == 0;
    Label4->setText(QString::number(Count));
    AnnounceCount(*this, Count);
}

void TBuscaCodigo::EntryListed(const TResultEntry& Entry) {
    Linhas->Add(Entry);
}

void TBuscaCodigo::ListingFinished() {
    Linhas->Show();
    Lista->setFocus();
    // The current index is cleared, so the list has the focus but no line chosen, and no entry
    // shows until the user picks one.
    Lista->setCurrentIndex(QModelIndex());
}

void TBuscaCodigo::ListaClick() {
    const QModelIndex Current = Lista->currentIndex();
    // A deselection, or a change that leaves no valid current line, does nothing.
    if (!Current.isValid() || !Lista->selectionModel()->isSelected(Current))
        return;
    const int Index = Current.row();
    RunGuarded(this, [&] {
        Entry_->ShowCode(FromCp1252(ListedCode(Linhas->Entry(Index))));
        AnnounceEntry(*this, FromCp1252(Linhas->Line(Index)));
        // The brace font is chosen when the first entry is shown and kept in the state afterwards.
        if (State_.BraceFont.empty())
            State_.BraceFont = BraceFontName();
        try {
            ShowEntry(State_.DataSet.TxtFile,
                      State_.Result.ResultList.at(static_cast<size_t>(Index)), Entry_->View(),
                      State_.Flags, State_.BraceFont);
            Entry_->MarkEntry(Matched_.get());
        } catch (const DataSetError&) {
            // A rewritten file marks the data set to be opened again at the next search, as in
            // bProcuraClick.
            ReopenDataSet_ = true;
            throw;
        }
        // Only an entry that was shown without error reaches EntryShown.
        EntryShown(KeptEntry(ListedEntry(Index)));
        Lista->setFocus();
    });
}

void TBuscaCodigo::DetalheSelectionChange() {
    // Searches only when some text is selected and the selection-search flag is on.
    if (Entry_->View().SelectionLength() <= 0 || !State_.Flags.SelectionSearch)
        return;
    const std::u32string Selected = Entry_->View().SelectedText();
    cbChave->setEditText(
        QString::fromUcs4(Selected.data(), static_cast<qsizetype>(Selected.size())));
    bProcuraClick();
}

void TBuscaCodigo::FollowRangeLink(const QString& Query) {
    cbChave->setEditText(Query);
    bProcuraClick();
}

void TBuscaCodigo::Label3DblClick() {
    const QString Code = Entry_->Code();
    if (Code.isEmpty())
        return;
    // Searches the first three characters of the shown code: for example, "A01.2" searches "A01".
    cbChave->setEditText(Code.left(3));
    bProcuraClick();
}

void TBuscaCodigo::cbChaveKeyPress() {
    bProcuraClick();
}

void TBuscaCodigo::bAtivaDicionarioClick() {
    // The button toggles. With the dictionary shown, the box goes back to the history and the
    // closed book; otherwise the dictionary's words are listed and the popup opened. The
    // dictionary is loaded first either way.
    RunGuarded(this, [this] {
        LoadWholeDictionary(State_.DataSet);
        if (cbChave->DictionaryShown()) {
            SetDictionaryTip(QStringLiteral("Abrir Dicion\u00E1rio"));
            ShowHistory();
            bAtivaDicionario->setIcon(ClosedBook_);
            return;
        }
        SetDictionaryTip(QStringLiteral("Fechar dicion\u00E1rio"));
        cbChave->ShowDictionary(DictionaryWords(State_.DataSet));
        bAtivaDicionario->setIcon(OpenBook_);
        cbChave->showPopup();
    });
}

void TBuscaCodigo::SetDictionaryTip(const QString& Tip) {
    // The key is written in the platform's native form, for example Tip followed by "(Alt+D)".
    bAtivaDicionario->setToolTip(Tip + QStringLiteral(" (") +
                                 bAtivaDicionario->shortcut().toString(QKeySequence::NativeText) +
                                 QStringLiteral(")"));
}

} // namespace buscacid
