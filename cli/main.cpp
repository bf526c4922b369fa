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
#include "replace_files.h"
#include "temp_file_cleanup.h"

// kavelo-gen never calls setlocale: every message, a file error's reason
// included, is its own text in the user's language, and the C library's
// number formats and character classes must stay those of the C locale.

namespace {

namespace cli = kavelo::cli;

// Flushes as well, because fwrite may only fill the stream's buffer and a full disk can show first
// in fflush. An empty string counts as written if the flush succeeds.
bool write_all(std::FILE* stream, const std::string& bytes) {
    return std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size() &&
           std::fflush(stream) == 0;
}

std::string failure_line(cli::Language language, const cli::FileFailure& failure) {
    const std::string reason = cli::file_error_reason(language, failure.error);
    return cli::error_line(
        language,
        failure.reading_old_text ? cli::Message::kCannotKeepOldText : cli::Message::kCannotWrite,
        {cli::quoted(failure.path), reason});
}

// Writes the run's files and its standard output as one: the files are
// staged first, standard output gets its text, and only then are the files
// put in place, so that a failure or a signal anywhere leaves every file as
// it was. Returns the exit status.
int deliver(cli::RunResult& result, cli::Language language) {
    cli::FileReplacement files;
    std::optional<cli::FileFailure> failure;
    if (!result.header_file.empty()) failure = files.stage({result.header_file, result.header});
    const bool to_file = result.output_file != "-";
    if (!failure && to_file) failure = files.stage({result.output_file, result.out});

    std::string shown;
    if (!to_file && !failure) {
        shown = result.out_is_message ? cli::terminal_text(result.out) : result.out;
    }
    cli::use_binary_stdout();
    if (!write_all(stdout, shown)) {
        // The staged files go with `files`.
        write_all(stderr, cli::terminal_text(
                              result.err +
                              cli::error_line(language, cli::Message::kCannotWriteStandardOutput)));
        return cli::kExitFailure;
    }
    if (!failure) failure = files.commit();
    if (failure) {
        result.err += failure_line(language, *failure);
        result.status = cli::kExitFailure;
    }
    write_all(stderr, cli::terminal_text(result.err));
    return result.status;
}

}  // namespace

int main(int argc, char** argv) {
    const cli::Language language = cli::user_language();
    try {
        cli::install_temp_file_cleanup();
        const std::vector<std::string> args = cli::utf8_arguments(argc, argv);
        cli::RunResult result = cli::run(args, language);
        return deliver(result, language);
    } catch (const std::exception& e) {
        write_all(stderr, cli::terminal_text(
                              cli::error_line(language, cli::Message::kInternalError, {e.what()})));
        return cli::kExitFailure;
    }
}
