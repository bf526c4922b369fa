// Writing several files as one: either every file gets its new text, or
// every file keeps its old one, whatever failure or signal ends the run. A
// device or a pipe, written as it is, cannot be taken back.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "file_error.h"
#include "replace_file.h"

namespace kavelo::cli {

struct FileText {
    std::string path;  // UTF-8
    std::string_view bytes;
};

struct FileFailure {
    std::string path;
    FileError error;
    // The file's old text could not be read, to put it back should another
    // file fail; nothing was written.
    bool reading_old_text = false;
};

class FileReplacement {
  public:
    FileReplacement() = default;
    // The files staged and not put in place keep their old texts.
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // Writes the new text beside the file (stage_file); the file itself is
    // not touched yet. The files must differ; `file.bytes` must outlive this.
    std::optional<FileFailure> stage(const FileText& file);

    // Puts every staged file in place: devices and pipes are written first,
    // then the new files are renamed over theirs with the signals held, and
    // should a rename fail, the files already renamed get their old texts
    // back (or are removed if they were new).
    std::optional<FileFailure> commit();

  private:
    struct Entry {
        std::string path;  // as given, for the messages
        StagedFile staged;
        bool in_place = false;  // a device or a pipe
        std::optional<std::string> old_text;
    };
    void discard_all();
    std::optional<FileFailure> keep_old_texts();
    void put_back(std::size_t renamed);

    std::vector<Entry> entries_;
};

}  // namespace kavelo::cli
