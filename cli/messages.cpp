/*
 * Turns message identifiers and file errors into text in the user's language. A lookup in the
 * catalogue picks the English or Chinese pattern, and fill puts the caller's arguments into its
 * numbered places. file_error_reason first tries a second table keyed by errno value and falls
 * back on two catalogue messages that show the bare number; its result is meant to be an argument
 * of another message, as main does for a file that cannot be written. error_line adds the
 * program's name and the newline. The tables are constant and nothing is kept between calls.
 */
#include "messages.h"

#include <array>
#include <cerrno>
#include <cstddef>

namespace kavelo::cli {
namespace {

// One row of the catalogue: the key and its pattern in both languages. The two patterns of a row
// share one numbering of arguments but may use them in a different order. kTickRate, for example,
// starts with {0} in English and with {3} in Chinese, so renumbering one pattern means renumbering
// the other and every caller's argument list. The views point at string literals, which live as
// long as the program.
struct Texts {
    // The lookup goes by this value and not by position, so rows may stand in any order. If a
    // message had two rows, the first would win.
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
    {Message::kCannotKeepOldText,
     "cannot read {0} to put its old text back should another file fail: {1}",
     "无法读取 {0}，另一个文件写入失败时就无法恢复它原来的内容：{1}"},
    {Message::kSystemError, "system error {0}", "系统错误 {0}"},
    {Message::kWindowsError, "Windows error {0}", "Windows 错误 {0}"},
    {Message::kCannotWriteStandardOutput, "cannot write to standard output", "无法写入标准输出"},
    {Message::kInternalError, "internal error: {0}", "内部错误：{0}"},
    {Message::kSeeHelp, "'kavelo-gen --help' lists the options", "“kavelo-gen --help”列出全部选项"},
    {Message::kExpectedDigits, "--digits: expected a number of digits from 1 to 8, got {0}",
     "--digits：应为 1 到 8 的位数，实际为 {0}"},
    {Message::kExpectedDigitOn, "--digit-on: expected low or high, got {0}",
     "--digit-on：应为 low 或 high，实际为 {0}"},
    {Message::kExpectedDigitSelect, "--digit-select: expected direct or decoder, got {0}",
     "--digit-select：应为 direct 或 decoder，实际为 {0}"},
    {Message::kExpectedOnly, "--only: expected cathode or anode, got {0}",
     "--only：应为 cathode 或 anode，实际为 {0}"},
    {Message::kExpectedPort, "{0}: expected P0, P1, P2 or P3, got {1}",
     "{0}：应为 P0、P1、P2 或 P3，实际为 {1}"},
    {Message::kExpectedRefresh,
     "--refresh: expected redraws a second, a whole number from 1, got {0}",
     "--refresh：应为每秒重绘的次数，即从 1 起的整数，实际为 {0}"},
    {Message::kExpectedCrystal,
     "--crystal: expected the crystal's frequency in MHz, such as 12 or 11.0592, got {0}",
     "--crystal：应为以 MHz 计的晶振频率，例如 12 或 11.0592，实际为 {0}"},
    {Message::kDigitPinsCount, "--digit-pins: expected {0} port bits 0-7 ({1}), got {2}",
     "--digit-pins：应为 {0} 个端口位 0-7（{1}），实际为 {2}"},
    {Message::kDecoderInputs, "the three inputs of the decoder, lowest bit first",
     "译码器的三个输入，低位在前"},
    {Message::kPinForEachDigit, "one for each of the {0} digits", "{0} 位中每位一个"},
    {Message::kDigitPinTwice, "--digit-pins: port bit {0} given twice in {1}",
     "--digit-pins：端口位 {0} 在 {1} 中给了两次"},
    {Message::kDigitOnWithDecoder,
     "--digit-on: a decoder takes the digit's index, and its outputs set the level",
     "--digit-on：译码器接收的是位的序号，电平由它的输出决定"},
    {Message::kNeedsDigits, "{0}: give the number of digits with --digits N",
     "{0}：请用 --digits N 给出位数"},
    {Message::kOnlyScanTakesIt, "{0}: only --scan takes it", "{0}：只有 --scan 使用它"},
    {Message::kNoTableWithPattern,
     "{0}: --char and --segments print the codes of one pattern, no table",
     "{0}：--char 和 --segments 只输出一个图案的段码，不输出表"},
    {Message::kHeaderNotUtf8, "--header: the file name is not valid UTF-8",
     "--header：文件名不是有效的 UTF-8"},
    {Message::kExpectedHeader, "--header: expected the name of a file, got {0}",
     "--header：应为文件名，实际为 {0}"},
    {Message::kHeaderNotInclude,
     "--header: {0} cannot stand in an #include line (a quote or a control character)",
     "--header：{0} 不能出现在 #include 行中（含有引号或控制字符）"},
    {Message::kHeaderWithAsm, "--header: a C header declares C arrays, not --format asm tables",
     "--header：C 头文件声明的是 C 数组，不是 --format asm 的表"},
    {Message::kHeaderIsOutput, "--header: the header and --output name the same file",
     "--header：头文件和 --output 是同一个文件"},
    {Message::kHeaderNameIsOutputName,
     "--header: the definitions include the header as {0}, which is the name of their own file",
     "--header：定义文件以 {0} 包含头文件，而这正是它自己的文件名"},
    {Message::kHeaderNoGbkCode, "--header: GBK has no code for a character of the file name {0}",
     "--header：GBK 中没有文件名 {0} 中某个字符的编码"},
    {Message::kNameClash, "{0}: {1} would name two things", "{0}：{1} 会同时命名两样东西"},
    {Message::kScanWithoutInterrupts,
     "--scan: the module needs the interrupt syntax of --dialect keil or sdcc; --dialect c has "
     "none",
     "--scan：模块需要 --dialect keil 或 sdcc 的中断语法；--dialect c 没有"},
    {Message::kScanWithAsm, "--scan: the module is C, not --format asm",
     "--scan：模块是 C 程序，不是 --format asm"},
    {Message::kScanSamePort, "--scan: --segment-port and --digit-port name the same port P{0}",
     "--scan：--segment-port 和 --digit-port 是同一个端口 P{0}"},
    {Message::kThirdNameWithoutDigits,
     "--names: the third name is of the digit-select table of --digits N",
     "--names：第三个名字属于 --digits N 的位选表"},
    {Message::kDigitNameTaken, "--names: the digit-select table needs a name of its own",
     "--names：位选表需要一个自己的名字"},
    {Message::kAsciiWithChars, "--ascii: the table holds every character; drop --chars",
     "--ascii：这张表已含全部字符；请去掉 --chars"},
    {Message::kAsciiGlyphRange,
     "--glyph {0}: --ascii has entries for the characters 0x20 to 0x7E only",
     "--glyph {0}：--ascii 只有字符 0x20 到 0x7E 的表项"},
    {Message::kTimerCannotGive, "--refresh: timer 0 cannot give {0}",
     "--refresh：定时器 0 给不出{0}"},
    {Message::kTickRate, "{0} Hz over {1} ({2} a second) at {3} MHz",
     "晶振 {3} MHz 下 {1}以 {0} Hz 刷新（每秒 {2}）"},
    {Message::kOneDigit, "1 digit", "1 位"},
    {Message::kDigitCount, "{0} digits", "{0} 位"},
    {Message::kOneTick, "1 tick", "1 次中断"},
    {Message::kTickCount, "{0} ticks", "{0} 次中断"},
    {Message::kTickTooLong,
     "{0}: a tick would take {1} machine cycles; timer 0 counts at most 65536",
     "{0}：每次中断要 {1} 个机器周期；定时器 0 最多计 65536 个"},
    {Message::kTickTooShort,
     "{0}: a tick would take {1} machine cycles; the interrupt routine needs at least {2}",
     "{0}：每次中断只有 {1} 个机器周期；中断函数至少需要 {2} 个"},
    {Message::kTickZero, "the refresh rate and the digits must be above 0",
     "刷新率和位数都必须大于 0"},
});

// One row of the file error table. These texts are complete and do not pass through fill, so a {0}
// written in one would be shown as it stands. They carry no final period or newline, because they
// end up inside a longer line, such as the {1} of kCannotWrite.
struct FileErrorTexts {
    // Filled from the errno macros, since the numbers behind them differ between platforms. A
    // macro that a platform may lack needs an #ifdef around its row, as EDQUOT has.
    int number;
    std::string_view english;
    std::string_view chinese;
};

// The errors writing a file meets; the English as POSIX systems word them.
constexpr auto kFileErrors = std::to_array<FileErrorTexts>({
    {ENOENT, "No such file or directory", "没有这个文件或文件夹"},
    {ENOTDIR, "Not a directory", "路径中有一项不是文件夹"},
    {EISDIR, "Is a directory", "这是一个文件夹"},
    {EACCES, "Permission denied", "没有权限"},
    {EPERM, "Operation not permitted", "不允许这样操作"},
    {EROFS, "Read-only file system", "文件系统是只读的"},
    {ENOSPC, "No space left on device", "磁盘空间不足"},
#ifdef EDQUOT
    {EDQUOT, "Disk quota exceeded", "超出了磁盘配额"},
#endif
    {EFBIG, "File too large", "文件太大"},
    {ELOOP, "Too many levels of symbolic links", "符号链接的层数太多"},
    {ENAMETOOLONG, "File name too long", "文件名太长"},
    {EMFILE, "Too many open files", "打开的文件太多"},
    {ENFILE, "Too many open files in system", "系统中打开的文件太多"},
    {EIO, "Input/output error", "输入输出错误"},
    {EBUSY, "Device or resource busy", "文件或设备正被占用"},
    {ETXTBSY, "Text file busy", "文件正被执行"},
    {EEXIST, "File exists", "文件已存在"},
    {EINVAL, "Invalid argument", "无效的参数"},
    {EPIPE, "Broken pipe", "管道已断开"},
    {ENXIO, "No such device or address", "没有这个设备"},
    {EAGAIN, "Resource temporarily unavailable", "资源暂时不可用"},
});
// clang-format on

// The text of `pattern` in `language` with its arguments put in.
std::string fill(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
    // Only the pattern is scanned, never the text already put in. An argument that itself holds
    // {1}, say from something the user typed, therefore comes out unchanged. Going byte by byte is
    // sound for the Chinese patterns too, because no byte of a multi-byte UTF-8 character equals a
    // brace or a digit.
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // "{N}" with one digit N: the catalogue has no message of ten arguments.
        if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' &&
            pattern[i + 1] >= '0' && pattern[i + 1] <= '9') {
            // The digit is the argument's index, counted from 0. With the arguments --digits and
            // bad, the pattern {0}: {1} gives --digits: bad.
            const auto n = static_cast<std::size_t>(pattern[i + 1] - '0');
            // A place whose argument was not passed vanishes from the text without an error.
            // Arguments the pattern does not mention are ignored.
            if (n < arguments.size()) text += *(arguments.begin() + n);
            // Together with the loop's own ++i this passes the three characters of the place.
            i += 2;
        } else {
            // A brace that does not open a complete place, such as {x} or one too near the end of
            // the pattern, is copied literally.
            text += pattern[i];
        }
    }
    return text;
}

}  // namespace

// Looks the message up and fills its pattern. The arguments are views that need to live only until
// the call returns, because the result is a new string holding copies of them. Their order is that
// of the numbers in the pattern: kPinOutOfRange takes the pin's name, the digit's place and the
// value found, in that order, whatever the language.
std::string say(Language language, Message message,
                std::initializer_list<std::string_view> arguments) {
    // Stays empty when no row matches, and the result is then an empty text and not an error. A
    // new Message therefore needs its row in kTexts before it can be shown.
    std::string_view pattern;
    for (const Texts& texts : kTexts) {
        if (texts.message == message) {
            pattern = language == Language::kChinese ? texts.chinese : texts.english;
            break;
        }
    }
    return fill(pattern, arguments);
}

// Gives the reason alone, without the file's name or a newline. There are three outcomes: an errno
// value in the table gives its own text, so ENOENT reads "No such file or directory" in English;
// another nonzero errno value gives "system error" and the number; and number 0 gives "Windows
// error" and windows_code. The system's own error texts are not asked for, so the language is the
// one passed in.
std::string file_error_reason(Language language, const FileError& error) {
    const bool chinese = language == Language::kChinese;
    for (const FileErrorTexts& texts : kFileErrors) {
        // Zero means that no errno value applies, so it must not match a row. Should two macros
        // share a value on some platform, the earlier row is used.
        if (error.number != 0 && texts.number == error.number) {
            return std::string(chinese ? texts.chinese : texts.english);
        }
    }
    // windows_code counts only here; when number is nonzero it is ignored. A FileError left at its
    // defaults also takes this branch and reads "Windows error 0".
    if (error.number == 0) {
        // The temporary string lives until the end of this return statement, long enough for say
        // to copy its digits into the result.
        return say(language, Message::kWindowsError, {std::to_string(error.windows_code)});
    }
    return say(language, Message::kSystemError, {std::to_string(error.number)});
}

// Makes one finished line, so callers can join several by plain concatenation, as main does when
// it appends a write failure to the errors of the run. The prefix is the same in both languages.
// The line is UTF-8 and holds the arguments as they were passed; quoting a file name and preparing
// the text for the terminal are left to the caller.
std::string error_line(Language language, Message message,
                       std::initializer_list<std::string_view> arguments) {
    return "kavelo-gen: " + say(language, message, arguments) + "\n";
}

}  // namespace kavelo::cli
