// kavelo-storm-remote: the event storm with its driver in another process (a
// browser driven by puppeteer, say). Actions go out on standard output as
// JSON lines; each line read back on standard input is the window's state
// after that action (README.md). Exit status 0: every check passed; 1: the
// window differed from the model (report on standard error); 2: bad usage or
// a broken exchange with the driver.
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "remote_driver.h"
#include "storm.h"

namespace {

using kavelo::storm::Capabilities;
using kavelo::storm::TextRange;

constexpr std::uint64_t kDefaultSeed = 20240607;
constexpr std::uint64_t kDefaultActions = 1000;

constexpr std::string_view kUsage =
    "usage: kavelo-storm-remote [--seed N] [--actions N] [--text ascii|bmp|any]\n"
    "                           [--no-paste] [--no-commit]\n"
    "Runs the event storm against a driver that answers on standard input.\n"
    "KAVELO_STORM_SEED and KAVELO_STORM_ACTIONS give the defaults of --seed and --actions.\n";

// Parses a whole decimal number; `what` names the argument or variable in the error message.
std::uint64_t number(const char* text, const char* what) {
    char* end = nullptr;
    const unsigned long long value = std::strtoull(text, &end, 10);
    // strtoull would accept leading blanks and a sign, so the first character must be a digit.
    // This also rejects an empty text, and the check on `end` rejects trailing characters as in
    // "12x".
    if (text[0] < '0' || text[0] > '9' || *end != '\0')
        throw std::invalid_argument(std::string(what) + " needs a number, not \"" + text + "\"");
    return value;
}

std::uint64_t env_number(const char* name, std::uint64_t fallback) {
    const char* value = std::getenv(name);
    // An empty variable counts as unset; anything else must be a number or the start fails, naming
    // the variable.
    return value == nullptr || *value == '\0' ? fallback : number(value, name);
}

}  // namespace

int main(int argc, char** argv) {
    std::uint64_t seed = 0;
    std::uint64_t actions = 0;
    Capabilities capabilities;
    try {
        // The environment is read before the arguments, so that --seed and --actions override it.
        // It is inside the try block because a bad variable should also end with the usage text
        // and status 2.
        seed = env_number("KAVELO_STORM_SEED", kDefaultSeed);
        actions = env_number("KAVELO_STORM_ACTIONS", kDefaultActions);
        for (int i = 1; i < argc; ++i) {
            const std::string_view arg = argv[i];
            // Takes the next argument as the value and moves `i` onto it, so the loop does not
            // read it again as an option. With "--seed 5" at positions 1 and 2, the loop goes on
            // at 3. It must be called only once per option.
            const auto value = [&]() -> const char* {
                if (i + 1 >= argc) throw std::invalid_argument(std::string(arg) + " needs a value");
                return argv[++i];
            };
            if (arg == "--seed") {
                seed = number(value(), "--seed");
            } else if (arg == "--actions") {
                actions = number(value(), "--actions");
            } else if (arg == "--text") {
                const std::string_view range = value();
                if (range == "ascii") {
                    capabilities.text = TextRange::ascii;
                } else if (range == "bmp") {
                    capabilities.text = TextRange::bmp;
                } else if (range == "any") {
                    capabilities.text = TextRange::any;
                } else {
                    throw std::invalid_argument("--text takes ascii, bmp or any");
                }
            } else if (arg == "--no-paste") {
                capabilities.paste = false;
            } else if (arg == "--no-commit") {
                capabilities.commit = false;
            } else if (arg == "--help") {
                // Standard output is still free for the usage text here, as no driver exists yet.
                // Arguments after --help are not looked at.
                std::cout << kUsage;
                return 0;
            } else {
                throw std::invalid_argument("unknown argument " + std::string(arg));
            }
        }
        // Keeps the later cast to long in range even where long has 32 bits. A number too big for
        // strtoull comes back as the largest value and is caught here too.
        if (actions > 100000000) throw std::invalid_argument("--actions is too large");
    } catch (const std::invalid_argument& e) {
        std::cerr << "kavelo-storm-remote: " << e.what() << '\n' << kUsage;
        return 2;
    }

    // Goes to standard error because standard output carries the actions. Written and flushed
    // before the storm starts, so the seed is known even if the run breaks off.
    std::cerr << "storm seed " << seed << ", " << actions << " steps" << std::endl;
    kavelo::storm::RemoteDriver driver(std::cin, std::cout);
    // Covers the construction of the storm as well as the run, so an exception from either gives
    // status 2 and stays distinct from a failed check, which gives 1.
    try {
        kavelo::storm::Storm storm(driver, seed, capabilities);
        const bool passed = storm.run(static_cast<long>(actions));
        // Called for a passed and a failed run alike, before anything is reported; only an
        // exception skips it.
        driver.finish(passed);
        storm.print_summary(std::cerr);
        if (!passed) {
            std::cerr << storm.report();
            return 1;
        }
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "kavelo-storm-remote: " << e.what() << '\n';
        return 2;
    }
}
