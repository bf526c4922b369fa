/*
 * Builds the table of boards, generator options and expected readings that the parameterized proof
 * runs. The base table pairs the options with a hand-written BoardConfig, and a second table tries
 * the module's functions on one board. Tick cases are derived from the base table by replacing the
 * main program's calls with direct buffer writes, and demo cases bring no calls at all. all_cases
 * joins the four lists. Options and board are written separately, so a change to one side of a
 * case has to be made on the other too, or the model will read a board the generator was not asked
 * for.
 */
#include "proof_cases.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "board_presets.h"
#include "reference_codes.h"

namespace kavelo::board_model {
namespace {

// The position in the list is the digit and the value is the character's index, so {14, 15}
// becomes display_put(0, 14) and display_put(1, 15), which must read "EF". An empty list gives no
// calls.
std::string puts_of(const std::vector<unsigned>& indices) {
    std::string calls;
    for (std::size_t d = 0; d < indices.size(); ++d) {
        calls +=
            "    display_put(" + std::to_string(d) + ", " + std::to_string(indices[d]) + ");\n";
    }
    return calls;
}

// The segment bytes of `text` written straight into display_buffer as the
// port takes them on `board`, digit 1 (leftmost as seen) first, each the
// shape its physical digit must light: what the tick alone must show.
Show buffer_show(const BoardConfig& board, std::string_view text, Orientation view) {
    // One segment pattern for each physical digit, already turned for the view. The board's
    // digit_order is not applied here: which select line lights a digit is left to the tick under
    // proof.
    const auto physical = physical_pattern(text_row(text, board.digits), view);
    // Flip and mirror each reverse the order of the digits, and both together restore it, hence
    // the inequality and not an or.
    const bool reversed = view.flip != view.mirror;
    const reference::Wiring wiring = board.segment_bits;
    // The text is copied into the result, so the returned Show does not depend on the string the
    // view points at.
    Show show{"", std::string(text)};
    for (std::size_t d = 0; d < physical.size(); ++d) {
        // The buffer counts digits as seen while the pattern counts them as mounted. On four
        // digits with flip alone, display_buffer[0] takes physical[3] and display_buffer[3] takes
        // physical[0]; upright, the two indexes agree.
        const unsigned segments = physical[reversed ? physical.size() - 1 - d : d];
        // The buffer holds port bytes, not segment sets: both the wiring and the common must be
        // worked in before the byte is written. The codes come from the reference, so an error in
        // the generator's own table cannot hide itself.
        const unsigned code = board.common == Common::cathode
                                  ? reference::cathode_code(wiring, segments)
                                  : reference::anode_code(wiring, segments);
        show.calls +=
            "    display_buffer[" + std::to_string(d) + "] = " + std::to_string(code) + ";\n";
    }
    return show;
}

// Takes the board by value, so a change stays in the one case and the caller needs no named copy
// of the preset. The result has to be listed with options that describe the same change.
template <typename Change>
BoardConfig changed(BoardConfig b, Change change) {
    change(b);
    return b;
}

// Entry k is the port bit of segment k, in the order a to g, then dp: a is on bit 5, b on bit 3
// and dp on bit 4. Each bit from 0 to 7 must appear exactly once. No segment sits on its own
// number except g on bit 6, so a module that ignores the wiring shows wrong shapes.
const std::array<unsigned, 8> kScrambled{5, 3, 1, 7, 2, 0, 6, 4};  // --pins 53172064

// The names end up as gtest parameter names, so they must be unique and hold only letters, digits
// and underscores; 11.0592 is therefore spelled 11_0592. The crystal and refresh values must
// repeat what the options say, or the default where they say nothing, because the expected tick is
// computed from them: 11.0592 MHz, 100 Hz and four digits give 921600 / 400 = 2304 machine cycles.
std::vector<Case> cases() {
    // The text is padded to four digits. A wider board can share the calls but needs its own text,
    // as the six-digit decoder-enable preset does with "    -5".
    const Show minus_five{"    display_number(-5, 0);\n", "  -5"};
    // A point shares the cell of the character before it, so these five characters fill four
    // digits, and eight digits need only four leading blanks.
    const Show two_places{"    display_number(1234, 2);\n", "12.34"};
    const Show hello{"    display_text(\"HELLO\");\n", "HELLO"};
    return {
        // The wirings kavelo-gen has always had, with display_put only.
        {"direct_cathode",
         {"--digits", "4", "--only", "cathode"},
         changed(direct_preset(),
                 [](BoardConfig& b) {
                     // The direct preset is common anode with four digits, so --digits 4 needs no
                     // change here but the common does.
                     b.common = Common::cathode;
                     b.driver = DigitDriver::wire;
                 }),
         {},
         12,
         100,
         {puts_of({1, 2, 3, 4}), "1234"},
         false,
         false},
        {"direct_anode_scrambled",
         {"--digits", "3", "--only", "anode", "--segment-port", "P1", "--digit-port", "P3",
          "--digit-pins", "467", "--pins", "53172064", "--crystal", "11.0592", "--refresh", "200"},
         changed(direct_preset(),
                 [](BoardConfig& b) {
                     b.digits = 3;
                     b.segment_port = 1;
                     b.segment_bits = kScrambled;
                     // Pairs of port and bit, one for each digit: --digit-port P3 with
                     // --digit-pins 467 gives P3.4, P3.6 and P3.7. The gap at P3.5 catches a
                     // module that assumes neighbouring pins.
                     b.digit_pins = {{3, 4}, {3, 6}, {3, 7}};
                     // Entry d is the select line of digit d, so the list has to shrink together
                     // with the digit count.
                     b.digit_order = {0, 1, 2};
                 }),
         {},
         11.0592,
         200,
         {puts_of({10, 11, 12}), "Abc"},
         false,
         false},
        {"direct_digits_on_high",
         {"--digits", "2", "--only", "cathode", "--digit-on", "high", "--digit-pins", "70",
          "--segment-port", "P2", "--digit-port", "P0"},
         changed(direct_preset(),
                 [](BoardConfig& b) {
                     b.common = Common::cathode;
                     b.digits = 2;
                     b.segment_port = 2;
                     b.digit_pins = {{0, 7}, {0, 0}};
                     // The counterpart of --digit-on high.
                     b.driver = DigitDriver::npn;
                     b.digit_order = {0, 1};
                 }),
         {},
         12,
         100,
         {puts_of({14, 15}), "EF"},
         false,
         false},
        {"decoder_cathode",
         {"--digits", "8", "--only", "cathode", "--digit-select", "decoder", "--digit-pins", "234"},
         changed(decoder_preset(),
                 [](BoardConfig& b) { b.digit_order = {0, 1, 2, 3, 4, 5, 6, 7}; }),
         {},
         12,
         100,
         {puts_of({8, 7, 6, 5, 4, 3, 2, 1}), "87654321"},
         false,
         false},
        {"decoder_anode_scrambled",
         {"--digits", "3", "--only", "anode", "--segment-port", "P1", "--digit-port", "P3",
          "--digit-select", "decoder", "--digit-pins", "456", "--pins", "53172064", "--crystal",
          "11.0592", "--refresh", "200"},
         changed(decoder_preset(),
                 [](BoardConfig& b) {
                     b.common = Common::anode;
                     b.digits = 3;
                     b.segment_port = 1;
                     b.segment_bits = kScrambled;
                     // These pins are the decoder's inputs, not one for each digit:
                     // decoder_cathode selects eight digits with the same number of pins. Three
                     // digits on three pins is a coincidence here.
                     b.digit_pins = {{3, 4}, {3, 5}, {3, 6}};
                     b.driver = DigitDriver::pnp;
                     b.digit_order = {0, 1, 2};
                 }),
         {},
         11.0592,
         200,
         {puts_of({0, 9, 13}), "09d"},
         false,
         false},

        // Each preset as it comes.
        {"preset_direct", {"--board", "direct"}, direct_preset(), {}, 12, 100, minus_five},
        {"preset_decoder",
         {"--board", "decoder"},
         decoder_preset(),
         {},
         12,
         100,
         {two_places.calls, "    12.34"}},
        {"preset_two_latch",
         {"--board", "two-latch", "--ascii"},
         two_latch_preset(),
         {},
         12,
         100,
         hello},
        {"preset_decoder_latch",
         {"--board", "decoder-latch"},
         decoder_latch_preset(),
         {},
         12,
         100,
         {"    display_number(-1234567, 3);\n", "-1234.567"}},
        {"preset_shift595",
         {"--board", "shift595", "--ascii"},
         shift595_preset(),
         {},
         12,
         100,
         {"    display_text(\"HELLO-42\");\n", "HELLO-42"}},
        {"preset_decoder_enable",
         {"--board", "decoder-enable"},
         decoder_enable_preset(),
         {},
         12,
         100,
         {minus_five.calls, "    -5"}},

        // Each preset changed by one option or more.
        {"direct_11_0592_MHz",
         {"--board", "direct", "--crystal", "11.0592"},
         direct_preset(),
         {},
         11.0592,
         100,
         two_places},
        {"two_latch_common_anode_60_Hz",
         {"--board", "two-latch", "--common", "anode", "--digits", "4", "--refresh", "60",
          "--crystal", "11.0592"},
         changed(two_latch_preset(),
                 [](BoardConfig& b) {
                     // With 60 Hz, four digits and 11.0592 MHz the tick is 921600 / 240 = 3840
                     // machine cycles, against 2500 for four digits at the defaults.
                     b.common = Common::anode;
                     b.digits = 4;
                     // No option names the driver in this case; the expected board still changes
                     // it along with the common.
                     b.driver = DigitDriver::pnp;
                     b.digit_order = {0, 1, 2, 3};
                 }),
         {},
         11.0592,
         60,
         two_places},
        {"decoder_enable_digit_order",
         {"--board", "decoder-enable", "--digit-order", "203145"},
         changed(decoder_enable_preset(),
                 [](BoardConfig& b) { b.digit_order = {2, 0, 3, 1, 4, 5}; }),
         {},
         12,
         100,
         {"    display_number(123456, 0);\n", "123456"}},
        {"direct_flip",
         {"--board", "direct", "--flip"},
         direct_preset(),
         {.flip = true},
         12,
         100,
         two_places},
        {"decoder_mirror",
         {"--board", "decoder", "--mirror"},
         decoder_preset(),
         {.mirror = true},
         12,
         100,
         {two_places.calls, "    12.34"}},
        {"shift595_timer_1_digits_first",
         {"--board", "shift595", "--timer", "1", "--first-byte", "digits", "--shift-pins",
          "P3.5,P3.6,P3.7"},
         changed(shift595_preset(),
                 [](BoardConfig& b) {
                     // Only the byte order and the pins belong to the board. The --timer option
                     // has no field in it: the proof reads the timer from the options and expects
                     // interrupts from that one alone.
                     b.segments_first = false;
                     // --shift-pins lists data, shift and latch in this order.
                     b.data_pin = {3, 5};
                     b.shift_pin = {3, 6};
                     b.latch_pin = {3, 7};
                 }),
         {},
         12,
         100,
         {"    display_number(-1234567, 0);\n", "-1234567"}},
        {"decoder_latch_other_outputs",
         {"--board", "decoder-latch", "--latch-enable", "Y5,Y4", "--idle-output", "Y3",
          "--digit-on", "low", "--digits", "4"},
         changed(decoder_latch_preset(),
                 [](BoardConfig& b) {
                     // --latch-enable names the segment latch's output first and the digit latch's
                     // second, so Y5,Y4 becomes 5 and 4. The idle output must differ from both.
                     b.segment_output = 5;
                     b.digit_output = 4;
                     b.idle_output = 3;
                     b.driver = DigitDriver::pnp;
                     // Down from the preset's eight digits, which is why this case can use the
                     // four-wide text.
                     b.digits = 4;
                     b.digit_order = {0, 1, 2, 3};
                 }),
         {},
         12,
         100,
         minus_five},
        {"direct_holds_other_pins",
         {"--board", "direct"},
         direct_preset(),
         {},
         12,
         100,
         minus_five,
         true},
        {"decoder_latch_holds_other_pins",
         {"--board", "decoder-latch"},
         decoder_latch_preset(),
         {},
         12,
         100,
         {"    display_number(7, 0);\n", "       7"},
         true},
        {"two_latch_flip_text_points",
         {"--board", "two-latch", "--ascii", "--flip"},
         two_latch_preset(),
         {.flip = true},
         12,
         100,
         {"    display_text(\"1.2.3.\");\n", "1.2.3."}},
    };
}

// The code is the raw port byte, with no character lookup, so the caller must already have worked
// in the wiring and the common.
std::string code_call(unsigned digit, unsigned code) {
    return "    display_code(" + std::to_string(digit) + ", " + std::to_string(code) + ");\n";
}

// The module's functions, each on the direct preset (four digits, common
// anode, a on P0.0) and, for the points, turned over.
std::vector<Case> function_cases() {
    struct Function {
        std::string name;
        Show show;
        Orientation view{};
        bool ascii = true;  // display_text needs the table of --ascii
    };
    // Segment a on bit 0 up to dp on bit 7, which must match the direct preset the cases below run
    // on.
    const auto wiring = reference::wiring_of("01234567");
    // Used by code_put_dp, traced by digit: 0 gets character 10 and then a point, 1 gets character
    // 16, a blank, 2 gets this raw code and 3 stays dark, giving "A. 5 ". The put to digit 4, one
    // past the end, must leave no trace.
    const auto five = reference::anode_code(wiring, reference::kCharacters[5].code);
    // The cases sit on the edges of four digits: -999 just fits, while -1000, or 1 with four
    // decimals, needs five and must show dashes. In the text that is cut, the C escape \001 ends
    // after three octal digits, so the 8 is a character of its own: a blank for the control
    // character, then 8, A and b, with the rest cut off.
    const std::vector<Function> functions = {
        {"number_zero", {"    display_number(0, 0);\n", "   0"}},
        {"number_fraction", {"    display_number(5, 2);\n", " 0.05"}},
        {"number_negative_fraction", {"    display_number(-5, 2);\n", "-0.05"}},
        {"number_widest_negative", {"    display_number(-999, 0);\n", "-999"}},
        {"number_too_wide", {"    display_number(-1000, 0);\n", "----"}},
        {"number_too_many_decimals", {"    display_number(1, 4);\n", "----"}},
        {"number_largest_long", {"    display_number(2147483647L, 0);\n", "----"}},
        {"text_points_alone", {"    display_text(\".5..\");\n", ".5.."}},
        {"text_cut_and_unprintable", {"    display_text(\"\\0018ABCDE\");\n", " 8Ab"}},
        {"code_put_dp",
         {code_call(2, five) + "    display_put(0, 10);\n    display_put(4, 1);\n"
                               "    display_put(1, 16);\n    display_dp(0, 1);\n",
          "A. 5 "},
         {},
         false},
        {"clear", {"    display_text(\"8888\");\n    display_clear();\n", "    "}},
        {"flip_last_point_dropped",
         {"    display_text(\"1.2.3.4.\");\n", "1.2.3.4"},
         {.flip = true}},
        {"mirror_dp",
         {"    display_number(42, 0);\n    display_dp(2, 1);\n", "  4.2"},
         {.mirror = true}},
    };
    std::vector<Case> out;
    for (const auto& f : functions) {
        // The view reaches the generator through these options and the model through the case
        // below. Both come from f.view, so they cannot disagree.
        Args args = {"--board", "direct"};
        if (f.ascii) args.emplace_back("--ascii");
        if (f.view.flip) args.emplace_back("--flip");
        if (f.view.mirror) args.emplace_back("--mirror");
        out.push_back({"function_" + f.name, args, direct_preset(), f.view, 12, 100, f.show});
    }
    return out;
}

// Each board of the table with its text put straight into the buffer: its
// tick proven apart from the functions that fill the buffer.
std::vector<Case> tick_cases() {
    std::vector<Case> out;
    // A copy, since the name and the calls are overwritten below.
    for (Case c : cases()) {
        // The wirings marked as needing no --board are proven with display_put only and get no
        // buffer case.
        if (!c.needs_board) continue;
        c.name = "tick_" + c.name;
        // The options and the view stay as they were, so a flipped case still passes --flip while
        // its buffer already holds turned shapes: a tick that turned them again would fail.
        c.show = buffer_show(c.board, c.show.text, c.view);
        out.push_back(c);
    }
    return out;
}

// kavelo-gen's --demo: a whole program showing its text.
std::vector<Case> demo_cases() {
    // The calls are empty because the generator writes main itself; the expected text repeats the
    // value given to --demo.
    std::vector<Case> out = {
        {"demo_number",
         {"--board", "direct", "--demo", "-12.5"},
         direct_preset(),
         {},
         12,
         100,
         {"", "-12.5"}},
        {"demo_text",
         {"--board", "two-latch", "--ascii", "--demo", "HELLO"},
         two_latch_preset(),
         {},
         12,
         100,
         {"", "HELLO"}},
        {"demo_flipped_text",
         {"--board", "shift595", "--ascii", "--flip", "--demo", "8.8.4.4."},
         shift595_preset(),
         {.flip = true},
         12,
         100,
         {"", "8.8.4.4."}},
    };
    // The flag sends the build down its demo path and leaves out the assembler run. Setting it
    // here covers every row, so a new one cannot miss it.
    for (auto& c : out) c.demo = true;
    return out;
}

}  // namespace

std::vector<Case> all_cases() {
    auto all = cases();
    // Kept in a named list because both iterators of the insert must come from the same vector;
    // two calls would give two.
    const auto demos = demo_cases();
    all.insert(all.end(), demos.begin(), demos.end());
    // Drawn from the base table alone: a demo has its own main, which leaves no place for buffer
    // writes, and the function cases are about filling the buffer. The prefixes tick_ and
    // function_ keep the joined names distinct.
    const auto ticks = tick_cases();
    all.insert(all.end(), ticks.begin(), ticks.end());
    const auto functions = function_cases();
    all.insert(all.end(), functions.begin(), functions.end());
    return all;
}

}  // namespace kavelo::board_model
