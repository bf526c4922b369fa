// The compilers and assemblers the board writers speak.
#pragma once

namespace kavelo::board {

// Keil: C51 and A51. SDCC: SDCC's C and sdas8051.
enum class Toolchain { kKeil, kSdcc };

}  // namespace kavelo::board
