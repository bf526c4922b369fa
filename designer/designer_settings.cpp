#include "designer_settings.h"

namespace kavelo::designer {

std::string settings_text(const DesignerOptions& /*options*/) { return "kavelo-display 1\n"; }

DesignerOptions options_from_settings(std::string_view /*text*/) { return {}; }

}  // namespace kavelo::designer
