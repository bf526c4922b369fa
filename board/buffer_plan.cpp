/*
 * Condenses a board into the wired bytes and array names that the buffer routines work from, so
 * that they need not know the segment pins.
 */
#include "buffer_plan.h"

#include "tick_plan.h"

namespace kavelo::board {

BufferRoutinesPlan buffer_routines_plan(const Board& board) {
    BufferRoutinesPlan plan;
    plan.digits = board.digits;
    plan.blank = blank_byte(board);
    // Flip and mirror both leave segment 7 in place, so the point's pin needs no turning.
    plan.dp_mask = 1U << board.segment_bits[7];
    plan.lit_high = board.common == Common::kCathode;
    plan.point_on_next = order_reversed(board);
    plan.buffer = std::string(kBufferName);
    plan.table = board.table.name;
    plan.table_length = board.table.length;
    plan.figures = std::string(kFiguresName);
    plan.ascii = board.table.ascii ? board.table.name : "";
    return plan;
}

std::vector<unsigned> figure_bytes(const Board& board) {
    std::vector<unsigned> bytes;
    for (const unsigned code : board.table.figures) bytes.push_back(wired_code(board, code));
    return bytes;
}

}  // namespace kavelo::board
