/*
 * Supplies the test data for the buffer routines: four boards, lists of routine calls for each,
 * and the port bytes that the buffer and the lookup tables must hold. boards() gives the cases
 * with their digits written as short strings. expected_bytes() turns those strings into segment
 * codes and then, through port_byte(), into bytes for the board's wiring and polarity. The table
 * functions go through port_byte() too, and the text table shares ascii_segments() with the
 * expected digits, so both sides agree even on a character without a glyph. plan_of() describes
 * the same board to the routine writer, so a change to a Board field reaches both the plan and the
 * expectations.
 */
#include "buffer_cases.h"

#include <stdexcept>

#include "glyph_codes.h"

namespace kavelo::test {

// The digit is a long here, in code and in dp because it shares Call::value with the value of
// number.
Call put(long digit, unsigned index) { return {Call::Routine::kPut, digit, index, {}}; }
Call code(long digit, unsigned byte) { return {Call::Routine::kCode, digit, byte, {}}; }
Call dp(long digit, unsigned on) { return {Call::Routine::kDp, digit, on, {}}; }
Call clear() { return {Call::Routine::kClear, 0, 0, {}}; }
Call number(long value, unsigned decimals) { return {Call::Routine::kNumber, value, decimals, {}}; }
Call text(const std::string& characters, Memory memory) {
    return {Call::Routine::kText, 0, 0, characters, memory};
}

namespace {

// What a number that does not fit must show: a dash in every digit, never a cut-off figure.
Digits dashes(unsigned digits) { return Digits(digits, "-"); }

// 4 digits of common cathode, wired a .. dp to P.0 .. P.7.
Board cathode_four() {
    Board b{"4 digits, common cathode", 4, "01234567", false, false, {}};
    // The sign, the zeros up to the point and the decimals all need room: 1 with 3 decimals fills
    // four digits as 0.001, while -1 with 3 decimals or 1 with 4 would need a fifth and gives
    // dashes. Text is cut instead, and a point goes with its character: 12345. loses both the 5
    // and its point. A point with no character before it, or after another point, takes a blank
    // digit of its own. Digits out of range change nothing, and setting a lit point again leaves
    // it lit.
    b.cases = {
        {{number(-5, 0)}, {"", "", "-", "5"}},
        {{number(1234, 2)}, {"1", "2.", "3", "4"}},
        {{number(5, 2)}, {"", "0.", "0", "5"}},
        {{number(0, 0)}, {"", "", "", "0"}},
        {{number(0, 2)}, {"", "0.", "0", "0"}},
        {{number(100, 0)}, {"", "1", "0", "0"}},
        {{number(9999, 0)}, {"9", "9", "9", "9"}},
        {{number(12345, 0)}, dashes(4)},
        {{number(-999, 1)}, {"-", "9", "9.", "9"}},
        {{number(-5, 2)}, {"-", "0.", "0", "5"}},
        {{number(-1000, 0)}, dashes(4)},
        {{number(kLongMin, 0)}, dashes(4)},
        {{number(kLongMax, 0)}, dashes(4)},
        {{number(1, 3)}, {"0.", "0", "0", "1"}},
        {{number(1, 4)}, dashes(4)},
        {{number(1, 255)}, dashes(4)},
        {{number(-1, 3)}, dashes(4)},
        {{number(1234, 0), clear()}, {"", "", "", ""}},
        {{text("HELLO")}, {"H", "E", "L", "L"}},
        {{text("1.2.3")}, {"1.", "2.", "3", ""}},
        {{text(".5")}, {".", "5", "", ""}},
        {{text("1..2")}, {"1.", ".", "2", ""}},
        {{text("1234.")}, {"1", "2", "3", "4."}},
        {{text("12345.")}, {"1", "2", "3", "4"}},
        // '~' has no glyph of its own in the test's text table; the rest are
        // outside 0x20 .. 0x7E.
        {{text("~\x7f\x1f\x80")}, {"~", "", "", ""}},
        {{number(8888, 0), text("")}, {"", "", "", ""}},
        {{text("1.2", Memory::kData)}, {"1.", "2", "", ""}},
        {{text("Ab.", Memory::kXdata)}, {"A", "b.", "", ""}},
        {{text(".Cd", Memory::kPdata)}, {".", "C", "d", ""}},
        {{text("8888"), dp(1, 1), dp(1, 1)}, {"8", "8.", "8", "8"}},
        {{text("8.8.8.8."), dp(1, 0), dp(4, 0), dp(255, 0)}, {"8.", "8", "8.", "8."}},
        {{text("8888"), dp(3, 1), dp(4, 1)}, {"8", "8", "8", "8."}},
        {{clear(), put(0, 3), put(3, 15), put(4, 1), put(1, 16), put(2, 255)}, {"3", "", "", "F"}},
        {{clear(), code(2, 0xA5), code(4, 0x12), code(255, 0x12)}, {"", "", "#A5", ""}},
    };
    return b;
}

// 4 digits of common anode, the segments wired across the port.
Board anode_four() {
    Board b{"4 digits, common anode, pins 53172064", 4, "53172064", true, false, {}};
    // The last pin is 4, so the point sits on bit 4 rather than bit 7. With common anode a lit
    // segment is low, so dp(0, 1) has to clear that bit and dp(0, 0) has to set it, the reverse of
    // the board above.
    b.cases = {
        {{number(-5, 0)}, {"", "", "-", "5"}},
        {{number(1234, 2)}, {"1", "2.", "3", "4"}},
        {{number(5, 2)}, {"", "0.", "0", "5"}},
        {{number(-12345, 0)}, dashes(4)},
        {{text("1.2.3")}, {"1.", "2.", "3", ""}},
        {{text("8888"), dp(0, 1)}, {"8.", "8", "8", "8"}},
        {{text("8.8.8.8."), dp(0, 0)}, {"8", "8.", "8.", "8."}},
        {{number(1, 0), clear()}, {"", "", "", ""}},
        {{clear(), put(1, 10), code(3, 0x5A)}, {"", "A", "", "#5A"}},
    };
    return b;
}

// 8 digits turned over (or seen in a mirror): the point after a digit is the
// dp of the next one.
Board turned_eight() {
    Board b{"8 digits, common cathode, pins 53172064, turned", 8, "53172064", false, true, {}};
    // The strings name the dp lit in each digit itself, not the point as read: 1.2.3 lights the dp
    // of the digits holding 2 and 3. A point after the last digit has nowhere to go, so 12345678.
    // shows none and dp(7, 1) does nothing, while dp(6, 1) lights the dp of digit 7. In 1234567.
    // the point falls on the eighth digit, which is otherwise blank.
    b.cases = {
        {{number(12345678, 0)}, {"1", "2", "3", "4", "5", "6", "7", "8"}},
        {{number(99999999, 0)}, {"9", "9", "9", "9", "9", "9", "9", "9"}},
        {{number(100000000, 0)}, dashes(8)},
        {{number(-1234567, 3)}, {"-", "1", "2", "3", "4", "5.", "6", "7"}},
        {{number(-12345678, 0)}, dashes(8)},
        {{number(5, 2)}, {"", "", "", "", "", "0", "0.", "5"}},
        {{number(kLongMin, 0)}, dashes(8)},
        {{number(0, 7)}, {"0", "0.", "0", "0", "0", "0", "0", "0"}},
        {{number(0, 8)}, dashes(8)},
        {{text("1.2.3")}, {"1", "2.", "3.", "", "", "", "", ""}},
        {{text("1234567.")}, {"1", "2", "3", "4", "5", "6", "7", "."}},
        {{text("12345678.")}, {"1", "2", "3", "4", "5", "6", "7", "8"}},
        {{text(".5")}, {"", "5.", "", "", "", "", "", ""}},
        {{text("1..2")}, {"1", ".", "2.", "", "", "", "", ""}},
        {{text("HELLO")}, {"H", "E", "L", "L", "O", "", "", ""}},
        {{text("88888888"), dp(0, 1)}, {"8", "8.", "8", "8", "8", "8", "8", "8"}},
        {{text("88888888"), dp(7, 1), dp(6, 1)}, {"8", "8", "8", "8", "8", "8", "8", "8."}},
        {{text("8.8.8.8.8.8.8.8."), dp(0, 0), dp(7, 0)},
         {"8", "8", "8.", "8.", "8.", "8.", "8.", "8."}},
    };
    return b;
}

// One digit turned over: no point ever follows it.
Board turned_one() {
    Board b{"1 digit, common cathode, turned", 1, "01234567", false, true, {}};
    // The dash for -5 is the overflow mark, not its sign: the sign and the 5 need two digits, as
    // do 10 and 0.0.
    b.cases = {
        {{number(5, 0)}, {"5"}},       {{number(0, 0)}, {"0"}},
        {{number(-5, 0)}, {"-"}},      {{number(10, 0)}, {"-"}},
        {{number(0, 1)}, {"-"}},       {{text("7.")}, {"7"}},
        {{text(".")}, {""}},           {{text("8"), dp(0, 1)}, {"8"}},
        {{clear(), put(0, 2)}, {"2"}}, {{clear(), code(0, 0xA5), code(1, 0)}, {"#A5"}},
    };
    return b;
}

// The code of no glyph in the test's text table: a, d and g.
constexpr unsigned kNoGlyph = 0x49;
// Bit 7 of a segment code before wiring; port_byte() moves it to the pin the board uses.
constexpr unsigned kPointSegment = 0x80;

// The segment code of one character of Digits.
unsigned segments_of(const std::string& shown) {
    // The lone point must be caught before the general path, which would look it up as a
    // character. For 2. the second character adds 0x80 to the code of 2. Longer strings throw, so
    // a mistyped case stops the test instead of yielding a wrong byte; raw bytes such as #A5 must
    // be handled by the caller.
    if (shown.empty()) return 0;
    if (shown == ".") return kPointSegment;
    const unsigned point = shown.size() == 2 && shown[1] == '.' ? kPointSegment : 0;
    if (shown.size() != 1 && point == 0) throw std::invalid_argument("no digit: " + shown);
    return ascii_segments(shown[0]) | point;
}

}  // namespace

std::vector<Board> boards() { return {cathode_four(), anode_four(), turned_eight(), turned_one()}; }

board::BufferRoutinesPlan plan_of(const Board& board) {
    board::BufferRoutinesPlan plan;
    plan.digits = board.digits;
    // Dark means high on common anode and low on common cathode, so this byte turns off all eight
    // segments, the point included.
    plan.blank = board.anode ? 0xFF : 0x00;
    // Element 7 is the port bit of dp: pins 53172064 give 1 << 4, or 0x10.
    plan.dp_mask = 1U << reference::wiring_of(board.pins)[7];
    plan.lit_high = !board.anode;
    plan.point_on_next = board.point_on_next;
    plan.buffer = "display_buffer";
    plan.table = "duan_yin";
    // The first index put must refuse; the cases try it with put(1, 16).
    plan.table_length = reference::kStandardCodes.size();
    plan.figures = "display_figures";
    plan.ascii = "display_ascii";
    return plan;
}

unsigned port_byte(const Board& board, unsigned segment_code) {
    const reference::Wiring wiring = reference::wiring_of(board.pins);
    return board.anode ? reference::anode_code(wiring, segment_code)
                       : reference::cathode_code(wiring, segment_code);
}

unsigned ascii_segments(char c) {
    // Glyphs whose name is longer than one byte cannot stand for a char and are passed over; the
    // first match wins.
    for (const GlyphCode& glyph : kGlyphCodes) {
        if (glyph.character.size() == 1 && glyph.character[0] == c) return glyph.code;
    }
    return kNoGlyph;
}

// Each branch leaves its bracket open for the shared append after the switch. The memory kind of a
// text is not printed, so cases differing only in that read alike.
std::string describe(const std::vector<Call>& calls) {
    std::string text;
    for (const Call& call : calls) {
        const std::string first = std::to_string(call.value);
        const std::string second = std::to_string(call.second);
        switch (call.routine) {
            case Call::Routine::kPut:
                text.append("put(").append(first).append(", ").append(second);
                break;
            case Call::Routine::kCode:
                text.append("code(").append(first).append(", ").append(second);
                break;
            case Call::Routine::kDp:
                text.append("dp(").append(first).append(", ").append(second);
                break;
            case Call::Routine::kClear:
                text.append("clear(");
                break;
            case Call::Routine::kNumber:
                text.append("number(").append(first).append(", ").append(second);
                break;
            case Call::Routine::kText:
                text.append("text(\"").append(call.text).append("\"");
                break;
        }
        text.append(") ");
    }
    return text;
}

std::vector<unsigned> expected_bytes(const Board& board) {
    std::vector<unsigned> bytes;
    for (const Case& c : board.cases) {
        // The result is one flat list, with digit d of case k at k * digits + d, so a case of the
        // wrong length would shift every byte after it.
        if (c.shown.size() != board.digits) throw std::invalid_argument("a case of other digits");
        for (const std::string& shown : c.shown) {
            if (shown.starts_with("#")) {
                // A raw byte skips wiring and polarity, since display_code is expected to store it
                // as given: 0x5A stays 0x5A on the common anode board too.
                bytes.push_back(std::stoul(shown.substr(1), nullptr, 16));
            } else {
                bytes.push_back(port_byte(board, segments_of(shown)));
            }
        }
    }
    return bytes;
}

std::vector<unsigned> table_bytes(const Board& board) {
    std::vector<unsigned> bytes;
    bytes.reserve(reference::kStandardCodes.size());
    for (const unsigned code : reference::kStandardCodes) bytes.push_back(port_byte(board, code));
    return bytes;
}

std::vector<unsigned> figure_bytes(const Board& board) {
    std::vector<unsigned> bytes;
    for (std::size_t k = 0; k < 10; ++k) {
        bytes.push_back(port_byte(board, reference::kStandardCodes.at(k)));
    }
    // The minus sign has to come last, at index 10, right after the figures 0 to 9.
    bytes.push_back(port_byte(board, ascii_segments('-')));
    return bytes;
}

std::vector<unsigned> ascii_bytes(const Board& board) {
    std::vector<unsigned> bytes;
    // The entry for c is at c - 0x20, so A (0x41) is at 33; characters without a glyph still get
    // an entry, which keeps the later ones in place.
    for (unsigned c = 0x20; c <= 0x7E; ++c) {
        bytes.push_back(port_byte(board, ascii_segments(static_cast<char>(c))));
    }
    return bytes;
}

}  // namespace kavelo::test
