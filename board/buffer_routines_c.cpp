#include "buffer_routines.h"

namespace kavelo::board {

std::string buffer_routines_c(const BufferRoutinesPlan& /*plan*/, Toolchain /*toolchain*/) {
    return "";
}

}  // namespace kavelo::board
