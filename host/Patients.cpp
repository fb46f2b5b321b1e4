#include "host/Patients.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "host/DataFolders.h"
#include "host/PrivateFiles.h"
#include "platform/text/Casing.h"
#include "platform/text/Cp1250.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kNameFile = "name.txt";
constexpr const char* kLastChosenFile = "last-patient";   // beside the patients' root

bool IsPatientId(const std::string& s)
{
    if (s.size() < 2 || s[0] != 'p')
        return false;
    return std::all_of(s.begin() + 1, s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string FormatId(int number)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "p%04d", number);
    return buf;
}

// The letter a Windows-1250 byte sorts as: a rank in the Polish alphabet (a ą b c ć ... z ź ż)
// with the accents of other languages on their base letter; 0 for a byte that is no letter.
// `accent` tells apart letters of one rank (ä from a).
int LetterRank(unsigned char lower, int& accent)
{
    static const char* const kAlphabet[] = {
        "a\xe1\xe2\xe3\xe4",  "\xb9",   "b",     "c\xe7",   "\xe6",       "d\xef\xf0", "e\xe9\xeb\xec",
        "\xea",               "f",      "g",     "h",       "i\xed\xee",  "j",         "k",
        "l\xbe\xe5",          "\xb3",   "m",     "n\xf2",   "\xf1",       "o\xf4\xf5\xf6", "\xf3",
        "p",                  "q",      "r\xe0\xf8", "s\x9a\xba", "\x9c", "t\x9d\xfe", "u\xf9\xfa\xfb\xfc",
        "v",                  "w",      "x",     "y\xfd",   "z\x9e",      "\x9f",      "\xbf",
    };
    int rank = 1;
    for (const char* letters : kAlphabet) {
        for (int k = 0; letters[k]; ++k)
            if (static_cast<unsigned char>(letters[k]) == lower) {
                accent = k;
                return rank;
            }
        ++rank;
    }
    accent = 0;
    return 0;
}

// The sort keys of a name: first the letters' ranks (blanks, then other signs, then digits, then
// letters), then the accents, then the letter case.
struct SortKey {
    std::vector<int> primary, accents, cases;
};

SortKey KeyOf(const std::string& utf8)
{
    SortKey key;
    AnsiString ansi = Utf8ToAnsi(utf8);
    for (char ch : ansi.view()) {
        auto b = static_cast<unsigned char>(ch);
        auto lower = static_cast<unsigned char>(AnsiLowerChar(ch));
        int accent = 0;
        int rank = LetterRank(lower, accent);
        int weight;
        if (rank > 0)
            weight = 1000 + rank;
        else if (b >= '0' && b <= '9')
            weight = 500 + (b - '0');
        else if (b == ' ')
            weight = 1;
        else
            weight = 10 + b;
        key.primary.push_back(weight);
        key.accents.push_back(accent);
        key.cases.push_back(lower != b ? 1 : 0);
    }
    return key;
}

std::string Trimmed(const std::string& s)
{
    std::size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos)
        return std::string();
    std::size_t e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

bool SameName(const std::string& a, const std::string& b)
{
    return AnsiLowerCase(Utf8ToAnsi(a)) == AnsiLowerCase(Utf8ToAnsi(b));
}

bool ReadName(const std::string& folder, std::string& name)
{
    std::string bytes, error;
    bool missing = false;
    if (!privatefiles::ReadWholeFile((fs::path(folder) / kNameFile).string(), bytes, missing, error))
        return false;
    return PatientStore::CheckName(bytes, name, error);
}

} // namespace

bool PolishLess(const std::string& a, const std::string& b)
{
    SortKey ka = KeyOf(a), kb = KeyOf(b);
    if (ka.primary != kb.primary)
        return ka.primary < kb.primary;
    if (ka.accents != kb.accents)
        return ka.accents < kb.accents;
    if (ka.cases != kb.cases)
        return ka.cases < kb.cases;
    return a < b;
}

std::string PatientsRoot()
{
    return (fs::path(UserDataFolder()) / "orvanta" / "patients").string();
}

std::string PageStatePath(const Patient& patient)
{
    return (fs::path(patient.folder) / "page-state.json").string();
}

std::string PatientHistoryPath(const Patient& patient)
{
    return (fs::path(patient.folder) / "history.jsonl").string();
}

PatientStore::PatientStore(std::string root) : root_(std::move(root)) {}

bool PatientStore::CheckName(const std::string& name, std::string& trimmed, std::string& error)
{
    trimmed = Trimmed(name);
    if (trimmed.empty()) {
        error = "Podaj imię i nazwisko pacjenta.";
        return false;
    }
    int length = 0;
    for (std::size_t i = 0; i < trimmed.size();) {
        char32_t cp = cp1250::DecodeUtf8(trimmed, i);
        if (cp < 0x20 || (cp >= 0x7F && cp < 0xA0)) {
            error = "Imię i nazwisko nie może zawierać znaków sterujących.";
            return false;
        }
        ++length;
    }
    if (!IsRepresentable(trimmed)) {
        error = kNotShownReason;
        return false;
    }
    if (length > kMaxNameLength) {
        error = "Imię i nazwisko może mieć najwyżej " + std::to_string(kMaxNameLength) + " znaków.";
        return false;
    }
    return true;
}

std::vector<Patient> PatientStore::List(std::vector<std::string>* warnings) const
{
    std::vector<Patient> patients;
    for (const std::string& id : privatefiles::ListFolders(root_)) {
        if (!IsPatientId(id))
            continue;
        Patient p{id, std::string(), (fs::path(root_) / id).string()};
        if (!ReadName(p.folder, p.name)) {
            if (warnings)
                warnings->push_back("the patient folder " + p.folder + " has no readable name; left out");
            continue;
        }
        patients.push_back(std::move(p));
    }
    std::stable_sort(patients.begin(), patients.end(),
                     [](const Patient& a, const Patient& b) { return PolishLess(a.name, b.name); });
    return patients;
}

bool PatientStore::RememberChosen(const std::optional<Patient>& patient, std::string& error) const
{
    std::string path = (fs::path(root_).parent_path() / kLastChosenFile).string();
    if (!patient) {
        std::error_code ec;
        fs::remove(fs::path(path), ec);
        return true;
    }
    return privatefiles::MakePrivateFolder(fs::path(path).parent_path().string(), error) &&
           privatefiles::ReplacePrivateFile(path, patient->id, error);
}

std::optional<Patient> PatientStore::LastChosen() const
{
    std::string id, error;
    bool missing = false;
    if (!privatefiles::ReadWholeFile((fs::path(root_).parent_path() / kLastChosenFile).string(), id, missing, error) ||
        !IsPatientId(id))
        return std::nullopt;
    for (Patient& p : List())
        if (p.id == id)
            return p;
    return std::nullopt;
}

std::optional<Patient> PatientStore::Find(const std::string& name) const
{
    std::string trimmed = Trimmed(name);
    for (Patient& p : List())
        if (SameName(p.name, trimmed))
            return p;
    return std::nullopt;
}

bool PatientStore::Create(const std::string& name, Patient& created, std::string& error) const
{
    std::string trimmed;
    if (!CheckName(name, trimmed, error))
        return false;
    if (Find(trimmed)) {
        error = "Pacjent „" + trimmed + "” już jest na liście.";
        return false;
    }
    std::string why;
    if (!privatefiles::MakePrivateFolder(root_, why)) {
        error = "Nie udało się utworzyć folderu pacjentów (" + why + ").";
        return false;
    }
    // The next number after the highest one in use; a folder made meanwhile by another host
    // moves it on.
    int number = 0;
    for (const std::string& id : privatefiles::ListFolders(root_))
        if (IsPatientId(id))
            number = std::max(number, std::atoi(id.c_str() + 1));
    for (int attempt = 0; attempt < 1000; ++attempt) {
        ++number;
        Patient p{FormatId(number), trimmed, (fs::path(root_) / FormatId(number)).string()};
        bool exists = false;
        if (!privatefiles::CreatePrivateFolderOnce(p.folder, exists, why)) {
            if (exists)
                continue;
            error = "Nie udało się utworzyć folderu pacjenta (" + why + ").";
            return false;
        }
        if (!privatefiles::ReplacePrivateFile((fs::path(p.folder) / kNameFile).string(), trimmed, why)) {
            error = "Nie udało się zapisać pacjenta (" + why + ").";
            return false;
        }
        created = p;
        return true;
    }
    error = "Nie udało się utworzyć folderu pacjenta.";
    return false;
}
