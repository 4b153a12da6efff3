#include "server/ApiRoutes.h"

#include "dataset/InOutError.h"
#include "dataset/Windows1252.h"
#include "search/QueryText.h"
#include "server/ApiAnswers.h"
#include "server/JsonReply.h"
#include "server/ServingLimits.h"
#include "server/WorkerDataSet.h"

#include <charconv>
#include <initializer_list>
#include <limits>
#include <optional>

namespace buscacid {

namespace {
// A request's parameters, checked against the names a route takes: a name it does not take, a
// name given twice, a value too long or a value the route needs and lacks is the request's fault,
// kept in Status and Why (the first found).
class TParameters {
  public:
    TParameters(const httplib::Request& Request, std::initializer_list<std::string_view> Names)
        : Request_(Request) {
        for (const auto& [Name, Value] : Request.params) {
            bool Known = false;
            for (const std::string_view Allowed : Names)
                Known = Known || Name == Allowed;
            if (!Known)
                Refuse(400, "Parâmetro desconhecido: " + Name);
            else if (Request.params.count(Name) > 1)
                Refuse(400, "Parâmetro repetido: " + Name);
            else if (Value.size() > kMostParameterBytes)
                Refuse(413, "O parâmetro " + Name + " passa de " +
                                std::to_string(kMostParameterBytes) + " bytes");
        }
    }

    bool Refused() const { return Status != 0; }
    std::optional<std::string> Value(const std::string& Name) const {
        if (!Request_.has_param(Name))
            return std::nullopt;
        return Request_.get_param_value(Name);
    }
    // The text a user typed as the parameter Name, which the route needs (What says what it is),
    // in Windows-1252 as the search reads it: a byte that is not UTF-8 and a character outside
    // Windows-1252 become "?", as the terminal tool reads its words. Empty when it is missing,
    // which refuses the request.
    std::string Typed(const std::string& Name, const std::string& What) {
        const std::optional<std::string> Text = Value(Name);
        if (!Text) {
            Refuse(400, "Falta o parâmetro " + Name + ": " + What);
            return "";
        }
        return Utf8ToCp1252Lossy(*Text);
    }
    void Refuse(int RefusedStatus, const std::string& RefusedWhy) {
        if (Status == 0) {
            Status = RefusedStatus;
            Why = RefusedWhy;
        }
    }

    int Status = 0;
    std::string Why;

  private:
    const httplib::Request& Request_;
};

// Runs Answer on the calling worker's data set and replies with what it gives, or with the error
// that stopped it: a data set that cannot be read is the server's trouble (503, with the message
// the terminal tool gives), a query the search refuses is the request's (400). A data set
// replaced under the request is opened again once, so that a build that has just finished answers.
template <typename TAnswer>
void AnswerFromDataSet(httplib::Response& Response, const std::vector<std::string>& Arguments,
                       TAnswer Answer) {
    TWorkerDataSet& DataSet = ThisThreadsDataSet(Arguments);
    for (int Attempt = 0;; ++Attempt) {
        try {
            Answer(DataSet.Current());
            return;
        } catch (const DataSetReplacedError& Error) {
            DataSet.Forget();
            if (Attempt == 0)
                continue;
            ReplyError(Response, 503, PlacedText(Error));
        } catch (const DataSetUnavailableError& Error) {
            ReplyError(Response, 503, Error.what());
        } catch (const TooManyWordsError& Error) {
            ReplyError(Response, 400, PlacedText(Error));
        } catch (const std::exception& Error) {
            // A damaged file: the next request opens the data set again, as the window's next
            // search does, in case it was mended.
            DataSet.Forget();
            ReplyError(Response, 503, PlacedText(Error));
        }
        return;
    }
}

std::optional<TOrder> OrderNamed(const std::string& Name) {
    if (Name == "codigo")
        return TOrder::Code;
    if (Name == "relevancia")
        return TOrder::Relevance;
    return std::nullopt;
}

std::optional<size_t> CountFrom(const std::string& Text) {
    size_t Count = 0;
    const char* End = Text.data() + Text.size();
    const auto [Stop, Error] = std::from_chars(Text.data(), End, Count);
    if (Error != std::errc() || Stop != End)
        return std::nullopt;
    return Count;
}
} // namespace

void AddApiRoutes(httplib::Server& Server, const std::vector<std::string>& DataSetArguments) {
    Server.Get("/api/pesquisa", [DataSetArguments](const httplib::Request& Request,
                                                   httplib::Response& Response) {
        TParameters Parameters(Request, {"q", "ordem", "max"});
        const std::string Typed = Parameters.Typed("q", "o texto a pesquisar");
        TOrder Order = TOrder::Code;
        if (const auto Named = Parameters.Value("ordem")) {
            if (const auto Known = OrderNamed(*Named))
                Order = *Known;
            else
                Parameters.Refuse(400, "ordem deve ser codigo ou relevancia: " + *Named);
        }
        size_t Most = std::numeric_limits<size_t>::max();
        if (const auto Text = Parameters.Value("max")) {
            if (const auto Count = CountFrom(*Text))
                Most = *Count;
            else
                Parameters.Refuse(400, "max deve ser um número inteiro de 0 em diante: " + *Text);
        }
        if (Parameters.Refused())
            return ReplyError(Response, Parameters.Status, Parameters.Why);
        AnswerFromDataSet(Response, DataSetArguments, [&](const TDataSet& DataSet) {
            ReplyJsonText(Response, 200, SearchAnswer(DataSet, Typed, Order, Most));
        });
    });
    Server.Get("/api/entrada", [DataSetArguments](const httplib::Request& Request,
                                                  httplib::Response& Response) {
        TParameters Parameters(Request, {"codigo"});
        const std::string Code = Parameters.Typed("codigo", "o código da entrada");
        if (Parameters.Refused())
            return ReplyError(Response, Parameters.Status, Parameters.Why);
        AnswerFromDataSet(Response, DataSetArguments, [&](const TDataSet& DataSet) {
            if (const std::optional<nlohmann::json> Entry = EntryAnswer(DataSet, Code))
                ReplyJson(Response, 200, *Entry);
            else
                ReplyError(Response, 404, "Não há entrada de código " + Cp1252ToUtf8(Code));
        });
    });
    Server.Get("/api/palavras",
               [DataSetArguments](const httplib::Request& Request, httplib::Response& Response) {
                   TParameters Parameters(Request, {"prefixo"});
                   const std::string Prefix = Parameters.Typed("prefixo", "o começo das palavras");
                   if (Parameters.Refused())
                       return ReplyError(Response, Parameters.Status, Parameters.Why);
                   AnswerFromDataSet(Response, DataSetArguments, [&](const TDataSet& DataSet) {
                       ReplyJson(Response, 200, WordsAnswer(DataSet, Prefix));
                   });
               });
}

} // namespace buscacid
