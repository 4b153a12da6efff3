#pragma once

namespace buscacid {

// The scale of the result list and the entry view, for this run: a step among fixed factors, the
// text's own size (1) among them, so that zooming in and back out returns to exactly that size.
class TZoom {
  public:
    TZoom();

    double Factor() const;
    // The step, to be remembered, and a remembered step taken again; false for a step out of range
    // (a settings file from elsewhere), which leaves the step as it was.
    int Step() const { return Step_; }
    bool GoTo(int Step);

    // One step larger or smaller; false at the largest or the smallest step, which stays.
    bool In();
    bool Out();
    // Back to the text's own size; false when it was there.
    bool Reset();

  private:
    int Step_;
};

} // namespace buscacid
