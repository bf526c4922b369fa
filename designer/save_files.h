// Saving the code's files, decided once in the core for every platform: the
// browser gets them as downloads; a desktop asks for the first file's path
// and writes the others beside it by their names, all of them or none.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "designer_output.h"

namespace kavelo::designer {

// The paths the files go to: the first at `first_path` (UTF-8), each other
// one in the same folder under its own name.
std::vector<std::string> saved_paths(const std::string& first_path,
                                     const std::vector<OutputFile>& files);

// Writes every file to its path of saved_paths, each staged beside its place
// and then all renamed into place, so that a failure leaves every file as it
// was. nullopt when written, else the Chinese message (GBK) saying why not.
std::optional<std::string> write_saved_files(const std::string& first_path,
                                             const std::vector<OutputFile>& files);

// What the 保存 button does: the downloads, or the dialog and the writing.
// A failure shows a message box; the text for the 提示 box comes back
// (GBK): what was saved, why not, or "" when the dialog was cancelled.
std::string save_files(const std::vector<OutputFile>& files);

}  // namespace kavelo::designer
