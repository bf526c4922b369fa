/*
 * Runs the generator in-process for the designer's options and gathers its files, message and
 * command line for the window. The same argument vector is run and shown as text. The error text
 * is trimmed line by line, joined and converted to GBK, on success as well as on refusal.
 * Exceptions are turned into refusals at the public entry, and shown_file then picks one of the
 * gathered files.
 */
#include "designer_output.h"

#include <exception>

#include "app.h"
#include "designer_arguments.h"
#include "gbk_text.h"
#include "messages.h"

namespace kavelo::designer {
namespace {

constexpr std::string_view kProgramPrefix = "kavelo-gen: ";

// kavelo-gen's standard error for the 提示 box: its lines without the
// program's name, and without the pointer to --help, which a window lacks.
std::string message_of(std::string_view err) {
    const std::string see_help = cli::say(cli::Language::kChinese, cli::Message::kSeeHelp);
    std::string message;
    while (!err.empty()) {
        // With no line feed left, end is npos: substr then takes the whole rest, and the removal
        // below empties err, which ends the loop.
        const std::size_t end = err.find('\n');
        std::string_view line = err.substr(0, end);
        err.remove_prefix(end == std::string_view::npos ? err.size() : end + 1);
        if (line.starts_with(kProgramPrefix)) line.remove_prefix(kProgramPrefix.size());
        // The comparison needs the line without its prefix, so the prefix is cut first.
        if (line.empty() || line == see_help) continue;
        if (!message.empty()) message += "\r\n";
        message += line;
    }
    return gbk_of(message);
}

DesignerOutput run_generator(const DesignerOptions& options) {
    const std::vector<std::string> arguments = generator_arguments(options);
    DesignerOutput output;
    // Set before the run, so that a refused choice still shows its command line.
    output.command_line = gbk_of(command_line(arguments));
    const cli::RunResult result = cli::run(arguments, cli::Language::kChinese);
    output.message = message_of(result.err);
    output.refused = result.status != cli::kExitOk;
    if (output.refused) return output;
    const std::vector<std::string> names = output_file_names(options);
    output.files.push_back({names.front(), result.out});
    // Both must hold: the generator reports a header, and the current choice has a second name to
    // give it.
    if (!result.header_file.empty() && names.size() > 1) {
        output.files.push_back({names[1], result.header});
    }
    return output;
}

}  // namespace

DesignerOutput designer_output(const DesignerOptions& options) {
    try {
        return run_generator(options);
    } catch (const std::exception& fault) {
        // A fresh output: the files and command line are empty even if the run got as far as
        // filling them.
        DesignerOutput output;
        output.refused = true;
        output.message =
            gbk_of(cli::say(cli::Language::kChinese, cli::Message::kInternalError, {fault.what()}));
        return output;
    } catch (...) {
        DesignerOutput output;
        output.refused = true;
        output.message = gbk_of(
            cli::say(cli::Language::kChinese, cli::Message::kInternalError, {"unknown fault"}));
        return output;
    }
}

// The pointer leads into output.files, so it is valid only while that output lives and its list is
// unchanged; do not pass a temporary.
const OutputFile* shown_file(const DesignerOutput& output, const DesignerOptions& options) {
    for (const OutputFile& file : output.files) {
        if (file.name == options.file) return &file;
    }
    return output.files.empty() ? nullptr : &output.files.front();
}

}  // namespace kavelo::designer
