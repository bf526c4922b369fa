// The designer's options kept between runs, as a UTF-8 text of key=value
// lines under a version line. Reading is tolerant: an unknown key, a bad value
// or a cut-off file leaves the default for what is missing, never a failure.
#pragma once

#include <string>
#include <string_view>

#include "designer_options.h"

namespace kavelo::designer {

std::string settings_text(const DesignerOptions& options);
DesignerOptions options_from_settings(std::string_view text);

}  // namespace kavelo::designer
