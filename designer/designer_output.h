// What kavelo-gen writes for the designer's options, run in-process, so that
// the code shown, copied and saved is byte for byte the command line's.
#pragma once

#include <string>
#include <vector>

#include "designer_options.h"

namespace kavelo::designer {

struct OutputFile {
    std::string name;   // display.c, display.h, main.c, ...
    std::string bytes;  // GBK, CR LF, exactly as kavelo-gen writes them
};

struct DesignerOutput {
    // The files of the current choice, or none when kavelo-gen refused it.
    std::vector<OutputFile> files;
    // kavelo-gen's Chinese message (GBK) for the 提示 box: why it refused,
    // or its warning (a flickering display) when it wrote the files; "" when
    // it had nothing to say.
    std::string message;
    bool refused = false;
    // The equivalent command line (GBK), for the 命令行 box.
    std::string command_line;
};

// Runs kavelo-gen for `options`. Never throws: an internal fault comes back
// as a refusal with a message.
DesignerOutput designer_output(const DesignerOptions& options);

// The file the code box shows: the one named by options.file, else the
// first; nullptr when there are none.
const OutputFile* shown_file(const DesignerOutput& output, const DesignerOptions& options);

}  // namespace kavelo::designer
