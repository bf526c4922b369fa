/*
 * Carries data between the window's boxes and the pin map and code computations. checked_pin_map
 * is the shared gate: it reads the eight texts once, then either reports a fault or locks the
 * boxes and hands back the map. compute_codes rereads the texts without checking them, so it
 * relies on an earlier check. The caller's SegmentCodes is filled through map_segments and is also
 * what generate_code_table builds its table from.
 */
#include "engine_routines.h"

#include <array>
#include <cstddef>
#include <variant>

#include "code_table.h"
#include "gbk_texts.h"

namespace kavelo {
namespace {

// Keeps each box's name beside its text, so the boxes can be locked after validation without
// another lookup by tag.
struct PinBoxes {
    std::array<ControlName, 8> names;
    PinTexts texts;
};

PinBoxes read_pin_boxes(WindowOps& window) {
    PinBoxes boxes;
    for (std::size_t i = 0; i < boxes.names.size(); ++i) {
        // Tags count from 1 and indices from 0, so names[0] is the box with tag 1.
        boxes.names[i] = window.find_by_tag(static_cast<int>(i) + 1);
        boxes.texts[i] = window.text(boxes.names[i]);
    }
    return boxes;
}

}  // namespace

PinTexts read_pin_texts(WindowOps& window) { return read_pin_boxes(window).texts; }

std::optional<PinMap> checked_pin_map(WindowOps& window) {
    // All eight texts are read first: the boxes cannot change during the check.
    const PinBoxes boxes = read_pin_boxes(window);
    const PinMapCheck check = validate_pin_map(boxes.texts);
    if (const auto* fault = std::get_if<PinMapFault>(&check)) {
        window.message_box(Text(fault->message), Text(fault->title));
        return std::nullopt;
    }
    // A fault has returned above, so the boxes are locked only once their map is accepted.
    for (const auto& box : boxes.names) window.set_disabled(box, true);
    return std::get<PinMap>(check);
}

bool check_pin_map(WindowOps& window) { return checked_pin_map(window).has_value(); }

void compute_codes(WindowOps& window, SegmentCodes& codes, const Text& segments, int display) {
    map_segments(pin_map_of(read_pin_texts(window)), segments, codes);
    if (display != 1) return;
    const CodeTexts shown = code_texts(codes);
    window.set_text(Text(gbk::kCathodeBitsBox), shown.cathode_bits);
    window.set_text(Text(gbk::kCathodeCodeBox), shown.cathode_code);
    window.set_text(Text(gbk::kAnodeBitsBox), shown.anode_bits);
    window.set_text(Text(gbk::kAnodeCodeBox), shown.anode_code);
}

void generate_code_table(WindowOps& window, SegmentCodes& codes) {
    // The map the check read serves the whole run: nothing can change the
    // boxes while it lasts.
    const std::optional<PinMap> pins = checked_pin_map(window);
    if (!pins) return;
    const CodeTable table = code_table(*pins, codes);
    // The replacing write must come first: it drops the previous table, and the anode part is then
    // added behind the cathode part.
    window.set_text(Text(gbk::kOutputBox), table.cathode_part);
    window.append_text(Text(gbk::kOutputBox), table.anode_part);
}

}  // namespace kavelo
