/*
 * Sorts query and title words into four roles by exact lookup in fixed lists. Each public
 * predicate checks one list through Holds. Every list holds upper-case words without accents, so a
 * word must already be in that form to match: "de" or "não" as typed match nothing, while "DE" and
 * "NAO" do. WordWeight tests the connector list first and then the circumstance list before the
 * qualifier list, so a word found in more than one list takes the role that comes first.
 */
#include "search/WordRoles.h"

#include <algorithm>
#include <iterator>

namespace buscacid {

namespace {
// Articles, prepositions and their contractions, and a few conjunctions. WordWeight gives any word
// found here a weight of zero.
constexpr std::string_view kConnectors[] = {
    "A",    "AS",    "AO",   "AOS",   "DA",  "DAS", "DE", "DO",  "DOS", "E",    "EM",
    "NA",   "NAS",   "NO",   "NOS",   "O",   "OS",  "UM", "UMA", "UNS", "UMAS", "PARA",
    "PELA", "PELAS", "PELO", "PELOS", "POR", "COM", "OU", "QUE", "SE",
};
// Masculine and feminine forms are listed apart because the lookup compares whole words and does
// no stemming.
constexpr std::string_view kQualifiers[] = {
    "AGUDO",       "AGUDA",      "CRONICO",      "CRONICA",    "GRAVE",         "LEVE",
    "MODERADO",    "MODERADA",   "SEVERO",       "SEVERA",     "FORTE",         "INTENSO",
    "INTENSA",     "FRACO",      "FRACA",        "DIREITO",    "DIREITA",       "ESQUERDO",
    "ESQUERDA",    "BILATERAL",  "UNILATERAL",   "RECORRENTE", "RECIDIVANTE",   "REPETICAO",
    "PERSISTENTE", "INICIAL",    "AVANCADO",     "AVANCADA",   "DESCOMPENSADO", "DESCOMPENSADA",
    "COMPENSADO",  "COMPENSADA", "CONTROLADO",   "CONTROLADA", "COMPLICADO",    "COMPLICADA",
    "SIMPLES",     "ANTIGO",     "ANTIGA",       "RECENTE",    "FREQUENTE",     "CONSTANTE",
    "SUBITO",      "SUBITA",     "INTERMITENTE", "DIFUSO",     "DIFUSA",        "EXTENSO",
    "EXTENSA",     "PEQUENO",    "PEQUENA",      "GRANDE",     "MUITO",         "MUITA",
    "CRIANCA",     "BEBE",       "LACTENTE",     "IDOSO",      "IDOSA",         "ADULTO",
    "ADULTA",      "JOVEM",      "HOMEM",        "MULHER",     "GESTANTE",      "GRAVIDA",
    "PACIENTE",    "SUSPEITA",   "PROVAVEL",     "POSSIVEL",
};
// A verb appears in each form that counts ("CAIU", "CAIR", "CAINDO"), since nothing reduces a word
// to its root before the lookup.
constexpr std::string_view kCircumstances[] = {
    "DESDE",       "HA",      "HOJE",     "ONTEM",     "ANTEONTEM", "DIA",       "DIAS",
    "SEMANA",      "SEMANAS", "MES",      "MESES",     "ANO",       "ANOS",      "HORA",
    "HORAS",       "MANHA",   "TARDE",    "NOITE",     "MADRUGADA", "APOS",      "DEPOIS",
    "ANTES",       "DURANTE", "QUANDO",   "SUBIR",     "DESCER",    "ANDAR",     "CORRER",
    "JOGAR",       "JOGANDO", "CORRENDO", "ANDANDO",   "SUBINDO",   "TRABALHO",  "TRABALHAR",
    "TRABALHANDO", "CASA",    "ESCOLA",   "RUA",       "LADEIRA",   "ESCADA",    "ESFORCO",
    "ESFORCOS",    "VEZES",   "VEZ",      "SEMPRE",    "VARIOS",    "VARIAS",    "ULTIMOS",
    "ULTIMAS",     "PASSADO", "PASSADA",  "EPISODIOS", "PIORA",     "MELHORA",   "PIOROU",
    "COMECOU",     "INICIO",  "REFERE",   "RELATA",    "QUEIXA",    "APRESENTA", "EVOLUINDO",
    "EVOLUI",      "TEVE",    "ESTA",     "ESTAVA",    "SENTE",     "CAIU",      "CAIR",
    "CAINDO",      "BATEU",   "BATER",    "TOMOU",     "TOMAR",     "TOMANDO",   "USAR",
    "USOU",        "USANDO",  "COMER",    "COMEU",     "COMENDO",   "FICOU",     "VOLTA",
    "VOLTOU",      "DESCE",   "SOBE",     "PARAR",     "FAZ",       "FEZ",       "FAZENDO",
    "CHAO",        "NOVO",    "NOVA",     "FORA",
};
// The plural and feminine forms are all listed, for the same reason as the other lists.
constexpr std::string_view kResidualMarkers[] = {
    "NAO",    "ESPECIFICADO", "ESPECIFICADA", "ESPECIFICADOS", "ESPECIFICADAS",
    "NE",     "SOE",          "OUTRO",        "OUTRA",         "OUTROS",
    "OUTRAS", "CLASSIFICADO", "CLASSIFICADA", "CLASSIFICADOS", "CLASSIFICADAS",
};

// Taking the array by reference keeps its Size, so std::begin and std::end span the whole list;
// each call is a linear scan of at most a hundred or so short strings.
template <size_t Size> bool Holds(const std::string_view (&Words)[Size], std::string_view Word) {
    return std::find(std::begin(Words), std::end(Words), Word) != std::end(Words);
}
} // namespace

bool IsConnector(std::string_view Word) {
    return Holds(kConnectors, Word);
}

bool IsQualifier(std::string_view Word) {
    return Holds(kQualifiers, Word);
}

bool IsCircumstance(std::string_view Word) {
    return Holds(kCircumstances, Word);
}

bool IsResidualMarker(std::string_view Word) {
    return Holds(kResidualMarkers, Word);
}

} // namespace buscacid
