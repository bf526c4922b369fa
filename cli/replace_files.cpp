#include "replace_files.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "temp_file_cleanup.h"

namespace kavelo::cli {
namespace {

std::optional<std::string> read_all(const std::filesystem::path& path, int& error) {
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = errno != 0 ? errno : EIO;
        return std::nullopt;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        error = EIO;
        return std::nullopt;
    }
    return bytes;
}

// stage_file takes UTF-8, which a Windows path is not natively.
std::string utf8_of(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

}  // namespace

FileReplacement::~FileReplacement() { discard_all(); }

void FileReplacement::discard_all() {
    for (Entry& entry : entries_) discard(entry.staged);
}

std::optional<FileFailure> FileReplacement::stage(const FileText& file) {
    Entry entry{file.path, {}, false, std::nullopt};
    if (const auto error = stage_file(file.path, file.bytes, entry.staged)) {
        return FileFailure{file.path, *error};
    }
    entry.in_place = entry.staged.temp.empty();
    entries_.push_back(std::move(entry));
    return std::nullopt;
}

// The old text of every file renamed before another, which it gets back
// should a later rename fail.
std::optional<FileFailure> FileReplacement::keep_old_texts() {
    for (std::size_t i = 0; i + 1 < entries_.size(); ++i) {
        Entry& entry = entries_[i];
        if (entry.in_place || !entry.staged.existed) continue;
        int error = 0;
        entry.old_text = read_all(entry.staged.target, error);
        if (!entry.old_text) return FileFailure{entry.path, FileError{error}, true};
    }
    return std::nullopt;
}

// The first `renamed` entries were put in place: each gets its old text back.
void FileReplacement::put_back(std::size_t renamed) {
    for (std::size_t i = 0; i < renamed; ++i) {
        Entry& entry = entries_[i];
        if (entry.in_place) continue;
        if (entry.old_text) {
            StagedFile old;
            if (!stage_file(utf8_of(entry.staged.target), *entry.old_text, old)) put_in_place(old);
            discard(old);
        } else if (!entry.staged.existed) {
            std::error_code error;
            std::filesystem::remove(entry.staged.target, error);
        }
    }
}

std::optional<FileFailure> FileReplacement::commit() {
    if (auto failure = keep_old_texts()) {
        discard_all();
        return failure;
    }
    // A device or a pipe may block, so it is written while a signal can
    // still end the run, and the staged files go with it.
    for (const Entry& entry : entries_) {
        if (const auto error = write_in_place(entry.staged)) {
            discard_all();
            return FileFailure{entry.path, *error};
        }
    }
    const SignalsHeld held;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (const auto error = put_in_place(entries_[i].staged)) {
            put_back(i);
            discard_all();
            return FileFailure{entries_[i].path, *error};
        }
    }
    return std::nullopt;
}

}  // namespace kavelo::cli
