// Runs a program as a user would, capturing its output byte for byte.
#pragma once

#include <string>
#include <vector>

namespace kavelo::test {

struct ProgramResult {
    int status = -1;  // exit status, or -1 when it did not exit normally
    std::string out;
    std::string err;
};

// Runs `program` with `args` (no shell involved), its standard input read
// from `input_path`, and waits for it.
ProgramResult run_program(const std::string& program, const std::vector<std::string>& args,
                          const std::string& input_path = "/dev/null");

// The same with `environment` ("NAME=value" entries) as the program's whole
// environment.
ProgramResult run_program_in(const std::vector<std::string>& environment,
                             const std::string& program, const std::vector<std::string>& args);

}  // namespace kavelo::test
