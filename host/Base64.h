#pragma once
// Bytes as base64 text (RFC 4648, with padding) and back: the recorded answers inside a report's
// page (data: URLs) and inside a training that waits for the clinic's server (JSON).

#include <string>
#include <string_view>

std::string Base64(std::string_view bytes);
// False for a text that is no base64 (a character outside the alphabet, a cut group).
bool OfBase64(std::string_view text, std::string& bytes);
