// The scan module of --scan: timer 0 lights the digits of a multiplexed
// display in turn, one digit a tick, from a buffer of indices into the table.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "args.h"

namespace kavelo::cli {

// The names the module defines besides the arrays.
inline constexpr std::string_view kScanBuffer = "display_buffer";
inline constexpr std::string_view kScanPosition = "display_position";
inline constexpr std::string_view kScanPut = "display_put";
inline constexpr std::string_view kScanStart = "display_start";
inline constexpr std::string_view kScanTick = "display_tick";
inline constexpr std::array<std::string_view, 5> kScanNames = {kScanBuffer, kScanPosition, kScanPut,
                                                               kScanStart, kScanTick};

// The #include lines the module starts with (the dialect's register header),
// or "" without --scan.
std::string scan_includes(const Options& options);

// The buffer, the functions and the interrupt routine, after the arrays.
std::string scan_routines(const Options& options);

// The module's declarations for the header: the buffer and the functions.
std::string scan_declarations(const Options& options);

}  // namespace kavelo::cli
