// kavelo-storm-remote: the event storm, or with --scenarios a scenario table,
// with its driver in another process (a browser driven by puppeteer, say).
// Actions go out on standard output as JSON lines; each line read back on
// standard input is the window's state after that action (README.md). Exit
// status 0: every check passed; 1: the window differed from the model or the
// table (report on standard error); 2: bad usage or a broken exchange with
// the driver.
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "remote_driver.h"
#include "scenario_player.h"
#include "storm.h"

namespace {

using kavelo::storm::Capabilities;
using kavelo::storm::TextRange;

// Used when neither KAVELO_STORM_ACTIONS nor --actions gives a number.
constexpr std::uint64_t kDefaultActions = 1000;

constexpr std::string_view kUsage =
    "usage: kavelo-storm-remote [--seed N] [--actions N] [--text ascii|bmp|any]\n"
    "                           [--no-paste] [--no-commit]\n"
    "       kavelo-storm-remote --scenarios TABLE [--back-end NAME] [--no-paste] [--no-commit]\n"
    "                           [--kavelo-gen PATH]\n"
    "Runs the event storm, or plays the scenario table TABLE as back end NAME\n"
    "(default web), against a driver that answers on standard input; PATH is the\n"
    "kavelo-gen program the table's same-as-cli and same-as-command steps run.\n"
    "KAVELO_STORM_SEED and KAVELO_STORM_ACTIONS give the defaults of --seed and --actions.\n";

// Reads a whole decimal number. strtoull alone would skip leading spaces and accept a sign,
// turning "-1" into a huge value, so the first character must be a digit; that refuses an empty
// text too. Anything after the digits, as in "12x", is refused by the check of *end.
std::uint64_t number(const char* text, const char* what) {
    char* end = nullptr;
    const unsigned long long value = std::strtoull(text, &end, 10);
    if (text[0] < '0' || text[0] > '9' || *end != '\0')
        throw std::invalid_argument(std::string(what) + " needs a number, not \"" + text + "\"");
    return value;
}

// A variable that is set but empty counts as not set. A bad value is reported under the variable's
// own name.
std::uint64_t env_number(const char* name, std::uint64_t fallback) {
    const char* value = std::getenv(name);
    return value == nullptr || *value == '\0' ? fallback : number(value, name);
}

// Plays every scenario of the table, each on the program started afresh.
int play_scenarios(kavelo::storm::RemoteDriver& driver, const std::string& table,
                   const std::string& back_end, const Capabilities& capabilities,
                   const std::string& kavelo_gen) {
    using kavelo::storm::ScenarioResult;
    const std::vector<kavelo::storm::Scenario> scenarios = kavelo::storm::read_scenarios(table);
    // One player serves the whole table, so what it keeps from one scenario must be reset by play.
    kavelo::storm::ScenarioPlayer player(driver, back_end, capabilities);
    player.set_kavelo_gen(kavelo_gen);
    int passed = 0;
    int failed = 0;
    int skipped = 0;
    for (std::size_t i = 0; i < scenarios.size(); ++i) {
        const kavelo::storm::Scenario& scenario = scenarios[i];
        // All reports go to standard error, since standard output carries the actions to the
        // driver.
        std::cerr << "== [" << i + 1 << "] " << scenario.title << std::endl;
        ScenarioResult result;
        // Asked before the restart, so that a scenario for another back end sends nothing to the
        // driver.
        if (scenario.plays_on(back_end)) {
            kavelo::storm::Action restart;
            restart.kind = kavelo::storm::ActionKind::restart;
            // The driver opens the program of the table's window.
            restart.window = scenario.window;
            // The restart must come before play: the driver keeps its answer, and the first
            // observe in play hands that out as the scenario's opening state. An exception here
            // leaves the function and ends the program with status 2, while one thrown inside
            // play's steps becomes a failed scenario.
            driver.perform(restart);
            result = player.play(scenario);
        } else {
            result = {ScenarioResult::Outcome::skipped, "for other back ends than " + back_end};
        }
        switch (result.outcome) {
            case ScenarioResult::Outcome::passed:
                ++passed;
                std::cerr << "PASS [" << i + 1 << "] " << scenario.title << '\n';
                break;
            case ScenarioResult::Outcome::skipped:
                ++skipped;
                std::cerr << "-- skipped: " << result.message << '\n';
                break;
            case ScenarioResult::Outcome::failed:
                ++failed;
                std::cerr << "FAIL [" << i + 1 << "] " << scenario.title << ": " << result.message
                          << '\n';
                break;
        }
    }
    // Sent once, after the last scenario, so that the driver knows no more actions will come.
    driver.finish(failed == 0);
    std::cerr << passed << " passed, " << failed << " failed, " << skipped << " skipped"
              << std::endl;
    // At least one scenario must have passed. An empty table, or one whose scenarios were all
    // skipped, gives 1, so a run that checked nothing does not look like a success.
    return failed == 0 && passed > 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::uint64_t seed = 0;
    std::uint64_t actions = 0;
    Capabilities capabilities;
    std::string scenario_table;
    std::string back_end = "web";
    std::string kavelo_gen;
    try {
        // The environment is read first, so that the arguments below override it. It is read
        // inside the try block, so a malformed variable ends with the usage text and status 2 like
        // a bad argument, even when the matching option is given.
        seed = env_number("KAVELO_STORM_SEED", kavelo::storm::kStormSeed);
        actions = env_number("KAVELO_STORM_ACTIONS", kDefaultActions);
        for (int i = 1; i < argc; ++i) {
            const std::string_view arg = argv[i];
            // Takes the argument after the current one and moves i onto it, so that the loop's own
            // ++i goes on behind it. With --seed 7 as arguments 1 and 2, i becomes 2 here and 3 in
            // the loop.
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
            } else if (arg == "--scenarios") {
                scenario_table = value();
            } else if (arg == "--back-end") {
                back_end = value();
            } else if (arg == "--kavelo-gen") {
                kavelo_gen = value();
            } else if (arg == "--no-paste") {
                capabilities.paste = false;
            } else if (arg == "--no-commit") {
                capabilities.commit = false;
            } else if (arg == "--help") {
                std::cout << kUsage;
                return 0;
            } else {
                throw std::invalid_argument("unknown argument " + std::string(arg));
            }
        }
        // Checked after the loop, so it covers the number from the environment as well. The limit
        // also keeps the later cast to long in range where long has 32 bits, and it catches the
        // largest value that strtoull gives for an overflowing number.
        if (actions > 100000000) throw std::invalid_argument("--actions is too large");
    } catch (const std::invalid_argument& e) {
        std::cerr << "kavelo-storm-remote: " << e.what() << '\n' << kUsage;
        return 2;
    }

    // From here on standard output belongs to the exchange with the driver.
    kavelo::storm::RemoteDriver driver(std::cin, std::cout);
    // With a table given, the scenarios are played in place of the storm, and the seed and number
    // of actions have no effect.
    if (!scenario_table.empty()) {
        try {
            return play_scenarios(driver, scenario_table, back_end, capabilities, kavelo_gen);
        } catch (const std::exception& e) {
            std::cerr << "kavelo-storm-remote: " << e.what() << '\n';
            return 2;
        }
    }
    // Written before the first action, so the seed is known even if the exchange breaks off and
    // the run has to be repeated with --seed.
    std::cerr << "storm seed " << seed << ", " << actions << " steps" << std::endl;
    try {
        kavelo::storm::Storm storm(driver, seed, capabilities);
        const bool passed = storm.run(static_cast<long>(actions));
        // The driver is told the result whether the storm passed or not, before the summary is
        // printed.
        driver.finish(passed);
        storm.print_summary(std::cerr);
        if (!passed) {
            std::cerr << storm.report();
            return 1;
        }
        return 0;
    } catch (const std::exception& e) {
        // An exception means the run could not be judged, so it gets 2 and not the 1 of a window
        // that differs from the model.
        std::cerr << "kavelo-storm-remote: " << e.what() << '\n';
        return 2;
    }
}
