#pragma once
// Unicode normalization form C of a UTF-8 text (a letter and its combining accent become the one
// precomposed letter), by the system's own library: libunistring on Linux, NormalizeString on
// Windows. False for a text that is no valid UTF-8.

#include <string>

bool ToNfc(const std::string& utf8, std::string& nfc);
