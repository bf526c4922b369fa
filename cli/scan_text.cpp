/*
 * Renders the scan module by turning the options into a board, the board into a plan and both into
 * a timing, then handing these to the board's writers. Nothing is kept between calls; what is
 * needed is derived again from the options. Texts that depend on the timing go through module_of,
 * while the includes, names, figures and declarations need only the board or an untimed plan.
 */
#include "scan_text.h"

#include <variant>

#include "buffer_plan.h"
#include "module_asm.h"
#include "module_c.h"
#include "program_c.h"
#include "tick_plan.h"
#include "timing.h"

namespace kavelo::cli {
namespace {

// The toolchain whose timing fits the tick as written: an assembler module's
// is the same routine whichever the dialect.
Dialect tick_toolchain(const Options& options) {
    return options.format == Format::kAsm ? board::kAssemblerTick : options.dialect;
}

board::ModuleText module_text(const Options& options) {
    board::ModuleText text;
    // The dialect as chosen, even for an assembler module: tick_toolchain replaces it for the
    // timing only.
    text.toolchain = options.dialect;
    return text;
}

struct Module {
    board::Board board;
    board::TickPlan plan;
    board::Timing timing;
};

// The timing was checked with the arguments.
Module module_of(const Options& options) {
    Module m;
    m.board = module_board(options);
    m.plan = board::make_plan(m.board);
    // std::get throws std::bad_variant_access if tick_timing gives no Timing, so only options that
    // passed that check may come here.
    m.timing =
        std::get<board::Timing>(board::tick_timing(m.board, m.plan, tick_toolchain(options)));
    // The plan is made before the timing is known, so the reload values are copied in afterwards,
    // before a writer sees the plan.
    m.plan.reload = m.timing.reload;
    m.plan.first_reload = m.timing.first_reload;
    return m;
}

}  // namespace

board::Board module_board(const Options& options) {
    board::Board b = options.display.board;
    // Only a pin typed as one digit from 0 to 7 replaces the board's bit: "3" gives 3, while "8"
    // or "12" leaves the bit as it was. The shorter list ends the loop.
    for (std::size_t i = 0; i < b.segment_bits.size() && i < options.pins.size(); ++i) {
        const std::string& pin = options.pins[i];
        if (pin.size() == 1 && pin[0] >= '0' && pin[0] <= '7') {
            b.segment_bits.at(i) = static_cast<unsigned>(pin[0] - '0');
        }
    }
    return b;
}

std::string scan_includes(const Options& options) {
    if (!options.display.scan.enabled) return "";
    return board::module_includes(module_board(options), module_text(options));
}

std::string scan_routines(const Options& options) {
    const Module m = module_of(options);
    const board::ModuleText text = module_text(options);
    std::string out = board::module_c(m.board, m.plan, m.timing, text);
    const ScanOptions& scan = options.display.scan;
    if (scan.self_test) out += board::self_test_c(m.board, m.plan, text);
    if (scan.demo) out += board::demo_c(m.board, m.plan, *scan.demo, text);
    return out;
}

std::string scan_module_asm(const Options& options, std::string_view tables) {
    const Module m = module_of(options);
    return board::module_asm(m.board, m.plan, m.timing, module_text(options), tables);
}

std::vector<unsigned> scan_figures(const Options& options) {
    return board::figure_bytes(module_board(options));
}

std::string scan_declarations(const Options& options) {
    const board::Board b = module_board(options);
    return board::module_declarations(b, board::make_plan(b), module_text(options));
}

std::vector<std::string> scan_names(const Options& options) {
    std::vector<std::string> names = board::module_names(module_board(options));
    // One main is listed even when both programs are asked for.
    if (options.display.scan.self_test || options.display.scan.demo) names.emplace_back("main");
    return names;
}

std::string flicker_warning(const Options& options, Language language) {
    const Module m = module_of(options);
    const board::Said said = board::flicker_said(m.timing);
    return language == Language::kChinese ? said.chinese : said.english;
}

}  // namespace kavelo::cli
