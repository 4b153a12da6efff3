/*
 * Probes the candidate families in order, checking each family's resolved font through its
 * metrics, and returns the first one that has all five brace pieces.
 */
#include "window/BraceFont.h"

#include <QFont>
#include <QFontMetrics>

namespace buscacid {

namespace {
bool HasBracePieces(const QString& Family) {
    const QFontMetrics Metrics{QFont(Family)};
    for (const char32_t Piece : {U'\u23A7', U'\u23A9', U'\u23AA', U'\u23AB', U'\u23AD'})
        if (!Metrics.inFontUcs4(Piece))
            return false;
    return true;
}
} // namespace

std::string BraceFontName() {
    for (const char* Family : {"Symbol", "DejaVu Sans"})
        if (HasBracePieces(Family))
            return Family;
    // When neither family has them all, the first name is still returned.
    return "Symbol";
}

} // namespace buscacid
