/*
 * Ties the designer window's controls to the DisplayDesigner state through a table of named event
 * handlers. A changed control runs read_options, which brings the controls into d.options, and
 * then refresh, which runs the model, writes code, figures, hint and preview back and keeps the
 * settings. write_all goes the other way, from options to controls, and has to be followed by
 * refresh, which alone sets the file combo. While a wiring finder is engaged, refresh shows its
 * self-test in place of the user's code. The small write helpers compare first, so a control that
 * already holds the value is left alone.
 */
#include "display_handlers.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <variant>

#include "control_names.h"
#include "designer_arguments.h"
#include "designer_figures.h"
#include "designer_settings.h"
#include "display_names.h"
#include "gbk_codec.h"
#include "gbk_text.h"
#include "native_window.h"
#include "presets.h"
#include "preview_picture.h"
#include "save_files.h"
#include "segment_images.h"
#include "xp_look.h"

namespace kavelo {
namespace {

namespace names = display_names;
using designer::DesignerOptions;

// The items of the combos, in the order display_window.json lists them.
constexpr std::array<board::WiringKind, 6> kWirings = {
    board::WiringKind::kDirect,   board::WiringKind::kDecoder,
    board::WiringKind::kTwoLatch, board::WiringKind::kDecoderLatch,
    board::WiringKind::kShift595, board::WiringKind::kDecoderEnable};
constexpr std::array<unsigned, 3> kCycles = {12, 6, 1};
constexpr std::array<int, 3> kScanIntervals = {1000, 300, 100};
constexpr std::array<designer::CodeLanguage, 4> kLanguages = {
    designer::CodeLanguage::kKeilC, designer::CodeLanguage::kSdccC, designer::CodeLanguage::kA51,
    designer::CodeLanguage::kSdas};
constexpr std::array<designer::Content, 4> kContents = {
    designer::Content::kTables, designer::Content::kScan, designer::Content::kSelfTest,
    designer::Content::kDemo};
// The 位序 combo: digit 1 on the lowest line, on the highest, or another order.
enum DigitOrderItem : int { kAscending = 0, kDescending = 1, kOtherOrder = 2 };
// The drawn digit's buttons, a .. dp.
constexpr std::array<SegmentShape, 8> kSegmentShapes = {
    SegmentShape::hbar, SegmentShape::vbar, SegmentShape::vbar, SegmentShape::hbar,
    SegmentShape::vbar, SegmentShape::vbar, SegmentShape::hbar, SegmentShape::dot};
// The index is the segment's bit in `drawn`. The shapes above and the button names in window_texts
// are read by the same index, so the three orders have to stay alike.
constexpr std::array<std::string_view, 8> kSegmentLetters = {"a", "b", "c", "d",
                                                             "e", "f", "g", "dp"};

Text name(std::string_view control) { return Text(control); }

// The options hold UTF-8 and the window GBK: control texts come in through here and go out through
// designer::gbk_of.
std::string utf8_of(const Text& gbk) { return encoding::gbk_to_utf8(gbk); }

// The item chosen in a combo, or `fallback` when none is.
template <typename Item, std::size_t N>
Item chosen(const Window& w, std::string_view combo, const std::array<Item, N>& items,
            Item fallback) {
    const int item = w.current_selection(name(combo));
    return item >= 0 && static_cast<std::size_t>(item) < N
               ? items.at(static_cast<std::size_t>(item))
               : fallback;
}

// The inverse of chosen. A value outside the list gives -1, so a cycle of 4 would leave its combo
// without a choice, and chosen would then hand the 4 back as its fallback on the next read.
template <typename Item, std::size_t N>
int item_of(const std::array<Item, N>& items, Item value) {
    const auto found = std::find(items.begin(), items.end(), value);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

void select(Window& w, std::string_view combo, int item) {
    if (w.current_selection(name(combo)) != item)
        w.set_property(name(combo), prop_current_selection, item);
}

// A write only when the text differs: a live box announces every write.
void show_text(Window& w, std::string_view box, const Text& text) {
    if (w.text(name(box)) != text) w.set_text(name(box), text);
}

void show_picture(Window& w, std::string_view button, const std::string& bmp) {
    const Picture picture(bmp.begin(), bmp.end());
    if (w.picture(name(button)) != picture) w.set_picture(name(button), picture);
}

void enable(Window& w, std::string_view control, bool enabled) {
    const Record* r = w.record(name(control));
    // The flag has the opposite sense of `enabled`, so equality means that the control is in the
    // wrong state: a disabled control that should be enabled compares true with true and is
    // written.
    if (r != nullptr && r->has(flag_disabled) == enabled) w.set_disabled(name(control), !enabled);
}

// "0123" for four digits, or "3210" from the highest line.
std::string ordered_lines(unsigned digits, bool descending) {
    // Four digits give 0, 1, 2, 3, or 3, 2, 1, 0 when descending, where i = 0 yields 4 - 1 - 0 =
    // 3. No digits give an empty list.
    std::vector<unsigned> lines;
    for (unsigned i = 0; i < digits; ++i) lines.push_back(descending ? digits - 1 - i : i);
    return designer::digit_list(lines);
}

int preset_item(const std::string& preset) {
    const auto all = board::presets();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].name == preset) return static_cast<int>(i);
    return static_cast<int>(all.size());  // 自定义
}

// The order is kept as text, and the combo's item is derived by comparing it with both orders in
// line. With one digit these are the same list, and ascending wins because it is tested first.
int digit_order_item(const DesignerOptions& o) {
    if (o.digit_order == ordered_lines(o.digits, false)) return kAscending;
    if (o.digit_order == ordered_lines(o.digits, true)) return kDescending;
    return kOtherOrder;
}

// The board's fields into their controls.
void write_board(Window& w, const DesignerOptions& o) {
    select(w, names::kPreset, preset_item(o.preset));
    select(w, names::kCommon, o.common == board::Common::kAnode ? 1 : 0);
    select(w, names::kDigits, static_cast<int>(o.digits) - 1);
    show_text(w, names::kPins, designer::gbk_of(o.pins));
    select(w, names::kWiring, item_of(kWirings, o.wiring));
    show_text(w, names::kDigitPins, designer::gbk_of(o.digit_pins));
    select(w, names::kDigitOrder, digit_order_item(o));
    select(w, names::kFlip, o.flip ? 1 : 0);
    select(w, names::kMirror, o.mirror ? 1 : 0);
    show_text(w, names::kCrystal, designer::gbk_of(o.crystal));
    select(w, names::kCycle, item_of(kCycles, o.cycle));
    show_text(w, names::kRefresh, designer::gbk_of(o.refresh));
    select(w, names::kTimer, o.timer == 1 ? 1 : 0);
}

Text glyph_list(const DesignerOptions& o) {
    std::string list;
    for (const designer::OwnGlyph& g : o.glyphs)
        list += (list.empty() ? "" : "\r\n") + g.character + "=" + g.segments;
    return designer::gbk_of(list);
}

void show_drawn(Window& w, unsigned drawn) {
    for (std::size_t i = 0; i < kSegmentShapes.size(); ++i) {
        const auto image = segment_image(kSegmentShapes.at(i), (drawn >> i & 1U) != 0);
        const Picture picture(image.begin(), image.end());
        const Text button(window_texts::kSegmentButtonNames.at(i));
        if (w.picture(button) != picture) w.set_picture(button, picture);
    }
}

// Every option into its control.
void write_all(Window& w, const DisplayDesigner& d) {
    const DesignerOptions& o = d.options;
    write_board(w, o);
    show_text(w, names::kShown, designer::gbk_of(o.shown));
    show_text(w, names::kGlyphList, glyph_list(o));
    select(w, names::kLanguage, item_of(kLanguages, o.language));
    select(w, names::kContent, item_of(kContents, o.content));
    // This combo runs against flip and mirror: item 0 is yes and item 1 is no. read_options
    // therefore compares with != 1, and no choice counts as blanking on.
    select(w, names::kBlank, o.blank ? 0 : 1);
    show_drawn(w, d.drawn);
}

// The controls into the options; a preset chosen (`sender` its combo) fills
// the board's fields.
void read_options(Window& w, DisplayDesigner& d, const Text& sender) {
    DesignerOptions& o = d.options;
    // A preset flows from the options to the controls, against the direction of the rest of this
    // function, so it returns before any other control is read.
    if (sender == names::kPreset) {
        const int item = w.current_selection(sender);
        const auto all = board::presets();
        const std::string preset = item >= 0 && static_cast<std::size_t>(item) < all.size()
                                       ? std::string(all[static_cast<std::size_t>(item)].name)
                                       : std::string();
        designer::apply_preset(o, preset);
        write_board(w, o);
        return;
    }
    const std::array<board::Common, 2> commons = {board::Common::kCathode, board::Common::kAnode};
    o.common = chosen(w, names::kCommon, commons, o.common);
    o.pins = utf8_of(w.text(name(names::kPins)));
    o.digit_pins = utf8_of(w.text(name(names::kDigitPins)));
    const int order = w.current_selection(name(names::kDigitOrder));
    const bool in_line = order == kAscending || order == kDescending;
    // Choosing the item for another order carries no text of its own: digit_order stays, and the
    // select further down puts the combo back on the item that the text matches.
    if (sender == names::kDigitOrder && in_line)
        o.digit_order = ordered_lines(o.digits, order == kDescending);
    // Other digits or another wiring: the select pins and the order follow
    // where the user left them as they were, and an order in line stays so.
    const int digits = w.current_selection(name(names::kDigits));
    // Item 5 means six digits. If set_digits leaves a descending order at another length, say
    // "3210", it is rebuilt as "543210"; an order that was not in line is left as set_digits has
    // it.
    if (digits >= 0 && static_cast<unsigned>(digits) + 1 != o.digits) {
        designer::set_digits(o, static_cast<unsigned>(digits) + 1);
        if (in_line && o.digit_order.size() != o.digits)
            o.digit_order = ordered_lines(o.digits, order == kDescending);
    }
    const board::WiringKind wiring = chosen(w, names::kWiring, kWirings, o.wiring);
    if (wiring != o.wiring) designer::set_wiring(o, wiring);
    // set_digits and set_wiring work on the options alone, so the pins and the order go back to
    // their controls here, after both calls.
    show_text(w, names::kDigitPins, designer::gbk_of(o.digit_pins));
    select(w, names::kDigitOrder, digit_order_item(o));
    o.flip = w.current_selection(name(names::kFlip)) == 1;
    o.mirror = w.current_selection(name(names::kMirror)) == 1;
    o.crystal = utf8_of(w.text(name(names::kCrystal)));
    o.cycle = chosen(w, names::kCycle, kCycles, o.cycle);
    o.refresh = utf8_of(w.text(name(names::kRefresh)));
    o.timer = w.current_selection(name(names::kTimer)) == 1 ? 1 : 0;
    o.shown = utf8_of(w.text(name(names::kShown)));
    o.language = chosen(w, names::kLanguage, kLanguages, o.language);
    o.content = chosen(w, names::kContent, kContents, o.content);
    o.blank = w.current_selection(name(names::kBlank)) != 1;
    // The 文件 combo picks by place: the source file, then the header.
    const std::vector<std::string> files = designer::output_file_names(o);
    const int file = w.current_selection(name(names::kFile));
    if (!files.empty()) {
        // No choice counts as item 0, and an item past the end takes the last file, as when two
        // files become one. The check for an empty list keeps size() - 1 from wrapping round.
        const auto at =
            std::min<std::size_t>(file < 0 ? 0 : static_cast<std::size_t>(file), files.size() - 1);
        o.file = files[at];
    }
}

// `stored` moves on only after the store has succeeded, so a failed one is tried again at the next
// refresh, while an unchanged text costs no write.
void keep_settings(DisplayDesigner& d) {
    const std::string text = designer::settings_text(d.options);
    if (text != d.stored && platform::store_settings(kDisplaySettingsName, text)) d.stored = text;
}

void show_preview(Window& w, const DisplayDesigner& d) {
    const unsigned digits = std::max(1U, d.options.digits);
    show_picture(w, names::kPreview,
                 d.scanning ? designer::preview::scan_frame(d.options, d.frame % digits)
                            : designer::preview::preview_picture(d.options));
    // As wide as the digits, centred where the description puts the button.
    const Text preview = name(names::kPreview);
    const Record* r = w.record(preview);
    if (r == nullptr) return;
    const int width = static_cast<int>(digits) * designer::preview::kCellWidth;
    // Half the difference goes to the left edge: a record 300 wide and digits 200 wide move it
    // right by 50. With more digits than fit, the difference is negative and the edge moves left.
    const int left = r->left + (r->width - width) / 2;
    if (std::get<int>(w.property(preview, prop_width)) != width) {
        w.set_property(preview, prop_left, left);
        w.set_property(preview, prop_width, width);
    }
}

// The drawn digit's bits for segment letters ("bcefg", "adp").
unsigned drawn_of(std::string segments) {
    unsigned drawn = 0;
    // The point first, so that its d is not taken for segment d.
    constexpr std::size_t kPoint = 7;
    // The parameter is a copy, since the point is cut out of it: "adp" sets bit 7, leaves "a" and
    // ends as 0x81. Left in, the point's letters would set segment d as well and give 0x89.
    if (const std::size_t at = segments.find(kSegmentLetters.at(kPoint)); at != std::string::npos) {
        drawn |= 1U << kPoint;
        segments.erase(at, kSegmentLetters.at(kPoint).size());
    }
    for (std::size_t i = 0; i < kPoint; ++i)
        if (segments.find(kSegmentLetters.at(i)) != std::string::npos) drawn |= 1U << i;
    return drawn;
}

// The code box and its status line, which a screen reader reads out in its
// stead: a whole table read at every keystroke would drown the user.
void show_code(Window& w, const Text& code) {
    if (w.text(name(names::kCode)) == code) return;
    w.set_text(name(names::kCode), code);
    // Every change is told, also one of the same length: a live box reads
    // out a write that changes its text.
    const Text status = code_status(code);
    if (w.text(name(names::kCodeStatus)) == status) w.set_text(name(names::kCodeStatus), Text());
    w.set_text(name(names::kCodeStatus), status);
}

// Runs the model for the options and writes what it gives into the window.
void refresh(Window& w, DisplayDesigner& d) {
    // The finder's self-test replaces only what is generated. The figures, the preview and the
    // kept settings below go on using d.options, so the self-test is not stored as the user's
    // choice.
    const DesignerOptions run = d.finder ? d.finder->self_test_options() : d.options;
    d.output = designer::designer_output(run);
    const designer::OutputFile* shown = designer::shown_file(d.output, run);
    show_code(w, shown != nullptr ? shown->bytes : Text());
    show_text(w, names::kCommandLine, d.output.command_line);
    const designer::DesignerFigures figures = designer::designer_figures(d.options);
    show_text(w, names::kRate, figures.rate);
    show_text(w, names::kReload, figures.reload);
    show_text(w, names::kCpu, figures.cpu);
    show_text(w, names::kTick, figures.tick);
    // The run's own message goes before the figures' hint. The line is rewritten at every refresh,
    // so a handler with a hint of its own has to write it after refresh or return without one.
    show_text(w, names::kHint, !d.output.message.empty() ? d.output.message : figures.hint);
    const std::vector<std::string> files = designer::output_file_names(run);
    const auto file =
        std::find(files.begin(), files.end(), shown != nullptr ? shown->name : std::string());
    select(w, names::kFile, file == files.end() ? 0 : static_cast<int>(file - files.begin()));
    enable(w, names::kFile, files.size() > 1);
    show_preview(w, d);
    keep_settings(d);
}

// Does nothing without a running finder, so callers need not ask. `text` must not refer into the
// finder, which is destroyed before the text is shown.
void end_finder(Window& w, DisplayDesigner& d, const Text& text) {
    if (!d.finder) return;
    d.finder.reset();
    // What comes back is enabled before the rest is disabled, so that the focus leaving a button
    // has somewhere to go, as in stop_scan.
    enable(w, names::kBoardGroup, true);
    enable(w, names::kStartFinder, true);
    enable(w, names::kFinderBack, false);
    enable(w, names::kCancelFinder, false);
    enable(w, names::kLitDigit, false);
    show_text(w, names::kFinderText, text);
}

// The wiring finder's controls for the step at hand; `error` the reason an
// answer was not taken.
void show_finder(Window& w, DisplayDesigner& d, const std::optional<std::string>& error) {
    // The caller has to make sure that a finder is engaged.
    designer::WiringFinder& finder = *d.finder;
    if (finder.done()) {
        const DesignerOptions found = finder.result();
        d.options.pins = found.pins;
        d.options.digit_order = found.digit_order;
        d.options.digits = found.digits;
        const Text result = finder.instruction();  // the finder goes with end_finder
        // Ended before the refresh, since refresh would otherwise run the self-test once more
        // instead of the options just found.
        end_finder(w, d, result);
        write_board(w, d.options);
        refresh(w, d);
        return;
    }
    show_text(w, names::kFinderText,
              error ? *error + "\r\n" + finder.instruction() : finder.instruction());
    enable(w, names::kFinderBack, finder.step() > 0);
    enable(w, names::kLitDigit, finder.asks_digit());
    // Each step starts with no digit chosen. wiring_digit_chosen takes a negative item for no
    // answer, so clearing the combo answers nothing.
    select(w, names::kLitDigit, -1);
}

void stop_scan(Window& w, DisplayDesigner& d) {
    if (!d.scanning) return;
    d.scanning = false;
    w.stop_timer();
    // The start button first, so that the focus leaving 停止 has it to go to.
    enable(w, names::kStartScan, true);
    enable(w, names::kStopScan, false);
    show_preview(w, d);
}

std::optional<std::size_t> segment_of(const Text& sender) {
    const auto& buttons = window_texts::kSegmentButtonNames;
    const auto found = std::find(buttons.begin(), buttons.end(), sender);
    if (found == buttons.end()) return std::nullopt;
    return static_cast<std::size_t>(found - buttons.begin());
}

// The inverse of drawn_of, with the letters from a to g and then dp: 0x81 gives "adp". Nothing
// drawn gives an empty text.
std::string drawn_segments(unsigned drawn) {
    std::string segments;
    for (std::size_t i = 0; i < kSegmentLetters.size(); ++i)
        if ((drawn >> i & 1U) != 0) segments += kSegmentLetters.at(i);
    return segments;
}

}  // namespace

Text code_status(const Text& code) {
    if (code.empty()) return Text(display_texts::kNoCode);
    // A last line without a line break counts too: "x\ny" has one break and 1 + 1 = 2 lines,
    // "x\ny\n" has two breaks and 2 + 0 = 2.
    const auto lines = std::count(code.begin(), code.end(), '\n') + (code.ends_with('\n') ? 0 : 1);
    return Text(display_texts::kCodeUpdatedHead) + std::to_string(lines) +
           Text(display_texts::kCodeUpdatedTail);
}

int scan_interval(int speed_item) {
    if (speed_item < 0 || static_cast<std::size_t>(speed_item) >= kScanIntervals.size())
        return kScanIntervals.front();
    return kScanIntervals.at(static_cast<std::size_t>(speed_item));
}

// The handlers keep a plain pointer to `designer`, so it has to outlive the table and each window
// that uses it. The keys have to match the event names that the window's description binds.
HandlerTable display_handlers(DisplayDesigner& designer) {
    DisplayDesigner* d = &designer;
    HandlerTable h;
    h["display_window_created"] = [d](Window& w, const Text&) {
        // The suite's windows share one look: the main window's blue XP scheme.
        set_xp_look(1);
        if (const auto kept = platform::load_settings(kDisplaySettingsName)) {
            // `stored` takes the text as it was read, not as it would be written now. When the two
            // differ, as with a cut-off file filled up with defaults, the refresh below stores the
            // full text.
            d->options = designer::options_from_settings(*kept);
            d->stored = *kept;
        }
        write_all(w, *d);
        refresh(w, *d);
    };
    h["designer_changed"] = [d](Window& w, const Text& sender) {
        read_options(w, *d, sender);
        refresh(w, *d);
    };
    h["scan_tick"] = [d](Window& w, const Text&) {
        if (!d->scanning) return;
        // With four digits the frame runs 0, 1, 2, 3, 0; the lower bound of one digit keeps the
        // modulo from dividing by zero.
        d->frame = (d->frame + 1) % std::max(1U, d->options.digits);
        show_preview(w, *d);
    };
    h["start_scan"] = [d](Window& w, const Text&) {
        d->scanning = true;
        d->frame = 0;
        w.start_timer(scan_interval(w.current_selection(name(names::kScanSpeed))));
        enable(w, names::kStopScan, true);
        enable(w, names::kStartScan, false);
        show_preview(w, *d);
    };
    h["stop_scan"] = [d](Window& w, const Text&) { stop_scan(w, *d); };
    h["scan_speed_chosen"] = [d](Window& w, const Text&) {
        // A stopped scan needs nothing here, as start_scan reads the speed itself.
        if (d->scanning) w.start_timer(scan_interval(w.current_selection(name(names::kScanSpeed))));
    };
    h["glyph_segment_clicked"] = [d](Window& w, const Text& sender) {
        const std::optional<std::size_t> segment = segment_of(sender);
        if (!segment) return;
        // The same eight buttons answer the finder's segment question and draw a glyph. While the
        // finder asks for a digit instead, a click draws as usual.
        if (d->finder && d->finder->asks_segment()) {
            // show_finder drops the finder once it is done, hence the second test of d->finder
            // after it.
            show_finder(w, *d, d->finder->answer_segment(static_cast<unsigned>(*segment)));
            // The digit's question is answered in its combo: the keys go there.
            if (d->finder && d->finder->asks_digit()) w.set_focus(name(names::kLitDigit));
            return;
        }
        d->drawn ^= 1U << *segment;
        show_drawn(w, d->drawn);
    };
    // A character that has a glyph shows it on the drawn digit, to change it.
    h["glyph_character_changed"] = [d](Window& w, const Text& sender) {
        const std::string character = utf8_of(w.text(sender));
        for (const designer::OwnGlyph& g : d->options.glyphs)
            if (g.character == character) {
                d->drawn = drawn_of(g.segments);
                show_drawn(w, d->drawn);
            }
    };
    h["add_glyph"] = [d](Window& w, const Text&) {
        const std::string character = utf8_of(w.text(name(names::kGlyphCharacter)));
        // Returns before refresh, which would write its own hint over this one.
        if (character.empty()) {
            show_text(w, names::kHint, Text(display_texts::kNoCharacter));
            return;
        }
        const designer::OwnGlyph glyph{character, drawn_segments(d->drawn)};
        auto& glyphs = d->options.glyphs;
        const auto same = [&](const designer::OwnGlyph& g) { return g.character == character; };
        // A glyph for the same character is replaced where it stands, so the list keeps its order;
        // a new one goes to the end. A drawing with no segment lit is accepted too and gives a
        // glyph without segments.
        if (const auto found = std::find_if(glyphs.begin(), glyphs.end(), same);
            found != glyphs.end())
            *found = glyph;
        else
            glyphs.push_back(glyph);
        show_text(w, names::kGlyphList, glyph_list(d->options));
        refresh(w, *d);
    };
    h["remove_glyph"] = [d](Window& w, const Text&) {
        const std::string character = utf8_of(w.text(name(names::kGlyphCharacter)));
        auto& glyphs = d->options.glyphs;
        const auto removed = std::erase_if(
            glyphs, [&](const designer::OwnGlyph& g) { return g.character == character; });
        if (removed == 0) {
            show_text(w, names::kHint,
                      Text(character.empty() ? display_texts::kNoCharacter
                                             : display_texts::kNoSuchGlyph));
            return;
        }
        show_text(w, names::kGlyphList, glyph_list(d->options));
        refresh(w, *d);
    };
    h["start_wiring_finder"] = [d](Window& w, const Text&) {
        // The finder gets the present options. Its answers reach d->options only when it is done,
        // so a cancel has no wiring to undo.
        d->finder.emplace(d->options);
        enable(w, names::kCancelFinder, true);
        enable(w, names::kStartFinder, false);
        enable(w, names::kBoardGroup, false);
        show_finder(w, *d, std::nullopt);
        // Needed although no option has changed: with a finder engaged, the code box now has to
        // show the self-test.
        refresh(w, *d);
        // A segment's question is answered on the drawn digit: the keys go there.
        if (d->finder && d->finder->asks_segment())
            w.set_focus(Text(window_texts::kSegmentButtonNames.front()));
    };
    h["wiring_finder_back"] = [d](Window& w, const Text&) {
        if (!d->finder) return;
        d->finder->back();
        show_finder(w, *d, std::nullopt);
    };
    h["cancel_wiring_finder"] = [d](Window& w, const Text&) {
        end_finder(w, *d, Text(display_texts::kFinderCancelled));
        refresh(w, *d);
    };
    h["wiring_digit_chosen"] = [d](Window& w, const Text& sender) {
        if (!d->finder) return;
        const int item = w.current_selection(sender);
        if (item < 0) return;
        show_finder(w, *d, d->finder->answer_digit(static_cast<unsigned>(item) + 1));
    };
    h["copy_code"] = [](Window& w, const Text&) {
        // Copies what the box shows, thus the chosen file alone, while save_code hands over all
        // files of the last run.
        const Text code = w.text(name(names::kCode));
        if (code.empty()) {
            show_text(w, names::kHint, Text(display_texts::kNothingToCopy));
            return;
        }
        show_text(
            w, names::kHint,
            Text(platform::copy_text(code) ? display_texts::kCopied : display_texts::kCopyRefused));
    };
    h["save_code"] = [d](Window& w, const Text&) {
        // While the wiring finder runs, d->output is its self-test, and those are the files saved.
        // An empty answer leaves the hint as it is.
        const std::string said = designer::save_files(d->output.files);
        if (!said.empty()) show_text(w, names::kHint, said);
    };
    h["restore_defaults"] = [d](Window& w, const Text&) {
        // Both flows end before the defaults go in: a finder still engaged would make the refresh
        // below run its self-test instead.
        stop_scan(w, *d);
        // The finder's box as the window opened with it.
        const Record* finder_box = w.record(name(names::kFinderText));
        end_finder(w, *d, finder_box != nullptr ? finder_box->text : Text());
        // `stored` is not reset, so the refresh below compares the defaults with the text last
        // kept and stores them if they differ.
        d->options = DesignerOptions{};
        d->drawn = 0;
        write_all(w, *d);
        refresh(w, *d);
    };
    return h;
}

}  // namespace kavelo
