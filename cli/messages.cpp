#include "messages.h"

#include <array>
#include <cstddef>

namespace kavelo::cli {
namespace {

struct Texts {
    Message message;
    std::string_view english;
    std::string_view chinese;
};

// clang-format off
constexpr auto kTexts = std::to_array<Texts>({
    {Message::kUnknownArgument, "unknown argument {0}", "未知参数 {0}"},
    {Message::kNeedsValue, "{0} needs a value", "{0} 需要一个值"},
    {Message::kGivenTwice, "{0} given twice", "{0} 给了两次"},
    {Message::kCharOrSegments, "give one of --char and --segments, once",
     "--char 和 --segments 只能给其中一个，且只给一次"},
    {Message::kOptionProblem, "{0}: {1}", "{0}：{1}"},
    {Message::kInvalidUtf8, "the text is not valid UTF-8", "文本不是有效的 UTF-8"},
    {Message::kTooManyPins,
     "--pins: a pin box holds one character, so at most eight (pins a b c d e f g dp), got {0}",
     "--pins：一个管脚框只放一个字符，所以最多八个（管脚 a b c d e f g dp），实际给了 {0} 个"},
    {Message::kExpectedEncoding, "--encoding: expected utf-8 or gbk, got {0}",
     "--encoding：应为 utf-8 或 gbk，实际为 {0}"},
    {Message::kExpectedDialect, "--dialect: expected keil, sdcc or c, got {0}",
     "--dialect：应为 keil、sdcc 或 c，实际为 {0}"},
    {Message::kExpectedFormat, "--format: expected c or asm, got {0}",
     "--format：应为 c 或 asm，实际为 {0}"},
    {Message::kEmptyOutput, "--output: the file name is empty", "--output：文件名为空"},
    {Message::kExpectedSegments,
     "--segments: expected eight characters 0 or 1 (dp g f e d c b a) or segment letters such "
     "as abcdefg, got {0}",
     "--segments：应为八个 0 或 1（dp g f e d c b a）或 abcdefg 这样的段字母，实际为 {0}"},
    {Message::kEmptyChars, "--chars: give at least one character", "--chars：至少给一个字符"},
    {Message::kGlyphForm, "expected a character, = and its segments, such as r=eg",
     "应为一个字符、= 和它点亮的段，例如 r=eg"},
    {Message::kGlyphInComment,
     "a control character or a backslash cannot stand in the comment line",
     "控制字符和反斜杠不能出现在注释行里"},
    {Message::kGlyphTwice, "{0} is defined twice", "{0} 定义了两次"},
    {Message::kUnknownSegment, "segments are a b c d e f g dp, got {0}",
     "段只有 a b c d e f g dp，实际为 {0}"},
    {Message::kSegmentTwice, "segment {0} twice", "段 {0} 出现了两次"},
    {Message::kAsmWithoutAssembler,
     "--format asm writes for the assembler of --dialect keil (A51) or sdcc (sdas8051); "
     "--dialect c has none",
     "--format asm 为 --dialect keil（A51）或 sdcc（sdas8051）的汇编器而写；--dialect c 没有汇编器"},
    {Message::kExpectedTwoNames, "--names: expected CATHODE,ANODE or CATHODE,ANODE,DIGITS, got {0}",
     "--names：应为 CATHODE,ANODE 或 CATHODE,ANODE,DIGITS，实际为 {0}"},
    {Message::kBadName, "--names: {0} cannot name an array here: {1}",
     "--names：{0} 在这里不能作数组名：{1}"},
    {Message::kNameNotIdentifier, "a name is letters, digits and _, not starting with a digit",
     "名字由字母、数字和 _ 组成，且不以数字开头"},
    {Message::kNameReservedByC, "C keeps names that start with _ for itself",
     "以 _ 开头的名字由 C 语言保留"},
    {Message::kNameKeyword, "it is a keyword of the compiler", "它是编译器的关键字"},
    {Message::kNameTooLongForAsm, "the assembler keeps 31 characters of a name",
     "汇编器只保留名字的前 31 个字符"},
    {Message::kNameReservedByAsm, "the assembler reserves it", "它是汇编器的保留字"},
    {Message::kSameNames, "--names: the two arrays need two different names",
     "--names：两个数组需要两个不同的名字"},
    {Message::kNoGlyph, "--chars: no glyph for {0}; define it with --glyph C=SEGMENTS",
     "--chars：没有 {0} 的字形；请用 --glyph C=SEGMENTS 定义它"},
    {Message::kExpectedChar,
     "--char: expected one character of the glyph set or of --glyph, got {0}",
     "--char：应为字形集或 --glyph 中的一个字符，实际为 {0}"},
    {Message::kNoGbkCode, "--encoding gbk: GBK has no code for {0}",
     "--encoding gbk：GBK 中没有 {0} 的编码"},
    {Message::kGbkBackslash,
     "--encoding gbk: the GBK code of {0} holds a backslash byte, which would end a C comment "
     "line badly",
     "--encoding gbk：{0} 的 GBK 编码含有反斜杠字节，会把 C 注释行接到下一行"},
    {Message::kPinCount,
     "--pins needs eight digits, the port bits of pins a b c d e f g dp; {0} given",
     "--pins 需要八个数字，依次为管脚 a b c d e f g dp 所接的端口位；实际给了 {0} 个"},
    {Message::kPinOutOfRange,
     "--pins: pin {0} (digit {1}) is {2}; a pin names a port bit 0-7",
     "--pins：管脚 {0}（第 {1} 个数字）为 {2}；管脚须接端口位 0-7"},
    {Message::kPinRepeated,
     "--pins: pins {0} and {1} (digits {2} and {3}) are both on port bit {4}",
     "--pins：管脚 {0} 和 {1}（第 {2} 和第 {3} 个数字）都接在端口位 {4} 上"},
    {Message::kCannotWrite, "cannot write {0}: {1}", "无法写入 {0}：{1}"},
    {Message::kCannotWriteStandardOutput, "cannot write to standard output", "无法写入标准输出"},
    {Message::kInternalError, "internal error: {0}", "内部错误：{0}"},
    {Message::kSeeHelp, "'kavelo-gen --help' lists the options", "“kavelo-gen --help”列出全部选项"},
});
// clang-format on

}  // namespace

std::string say(Language language, Message message,
                std::initializer_list<std::string_view> arguments) {
    std::string_view pattern;
    for (const Texts& texts : kTexts) {
        if (texts.message == message) {
            pattern = language == Language::kChinese ? texts.chinese : texts.english;
            break;
        }
    }
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // "{N}" with one digit N: the catalogue has no message of ten arguments.
        if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' &&
            pattern[i + 1] >= '0' && pattern[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(pattern[i + 1] - '0');
            if (n < arguments.size()) text += *(arguments.begin() + n);
            i += 2;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

std::string error_line(Language language, Message message,
                       std::initializer_list<std::string_view> arguments) {
    return "kavelo-gen: " + say(language, message, arguments) + "\n";
}

}  // namespace kavelo::cli
