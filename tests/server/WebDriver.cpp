/*
 * Drives a headless browser through chromedriver's HTTP interface. The constructor starts
 * chromedriver on a free loopback port, with its output going to a log file in Folder_. It polls
 * /status until the driver answers, then opens one session whose browser profile also lives in
 * Folder_. Call sends each request and turns a missing answer, a body without "value" or a non-200
 * status into std::runtime_error. SessionCall adds the session's path, and Click and Type look up
 * the element by CSS selector first. The destructor deletes the session and then stops
 * chromedriver's process group.
 */
#include "server/WebDriver.h"

#include "support/Fixture.h"

#include <algorithm>
#include <arpa/inet.h>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace buscacid {

namespace {
// How long the driver may take to listen, and to start the browser or load a page.
constexpr auto kDriverStart = std::chrono::seconds(20);
constexpr int kAnswerSeconds = 60;

// The key WebDriver gives an element's reference under.
constexpr char kElementKey[] = "element-6066-11e4-a52e-4f735466cecf";

// A port of the loopback address that nothing listens on now: the system's choice for a socket
// bound to port 0, closed again for the driver to take.
int FreePort() {
    const int Socket = socket(AF_INET, SOCK_STREAM, 0);
    if (Socket < 0)
        throw std::runtime_error("socket: cannot make one to find a free port");
    sockaddr_in Address{};
    Address.sin_family = AF_INET;
    Address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 in Address makes bind pick a free port, and getsockname writes the chosen one back
    // into Address.
    socklen_t Length = sizeof Address;
    const bool Bound = bind(Socket, reinterpret_cast<sockaddr*>(&Address), Length) == 0 &&
                       getsockname(Socket, reinterpret_cast<sockaddr*>(&Address), &Length) == 0;
    close(Socket);
    if (!Bound)
        throw std::runtime_error("cannot bind a socket to a free port of 127.0.0.1");
    return ntohs(Address.sin_port);
}

// The characters of a UTF-8 text, each as its bytes: WebDriver takes a key as one character.
std::vector<std::string> Characters(const std::string& Text) {
    std::vector<std::string> Split;
    for (const char Byte : Text) {
        // A byte of the form 10xxxxxx continues the character before it, and any other byte starts
        // a new one. For bytes C3 A9 the masks give C0 and then 80, so both land in one element. A
        // stray continuation byte at the start still gets an element of its own, because of the
        // empty check.
        if (Split.empty() || (static_cast<unsigned char>(Byte) & 0xC0) != 0x80)
            Split.emplace_back();
        Split.back() += Byte;
    }
    return Split;
}
} // namespace

std::string TWebDriver::FindProgram(const std::string& Name) {
    const char* Path = std::getenv("PATH");
    std::string Folders = Path != nullptr ? Path : "/usr/bin:/bin";
    size_t Start = 0;
    // The loop runs while Start <= size, so the folder after the last colon is tried too. The
    // check End > Start skips empty entries: for "a::b" it tries a/Name, skips the empty one, then
    // tries b/Name.
    while (Start <= Folders.size()) {
        const size_t End = std::min(Folders.find(':', Start), Folders.size());
        const std::string Candidate = Folders.substr(Start, End - Start) + "/" + Name;
        if (End > Start && access(Candidate.c_str(), X_OK) == 0)
            return Candidate;
        Start = End + 1;
    }
    return "";
}

TWebDriver::TWebDriver(const std::string& Driver, const std::string& Browser, int Width,
                       int Height) {
    StartDriver(Driver);
    // The driver runs from here on. A destructor does not run for a constructor that throws, so
    // this catch must stop the driver itself before rethrowing. That includes the case where at()
    // finds no sessionId.
    try {
        // Each object points the browser at a profile under its own Folder_ and sets the window
        // size from Width and Height.
        const nlohmann::json Options = {
            {"binary", Browser},
            {"args",
             {"--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
              "--user-data-dir=" + Folder_.Path("profile"),
              "--window-size=" + std::to_string(Width) + "," + std::to_string(Height)}}};
        const nlohmann::json Session =
            Call("POST", "/session",
                 {{"capabilities", {{"alwaysMatch", {{"goog:chromeOptions", Options}}}}}});
        Session_ = Session.at("sessionId").get<std::string>();
    } catch (...) {
        StopDriver();
        throw;
    }
}

TWebDriver::~TWebDriver() {
    if (!Session_.empty()) {
        try {
            Call("DELETE", "/session/" + Session_);
        } catch (const std::exception&) {
            // The driver's end below takes the browser with it.
        }
    }
    StopDriver();
}

void TWebDriver::StartDriver(const std::string& Driver) {
    const int Port = FreePort();
    const std::string Log = Folder_.Path("chromedriver.log");
    // The log is opened close-on-exec. The child keeps it only as descriptors 1 and 2 through
    // StartProgram's dup2, and the parent's copy is closed just after.
    const int LogFd = open(Log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    DriverPid_ = StartProgram({Driver, "--port=" + std::to_string(Port)}, LogFd, LogFd);
    close(LogFd);
    // A negative id means fork failed, so there is no process to stop.
    if (DriverPid_ < 0)
        throw std::runtime_error("fork: cannot start " + Driver);
    Client_ = std::make_unique<httplib::Client>("127.0.0.1", Port);
    Client_->set_connection_timeout(5);
    Client_->set_read_timeout(kAnswerSeconds);
    const auto Deadline = std::chrono::steady_clock::now() + kDriverStart;
    // Each round tries /status, then checks whether the driver has exited, then checks the
    // deadline, and then sleeps 20 ms. WNOHANG reaps an exited driver without blocking.
    while (true) {
        if (const httplib::Result Status = Client_->Get("/status"); Status && Status->status == 200)
            return;
        int Ended = 0;
        if (waitpid(DriverPid_, &Ended, WNOHANG) == DriverPid_) {
            // The exited driver is already reaped, so the id is cleared and StopDriver will not
            // signal it.
            DriverPid_ = -1;
            throw std::runtime_error(Driver + " ended at start:\n" + DriverLog());
        }
        if (std::chrono::steady_clock::now() > Deadline) {
            // The constructor's catch does not cover StartDriver, so the driver is stopped here
            // before throwing.
            StopDriver();
            throw std::runtime_error(Driver + " did not answer on its port:\n" + DriverLog());
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

void TWebDriver::StopDriver() {
    if (DriverPid_ <= 0)
        return;
    kill(-DriverPid_, SIGTERM);
    int Status = 0;
    waitpid(DriverPid_, &Status, 0);
    // Clearing the id makes any later call, such as the destructor's, return at once.
    DriverPid_ = -1;
}

std::string TWebDriver::DriverLog() const {
    return ReadFile(Folder_.Path("chromedriver.log"));
}

nlohmann::json TWebDriver::Call(const std::string& Method, const std::string& Path,
                                const nlohmann::json& Body) {
    // Any method other than GET or DELETE is sent as a POST, with Body serialized as JSON.
    httplib::Result Answer = Method == "GET" ? Client_->Get(Path)
                             : Method == "DELETE"
                                 ? Client_->Delete(Path)
                                 : Client_->Post(Path, Body.dump(), "application/json");
    const std::string Asked = Method + " " + Path;
    if (!Answer)
        throw std::runtime_error(
            Asked + ": no answer from chromedriver: " + httplib::to_string(Answer.error()));
    // With exceptions turned off, a body that is not JSON yields a discarded value instead of a
    // throw. The next check turns that into std::runtime_error.
    const nlohmann::json Reply = nlohmann::json::parse(Answer->body, nullptr, false);
    if (Reply.is_discarded() || !Reply.is_object() || !Reply.contains("value"))
        throw std::runtime_error(Asked + ": chromedriver answered " +
                                 std::to_string(Answer->status) + ": " + Answer->body);
    const nlohmann::json& Value = Reply["value"];
    // Error answers still carry "value", and its "error" and "message" fields go into the
    // exception. A missing field reads as "?".
    if (Answer->status != 200)
        throw std::runtime_error(Asked + ": " + Value.value("error", "?") + ": " +
                                 Value.value("message", "?"));
    return Value;
}

nlohmann::json TWebDriver::SessionCall(const std::string& Method, const std::string& Path,
                                       const nlohmann::json& Body) {
    // For example, Path "/url" in session "abc" becomes "/session/abc/url".
    return Call(Method, "/session/" + Session_ + Path, Body);
}

std::string TWebDriver::Element(const std::string& Selector) {
    const nlohmann::json Found =
        SessionCall("POST", "/element", {{"using", "css selector"}, {"value", Selector}});
    // The found element's reference comes back under kElementKey, and at() throws when the reply
    // lacks it.
    return Found.at(kElementKey).get<std::string>();
}

void TWebDriver::Open(const std::string& Url) {
    SessionCall("POST", "/url", {{"url", Url}});
}

nlohmann::json TWebDriver::Run(const std::string& Script, const nlohmann::json& Arguments) {
    return SessionCall("POST", "/execute/sync", {{"script", Script}, {"args", Arguments}});
}

void TWebDriver::Click(const std::string& Selector) {
    // This takes two requests: one to look up the element, then the click on the reference it
    // returned.
    SessionCall("POST", "/element/" + Element(Selector) + "/click");
}

void TWebDriver::Type(const std::string& Selector, const std::string& Keys) {
    SessionCall("POST", "/element/" + Element(Selector) + "/value", {{"text", Keys}});
}

// Keys "ab" with a Modifier gives these steps: Modifier down, a down, a up, b down, b up, Modifier
// up. So the modifier is held across every key.
void TWebDriver::Press(const std::string& Keys, const std::string& Modifier) {
    nlohmann::json Steps = nlohmann::json::array();
    if (!Modifier.empty())
        Steps.push_back({{"type", "keyDown"}, {"value", Modifier}});
    for (const std::string& Key : Characters(Keys)) {
        Steps.push_back({{"type", "keyDown"}, {"value", Key}});
        Steps.push_back({{"type", "keyUp"}, {"value", Key}});
    }
    if (!Modifier.empty())
        Steps.push_back({{"type", "keyUp"}, {"value", Modifier}});
    // One keyboard input source carries every step, so the steps run in order.
    const nlohmann::json Keyboard = {{"type", "key"}, {"id", "teclado"}, {"actions", Steps}};
    SessionCall("POST", "/actions", {{"actions", nlohmann::json::array({Keyboard})}});
}

} // namespace buscacid
