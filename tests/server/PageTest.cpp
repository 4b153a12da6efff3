// The page of buscacid-servidor in a real headless browser, driven as a user drives it (typing,
// keys, clicks) against the real server on the demo data set; what it shows is read from the page.

#include "server/ServerProcess.h"
#include "server/WebDriver.h"
#include "support/PublicTables.h"

#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <thread>

using namespace buscacid;
using nlohmann::json;

namespace {
// How long the page may take to show what its requests bring.
constexpr auto kPatience = std::chrono::seconds(10);

// What the page shows, as expressions of the page's script.
const std::string kCount = "document.getElementById('qtd').textContent";
const std::string kLines =
    "[...document.querySelectorAll('#lista li')].map(Line => Line.textContent)";
const std::string kChosenLine =
    "document.querySelector('#lista [aria-selected=true]')?.textContent ?? ''";
const std::string kEntryTitle = "document.querySelector('#detalhe b')?.textContent ?? ''";
const std::string kEntryCode = "document.getElementById('codigo').textContent";
const std::string kOffers =
    "[...document.querySelectorAll('#ofertas a')].map(Link => Link.textContent)";
// The offers as the page shows them: empty when they are hidden.
const std::string kOffersText =
    "(Offers => Offers.checkVisibility() ? Offers.innerText.trim() : '')"
    "(document.getElementById('ofertas'))";
const std::string kBox = "document.getElementById('chave').value";
const std::string kOrder = "document.getElementById('ordem').value";
const std::string kFocus = "document.activeElement.id";
const std::string kAddress = "location.search";
const std::string kAlert = "document.querySelector('[role=alert]').textContent";

// One server and one browser for every test of the program: the browser takes longer to start
// than a test takes to run.
class PageTest : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        const std::string Driver = TWebDriver::FindProgram("chromedriver");
        const std::string Chromium = TWebDriver::FindProgram("chromium");
        if (Driver.empty() || Chromium.empty()) {
            Missing_ = Driver.empty() ? "chromedriver" : "chromium";
            return;
        }
        Server_ =
            std::make_unique<TServerProcess>(std::vector<std::string>{"--dic", BUSCACID_DEMO_DIC});
        try {
            Browser_ = std::make_unique<TWebDriver>(Driver, Chromium, 1000, 700);
        } catch (const std::exception& Error) {
            Failure_ = Error.what();
        }
    }

    static void TearDownTestSuite() {
        Browser_.reset();
        Server_.reset();
    }

    void SetUp() override {
        if (!Missing_.empty()) {
            if (RunningInCi())
                FAIL() << Missing_ << " is not in PATH (scripts/setup.sh installs it)";
            GTEST_SKIP() << Missing_ << " is not in PATH (scripts/setup.sh installs it)";
        }
        ASSERT_TRUE(Failure_.empty()) << "the browser did not start: " << Failure_;
        ASSERT_NE(Server_->Port(), 0);
    }

    static TWebDriver& Browser() { return *Browser_; }

    static void Open(const std::string& Path) { Browser().Open(Server_->Origin() + Path); }

    static json Shown(const std::string& Expression) {
        return Browser().Run("return " + Expression + ";");
    }

    // Succeeds once Expression gives Wanted; fails with what it gave last when the patience runs
    // out first.
    static testing::AssertionResult Shows(const std::string& Expression, const json& Wanted) {
        const auto Deadline = std::chrono::steady_clock::now() + kPatience;
        json Last = Shown(Expression);
        while (Last != Wanted && std::chrono::steady_clock::now() < Deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            Last = Shown(Expression);
        }
        if (Last == Wanted)
            return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << Expression << "\n  gives " << Last.dump() << "\n  wanted " << Wanted.dump();
    }

    static std::unique_ptr<TServerProcess> Server_;
    static std::unique_ptr<TWebDriver> Browser_;
    static std::string Missing_;
    static std::string Failure_;
};

std::unique_ptr<TServerProcess> PageTest::Server_;
std::unique_ptr<TWebDriver> PageTest::Browser_;
std::string PageTest::Missing_;
std::string PageTest::Failure_;
} // namespace

TEST_F(PageTest, EnterSearchesAndTheKeysOfTheListChooseAndCopy) {
    Open("/");
    EXPECT_TRUE(Shows(kCount, ""));
    Browser().Type("#chave", std::string("febre") + keys::kEnter);
    EXPECT_TRUE(Shows(kCount, "Qtd: 12"));
    const json Lines = Shown(kLines);
    ASSERT_EQ(Lines.size(), 12u);
    EXPECT_EQ(Lines[0], json("A01 Febres tifóide e paratifóide"));
    EXPECT_EQ(Lines[11], json("R50.9 Febre não especificada"));
    EXPECT_TRUE(Shows(kAddress, "?q=febre"));

    // Down goes from the box to the list's first line; the entry follows the line chosen.
    Browser().Press(keys::kDown);
    EXPECT_TRUE(Shows(kEntryTitle, "Febres tifóide e paratifóide"));
    EXPECT_TRUE(Shows(kEntryCode, "A01"));
    EXPECT_TRUE(Shows(kFocus, "lista"));
    Browser().Press(std::string(keys::kDown) + keys::kDown);
    EXPECT_TRUE(Shows(kEntryTitle, "Febre paratifóide A"));
    EXPECT_TRUE(Shows(kChosenLine, "A01.1 Febre paratifóide A"));
    Browser().Press(keys::kUp);
    EXPECT_TRUE(Shows(kEntryTitle, "Febre tifóide"));
    EXPECT_TRUE(Shows(kEntryCode, "A01.0"));

    // Ctrl+C in the list copies the chosen entry's code; what the page put in the copy is read
    // as the event leaves the window, after the page's own handler.
    Browser().Run("window.Copiado = null; window.addEventListener('copy', Event => "
                  "{ window.Copiado = Event.clipboardData.getData('text/plain'); });");
    Browser().Press("c", keys::kControl);
    EXPECT_TRUE(Shows("window.Copiado", "A01.0"));

    // Escape goes back to the box with its text selected; a letter typed in the list starts a new
    // query there.
    const std::string Selected =
        "[document.activeElement.value, document.activeElement.selectionStart, "
        "document.activeElement.selectionEnd]";
    Browser().Press(keys::kEscape);
    EXPECT_TRUE(Shows(kFocus, "chave"));
    EXPECT_TRUE(Shows(Selected, json::array({"febre", 0, 5})));
    // In the box as well: a search field would empty itself.
    Browser().Press(keys::kEscape);
    EXPECT_TRUE(Shows(Selected, json::array({"febre", 0, 5})));
    Browser().Press(keys::kDown);
    EXPECT_TRUE(Shows(kFocus, "lista"));
    Browser().Press("t");
    EXPECT_TRUE(Shows(kFocus, "chave"));
    EXPECT_TRUE(Shows(kBox, "t"));
}

TEST_F(PageTest, BraceGroupIsOneBraceInItsColumn) {
    Open("/?q=a15.0");
    EXPECT_TRUE(Shows(kCount, "Qtd: 1"));
    Browser().Click("#lista li");
    EXPECT_TRUE(Shows(kEntryCode, "A15.0"));
    EXPECT_TRUE(Shows(kEntryTitle, "Tuberculose pulmonar, com confirmação por exame microscópico "
                                   "da expectoração, com ou sem cultura"));
    EXPECT_TRUE(Shows("[...document.querySelectorAll('#detalhe .chave')].map(Piece => "
                      "Piece.textContent).join('')",
                      "⎫⎪⎪⎭"));
    // Each piece reaches the next one down, and every piece stands at the same tab stop.
    const json Pieces = Shown("[...document.querySelectorAll('#detalhe .chave')].map(Piece => "
                              "Piece.getBoundingClientRect()).map(Box => [Box.left, Box.top, "
                              "Box.bottom])");
    ASSERT_EQ(Pieces.size(), 4u);
    for (size_t K = 1; K < Pieces.size(); ++K) {
        SCOPED_TRACE(K);
        EXPECT_EQ(Pieces[K][0], Pieces[0][0]);
        EXPECT_LE(Pieces[K][1].get<double>(), Pieces[K - 1][2].get<double>());
    }
}

TEST_F(PageTest, OffersOfASearchThatFoundNothingRunTheirSearch) {
    Open("/");
    Browser().Type("#chave", std::string("pneumunia") + keys::kEnter);
    EXPECT_TRUE(Shows(kCount, "Qtd: 0"));
    EXPECT_TRUE(Shows(kLines, json::array()));
    EXPECT_TRUE(Shows(kOffers, json::array({"pneumonia (8)"})));
    EXPECT_TRUE(Shows(kOffersText, "Você quis dizer: pneumonia (8)"));

    Browser().Click("#ofertas a");
    EXPECT_TRUE(Shows(kCount, "Qtd: 8"));
    EXPECT_TRUE(Shows(kBox, "pneumonia"));
    EXPECT_TRUE(Shows(kAddress, "?q=pneumonia"));
    EXPECT_TRUE(Shows(kOffersText, ""));
    EXPECT_EQ(Shown(kLines).size(), 8u);
}

TEST_F(PageTest, AddressOpensItsSearch) {
    struct TCase {
        const char* Path;
        const char* Box;
        const char* Order;
        const char* Count;
        const char* FirstLine;
        json Offers;
    };
    const TCase Cases[] = {
        {"/?q=febre", "febre", "codigo", "Qtd: 12", "A01 Febres tifóide e paratifóide",
         json::array()},
        {"/?q=febre&ordem=relevancia", "febre", "relevancia", "Qtd: 12",
         "R50.9 Febre não especificada", json::array()},
        // Nothing holds every word: the offers, and in relevance order the partial matches.
        {"/?q=dor%20de%20garganta%20h%C3%A1%20tr%C3%AAs%20dias&ordem=relevancia",
         "dor de garganta há três dias", "relevancia", "Qtd: 0",
         "J02.9 Faringite aguda não especificada (parcial)",
         json::array({"dor garganta (3)", "ares (1)", "dias (2)"})},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Path);
        Open(Case.Path);
        EXPECT_TRUE(Shows(kCount, Case.Count));
        EXPECT_TRUE(Shows(kBox, Case.Box));
        EXPECT_TRUE(Shows(kOrder, Case.Order));
        EXPECT_TRUE(Shows(kLines + "[0]", Case.FirstLine));
        EXPECT_TRUE(Shows(kOffers, Case.Offers));
    }

    // Another order lists the search again, and the address follows.
    Open("/?q=febre");
    EXPECT_TRUE(Shows(kCount, "Qtd: 12"));
    Browser().Click("#ordem option[value=relevancia]");
    EXPECT_TRUE(Shows(kLines + "[0]", "R50.9 Febre não especificada"));
    EXPECT_TRUE(Shows(kAddress, "?q=febre&ordem=relevancia"));
}

TEST_F(PageTest, TypingSearchesAfterAPauseAndCompletesTheWord) {
    Open("/");
    Browser().Type("#chave", "dengue febr");
    EXPECT_TRUE(
        Shows("[...document.querySelectorAll('#palavras option')].map(Option => "
              "Option.value)",
              json::array({"dengue febr", "dengue febre", "dengue febres", "dengue febricula",
                           "dengue febriculas", "dengue febril", "dengue febris"})));
    Browser().Type("#chave", "e");
    EXPECT_TRUE(Shows(kCount, "Qtd: 1"));
    EXPECT_TRUE(Shows(kLines, json::array({"A91 Febre hemorrágica devida ao vírus do dengue"})));
    EXPECT_TRUE(Shows(kAddress, "?q=dengue+febre"));
    EXPECT_TRUE(Shows(kFocus, "chave"));
}

TEST_F(PageTest, FailedRequestsSayWhyInThePage) {
    Open("/");
    Browser().Run("document.getElementById('chave').value = 'a'.repeat(1001);");
    Browser().Type("#chave", keys::kEnter);
    EXPECT_TRUE(Shows(kAlert, "O parâmetro q passa de 1000 bytes"));
    // The next search that answers takes the message away.
    Browser().Run("document.getElementById('chave').value = 'febre';");
    Browser().Type("#chave", keys::kEnter);
    EXPECT_TRUE(Shows(kCount, "Qtd: 12"));
    EXPECT_TRUE(Shows(kAlert, ""));

    // A server that has gone away.
    auto Gone =
        std::make_unique<TServerProcess>(std::vector<std::string>{"--dic", BUSCACID_DEMO_DIC});
    Browser().Open(Gone->Origin() + "/");
    Gone.reset();
    Browser().Type("#chave", std::string("febre") + keys::kEnter);
    EXPECT_TRUE(Shows(kAlert, "O servidor não respondeu: verifique a conexão e tente de novo."));
    EXPECT_TRUE(Shows(kCount, ""));
}
