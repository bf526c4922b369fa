// Every GBK constant of display_names.h against a conversion of its readable form.
#include <gtest/gtest.h>

#include "display_names.h"
#include "gbk.h"

namespace kavelo::test {
namespace {

// The window tests look controls up by gbk() of these same readable names, such as "组合框_预设" for
// the preset box. A constant that differs by one byte would name another control, so each is
// compared with the converted form in full, length included.
TEST(DisplayNames, SpellTheirReadableForms) {
    // Rows from display_names are control names and rows from display_texts are messages. A
    // constant without a row goes unchecked, so add one with each new constant. Spaces and
    // full-width punctuation are part of the value: kCodeUpdatedHead ends in a space and
    // kCodeUpdatedTail begins with one, so that 12 lines read "代码已更新，共 12 行", the form the status
    // line test expects.
    const struct {
        std::string_view constant;
        const char* readable;
    } cases[] = {
        {display_names::kBoardGroup, "分组框_电路板"},
        {display_names::kPreset, "组合框_预设"},
        {display_names::kCommon, "组合框_共阴共阳"},
        {display_names::kDigits, "组合框_位数"},
        {display_names::kPins, "编辑框_段接线"},
        {display_names::kWiring, "组合框_位选方式"},
        {display_names::kDigitPins, "编辑框_位选引脚"},
        {display_names::kDigitOrder, "组合框_位序"},
        {display_names::kFlip, "组合框_翻转"},
        {display_names::kMirror, "组合框_镜像"},
        {display_names::kCrystal, "编辑框_晶振"},
        {display_names::kCycle, "组合框_机器周期"},
        {display_names::kRefresh, "编辑框_刷新率"},
        {display_names::kTimer, "组合框_定时器"},
        {display_names::kRate, "编辑框_实际刷新率"},
        {display_names::kReload, "编辑框_重装值"},
        {display_names::kCpu, "编辑框_CPU占用"},
        {display_names::kTick, "编辑框_节拍"},
        {display_names::kHint, "编辑框_提示"},
        {display_names::kGlyphCharacter, "编辑框_字符"},
        {display_names::kAddGlyph, "按钮_添加"},
        {display_names::kRemoveGlyph, "按钮_删除"},
        {display_names::kGlyphList, "编辑框_已有字形"},
        {display_names::kShown, "编辑框_显示内容"},
        {display_names::kPreview, "图形按钮_预览"},
        {display_names::kScanSpeed, "组合框_速度"},
        {display_names::kStartScan, "按钮_开始扫描"},
        {display_names::kStopScan, "按钮_停止扫描"},
        {display_names::kBlank, "组合框_消隐"},
        {display_names::kStartFinder, "按钮_开始向导"},
        {display_names::kFinderBack, "按钮_上一步"},
        {display_names::kCancelFinder, "按钮_取消向导"},
        {display_names::kLitDigit, "组合框_亮的位"},
        {display_names::kFinderText, "编辑框_向导"},
        {display_names::kLanguage, "组合框_语言"},
        {display_names::kContent, "组合框_内容"},
        {display_names::kFile, "组合框_文件"},
        {display_names::kCode, "编辑框_代码"},
        {display_names::kCommandLine, "编辑框_命令行"},
        {display_names::kCodeStatus, "编辑框_状态"},
        {display_names::kCopy, "按钮_复制"},
        {display_names::kSave, "按钮_保存"},
        {display_names::kRestore, "按钮_恢复默认"},
        {display_texts::kTitle, "Kavelo 整屏设计"},
        {display_texts::kSaveDialogTitle, "保存代码"},
        {display_texts::kCopied, "代码已复制到剪贴板。"},
        {display_texts::kCopyRefused, "无法使用剪贴板：请在代码框中全选后按 Ctrl+C 复制。"},
        {display_texts::kNothingToCopy, "没有代码可复制：请先按提示改正选项。"},
        {display_texts::kNothingToSave, "没有代码可保存：请先按提示改正选项。"},
        {display_texts::kSavedHead, "已保存："},
        {display_texts::kDownloadRefused, "浏览器没有提供下载。"},
        {display_texts::kSameNameHead, "不能保存为 "},
        {display_texts::kSameNameTail, "：同时保存的另一个文件也叫这个名字。"},
        {display_texts::kFilesKept, "所有文件都保持原样。"},
        {display_texts::kNoCharacter, "请先在“字符”框填一个字符。"},
        {display_texts::kNoSuchGlyph, "这个字符没有自定义字形。"},
        {display_texts::kFinderCancelled, "接线向导已取消，选项保持原样。"},
        {display_texts::kCodeUpdatedHead, "代码已更新，共 "},
        {display_texts::kCodeUpdatedTail, " 行"},
        {display_texts::kNoCode, "没有代码：见提示。"},
    };
    // The readable form is converted here, at run time, and is also printed on failure, because
    // the constant's own GBK bytes would not be legible in UTF-8 output. EXPECT_EQ does not stop
    // the loop, so one run reports every wrong row.
    for (const auto& c : cases) EXPECT_EQ(c.constant, gbk(c.readable)) << c.readable;
}

}  // namespace
}  // namespace kavelo::test
