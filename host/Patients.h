#pragma once
// The therapist's patients: one private folder each below the host's data folder,
// `patients/<id>/`, holding the name as typed (`name.txt`), the saved settings pages
// (`page-state.json`) and the history of the patient's trainings (`history.jsonl`). The folder's
// name is an id the host makes ("p0001", ...), never the typed name, so no name can reach
// outside the folder or clash with what the file system reserves.
//
// Names are UTF-8, trimmed of surrounding blanks; they must be shown by the host's window
// (Windows-1250), hold no control characters, be at most kMaxNameLength characters and be
// unique (letter case aside). Messages are the host's own Polish texts (UTF-8).

#include <optional>
#include <string>
#include <vector>

struct Patient {
    std::string id;      // the folder's name
    std::string name;    // UTF-8, as typed
    std::string folder;  // the folder's path
};

class PatientStore {
public:
    // `root`: the folder that holds the patients' folders (created when the first one is).
    explicit PatientStore(std::string root);

    // Every patient, in Polish alphabetical order of names. A folder without a readable name is
    // left out and named in `warnings`.
    std::vector<Patient> List(std::vector<std::string>* warnings = nullptr) const;
    // The patient of that name (letter case aside), if there is one.
    std::optional<Patient> Find(const std::string& name) const;
    // Makes a new patient. False with the reason (Polish, UTF-8) when the name is refused or
    // the folder cannot be made.
    bool Create(const std::string& name, Patient& created, std::string& error) const;

    // The patient chosen last in the window (`last-patient` beside the root: the id), kept so that
    // the next start opens with them; none forgets it. False with the reason when it cannot be
    // written.
    bool RememberChosen(const std::optional<Patient>& patient, std::string& error) const;
    // The patient chosen last, while that patient is still there.
    std::optional<Patient> LastChosen() const;

    const std::string& Root() const { return root_; }

    static constexpr int kMaxNameLength = 100;
    // Why a name the window cannot show is refused.
    static constexpr const char* kNotShownReason = "Imię i nazwisko zawiera znaki, których program nie potrafi wyświetlić.";
    // The name trimmed of surrounding blanks; false with the reason when it cannot be a name.
    static bool CheckName(const std::string& name, std::string& trimmed, std::string& error);

private:
    std::string root_;
};

// The patients' root below the host's data folder: UserDataFolder()/orvanta/patients.
std::string PatientsRoot();
// The files of a patient's folder.
std::string PageStatePath(const Patient& patient);
std::string PatientHistoryPath(const Patient& patient);

// Polish alphabetical order of two UTF-8 texts: letters with a diacritic after their base
// letter ("Lucyna" < "Łukasz" < "Maria"), letter case and accents of other languages only
// deciding between otherwise equal texts.
bool PolishLess(const std::string& a, const std::string& b);
