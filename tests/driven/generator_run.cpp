/*
 * Builds one shell command line, runs it with std::system in a fresh temporary folder and returns
 * the bytes of one file written there. The two public functions differ only in how they get the
 * argument text: one quotes each argument itself, the other passes on a ready command line minus
 * its first word. Both end in run_in_folder, which throws on a non-zero status or a missing file.
 */
#include "generator_run.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace kavelo::storm {
namespace {

namespace fs = std::filesystem;

// A word the shell passes on unchanged.
bool plain(const std::string& word) {
    // An empty word is not plain: it has to be quoted, or the shell would drop the argument.
    return !word.empty() && word.find_first_not_of(
                                "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                "0123456789._-/=:,+") == std::string::npos;
}

// One word for the system's shell: cmd.exe takes double quotes (a quote
// inside doubled as \"), a POSIX shell single ones.
std::string shell_word(const std::string& word) {
    if (plain(word)) return word;
#ifdef _WIN32
    std::string quoted = "\"";
    for (const char c : word) quoted += c == '"' ? std::string("\\\"") : std::string(1, c);
    return quoted + "\"";
#else
    std::string quoted = "'";
    // A single quote cannot be escaped inside single quotes, so it closes them, adds \' and opens
    // them again: it's becomes 'it'\''s'.
    for (const char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
#endif
}

// A folder that is gone with it.
class TempFolder {
  public:
    TempFolder() {
        static std::atomic<unsigned> count{0};
        const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
        path_ = fs::temp_directory_path() /
                ("kavelo-gen-run-" + std::to_string(now) + "-" + std::to_string(count++));
        // The counter keeps two folders apart when one process makes them in the same clock tick.
        fs::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ignored;
        // The error_code overload reports failure without throwing, which a destructor must not
        // do; a folder that cannot be removed is left behind.
        fs::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    [[nodiscard]] const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

// Runs `arguments_text` (already shell words) after the program in a new
// folder, and reads back `file`.
std::string run_in_folder(const std::string& program, const std::string& arguments_text,
                          const std::string& file) {
    // Declared before the input stream, so the stream is closed first and the folder is removed
    // after it, also when a throw leaves the function.
    const TempFolder folder;
    // Made absolute before the cd, since a relative path would be looked up in the new folder.
    const std::string program_path = fs::absolute(program).string();
#ifdef _WIN32
    const std::string command = "cd /d " + shell_word(folder.path().string()) + " && " +
                                shell_word(program_path) + arguments_text + " >nul 2>&1";
#else
    const std::string command = "cd " + shell_word(folder.path().string()) + " && " +
                                shell_word(program_path) + arguments_text + " >/dev/null 2>&1";
#endif
    const int status = std::system(command.c_str());
    if (status != 0)
        throw std::runtime_error("kavelo-gen failed (status " + std::to_string(status) +
                                 "): " + command);
    std::ifstream in(folder.path() / file, std::ios::binary);
    if (!in) throw std::runtime_error("kavelo-gen wrote no " + file + ": " + command);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace

std::string generated_file(const std::string& program, const std::vector<std::string>& arguments,
                           const std::string& file) {
    std::string words;
    for (const std::string& argument : arguments) {
        words += ' ';
        // Each word brings its own leading space, because run_in_folder appends the text directly
        // to the program.
        words += shell_word(argument);
    }
    return run_in_folder(program, words, file);
}

std::string generated_file_of_command(const std::string& program, const std::string& command_line,
                                      const std::string& file) {
    const std::string name = "kavelo-gen";
    std::string line = command_line;
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r' || line.back() == ' '))
        line.pop_back();
    // The name must end the line or be followed by a space, so kavelo-gen2 is refused.
    if (line.compare(0, name.size(), name) != 0 ||
        (line.size() > name.size() && line[name.size()] != ' '))
        throw std::runtime_error("the command line does not start with kavelo-gen: " + line);
    if (line.find_first_of("\r\n") != std::string::npos)
        throw std::runtime_error("the command line is more than one line: " + line);
    return run_in_folder(program, line.substr(name.size()), file);
}

}  // namespace kavelo::storm
