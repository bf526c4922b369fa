#include "display_handlers.h"

namespace kavelo {

HandlerTable display_handlers() { return {}; }

}  // namespace kavelo
