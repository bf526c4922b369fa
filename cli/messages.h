// Every message kavelo-gen writes to its user, in English and in Chinese. The
// texts are data (messages.cpp); {0}, {1}, ... stand for the arguments.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "file_error.h"
#include "language.h"

namespace kavelo::cli {

enum class Message {
    kUnknownArgument,
    kNeedsValue,
    kGivenTwice,
    kCharOrSegments,
    kOptionProblem,
    kInvalidUtf8,
    kTooManyPins,
    kExpectedEncoding,
    kExpectedDialect,
    kExpectedFormat,
    kEmptyOutput,
    kExpectedSegments,
    kEmptyChars,
    kGlyphForm,
    kGlyphInComment,
    kGlyphTwice,
    kUnknownSegment,
    kSegmentTwice,
    kAsmWithoutAssembler,
    kExpectedTwoNames,
    kBadName,
    kNameNotIdentifier,
    kNameReservedByC,
    kNameKeyword,
    kNameTooLongForAsm,
    kNameReservedByAsm,
    kSameNames,
    kNoGlyph,
    kExpectedChar,
    kNoGbkCode,
    kGbkBackslash,
    kPinCount,
    kPinOutOfRange,
    kPinRepeated,
    kCannotWrite,
    kCannotKeepOldText,
    kSystemError,  // an errno value kavelo-gen has no words for
    kWindowsError,
    kCannotWriteStandardOutput,
    kInternalError,
    kSeeHelp,
    // The whole display.
    kExpectedDigits,
    kExpectedDigitOn,
    kExpectedDigitSelect,
    kExpectedOnly,
    kExpectedPort,
    kExpectedRefresh,
    kExpectedCrystal,
    kDigitPinsCount,
    kDecoderInputs,
    kPinForEachDigit,
    kDigitPinTwice,
    kDigitOnWithDecoder,
    kNeedsDigits,
    kOnlyScanTakesIt,
    kNoTableWithPattern,
    kHeaderNotUtf8,
    kExpectedHeader,
    kHeaderNotInclude,
    kHeaderWithAsm,
    kHeaderIsOutput,
    kHeaderNameIsOutputName,
    kHeaderNoGbkCode,
    kNameClash,
    kScanWithoutInterrupts,
    kScanWithAsm,
    kScanSamePort,
    kThirdNameWithoutDigits,
    kDigitNameTaken,
    kAsciiWithChars,
    kAsciiGlyphRange,
    // Why timer 0 cannot give a refresh rate.
    kTimerCannotGive,
    kTickRate,
    kOneDigit,
    kDigitCount,
    kOneTick,
    kTickCount,
    kTickTooLong,
    kTickTooShort,
    kTickZero,
};

// The text of `message` in `language`, with its arguments put in. Arguments
// are put in as they are: quote user input with quoted() first.
std::string say(Language language, Message message,
                std::initializer_list<std::string_view> arguments = {});

// Why a file could not be written, in `language`: kavelo-gen's own words for
// the errors a file meets, the number for any other.
std::string file_error_reason(Language language, const FileError& error);

// A line of standard error: "kavelo-gen: " + the text + "\n".
std::string error_line(Language language, Message message,
                       std::initializer_list<std::string_view> arguments = {});

}  // namespace kavelo::cli
