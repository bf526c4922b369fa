// The designer's options as kavelo-gen's arguments, and the command line the
// window shows, which writes the same files in a terminal.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "designer_options.h"

namespace kavelo::designer {

// The files the current choice writes, in the order the 文件 combo lists
// them: the first one is --output, the second (if any) --header.
std::vector<std::string> output_file_names(const DesignerOptions& options);

// kavelo-gen's arguments after the program name (UTF-8), --encoding gbk and
// the output files included: the board as --board NAME (or --digits N)
// followed by the options that differ from its values.
std::vector<std::string> generator_arguments(const DesignerOptions& options);

// One argument as a POSIX shell and cmd.exe both read it back: as it is when
// it needs no quotes, else in double quotes.
std::string quoted_argument(std::string_view argument);

// "kavelo-gen " and the arguments, each quoted when needed (UTF-8).
std::string command_line(const std::vector<std::string>& arguments);
std::string command_line(const DesignerOptions& options);

}  // namespace kavelo::designer
