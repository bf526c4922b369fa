// kavelo-gen: the segment code engine on the command line.
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "app.h"
#include "command_line.h"
#include "quoted.h"
#include "replace_file.h"
#include "replace_files.h"

namespace {

bool write_all(std::FILE* stream, const std::string& bytes) {
    return std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size() &&
           std::fflush(stream) == 0;
}

// The header, and the definitions unless they go to standard output.
std::optional<kavelo::cli::FileFailure> write_with_header(const kavelo::cli::RunResult& result) {
    namespace cli = kavelo::cli;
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
    try {
        const std::vector<std::string> args = cli::utf8_arguments(argc, argv);
        cli::RunResult result = cli::run(args);
        if (!result.header_file.empty()) {
            if (const auto failure = write_with_header(result)) {
                result.err += "kavelo-gen: cannot write " + cli::quoted(failure->path) + ": " +
                              failure->reason + "\n";
                result.status = cli::kExitFailure;
                result.out.clear();
            }
            if (result.output_file != "-") result.out.clear();
        } else if (result.output_file != "-") {
            if (const auto reason = cli::replace_file(result.output_file, result.out)) {
                result.err += "kavelo-gen: cannot write " + cli::quoted(result.output_file) + ": " +
                              *reason + "\n";
                result.status = cli::kExitFailure;
            }
            result.out.clear();
        }
        cli::use_binary_stdout();
        const bool written = write_all(stdout, result.out);
        write_all(stderr, result.err);
        if (!written) {
            std::fputs("kavelo-gen: cannot write to standard output\n", stderr);
            return cli::kExitFailure;
        }
        return result.status;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kavelo-gen: internal error: %s\n", e.what());
        return cli::kExitFailure;
    }
}
