/*
 * Gives each test a reset memory platform and reads the window back as UTF-8 text or decoded
 * pixels. A test may call close and then open to act out a second run, since the platform and its
 * kept settings outlive the window.
 */
#include "display_window_fixture.h"

#include "gbk_codec.h"
#include "native_window.h"

namespace kavelo::test {

void DisplayWindowTest::SetUp() {
    memory::reset();
    platform::initialise("kavelo-display");
}

void DisplayWindowTest::TearDown() {
    // The window goes before the platform it runs on; a test that has already closed it loses
    // nothing here.
    close();
    platform::shut_down();
}

void DisplayWindowTest::open() {
    std::string error;
    const auto description = display_window_description(&error);
    ASSERT_TRUE(description) << error;
    designer = std::make_unique<DisplayDesigner>();
    window = Window::build(*description, display_handlers(*designer), &error);
    ASSERT_TRUE(window) << error;
    window->raise_created();
    window->show();
}

void DisplayWindowTest::close() {
    // Window first: its handlers were made from *designer.
    window.reset();
    designer.reset();
}

std::string DisplayWindowTest::text(const char* box) const {
    return encoding::gbk_to_utf8(window->text(gbk(box)));
}

std::string DisplayWindowTest::focused() const {
    const auto focus = native().focused();
    return focus ? encoding::gbk_to_utf8(native().name_of(*focus)) : std::string();
}

BmpImage DisplayWindowTest::preview() const {
    const Picture picture = window->picture(gbk("图形按钮_预览"));
    const auto image = decode_bmp(picture);
    EXPECT_TRUE(image) << "the preview is no BMP";
    return image.value_or(BmpImage{});
}

}  // namespace kavelo::test
