#include "designer_arguments.h"

namespace kavelo::designer {

std::vector<std::string> output_file_names(const DesignerOptions& /*options*/) {
    return {"display.c", "display.h"};
}

std::vector<std::string> generator_arguments(const DesignerOptions& options) {
    return {"--digits", std::to_string(options.digits), "--encoding", "gbk"};
}

std::string quoted_argument(std::string_view argument) { return std::string(argument); }

std::string command_line(const std::vector<std::string>& arguments) {
    std::string line = "kavelo-gen";
    for (const std::string& argument : arguments) line += " " + quoted_argument(argument);
    return line;
}

std::string command_line(const DesignerOptions& options) {
    return command_line(generator_arguments(options));
}

}  // namespace kavelo::designer
