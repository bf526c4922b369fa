// The main window with the program's real handlers, driven as a user would:
// mouse clicks on the segments and buttons, the character list opened and an
// item clicked, keys typed into the pin boxes, message boxes read and closed.
#pragma once

#include <gtest/gtest.h>

#include <QPoint>
#include <QString>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "gbk.h"
#include "message_box_answerer.h"
#include "segment_codes.h"
#include "window.h"

class QWidget;
class QWindow;

namespace kavelo::test {

// The four code boxes: cathode bits, cathode code, anode bits, anode code.
using CodeBoxes = std::array<std::string, 4>;

class AppTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    QWidget* widget(const char* utf8_name) const;
    // A left click on a coloured pixel of segment button n (1 = a .. 8 = dp).
    void click_segment(int n) const;
    void double_click_segment(int n) const;
    void click_button(const char* utf8_name) const;
    // Opens the character list with the mouse and clicks item `index`; the
    // queued event is then delivered.
    void choose_character(int index) const;
    // Clicks into pin box `tag`, deletes its text and types `text`.
    void type_pin(int tag, const QString& text) const;

    [[nodiscard]] CodeBoxes code_boxes() const;
    [[nodiscard]] bool segment_lit(int n) const;
    [[nodiscard]] std::string lit_segments() const;  // dp .. a, as "1"/"0"
    [[nodiscard]] bool pin_box_enabled(int tag) const;
    [[nodiscard]] Text output_text() const;

    SegmentCodes codes;
    std::unique_ptr<Window> window;

  private:
    [[nodiscard]] QWindow* handle() const;
    void click_at(const QWidget* control, QPoint local) const;
    void type_into(QWidget* box, const QString& text) const;
};

}  // namespace kavelo::test
