#include "dataset/DictionaryBisection.h"

#include "dataset/BuildStamp.h"
#include "dataset/DictionaryFile.h"
#include "dataset/InOutError.h"
#include "dataset/IntegerText.h"
#include "dataset/LineEnds.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace buscacid {

namespace {
constexpr int64_t kBlockSize = 4096;
// The bytes read at a time when the whole file is looked through.
constexpr size_t kPassChunk = 65536;

std::string_view WordOf(std::string_view Line) {
    return Line.substr(0, Line.find(','));
}

// Whether Lines, whole word lines, are as the builder writes them: each word above the one before,
// each with a value that loading the whole dictionary takes. The last line may lack its line end.
bool InBuilderOrder(std::string_view Lines) {
    std::string_view Previous;
    for (size_t Pos = 0; Pos < Lines.size();) {
        const size_t End = std::min(Lines.find(kLineEnd, Pos), Lines.size());
        std::string_view Rest = Lines.substr(Pos, End - Pos);
        std::string_view Word;
        std::string_view Value;
        NextField(Rest, Word);
        NextField(Rest, Value);
        if (!ParseInteger(Value) || (Pos > 0 && !(Previous < Word)))
            return false;
        Previous = Word;
        Pos = End < Lines.size() ? AfterLineEnd(Lines, End) : End;
    }
    return true;
}

bool HoldsEndOfText(const TBlockFile& File) {
    std::string Chunk(kPassChunk, '\0');
    for (int64_t Pos = 0;;) {
        const size_t Read = File.ReadUpTo(Pos, Chunk.data(), Chunk.size());
        if (Read == 0)
            return false;
        if (std::string_view(Chunk.data(), Read).find(kEndOfText) != std::string_view::npos)
            return true;
        Pos += static_cast<int64_t>(Read);
    }
}
} // namespace

bool TDictionaryBisection::Open(TBlockFile File, int64_t FirstLine, int32_t Stamp) {
    if (HoldsEndOfText(File))
        return false;
    File_ = std::move(File);
    OpenedState_ = File_.State();
    End_ = OpenedState_.Size;
    FirstLine_ = std::min(FirstLine, End_);
    Stamp_ = Stamp;
    BlockStart_ = -1;
    Whole_.reset();
    return true;
}

TLoadedDictionary TDictionaryBisection::LoadWhole() const {
    TTextFile DicFile;
    DicFile.Assign(File_.ReadAll(), File_.Path());
    TDataSet Loaded;
    LoadDictionary(DicFile, Loaded);
    if (Loaded.BuildStamp != Stamp_)
        RaiseChangedBuild(File_.Path());
    return {Loaded.WordCount, std::move(Loaded.Dictionary)};
}

const TWordIndex* TDictionaryBisection::WholeTable() const {
    if (!Whole_ && File_.State() != OpenedState_)
        Whole_ = LoadWhole().Table;
    return Whole_ ? &*Whole_ : nullptr;
}

void TDictionaryBisection::CheckInOrder(std::string_view Before, std::string_view After) {
    if (!(Before < After))
        throw TNotAsBuilt{};
}

void TDictionaryBisection::CheckBlock() const {
    const std::string_view Block = Block_;
    // The whole lines of the block: from the first that begins in it (one that began before it is
    // not whole here) to the last line end, or to the file's end when the block holds it.
    size_t Begin = 0;
    if (BlockStart_ <= FirstLine_)
        Begin = static_cast<size_t>(FirstLine_ - BlockStart_);
    else if ((Begin = Block.find(kLineEnd)) != std::string_view::npos)
        Begin = AfterLineEnd(Block, Begin);
    size_t End = Block.size();
    if (BlockStart_ + static_cast<int64_t>(Block.size()) < End_)
        End = Block.rfind(kLineEnd) + 1;
    if (Begin == std::string_view::npos || Begin >= End)
        return;
    if (!InBuilderOrder(Block.substr(Begin, End - Begin)))
        throw TNotAsBuilt{};
}

const char* TDictionaryBisection::BlockHolding(int64_t Pos) const {
    const int64_t Start = Pos - Pos % kBlockSize;
    if (Start != BlockStart_) {
        Block_.resize(kBlockSize);
        Block_.resize(File_.ReadUpTo(Start, Block_.data(), Block_.size()));
        BlockStart_ = Start;
        CheckBlock();
    }
    if (Pos - BlockStart_ >= static_cast<int64_t>(Block_.size()))
        RaiseDamagedData(kReadBeyondEndOfFile, {File_.Path()});
    return Block_.data() + (Pos - BlockStart_);
}

TDictionaryBisection::TLine TDictionaryBisection::LineAt(int64_t Start) const {
    TLine Line;
    int64_t Pos = Start;
    while (Pos < End_) {
        const char Byte = *BlockHolding(Pos++);
        if (Byte == kLineEnd) {
            if (Pos < End_ && *BlockHolding(Pos) == kLineFeed)
                ++Pos;
            break;
        }
        Line.Text += Byte;
    }
    Line.Next = Pos;
    return Line;
}

int64_t TDictionaryBisection::FirstNotBelow(std::string_view Key) const {
    // Every line that begins before Low has a word below Key; none that begins at High or later.
    int64_t Low = FirstLine_;
    int64_t High = End_;
    while (Low < High) {
        const int64_t Middle = Low + (High - Low) / 2;
        // The first line that begins after Middle.
        int64_t Probe = Middle;
        while (Probe < High && *BlockHolding(Probe) != kLineEnd)
            ++Probe;
        if (Probe < High)
            Probe = LineAt(Probe).Next;
        if (Probe >= High) {
            // No line begins between Middle and High: the lines from Low are read one by one.
            while (Low < High) {
                const TLine Line = LineAt(Low);
                if (Line.Next < End_)
                    CheckInOrder(WordOf(Line.Text), WordOf(LineAt(Line.Next).Text));
                if (!(WordOf(Line.Text) < Key))
                    break;
                Low = Line.Next;
            }
            return Low;
        }
        // The probe and the line after it: a line across two blocks is whole in neither.
        const TLine Line = LineAt(Probe);
        if (Line.Next < End_)
            CheckInOrder(WordOf(Line.Text), WordOf(LineAt(Line.Next).Text));
        if (WordOf(Line.Text) < Key)
            Low = Line.Next;
        else
            High = Probe;
    }
    return Low;
}

int32_t TDictionaryBisection::ValueOf(std::string_view Line) {
    std::string_view Field;
    NextField(Line, Field);
    NextField(Line, Field);
    const std::optional<int32_t> Value = ParseInteger(Field);
    if (!Value)
        throw TNotAsBuilt{};
    return *Value;
}

bool TDictionaryBisection::Find(std::string_view Word, int32_t& Value) const {
    try {
        if (const TWordIndex* Table = WholeTable()) {
            int32_t Pos = 0;
            return IndexFind(*Table, Word, Pos, Value);
        }
        const int64_t Start = FirstNotBelow(Word);
        if (Start >= End_)
            return false;
        const TLine Line = LineAt(Start);
        if (WordOf(Line.Text) != Word)
            return false;
        Value = ValueOf(Line.Text);
        return true;
    } catch (const TNotAsBuilt&) {
        Whole_ = LoadWhole().Table;
        return Find(Word, Value);
    }
}

void TDictionaryBisection::ForEachBeginningWith(
    std::string_view Prefix, const std::function<void(std::string_view, int32_t)>& Visit) const {
    // Visited once every line is read: a walk that meets a disorder midway answers from the
    // table without visiting a word twice.
    std::vector<std::pair<std::string, int32_t>> Found;
    try {
        if (const TWordIndex* Table = WholeTable()) {
            IndexForEachBeginningWith(*Table, Prefix, Visit);
            return;
        }
        for (int64_t Start = FirstNotBelow(Prefix); Start < End_;) {
            const TLine Line = LineAt(Start);
            const std::string_view Word = WordOf(Line.Text);
            if (!Found.empty())
                CheckInOrder(Found.back().first, Word);
            if (!Word.starts_with(Prefix))
                break;
            Found.emplace_back(Word, ValueOf(Line.Text));
            Start = Line.Next;
        }
    } catch (const TNotAsBuilt&) {
        Whole_ = LoadWhole().Table;
        ForEachBeginningWith(Prefix, Visit);
        return;
    }
    for (const auto& [Word, Value] : Found)
        Visit(Word, Value);
}

} // namespace buscacid
