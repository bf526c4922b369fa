// What a program writes to the ports in s51, read off the one trace of the
// ports (s51_trace.h) in the shapes the table and scan tests compare.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "s51_trace.h"

namespace kavelo::test {

// The values written to P1 and to P2, each in order.
struct Ports {
    std::vector<unsigned> p1;
    std::vector<unsigned> p2;
};

// The first `count` writes of `hex_file` to P1 and P2: a table program
// writes its entries and then waits. `log` receives s51's output.
Ports written_ports(const std::string& hex_file, std::size_t count, const std::string& script_file,
                    std::string& log);

// Both ports after each write to either of `segment_port` and `digit_port`
// (0 .. 3), the first `count`.
struct PortState {
    unsigned segments = 0;
    unsigned digits = 0;
};
std::vector<PortState> port_states(const std::string& hex_file, unsigned segment_port,
                                   unsigned digit_port, std::size_t count,
                                   const std::string& script_file, std::string& log);

// The first `count` values written to the port `port` (0 .. 3); the writes
// to other ports (a start-up's paging of P2, say) pass unseen.
std::vector<unsigned> port_writes(const std::string& hex_file, unsigned port, std::size_t count,
                                  const std::string& script_file, std::string& log);

}  // namespace kavelo::test
