#include "parsed_module.h"

#include "designer_arguments.h"

namespace kavelo::designer {

cli::ParseResult parsed_module(const DesignerOptions& options) {
    // kavelo-gen checks the timing only for a module.
    DesignerOptions scan = options;
    scan.content = Content::kScan;
    return cli::parse_args(generator_arguments(scan), cli::Language::kChinese);
}

}  // namespace kavelo::designer
