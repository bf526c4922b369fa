/*
 * Boils a simulator trace down to the plain lists that tests compare. Each public function hands
 * traced() a bit mask of the ports that count towards `count`, then picks its own ports out of the
 * trace, since writes to uncounted ports are recorded too. A `count` of 0 lifts the limit, and the
 * run then lasts until the default until_clock.
 */
#include "s51_ports.h"

namespace kavelo::test {
namespace {

Trace traced(const std::string& hex_file, std::size_t count, unsigned ports,
             const std::string& script_file, std::string& log) {
    TraceOptions options;
    options.max_writes = count;
    options.counted_ports = ports;
    Trace trace = trace_ports(hex_file, options, script_file);
    log = trace.log;
    return trace;
}

}  // namespace

Ports written_ports(const std::string& hex_file, std::size_t count, const std::string& script_file,
                    std::string& log) {
    Ports ports;
    // 0x6 has bits 1 and 2 set, so `count` is the total over P1 and P2, not a number for each.
    for (const PortWrite& write : traced(hex_file, count, 0x6, script_file, log).writes) {
        if (write.port == 1) ports.p1.push_back(write.latches[1]);
        if (write.port == 2) ports.p2.push_back(write.latches[2]);
    }
    return ports;
}

std::vector<PortState> port_states(const std::string& hex_file, unsigned segment_port,
                                   unsigned digit_port, std::size_t count,
                                   const std::string& script_file, std::string& log) {
    std::vector<PortState> states;
    // Ports 0 and 2 give 1 | 4 = 0x5.
    const unsigned ports = (1U << segment_port) | (1U << digit_port);
    for (const PortWrite& write : traced(hex_file, count, ports, script_file, log).writes) {
        if (write.port != segment_port && write.port != digit_port) continue;
        // Both latches are taken, so a write to one port repeats the value the other still holds.
        states.push_back({write.latches.at(segment_port), write.latches.at(digit_port)});
    }
    return states;
}

std::vector<unsigned> port_writes(const std::string& hex_file, unsigned port, std::size_t count,
                                  const std::string& script_file, std::string& log) {
    std::vector<unsigned> values;
    for (const PortWrite& write : traced(hex_file, count, 1U << port, script_file, log).writes) {
        if (write.port == port) values.push_back(write.latches.at(port));
    }
    return values;
}

}  // namespace kavelo::test
