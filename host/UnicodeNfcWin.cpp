/*
 * Converts the text to UTF-16, normalizes it and converts it back, since NormalizeString takes
 * UTF-16 only.
 */
#include "host/UnicodeNfc.h"

#include <windows.h>


bool ToNfc(const std::string& utf8, std::string& nfc)
{
    // MultiByteToWideChar fails on a length of zero, which would make the empty text look invalid.
    if (utf8.empty()) {
        nfc.clear();
        return true;
    }
    // The flag makes malformed UTF-8 fail here instead of turning into replacement characters; the
    // second call can do without it.
    int n = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    if (n <= 0)
        return false;
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), n);
    // The result's length is only estimated by the first call: grown until it fits.
    int size = NormalizeString(NormalizationC, wide.data(), n, nullptr, 0);
    for (int attempt = 0; size > 0 && attempt < 4; ++attempt) {
        std::wstring out(static_cast<std::size_t>(size), L'\0');
        int got = NormalizeString(NormalizationC, wide.data(), n, out.data(), size);
        if (got > 0) {
            out.resize(static_cast<std::size_t>(got));
            int bytes = WideCharToMultiByte(CP_UTF8, 0, out.data(), got, nullptr, 0, nullptr, nullptr);
            nfc.assign(static_cast<std::size_t>(bytes), '\0');
            WideCharToMultiByte(CP_UTF8, 0, out.data(), got, nfc.data(), bytes, nullptr, nullptr);
            return true;
        }
        if (GetLastError() != ERROR_INSUFFICIENT_BUFFER)
            return false;
        // When the buffer is too small the call returns the new estimate negated: -12 makes the
        // next try 12 characters long.
        size = -got;
    }
    return false;
}
