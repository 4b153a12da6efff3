/*
 * Checks the indexer's word extraction against tables of cases: AppendTextWords on free text,
 * AppendCodeWords on codes and AppendRecordWords on whole records. Each case appends to an empty
 * list, which Sorted turns into a sorted list without repeats before comparing it with an expected
 * list written already sorted, so the order and repetition of the appended words go untested.
 */
#include "indexer/WordExtraction.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace buscacid;

namespace {

using Words = std::vector<std::string>;

// Takes the list by value, so the caller's list is left alone; sorting comes first because
// std::unique drops only adjacent repeats, e.g. {B, A, B} sorts to {A, B, B} and then becomes {A,
// B}.
Words Sorted(Words List) {
    std::sort(List.begin(), List.end());
    List.erase(std::unique(List.begin(), List.end()), List.end());
    return List;
}

TEST(WordExtraction, WordsOfAText) {
    struct Case {
        const char* Text;
        Words Expected;
    };
    // A hyphenated word yields each part and, when there is more than one part, the whole. A
    // hyphen with nothing on one side, or two hyphens in a row, joins nothing. Brackets,
    // parentheses and slashes split words, and an empty text yields no word.
    const Case Cases[] = {
        {"Febre tif\xF3ide", {"FEBRE", "TIFOIDE"}},
        {"Vibrio cholerae 01, bi\xF3tipo El Tor",
         {"01", "BIOTIPO", "CHOLERAE", "EL", "TOR", "VIBRIO"}},
        {"gl\xE2ndulas supra-renais", {"GLANDULAS", "RENAIS", "SUPRA", "SUPRA-RENAIS"}},
        {"n\xE3o-insulino-dependente",
         {"DEPENDENTE", "INSULINO", "NAO", "NAO-INSULINO-DEPENDENTE"}},
        {"anti- e -pr\xF3", {"ANTI", "E", "PRO"}},
        {"a--b", {"A", "B"}},
        {"1\xAA e 2\xBA", {"1\xAA", "2\xBA", "E"}},
        {"3\xD7"
         "4\xF7"
         "5",
         {"3", "4", "5"}},
        {"[gripe] (aguda) SOE/NCOP", {"AGUDA", "GRIPE", "NCOP", "SOE"}},
        {"\xD1"
         "and\xFA \xDF",
         {"\xD1"
          "ANDU",
          "\xDF"}},
        {"\x8A\x9Avel\xA0x", {"VEL", "X"}},
        {"", {}},
    };
    for (const Case& C : Cases) {
        Words Found;
        AppendTextWords(C.Text, Found);
        EXPECT_EQ(Sorted(Found), C.Expected) << C.Text;
    }
}

TEST(WordExtraction, CodeIsFoundByItselfAndByItsCategory) {
    struct Case {
        const char* Code;
        Words Expected;
    };
    // A code with a dot yields itself and its category, the part before the dot, in capitals; a
    // code without a dot yields only itself, e.g. k35.80 gives K35 and K35.80.
    for (const Case& C : {Case{"A00.0", {"A00", "A00.0"}}, Case{"a00", {"A00"}}, Case{"J1", {"J1"}},
                          Case{"k35.80", {"K35", "K35.80"}}}) {
        Words Found;
        AppendCodeWords(C.Code, Found);
        EXPECT_EQ(Sorted(Found), C.Expected) << C.Code;
    }
}

TEST(WordExtraction, RecordIsFoundByItsHeadAndInclusionsOnly) {
    struct Case {
        const char* Name;
        const char* Record;
        Words Expected;
    };
    // Before the first bar is the head, after it the segments. In a later segment a backslash
    // starts the exclusions, and everything from there on is left out, later bars included; in the
    // head a backslash only splits words. Markers such as @<@ and tabs split words, and a trailing
    // @ with nothing after it is dropped.
    const Case Cases[] = {
        {"exclusions left out",
         "A01.0 Febre|Infec\xE7\xE3o tif\xF3ide\\x|tuberculose (A15)",
         {"A01", "A01.0", "FEBRE", "INFECCAO", "TIFOIDE"}},
        {"head's backslash opens no exclusion",
         "R50 Febre\\calafrios|tremores",
         {"CALAFRIOS", "FEBRE", "R50", "TREMORES"}},
        {"bar after the exclusions stays out", "R51 Dor|a\\b|c\\d|e", {"A", "DOR", "R51"}},
        {"markers removed",
         "J11.0 Gripe|Pneumonia@<@viral|\tBronco@1@aguda\tleve|X@#@Y@<@Z",
         {"AGUDA", "BRONCO", "GRIPE", "J11", "J11.0", "LEVE", "PNEUMONIA", "VIRAL", "X", "Y", "Z"}},
        {"marker cut short", "K00 T|abc@", {"ABC", "K00", "T"}},
        {"no title", "Z99", {"Z99"}},
    };
    for (const Case& C : Cases) {
        Words Found;
        AppendRecordWords(C.Record, Found);
        EXPECT_EQ(Sorted(Found), C.Expected) << C.Name;
    }
}

} // namespace
