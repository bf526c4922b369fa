/*
 * Saves a set of files as downloads, or on disk beside a path the user picks. save_files asks the
 * platform which route applies; on the disk route write_saved_files takes its targets from
 * saved_paths, turns down a name clash, stages every file and then commits. Paths and names stay
 * UTF-8 while files are written and pass through gbk_of when they enter a message.
 */
#include "save_files.h"

#include "display_names.h"
#include "gbk_text.h"
#include "messages.h"
#include "native_window.h"
#include "quoted.h"
#include "replace_files.h"
#include "window_system.h"

namespace kavelo::designer {
namespace {

// The folder part of a path, with its separator; a Windows path may use
// either slash.
std::string folder_of(const std::string& path) {
    const std::size_t end = path.find_last_of("/\\");
    // The separator is kept so that a name can be appended directly: "out/main.c" gives "out/". A
    // bare "main.c" gives "", which leaves the other files relative too.
    return end == std::string::npos ? std::string() : path.substr(0, end + 1);
}

std::string failure_text(const cli::FileFailure& failure) {
    const cli::Language chinese = cli::Language::kChinese;
    const std::string reason = cli::file_error_reason(chinese, failure.error);
    const cli::Message message =
        failure.reading_old_text ? cli::Message::kCannotKeepOldText : cli::Message::kCannotWrite;
    return gbk_of(cli::say(chinese, message, {cli::quoted(failure.path), reason})) +
           std::string(display_texts::kFilesKept);
}

}  // namespace

std::vector<std::string> saved_paths(const std::string& first_path,
                                     const std::vector<OutputFile>& files) {
    std::vector<std::string> paths;
    const std::string folder = folder_of(first_path);
    for (std::size_t i = 0; i < files.size(); ++i)
        paths.push_back(i == 0 ? first_path : folder + files[i].name);
    return paths;
}

std::optional<std::string> write_saved_files(const std::string& first_path,
                                             const std::vector<OutputFile>& files) {
    const std::vector<std::string> paths = saved_paths(first_path, files);
    // The first file named as one saved beside it would be overwritten by it.
    for (std::size_t i = 1; i < paths.size(); ++i)
        if (paths[i] == paths[0])
            return std::string(display_texts::kSameNameHead) + gbk_of(files[i].name) +
                   std::string(display_texts::kSameNameTail);
    // No commit is reached until every file has been staged; the first staging failure returns
    // before it.
    cli::FileReplacement replacement;
    for (std::size_t i = 0; i < files.size(); ++i)
        if (auto failure = replacement.stage({paths[i], files[i].bytes}))
            return failure_text(*failure);
    if (auto failure = replacement.commit()) return failure_text(*failure);
    return std::nullopt;
}

std::string save_files(const std::vector<OutputFile>& files) {
    // This also guards files.front() below, which needs at least one file.
    if (files.empty()) return std::string(display_texts::kNothingToSave);
    std::string names;
    for (const OutputFile& file : files) names += (names.empty() ? "" : ", ") + file.name;
    if (platform::saves_by_download()) {
        // The loop stops at the first refusal; files before it have already been offered.
        for (const OutputFile& file : files)
            if (!platform::offer_download(file.name, file.bytes))
                return std::string(display_texts::kDownloadRefused);
        return std::string(display_texts::kSavedHead) + gbk_of(names);
    }
    const std::optional<std::string> path =
        platform::choose_save_path(Text(display_texts::kSaveDialogTitle), files.front().name);
    // A cancelled dialog is no failure: the empty text comes back and no message box opens.
    if (!path) return {};
    if (const std::optional<std::string> failure = write_saved_files(*path, files)) {
        message_box(*failure, Text(display_texts::kTitle));
        return *failure;
    }
    // The first file is reported with its full path, the others by name alone, as in "out/main.c,
    // font.h".
    std::string saved = *path;
    for (std::size_t i = 1; i < files.size(); ++i) saved += ", " + files[i].name;
    return std::string(display_texts::kSavedHead) + gbk_of(saved);
}

}  // namespace kavelo::designer
