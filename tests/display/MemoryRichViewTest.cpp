/*
 * Runs the RichView contract on TMemoryRichView, whose probe reads formats from its stored
 * character list.
 */
#include "RichViewContract.h"

using namespace buscacid;

namespace {

struct MemoryProbe {
    TMemoryRichView View;
    TCharFormat FormatAt(int Position) const { return View.Characters().at(Position).Format; }
    std::u32string Text() const { return View.Text(); }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Memory, RichViewContract, MemoryProbe);

} // namespace
