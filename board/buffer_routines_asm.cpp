#include "buffer_routines.h"

namespace kavelo::board {

std::string buffer_routines_asm(const BufferRoutinesPlan& /*plan*/, Toolchain /*toolchain*/) {
    return "";
}

}  // namespace kavelo::board
