#include "designer_output.h"

namespace kavelo::designer {

DesignerOutput designer_output(const DesignerOptions& /*options*/) { return {}; }

const OutputFile* shown_file(const DesignerOutput& output, const DesignerOptions& options) {
    for (const OutputFile& file : output.files) {
        if (file.name == options.file) return &file;
    }
    return output.files.empty() ? nullptr : &output.files.front();
}

}  // namespace kavelo::designer
