#include <gtest/gtest.h>
#include <windows.h>

#include "input.h"
#include "segment_images.h"
#include "window_fixture.h"

namespace kavelo::test {
namespace {

Picture bytes(SegmentShape shape, bool lit) {
    const auto image = segment_image(shape, lit);
    return {image.begin(), image.end()};
}

class SegmentButtons : public WindowTest {
  protected:
    // A point of a segment button, on the screen.
    POINT at(const char* button, POINT local) const { return on_screen(hwnd(button), local); }
};

TEST_F(SegmentButtons, DisabledButtonRaisesNothing) {
    window->set_disabled(gbk("图形按钮1"), true);
    click(at("图形按钮1", {35, 6}));
    EXPECT_TRUE(raised.empty());
}

TEST_F(SegmentButtons, PicturesStartLitAndReadBackAsCopies) {
    const struct {
        const char* name;
        SegmentShape shape;
    } buttons[] = {{"图形按钮1", SegmentShape::hbar}, {"图形按钮2", SegmentShape::vbar},
                   {"图形按钮3", SegmentShape::vbar}, {"图形按钮4", SegmentShape::hbar},
                   {"图形按钮5", SegmentShape::vbar}, {"图形按钮6", SegmentShape::vbar},
                   {"图形按钮7", SegmentShape::hbar}, {"图形按钮8", SegmentShape::dot}};
    for (const auto& b : buttons) {
        Picture picture = window->picture(gbk(b.name));
        EXPECT_EQ(picture, bytes(b.shape, true)) << b.name;
        picture.at(100) ^= 0xFFU;  // the window's copy stays as it was
        EXPECT_TRUE(is_lit_image(window->picture(gbk(b.name)), b.shape)) << b.name;
    }
}

TEST_F(SegmentButtons, PictureWriteRecomputesShapeAndDrawsAtOnce) {
    HWND dp = hwnd("图形按钮8");
    window->set_picture(gbk("图形按钮8"), bytes(SegmentShape::dot, false));
    // Drawn before the write returned, with no message handled since.
    HDC dc = GetDC(dp);
    EXPECT_EQ(GetPixel(dc, 6, 6), RGB(255, 230, 230));  // the unlit fill
    ReleaseDC(dp, dc);
    EXPECT_EQ(window->picture(gbk("图形按钮8")), bytes(SegmentShape::dot, false));
    // Dot row 11 covers columns 2 .. 11; the corners are white.
    HRGN shape = CreateRectRgn(0, 0, 0, 0);
    ASSERT_NE(GetWindowRgn(dp, shape), ERROR);
    EXPECT_TRUE(PtInRegion(shape, 11, 11));
    EXPECT_FALSE(PtInRegion(shape, 12, 11));
    EXPECT_FALSE(PtInRegion(shape, 0, 0));
    DeleteObject(shape);

    // An empty picture, or bytes that are no picture, leave no shape: the
    // clicks reach the shape box. The bytes read back unchanged.
    for (const Picture& none : {Picture{}, Picture{'B', 'M', 1, 2, 3}}) {
        window->set_picture(gbk("图形按钮8"), none);
        EXPECT_EQ(window->picture(gbk("图形按钮8")), none);
        click(on_screen(dp, {6, 6}));
    }
    EXPECT_TRUE(raised.empty());

    window->set_picture(gbk("图形按钮8"), bytes(SegmentShape::dot, true));
    click(on_screen(dp, {6, 6}));
    EXPECT_EQ(raised, (std::vector<Raised>{{"toggle_segment", gbk("图形按钮8")}}));
}

}  // namespace
}  // namespace kavelo::test
