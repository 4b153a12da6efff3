/*
 * Checks the search's word rules against tables of inputs and the outputs they must give.
 * SingularsOf and PluralsOf give the candidate forms of an upper-case word in the other number.
 * ReformedSpelling gives a hyphenated word with its prefix joined. OtherGender swaps an
 * adjective's gender ending. An empty vector or empty string marks a word the rule must leave
 * alone.
 */
#include "search/GenderRule.h"
#include "search/PluralRule.h"
#include "search/ReformRule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace buscacid;

namespace {

using Words = std::vector<std::string>;

// Some plurals give two candidates in a fixed order: TUMORES gives TUMOR (ES dropped), then TUMORE
// (only S dropped). The vectors compare element by element, so that order is part of what is
// checked.
TEST(PluralRule, SingularsOfTheRegularEndings) {
    struct Case {
        const char* Plural;
        Words Singulars;
    };
    // Looping over a braced list of Case builds one initializer_list for the whole loop. Streaming
    // the input into each expectation names the failing row.
    for (const Case& C : {
             Case{"LESOES", {"LESAO"}},
             Case{"PAES", {"PAO"}},
             Case{"ORGAOS", {"ORGAO"}},
             Case{"JOVENS", {"JOVEM"}},
             Case{"RENAIS", {"RENAL"}},
             Case{"ANORMAIS", {"ANORMAL"}},
             Case{"PAPEIS", {"PAPEL"}},
             Case{"LENCOIS", {"LENCOL"}},
             Case{"FUZIS", {"FUZIL"}},
             Case{"TUMORES", {"TUMOR", "TUMORE"}},
             Case{"VEZES", {"VEZ", "VEZE"}},
             Case{"CRISES", {"CRIS", "CRISE"}},
             Case{"FRATURAS", {"FRATURA"}},
             Case{"DOENCAS", {"DOENCA"}},
             Case{"SUPRA-RENAIS", {"SUPRA-RENAL"}},
             // Left alone: no plural ending, too short, a digit, a consonant before the S.
             Case{"LESAO", {}},
             Case{"RENAL", {}},
             Case{"GRAVIDEZ", {}},
             Case{"DAS", {}},
             Case{"B25S", {}},
             Case{"AIDS", {}},
             Case{"", {}},
         })
        EXPECT_EQ(SingularsOf(C.Plural), C.Singulars) << C.Plural;
}

// The endings checked here are a vowel taking S, M becoming NS, AO becoming OES, AL and IL
// becoming AIS and IS, and R, Z or N taking ES or S.
TEST(PluralRule, PluralsOfTheRegularEndings) {
    struct Case {
        const char* Singular;
        Words Plurals;
    };
    for (const Case& C : {
             Case{"PEDRA", {"PEDRAS"}},
             Case{"NO", {"NOS"}},
             Case{"RIM", {"RINS"}},
             Case{"PULMAO", {"PULMOES"}},
             Case{"RENAL", {"RENAIS"}},
             Case{"FUZIL", {"FUZIS"}},
             Case{"DOR", {"DORES"}},
             Case{"VARIZ", {"VARIZES"}},
             Case{"HIFEN", {"HIFENS"}},
             // Left alone: another ending, a digit, nothing.
             Case{"TORAX", {}},
             Case{"AVC", {}},
             Case{"DM2", {}},
             Case{"", {}},
         })
        EXPECT_EQ(PluralsOf(C.Singular), C.Plurals) << C.Singular;
}

// An empty expected string means the hyphen stays. When the second part begins with R or S, the
// consonant doubles as the parts join: CONTRA-SENSO gives CONTRASSENSO.
TEST(ReformRule, PrefixesTheReformJoins) {
    struct Case {
        const char* Word;
        const char* Reformed;
    };
    for (const Case& C : {
             Case{"SUPRA-RENAL", "SUPRARRENAL"},
             Case{"ANTI-REUMATICO", "ANTIRREUMATICO"},
             Case{"AUTO-IMUNE", "AUTOIMUNE"},
             Case{"EXTRA-UTERINA", "EXTRAUTERINA"},
             Case{"CONTRA-SENSO", "CONTRASSENSO"},
             Case{"SEMI-ABERTO", "SEMIABERTO"},
             Case{"PSEUDO-TUMOR", "PSEUDOTUMOR"},
             Case{"INTRA-UTERINO", "INTRAUTERINO"},
             // The hyphen stays: same vowel, H, no joined prefix, no second part.
             Case{"ANTI-INFLAMATORIO", ""},
             Case{"INTRA-ARTICULAR", ""},
             Case{"ANTI-HIGIENICO", ""},
             Case{"NAO-INSULINO-DEPENDENTE", ""},
             Case{"SUPRA", ""},
             Case{"SUPRA-", ""},
         })
        EXPECT_EQ(ReformedSpelling(C.Word), C.Reformed) << C.Word;
}

// Each pair is checked one way only: the expected result is the word with its final O and A
// swapped.
TEST(GenderRule, OtherGenderOfAdjectives) {
    struct Case {
        const char* Word;
        const char* Other;
    };
    for (const Case& C : {
             Case{"URINARIO", "URINARIA"},
             Case{"CRONICA", "CRONICO"},
             Case{"CARDIACO", "CARDIACA"},
             Case{"RESPIRATORIA", "RESPIRATORIO"},
             Case{"INFECCIOSO", "INFECCIOSA"},
             Case{"DEPRESSIVO", "DEPRESSIVA"},
             Case{"ESPECIFICADA", "ESPECIFICADO"},
             Case{"AGUDO", "AGUDA"},
             Case{"DIREITO", "DIREITA"},
             Case{"ESQUERDA", "ESQUERDO"},
             Case{"MALIGNO", "MALIGNA"},
             Case{"MULTIPLA", "MULTIPLO"},
             Case{"EXTERNO", "EXTERNA"},
             Case{"CUTANEO", "CUTANEA"},
             Case{"OBESA", "OBESO"},
             Case{"CONGENITO", "CONGENITA"},
             Case{"HUMANO", "HUMANA"},
             Case{"UTERINA", "UTERINO"},
             // Left alone: too short, no gender ending, not only letters.
             Case{"AGUA", ""},
             Case{"RENAL", ""},
             Case{"FEBRE", ""},
             Case{"DOENCA", ""},
             Case{"PELE", ""},
             Case{"A01.0", ""},
             Case{"AUTO-IMUNE", ""},
             Case{"", ""},
         })
        EXPECT_EQ(OtherGender(C.Word), C.Other) << C.Word;
}

} // namespace
