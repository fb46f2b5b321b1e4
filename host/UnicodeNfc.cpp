/*
 * Composes the text with libunistring; on failure nfc stays as it was.
 */
#include "host/UnicodeNfc.h"

#include <cstdlib>
#include <uninorm.h>

bool ToNfc(const std::string& utf8, std::string& nfc)
{
    std::size_t length = 0;
    uint8_t* out = u8_normalize(UNINORM_NFC, reinterpret_cast<const uint8_t*>(utf8.data()), utf8.size(), nullptr,
                                &length);
    if (!out)
        return false;
    nfc.assign(reinterpret_cast<const char*>(out), length);
    // Given no buffer, the library allocated the result itself.
    std::free(out);
    return true;
}
