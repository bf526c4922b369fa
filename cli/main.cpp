// kavelo-gen: the segment code engine on the command line.
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "app.h"
#include "command_line.h"
#include "messages.h"
#include "quoted.h"
#include "replace_file.h"
#include "replace_files.h"
#include "temp_file_cleanup.h"

namespace {

// Flushes as well, because fwrite may only fill the stream's buffer and a full disk can show first
// in fflush. An empty string counts as written if the flush succeeds.
bool write_all(std::FILE* stream, const std::string& bytes) {
    return std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size() &&
           std::fflush(stream) == 0;
}

// The header, and the definitions unless they go to standard output.
std::optional<kavelo::cli::FileFailure> write_with_header(const kavelo::cli::RunResult& result) {
    namespace cli = kavelo::cli;
    // The definitions stay in result.out for main to print, so the header is the only file
    // replaced here.
    if (result.output_file == "-") {
        if (auto reason = cli::replace_file(result.header_file, result.header)) {
            return cli::FileFailure{result.header_file, *reason};
        }
        return std::nullopt;
    }
    return cli::replace_files({result.header_file, result.header},
                              {result.output_file, result.out});
}

}  // namespace

int main(int argc, char** argv) {
    namespace cli = kavelo::cli;
    // Outside the try block, because the handler below needs the language for its own message.
    const cli::Language language = cli::user_language();
    try {
        // Comes before the files are written, since replace_file registers its temporary file for
        // this cleanup.
        cli::install_temp_file_cleanup();
        const std::vector<std::string> args = cli::utf8_arguments(argc, argv);
        cli::RunResult result = cli::run(args, language);
        if (!result.header_file.empty()) {
            if (const auto failure = write_with_header(result)) {
                result.err += cli::error_line(language, cli::Message::kCannotWrite,
                                              {cli::quoted(failure->path), failure->reason});
                result.status = cli::kExitFailure;
                // Without its header the run has failed, so the definitions are not printed
                // either.
                result.out.clear();
            }
            // They are in their file now; left here, they would be printed a second time below.
            if (result.output_file != "-") result.out.clear();
        } else if (result.output_file != "-") {
            if (const auto reason = cli::replace_file(result.output_file, result.out)) {
                result.err += cli::error_line(language, cli::Message::kCannotWrite,
                                              {cli::quoted(result.output_file), *reason});
                result.status = cli::kExitFailure;
            }
            result.out.clear();
        }
        cli::use_binary_stdout();
        // Only messages are converted for the terminal; generated code keeps its exact bytes.
        if (result.out_is_message) result.out = cli::terminal_text(result.out);
        // The result is kept until the run's own errors are out, so a failed standard output does
        // not hide them.
        const bool written = write_all(stdout, result.out);
        write_all(stderr, cli::terminal_text(result.err));
        if (!written) {
            write_all(stderr, cli::terminal_text(cli::error_line(
                                  language, cli::Message::kCannotWriteStandardOutput)));
            // Replaces the run's status, even a successful one.
            return cli::kExitFailure;
        }
        return result.status;
    } catch (const std::exception& e) {
        write_all(stderr, cli::terminal_text(
                              cli::error_line(language, cli::Message::kInternalError, {e.what()})));
        return cli::kExitFailure;
    }
}
