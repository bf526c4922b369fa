// The storm's message box user: while armed, a timer of this thread that runs
// in any message loop (a box's own too) reads each message box that comes up
// and clicks its OK button, keeping what it saw.
#pragma once

#include <string>
#include <vector>

#include "message_box_answerer.h"

namespace kavelo::test {

void start_answering_boxes();
void stop_answering_boxes();
// The boxes answered since the last call, in order.
std::vector<SeenBox> take_answered_boxes();

}  // namespace kavelo::test
