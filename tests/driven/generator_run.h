// kavelo-gen run as a user runs it in a terminal, in a folder of its own:
// what the designer's boxes are checked against (same-as-cli,
// same-as-command), one program of the suite against the other.
#pragma once

#include <string>
#include <vector>

namespace kavelo::storm {

// The bytes kavelo-gen (the program at `program`) writes into `file` when run
// with `arguments`, in a new empty folder that is removed afterwards. Throws
// std::runtime_error when it fails or writes no such file.
std::string generated_file(const std::string& program, const std::vector<std::string>& arguments,
                           const std::string& file);

// The same for a command line as the designer shows it ("kavelo-gen ARGS",
// quoted for a shell and cmd.exe alike), read by the system's shell with
// `program` in place of the word kavelo-gen.
std::string generated_file_of_command(const std::string& program, const std::string& command_line,
                                      const std::string& file);

}  // namespace kavelo::storm
