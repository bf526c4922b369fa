/*
 * Works out the timer's figures for a set of options and formats them as text, or gives a hint in
 * their place. The options are parsed into a module's options first, and a usage error ends the
 * work there. Otherwise the parsed board yields a tick plan, and board, plan and dialect together
 * yield the timing that is formatted. The public function wraps this path so that an exception,
 * too, ends as a hint.
 */
#include "designer_figures.h"

#include <exception>
#include <variant>

#include "args.h"
#include "designer_texts.h"
#include "gbk_text.h"
#include "generated_text.h"
#include "messages.h"
#include "module_asm.h"
#include "parsed_module.h"
#include "scan_text.h"
#include "tick_plan.h"
#include "timing.h"

namespace kavelo::designer {
namespace {

using cli::Language;

// Both bytes come with their own "0x", and the low one drops it: 0xF643 is "0xF6" followed by
// "43". The value must fit 16 bits.
std::string hex16(unsigned value) {
    return board::hex_byte(value >> 8) + board::hex_byte(value & 0xFFU).substr(2);
}

DesignerFigures figures_of(const board::Timing& timing) {
    DesignerFigures figures;
    // The text in brackets spells out the sum behind the reload value: 65536 - 2500 + 7 = 63043,
    // which is 0xF643.
    figures.reload = hex16(timing.reload) + " (65536 - " + std::to_string(timing.counts) + " + " +
                     std::to_string(timing.stopped) + ")";
    figures.tick = board::tenths(timing.tenths_us) + std::string(texts::kMicroseconds) +
                   std::to_string(timing.counts) + std::string(texts::kCounts);
    figures.rate = std::string(texts::kTimesASecondHead) + board::tenths(timing.tenths_hz) +
                   std::string(texts::kTimesASecondTail);
    figures.cpu = board::tenths(timing.cpu_tenths_percent) + "%";
    return figures;
}

DesignerFigures figures_for(const DesignerOptions& options) {
    const cli::ParseResult parsed = parsed_module(options);
    if (const auto* error = std::get_if<cli::UsageError>(&parsed)) {
        DesignerFigures figures;
        figures.hint = gbk_of(error->reason);
        return figures;
    }
    const auto& parsed_options = std::get<cli::Options>(parsed);
    const board::Board board = cli::module_board(parsed_options);
    const board::TickPlan plan = board::make_plan(board);
    // An assembler module has the same tick whichever the dialect.
    const Dialect tick =
        parsed_options.format == cli::Format::kAsm ? board::kAssemblerTick : parsed_options.dialect;
    const auto timing = board::tick_timing(board, plan, tick);
    if (!std::holds_alternative<board::Timing>(timing)) return {};  // kavelo-gen refused it above
    DesignerFigures figures = figures_of(std::get<board::Timing>(timing));
    // Flicker is a warning, not a refusal, so the hint is added and the four figures stay.
    if (std::get<board::Timing>(timing).flickers) {
        figures.hint = gbk_of(cli::say(Language::kChinese, cli::Message::kWarning,
                                       {cli::flicker_warning(parsed_options, Language::kChinese)}));
    }
    return figures;
}

}  // namespace

// Each handler starts from fresh figures, so no half-filled boxes appear beside the fault's
// message.
DesignerFigures designer_figures(const DesignerOptions& options) {
    try {
        return figures_for(options);
    } catch (const std::exception& fault) {
        DesignerFigures figures;
        figures.hint =
            gbk_of(cli::say(Language::kChinese, cli::Message::kInternalError, {fault.what()}));
        return figures;
    } catch (...) {
        DesignerFigures figures;
        figures.hint =
            gbk_of(cli::say(Language::kChinese, cli::Message::kInternalError, {"unknown fault"}));
        return figures;
    }
}

}  // namespace kavelo::designer
