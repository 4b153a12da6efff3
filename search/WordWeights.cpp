#include "search/WordWeights.h"

#include "search/CodeAsWritten.h"
#include "search/QueryText.h"
#include "search/WordRoles.h"

#include <algorithm>
#include <cmath>

namespace buscacid {

namespace {
constexpr double kQualifierShare = 0.4;
constexpr double kCircumstanceShare = 0.2;
constexpr double kFirstWordShare = 1.5;
// A code among other words is what the query is about ("cid j03.9").
constexpr double kCodeShare = 3.0;

} // namespace

double WordWeight(std::string_view Word, size_t Holding, size_t Entries, size_t Position) {
    if (IsConnector(Word) || Holding == 0)
        return 0;
    const double Rarity = std::log((static_cast<double>(Entries) + 1) /
                                   (static_cast<double>(std::min(Holding, Entries)) + 1)) +
                          0.1;
    double Share = 1;
    if (CodeAsWritten(Word))
        Share = kCodeShare;
    else if (IsCircumstance(Word))
        Share = kCircumstanceShare;
    // A number qualifies a word ("grau 3", "tipo 2", "32 semanas").
    else if (IsQualifier(Word) || IsNumber(Word))
        Share = kQualifierShare;
    else if (Position == 0)
        Share = kFirstWordShare;
    return Rarity * Share;
}

} // namespace buscacid
