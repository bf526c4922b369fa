// kavelo-gen: the segment code engine on the command line.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app.h"
#include "command_line.h"

namespace {

// Output could not be written, or an internal fault.
constexpr int kExitFailure = 3;

bool write_all(std::FILE* stream, const std::string& bytes) {
    return std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size() &&
           std::fflush(stream) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const std::vector<std::string> args = kavelo::cli::utf8_arguments(argc, argv);
        std::string out;
        std::string err;
        const int status = kavelo::cli::run(args, out, err);
        kavelo::cli::use_binary_stdout();
        const bool written = write_all(stdout, out);
        write_all(stderr, err);
        if (!written) {
            std::fputs("kavelo-gen: cannot write to standard output\n", stderr);
            return kExitFailure;
        }
        return status;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kavelo-gen: internal error: %s\n", e.what());
        return kExitFailure;
    }
}
