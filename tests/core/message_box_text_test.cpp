#include <gtest/gtest.h>

#include "message_box_text.h"

namespace kavelo {
namespace {

TEST(MessageBoxCopy, IsTheCopyAWindowsMessageBoxMakes) {
    // 错误！, 管脚定义重复！ and 确定 in GBK.
    const Text title = "\xb4\xed\xce\xf3\xa3\xa1";
    const Text text = "\xb9\xdc\xbd\xc5\xb6\xa8\xd2\xe5\xd6\xd8\xb8\xb4\xa3\xa1";
    const Text ok = "\xc8\xb7\xb6\xa8";
    // What Ctrl+C on a Windows message box puts on the clipboard, written out.
    EXPECT_EQ(message_box_copy(title, text, ok),
              "---------------------------\n"
              "\xb4\xed\xce\xf3\xa3\xa1\n"
              "---------------------------\n"
              "\xb9\xdc\xbd\xc5\xb6\xa8\xd2\xe5\xd6\xd8\xb8\xb4\xa3\xa1\n"
              "---------------------------\n"
              "\xc8\xb7\xb6\xa8   \n"
              "---------------------------\n");
}

}  // namespace
}  // namespace kavelo
