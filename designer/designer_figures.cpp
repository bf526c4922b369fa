#include "designer_figures.h"

namespace kavelo::designer {

DesignerFigures designer_figures(const DesignerOptions& /*options*/) { return {}; }

}  // namespace kavelo::designer
