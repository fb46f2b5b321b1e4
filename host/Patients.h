#pragma once
// The therapist's patients: a patient is an id the store makes (never reused, never taken from
// the typed name) and a name. A name is kept as shown (Unicode NFC, every run of blanks of any
// kind one space, trimmed) and compared by its key, the shown name in small letters, which the
// store keeps unique. It must be shown by the host's window (Windows-1250), hold no control or
// invisible characters, be at most kMaxNameLength characters and not look like one of the
// window's own entries ("(bez pacjenta)"). Messages are the host's own Polish texts (UTF-8).

#include <cstdint>
#include <string>

struct Patient {
    int64_t id = 0;
    std::string name;            // UTF-8, as shown
    bool recordAnswers = false;  // the answers of the patient's trainings are recorded (off unless asked)
};

inline constexpr int kMaxNameLength = 100;
// The name as shown; false with the reason when it cannot be a name.
bool CheckName(const std::string& typed, std::string& shown, std::string& error);
// The key of a shown name: two names are the same patient when their keys are equal.
std::string NameKey(const std::string& shown);
// Why a name the window cannot show is refused.
inline constexpr const char* kNotShownReason = "Imię i nazwisko zawiera znaki, których program nie potrafi wyświetlić.";

// Polish alphabetical order of two UTF-8 texts: letters with a diacritic after their base
// letter ("Lucyna" < "Łukasz" < "Maria"), letter case and accents of other languages only
// deciding between otherwise equal texts.
bool PolishLess(const std::string& a, const std::string& b);
