// Where the window's frame goes on the screen, decided once for every back
// end: a back end reports the work area it may use (the primary screen's,
// without its task bars; the browser's viewport) and puts the frame where
// these rules say.
#pragma once

namespace kavelo {

// A part of the screen in its own pixels.
struct WorkArea {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct FramePosition {
    int left = 0;
    int top = 0;
    friend bool operator==(const FramePosition&, const FramePosition&) = default;
};

// The start, on one axis, of a frame of `length` centred in the span
// [start, start + span): in whole pixels, the half rounded down, so that
// every pixel of the frame lies on one of the screen's; never before
// `start`, so that a frame larger than the span keeps its caption bar and
// left edge within reach.
int centred_start(int start, int span, int length);

// The outer frame of `width` x `height` centred in the work area.
FramePosition centred_frame(const WorkArea& area, int width, int height);

}  // namespace kavelo
