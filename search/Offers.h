#pragma once

#include "dataset/DataSet.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace buscacid {

// A query offered after a search that found nothing: the text to put in the search box
// (Windows-1252) and the number of entries it finds, at least 1.
struct TOffer {
    std::string Query;
    int32_t Count = 0;
};

// The window shows this many offers at most, and the terminal prints as many.
constexpr size_t kMostOffers = 3;

// What to offer instead of the Typed text, whose search found nothing; best first, at most
// kMostOffers, each a different query that finds entries:
// 1. each word the dictionary lacks (of three or more letters, without a digit or "*") replaced by
//    its nearest dictionary words: one edit for a word of up to five bytes, two above (an edit
//    inserts, deletes or changes a byte, or swaps two neighbouring ones), the nearest first and
//    among them the word with the most entries;
// 2. a code typed with a comma or blanks for its dot ("m54,5", "j06 9"), or without it, as the
//    code; one typed with more characters than four ("E11.65", "S72.001A") as its subcategory; a
//    subcategory the classification lacks ("R51.9") as its category;
// 3. the largest subsets of the words (a lacking word by its nearest word, unless it is a
//    qualifying word) that find entries,
//    always without the connecting words ("de", "na", ...): first the ones that leave out
//    qualifying words ("grave", "crônica", "direito", ...), then the ones that leave out the
//    corrected words, then the ones that leave out the words with the most entries, then the ones
//    that keep the earlier words;
// 4. every word without "*" that finds nothing written with "*".
// An offer that finds the same entries as one before it is left out. Words kept from the typed
// text keep their case and accents. The offers only help: on a data set too damaged to read they
// end where the damage is met, without an error, and the search itself reports the damage. They
// search as RunSearch does, reading the files, and raise DataSetError as it does when the inverted
// file changed into one of another build.
// The dictionary must be loaded whole (LoadWholeDictionary): the nearest words are looked for
// among all of them. The work of one call is bounded (at most 64 queries tried, and 50 ms): a query
// built to be slow gets the offers found by then, best first. A query of more distinct words than
// kMostDistinctWords, which the search refuses, gets none.
std::vector<TOffer> FindOffers(const TDataSet& DataSet, std::string_view Typed);

// "Você quis dizer: QUERY (N)", in Windows-1252: how the terminal prints an offer.
std::string OfferLine(const TOffer& Offer);

} // namespace buscacid
