#include "dataset/DictionaryBisection.h"

#include "dataset/DictionaryFile.h"
#include "dataset/InOutError.h"
#include "dataset/IntegerText.h"

namespace {
constexpr int64_t kBlockSize = 4096;
constexpr char kCarriageReturn = '\r';
constexpr char kLineFeed = '\n';

std::string_view WordOf(std::string_view Line) {
    return Line.substr(0, Line.find(','));
}
} // namespace

void TDictionaryBisection::Open(const std::string& Path, int64_t FirstLine, int FirstLineNumber) {
    File_.Open(Path);
    End_ = File_.Size();
    FirstLine_ = std::min(FirstLine, End_);
    FirstLineNumber_ = FirstLineNumber;
    BlockStart_ = -1;
}

const char* TDictionaryBisection::BlockHolding(int64_t Pos) const {
    const int64_t Start = Pos - Pos % kBlockSize;
    if (Start != BlockStart_) {
        Block_.resize(kBlockSize);
        Block_.resize(File_.ReadUpTo(Start, Block_.data(), Block_.size()));
        BlockStart_ = Start;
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
        if (Byte == kCarriageReturn) {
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
        while (Probe < High && *BlockHolding(Probe) != kCarriageReturn)
            ++Probe;
        if (Probe < High)
            Probe = LineAt(Probe).Next;
        if (Probe >= High) {
            // No line begins between Middle and High: the lines from Low are read one by one.
            while (Low < High && WordOf(LineAt(Low).Text) < Key)
                Low = LineAt(Low).Next;
            return Low;
        }
        const TLine Line = LineAt(Probe);
        if (WordOf(Line.Text) < Key)
            Low = Line.Next;
        else
            High = Probe;
    }
    return Low;
}

int32_t TDictionaryBisection::ValueOf(const TLine& Line, int64_t Start) const {
    std::string_view Rest = Line.Text;
    std::string_view Field;
    NextField(Rest, Field);
    NextField(Rest, Field);
    try {
        return StrToInt(Field);
    } catch (ConvertError& Error) {
        // The line's number, counted only when it must be told.
        int Number = FirstLineNumber_;
        for (int64_t Pos = FirstLine_; Pos < Start; Pos = LineAt(Pos).Next)
            ++Number;
        Error.SetPlace({File_.Path(), Number});
        throw;
    }
}

bool TDictionaryBisection::Find(std::string_view Word, int32_t& Value) const {
    const int64_t Start = FirstNotBelow(Word);
    if (Start >= End_)
        return false;
    const TLine Line = LineAt(Start);
    if (WordOf(Line.Text) != Word)
        return false;
    Value = ValueOf(Line, Start);
    return true;
}

void TDictionaryBisection::ForEachBeginningWith(
    std::string_view Prefix, const std::function<void(std::string_view, int32_t)>& Visit) const {
    for (int64_t Start = FirstNotBelow(Prefix); Start < End_;) {
        const TLine Line = LineAt(Start);
        const std::string_view Word = WordOf(Line.Text);
        if (!Word.starts_with(Prefix))
            return;
        Visit(Word, ValueOf(Line, Start));
        Start = Line.Next;
    }
}
