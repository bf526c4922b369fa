// The outlines of the three segment shapes. The covered pixels are the
// artwork's own (kept exactly); the polygons only steer the anti-aliased
// shading along the edges.
#pragma once

#include <array>

#include "raster.h"

namespace kavelo::tools {

// Columns first_col..last_col are covered in rows first_row..last_row.
struct RowRun {
    int first_row;
    int last_row;
    int first_col;
    int last_col;
};

struct Cell {
    int row;
    int col;
};

inline constexpr int dot_width = 13;
inline constexpr int dot_height = 13;
inline constexpr std::array<RowRun, 7> dot_runs{{
    {0, 0, 3, 9},
    {1, 1, 2, 10},
    {2, 2, 1, 11},
    {3, 9, 0, 12},
    {10, 10, 1, 11},
    {11, 11, 2, 11},  // column 11 is a barely tinted edge pixel
    {12, 12, 3, 9},
}};
inline constexpr Point dot_centre{6.5, 6.5};
inline constexpr double dot_radius = 6.5;

// In row y the bar covers d .. 69 - d with d = max(0, |y - 6| - 1).
inline constexpr int hbar_width = 70;
inline constexpr int hbar_height = 13;
inline constexpr std::array<RowRun, 11> hbar_runs{{
    {0, 0, 5, 64},
    {1, 1, 4, 65},
    {2, 2, 3, 66},
    {3, 3, 2, 67},
    {4, 4, 1, 68},
    {5, 7, 0, 69},
    {8, 8, 1, 68},
    {9, 9, 2, 67},
    {10, 10, 3, 66},
    {11, 11, 4, 65},
    {12, 12, 5, 64},
}};
// 45-degree sides through the pixel corners, so every slanted edge pixel is
// half covered.
inline constexpr std::array<Point, 6> hbar_outline{{
    {6, 0},
    {64, 0},
    {70.5, 6.5},
    {64, 13},
    {6, 13},
    {-0.5, 6.5},
}};

// Covered pixels of the lit vertical bar.
inline constexpr int vbar_width = 16;
inline constexpr int vbar_height = 70;
inline constexpr std::array<RowRun, 14> vbar_runs{{
    {0, 0, 6, 10},
    {1, 1, 5, 11},
    {2, 2, 4, 12},
    {3, 3, 3, 13},
    {4, 4, 2, 14},
    {5, 5, 1, 15},
    {6, 23, 1, 15},
    {24, 46, 0, 15},
    {47, 64, 0, 14},
    {65, 65, 0, 12},
    {66, 66, 1, 10},
    {67, 67, 2, 9},
    {68, 68, 3, 9},
    {69, 69, 4, 7},
}};
// Edge pixels so faint that the pale unlit colours round them to white.
inline constexpr std::array<Cell, 10> vbar_lit_only{{
    {24, 0},
    {25, 0},
    {26, 0},
    {43, 15},
    {44, 15},
    {45, 15},
    {46, 15},
    {64, 14},
    {65, 12},
    {68, 9},
}};
// Leans right: the top point sits two and a half columns right of the bottom
// point and the body drifts one column left over its length.
inline constexpr std::array<Point, 12> vbar_outline{{
    {8.5, -1.5},
    {15.688, 5.688},
    {14.733, 63},
    {14.1, 64},
    {12.1, 65},
    {10.8, 66},
    {9.9, 67},
    {9.05, 68},
    {7.8, 69},
    {6, 71},
    {0.311, 65.31},
    {1.305, 5.695},
}};

}  // namespace kavelo::tools
