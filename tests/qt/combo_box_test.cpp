#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>

#include "qt_window.h"
#include "widgets/list_combo_box.h"
#include "window_fixture.h"

namespace kavelo::test {
namespace {

class CharacterList : public WindowTest {
  protected:
    void SetUp() override {
        // The base set-up has to come first, as widget() needs the window.
        WindowTest::SetUp();
        combo = qobject_cast<ListComboBox*>(widget("组合框1"));
        ASSERT_NE(combo, nullptr);
    }

    // Opens the list as the user does, by clicking the field.
    QWidget* open_list() {
        click(combo, QPoint(combo->width() / 2, combo->height() / 2));
        QWidget* popup = combo->view()->window();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(popup));
        return popup;
    }

    const Raised chosen{"show_character", gbk("组合框1")};
    ListComboBox* combo = nullptr;
    // No selection is -1, so -2 can stand for a handler that has not run.
    int handler_saw = -2;
    // Starts true, so that the final check fails unless the handler has run and found the list
    // closed.
    bool list_was_open = true;
};

// The open list's height is a row of the contract (tests/contract); here
// Qt's rows drawn as tall as the core makes them.
TEST_F(CharacterList, RowsAreAsTallAsTheCoreMakesThem) {
    open_list();
    EXPECT_EQ(combo->item_height(), 17);
    EXPECT_EQ(combo->view()->visualRect(combo->model()->index(0, 0)).height(), 17);
    combo->hidePopup();
}

TEST_F(CharacterList, KeyboardChoiceRaisesWithTheNewSelectionInPlace) {
    // This handler reads the selection when it runs.
    window = build_main_window({{"show_character", [this](Window& w, const Text& /*sender*/) {
                                     handler_saw = w.current_selection(gbk("组合框1"));
                                     list_was_open = combo->view()->window()->isVisible();
                                 }}});
    ASSERT_NE(window, nullptr);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(qt_top_level(*window)));
    combo = qobject_cast<ListComboBox*>(widget("组合框1"));
    focus(combo);
    QTest::keyClick(window_handle(), Qt::Key_Down, Qt::AltModifier);  // opens the list
    QWidget* popup = combo->view()->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popup));
    QTest::keyClick(popup->windowHandle(), Qt::Key_Up);
    QTest::keyClick(combo->view(), Qt::Key_Return);
    EXPECT_EQ(handler_saw, -2);
    QApplication::processEvents();
    EXPECT_EQ(handler_saw, 7);
    EXPECT_FALSE(list_was_open);
}

TEST_F(CharacterList, ProgramWritesRaiseNothing) {
    window->set_property(gbk("组合框1"), prop_current_selection, 3);
    EXPECT_EQ(window->current_selection(gbk("组合框1")), 3);
    // The items run from 0 to 15, so 16 is one past the end and clears the selection.
    window->set_property(gbk("组合框1"), prop_current_selection, 16);  // no such item
    EXPECT_EQ(window->current_selection(gbk("组合框1")), -1);
    // Without this an event still in the queue would go unnoticed.
    QApplication::processEvents();
    EXPECT_TRUE(raised.empty());
}

}  // namespace
}  // namespace kavelo::test
