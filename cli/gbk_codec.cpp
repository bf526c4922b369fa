#include "gbk_codec.h"

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#else
#include <iconv.h>
#endif

#include <cstddef>

namespace kavelo::cli {

#ifdef _WIN32

namespace {

constexpr UINT kGbkCodePage = 936;

std::wstring to_wide(UINT code_page, DWORD flags, std::string_view text, bool& ok) {
    ok = true;
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    const int n = MultiByteToWideChar(code_page, flags, text.data(), size, nullptr, 0);
    if (n <= 0) {
        ok = false;
        return {};
    }
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(code_page, flags, text.data(), size, wide.data(), n);
    return wide;
}

}  // namespace

std::optional<std::string> utf8_to_gbk(std::string_view utf8) {
    bool ok = false;
    const std::wstring wide = to_wide(CP_UTF8, MB_ERR_INVALID_CHARS, utf8, ok);
    if (!ok) return std::nullopt;
    if (wide.empty()) return std::string();
    const int size = static_cast<int>(wide.size());
    BOOL used_default = FALSE;
    const int n = WideCharToMultiByte(kGbkCodePage, WC_NO_BEST_FIT_CHARS, wide.data(), size,
                                      nullptr, 0, nullptr, &used_default);
    if (n <= 0 || used_default) return std::nullopt;
    std::string gbk(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(kGbkCodePage, WC_NO_BEST_FIT_CHARS, wide.data(), size, gbk.data(), n,
                        nullptr, &used_default);
    return gbk;
}

std::string gbk_to_utf8(std::string_view gbk) {
    bool ok = false;
    // Without MB_ERR_INVALID_CHARS undefined sequences come back as U+FFFD-like
    // default characters instead of failing the whole text.
    const std::wstring wide = to_wide(kGbkCodePage, 0, gbk, ok);
    if (wide.empty()) return {};
    const int size = static_cast<int>(wide.size());
    const int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    if (n <= 0) return {};
    std::string utf8(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), n, nullptr, nullptr);
    return utf8;
}

#else

namespace {

constexpr std::string_view kReplacement = "\xef\xbf\xbd";  // U+FFFD

// Owns one iconv descriptor.
class Converter {
  public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (valid()) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool valid() const {
        // (iconv_t)-1 is iconv_open's documented failure value.
        return cd_ != reinterpret_cast<iconv_t>(-1);  // NOLINT(performance-no-int-to-ptr)
    }

    // Converts `in` and appends to `out`. On a sequence it cannot convert it
    // stops and returns false, leaving `in` at that sequence.
    bool convert(std::string_view& in, std::string& out) {
        // UTF-8 needs at most 3 bytes per GBK byte pair and GBK at most as many
        // bytes as UTF-8, so twice the input plus a little always suffices.
        std::string buffer(in.size() * 2 + 4, '\0');
        char* in_ptr = const_cast<char*>(in.data());  // iconv's interface is not const
        std::size_t in_left = in.size();
        char* out_ptr = buffer.data();
        std::size_t out_left = buffer.size();
        const std::size_t rc = iconv(cd_, &in_ptr, &in_left, &out_ptr, &out_left);
        out.append(buffer.data(), buffer.size() - out_left);
        in.remove_prefix(in.size() - in_left);
        return rc != static_cast<std::size_t>(-1);
    }

  private:
    iconv_t cd_;
};

}  // namespace

std::optional<std::string> utf8_to_gbk(std::string_view utf8) {
    Converter converter("GBK", "UTF-8");
    if (!converter.valid()) return std::nullopt;
    std::string gbk;
    if (!converter.convert(utf8, gbk)) return std::nullopt;
    return gbk;
}

std::string gbk_to_utf8(std::string_view gbk) {
    Converter converter("UTF-8", "GBK");
    std::string utf8;
    if (!converter.valid()) return utf8;
    while (!converter.convert(gbk, utf8) && !gbk.empty()) {
        // Skip one byte of the undefined sequence and go on after it.
        utf8 += kReplacement;
        gbk.remove_prefix(1);
    }
    return utf8;
}

#endif

}  // namespace kavelo::cli
