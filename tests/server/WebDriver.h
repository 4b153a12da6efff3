#pragma once

#include "support/TempDir.h"

#include <httplib.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <sys/types.h>

namespace buscacid {

// WebDriver's codes of the keys that type no character, for Type and Press.
namespace keys {
inline constexpr char kEnter[] = "\uE007";
inline constexpr char kEscape[] = "\uE00C";
inline constexpr char kUp[] = "\uE013";
inline constexpr char kDown[] = "\uE015";
inline constexpr char kControl[] = "\uE009";
} // namespace keys

// A headless browser driven as a user drives it, through chromedriver and the WebDriver protocol,
// for as long as the object lives: chromedriver runs as a process on a port of its own with one
// session of the browser in a profile folder of its own; the session, the processes and the folder
// end with the object. Every failure throws std::runtime_error with what the driver said.
class TWebDriver {
  public:
    // The path of the program Name in PATH, or empty when there is none.
    static std::string FindProgram(const std::string& Name);

    // Starts Driver (chromedriver) and a session of Browser (chromium) whose page is Width by
    // Height pixels.
    TWebDriver(const std::string& Driver, const std::string& Browser, int Width, int Height);
    ~TWebDriver();
    TWebDriver(const TWebDriver&) = delete;
    TWebDriver& operator=(const TWebDriver&) = delete;

    // Loads Url and waits for its load event.
    void Open(const std::string& Url);
    // Runs Script in the page as the body of a function whose arguments are Arguments; gives what
    // it returns.
    nlohmann::json Run(const std::string& Script,
                       const nlohmann::json& Arguments = nlohmann::json::array());
    // Clicks the first element that the CSS Selector finds, with the mouse, in its middle.
    void Click(const std::string& Selector);
    // Gives the keyboard focus to the first element that Selector finds and types Keys into it.
    void Type(const std::string& Selector, const std::string& Keys);
    // Presses and releases each key of Keys in turn wherever the focus is, Modifier held down
    // meanwhile when one is given.
    void Press(const std::string& Keys, const std::string& Modifier = "");

  private:
    nlohmann::json Call(const std::string& Method, const std::string& Path,
                        const nlohmann::json& Body = nlohmann::json::object());
    nlohmann::json SessionCall(const std::string& Method, const std::string& Path,
                               const nlohmann::json& Body = nlohmann::json::object());
    std::string Element(const std::string& Selector);
    void StartDriver(const std::string& Driver);
    void StopDriver();
    std::string DriverLog() const;

    TempDir Folder_;
    pid_t DriverPid_ = -1;
    std::unique_ptr<httplib::Client> Client_;
    std::string Session_;
};

} // namespace buscacid
