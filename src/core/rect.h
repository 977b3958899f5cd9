// Where a control stands, in pixels of the window's client area (or of its container).
#pragma once

namespace vk2 {

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

} // namespace vk2
