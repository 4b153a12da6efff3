#include "window/Zoom.h"

#include <array>
#include <cstddef>

namespace buscacid {

namespace {
// From a size that still reads on a large screen up to one that reads on a small high-density one
// without scaling.
constexpr std::array kFactors = {0.75, 0.9, 1.0, 1.1, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};
constexpr int kOwnSizeStep = 2;
static_assert(kFactors[kOwnSizeStep] == 1.0);
} // namespace

TZoom::TZoom() : Step_(kOwnSizeStep) {}

double TZoom::Factor() const {
    return kFactors[static_cast<std::size_t>(Step_)];
}

bool TZoom::In() {
    if (Step_ + 1 >= static_cast<int>(kFactors.size()))
        return false;
    ++Step_;
    return true;
}

bool TZoom::Out() {
    if (Step_ == 0)
        return false;
    --Step_;
    return true;
}

bool TZoom::Reset() {
    if (Step_ == kOwnSizeStep)
        return false;
    Step_ = kOwnSizeStep;
    return true;
}

bool TZoom::GoTo(int Step) {
    if (Step < 0 || Step >= static_cast<int>(kFactors.size()) || Step == Step_)
        return false;
    Step_ = Step;
    return true;
}

} // namespace buscacid
