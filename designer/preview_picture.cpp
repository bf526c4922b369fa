#include "preview_picture.h"

namespace kavelo::designer::preview {

PixelPoint segment_centre(unsigned /*segment*/) { return {}; }

std::vector<unsigned> seen_codes(const DesignerOptions& options) {
    return std::vector<unsigned>(options.digits, 0);
}

PixelPoint point_centre(const DesignerOptions& /*options*/) { return {}; }

std::string preview_picture(const DesignerOptions& /*options*/) { return {}; }

std::string scan_frame(const DesignerOptions& /*options*/, unsigned /*frame*/) { return {}; }

}  // namespace kavelo::designer::preview
