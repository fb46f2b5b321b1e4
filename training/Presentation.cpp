// What one task shows and plays: the photograph, the caption or hint under it, the rows of
// labels of the association and declension kinds, the opening of the answer time, the auditory
// presentations with their limits, and the revealed answer. When they are shown is the rules'.

#include <algorithm>

#include "content/ResourceNames.h"
#include "log/Log.h"
#include "platform/sys/Clock.h"
#include "platform/sound/PlaySound.h"
#include "training/NomigaFormMain.h"
#include "training/TaskRules.h"
#include "training/Texts.h"
#include "training/Widgets.h"

using namespace training;

namespace {
// Where the declension recordings lie in the archive.
constexpr const char* kRecordingFolder = "w:\\";
constexpr const char* kWaveFolder = "wav\\";
} // namespace

void TNomigaFormMain::ClearTask()
{
    controlBar->RestoreControls(false);
    controlBar->ShowButton(ControlKind::TimeUp, false);
    controlBar->Show();

    photo->Show();
    LDobrzeZle->Hide();
    HideJudgingButtons();
    controlBar->HideSpeaker();
    controlBar->HideClock();
    freeRowLabels();
    controlBar->RestoreControls(false);
}

void TNomigaFormMain::PresentTask()
{
    CThisProperties& s = scenario.settings;
    const CThisCwiczenie& t = scenario.currentTask;

    // The bar stays empty while the task is being presented.
    controlBar->SetClockFraction(1.0f);
    controlBar->RestoreControls(false);
    controlBar->ShowVerdict(VerdictKind::None);

    LevelKind kind = levelKind();
    bool associationRow = s.association;
    if (kind == LevelKind::AssociationAfter || (kind == LevelKind::AssociationBefore && s.repetition)) {
        // These kinds are association tasks whatever the page says, for the rest of the training.
        associationRow = true;
        s.association = true;
    }

    HintKind hint = hintKind();
    captionLabel->Caption = OpenCaption(t.CaptionHint(hint), hint);
    captionLabel->Font->Style = TFontStyles() << fsBold;
    captionLabel->Font->Size = CaptionFontSize(GetClientWidth(), GetClientHeight());
    placeCaption();

    buildRowLabels(kind, associationRow);
    layoutRows(kind);
    LoadPhoto();

    LDobrzeZle->Hide();
    TimerSec->Enabled = true;
    // The task becomes visible when its answer phase opens.
    PCenter->Hide();
    controlBar->ShowButton(ControlKind::TimeUp, false);
}

void TNomigaFormMain::placeCaption()
{
    int top = photo->Visible ? photo->GetTop() + photo->GetHeight() + photo->GetHeight() / 12 : GetClientHeight() / 2;
    // A wide screen, or one of many pixels per inch, leaves less height under the photograph
    // than the font takes: the caption is made smaller until it ends above the control bar.
    const int limit = RowBottomLimit(PCenter->GetClientHeight());
    while (top + captionLabel->GetHeight() > limit && captionLabel->Font->Size > 1)
        captionLabel->Font->Size = captionLabel->Font->Size - 1;
    captionLabel->SetBounds((GetClientWidth() - captionLabel->GetWidth()) / 2, top, captionLabel->GetWidth(),
                            captionLabel->GetHeight());
}

void TNomigaFormMain::freeRowLabels()
{
    for (TLabel* l : leftLabels)
        delete l;
    for (TLabel* l : rightLabels)
        delete l;
    leftLabels.clear();
    rightLabels.clear();
}

TLabel* TNomigaFormMain::newRowLabel(const AnsiString& text, int position)
{
    auto* label = new TLabel(this);
    label->Parent = PCenter;
    label->Transparent = true;
    label->AutoSize = true;
    label->Font->Size = CaptionFontSize(GetClientWidth(), GetClientHeight());
    label->Font->Color = position % 2 == 0 ? clBlack : Font->Color;
    label->Caption = text;
    label->Top = photo->GetTop() + photo->GetHeight() + photo->GetHeight() / 12;
    return label;
}

void TNomigaFormMain::buildRowLabels(LevelKind kind, bool associationRow)
{
    const CThisCwiczenie& t = scenario.currentTask;
    int part = scenario.partIndex;
    if (kind == LevelKind::Declension) {
        captionLabel->Left = GetClientWidth() / 2 + photo->GetWidth() / 2;
        for (int i = 0; i < t.partsCount; ++i)
            leftLabels.push_back(newRowLabel(t.PhraseAt(i), i));
        std::vector<AnsiString> texts = t.TextParts(HintKind::FirstSyllable, part);
        for (std::size_t j = 0; j < texts.size(); ++j)
            rightLabels.push_back(newRowLabel(t.TextAt(part), static_cast<int>(j)));
        return;
    }
    if (!associationRow)
        return;
    std::size_t count = t.GapPhraseParts(HintKind::FirstSyllable, part).size();
    // In naming the hidden word is the answer: the row shows the gap in its place. In
    // repetition the patient repeats the whole phrase, heard and seen.
    std::vector<AnsiString> shown = scenario.settings.naming ? t.OpenPhraseParts(part) : t.GapPhraseParts(HintKind::WholeName, part);
    for (std::size_t i = 0; i < count; ++i) {
        AnsiString text = i < shown.size() ? shown[i] : AnsiString();
        if (!text.IsEmpty() && text[1] == ' ')
            text = ", " + text;
        leftLabels.push_back(newRowLabel(text, static_cast<int>(i)));
    }
    if (kind == LevelKind::AssociationAfter) {
        std::vector<AnsiString> texts = t.TextParts(HintKind::FirstSyllable, part);
        for (std::size_t j = 0; j < texts.size(); ++j)
            rightLabels.push_back(newRowLabel(CutBefore(t.TextAt(part), "#"), static_cast<int>(j)));
    }
}

void TNomigaFormMain::layoutRows(LevelKind kind)
{
    const int W = GetClientWidth();
    const int gap = W / 24;
    const int room = W * 19 / 20;
    const int limit = RowBottomLimit(PCenter->GetClientHeight());
    // Shrinks the caption and the labels together, one point at a time, until the row fits the
    // width and ends above the control bar.
    auto shrink = [&](const std::vector<TLabel*>& labels, bool withGaps) {
        int size = RowStartFontSize(W, GetClientHeight());
        int total = 0, bottom = 0;
        do {
            size = std::max(size - 1, 1);
            captionLabel->Font->Size = size;
            total = captionLabel->GetWidth();
            bottom = captionLabel->GetTop() + captionLabel->GetHeight();
            for (TLabel* l : labels) {
                l->Font->Size = size;
                total += l->GetWidth() + (withGaps ? gap : 0);
                bottom = std::max(bottom, l->GetTop() + l->GetHeight());
            }
        } while ((total > room || bottom > limit) && size > 1);
        return total;
    };

    if (kind == LevelKind::Declension) {
        if (!leftLabels.empty()) {
            int total = shrink(leftLabels, true);
            int x = W / 2 - total / 2;
            for (TLabel* l : leftLabels) {
                l->Left = x;
                x += l->GetWidth() + gap;
            }
            captionLabel->Left = x;
        }
        for (TLabel* r : rightLabels)
            r->Left = W;
        return;
    }
    if (!scenario.settings.association) {
        for (TLabel* l : leftLabels)
            l->Left = W;
        for (TLabel* r : rightLabels)
            r->Left = W;
        return;
    }
    if (leftLabels.empty())
        return;
    std::vector<TLabel*> all = leftLabels;
    all.insert(all.end(), rightLabels.begin(), rightLabels.end());
    int total = shrink(all, false);
    int x = W / 2 - total / 2;
    for (std::size_t i = 0; i < leftLabels.size(); ++i) {
        leftLabels[i]->Left = x;
        x += leftLabels[i]->GetWidth() + (i == 0 ? 0 : gap);
    }
    // The caption follows the last left label after a gap, and the right labels follow it.
    if (leftLabels.size() == 1)
        x += gap;
    captionLabel->Left = x;
    x += captionLabel->GetWidth() + gap;
    for (std::size_t j = 0; j < rightLabels.size(); ++j) {
        rightLabels[j]->Left = x;
        rightLabels[j]->Visible = j == 0;
        x += rightLabels[j]->GetWidth();
    }
}

void TNomigaFormMain::LoadPhoto()
{
    const AnsiString& p = scenario.currentTask.item.picture;
    AnsiString name = scenario.archive.FindEntry(p) >= 0 ? p : PhotoAlternative(p);
    // The view starts from the empty frame, so that a picture that cannot be shown never
    // leaves the previous task's photograph or colour field in its place.
    // A photograph that is missing or does not decode is logged once a training, with the
    // decoder's message when there is one; a colour field is no failure.
    LoadResult shown = photo->ShowPhoto(name, scenario.archive);
    if (shown.Failed() && photosLogged_.insert(name.str()).second)
        WriteLog(kLogTag, AnsiString(kPhotoNotShown) + name +
                              (shown.message.IsEmpty() ? AnsiString() : " (" + shown.message + ")"));
}

void TNomigaFormMain::showStatusPanel()
{
    if (TPanel* panel = controlBar->infoPanel.get())
        panel->Show();
}

void TNomigaFormMain::OpenAnswer(TaskState from)
{
    const CThisCwiczenie& t = scenario.currentTask;
    const CThisProperties& s = scenario.settings;
    if (s.infoPanel == 0)
        controlBar->ShowVerdict(VerdictKind::None);
    else
        showStatusPanel();

    PCenter->Show();
    if (from == TaskState::PictureShown)
        TimerSec->Enabled = true;
    if (from == TaskState::Presenting) {
        PresentAloud();
        if ((s.auditoryAssociation || s.repetition) && !t.RecordingAt(scenario.partIndex).IsEmpty())
            controlBar->ShowSpeaker();
        else
            controlBar->HideSpeaker();
    }
    if (s.reactionTimeOn)
        controlBar->ShowClock();
    if (supervised()) {
        controlBar->ShowButton(ControlKind::Correct, true);
        controlBar->ShowButton(ControlKind::Wrong, true);
    } else {
        controlBar->ShowButton(ControlKind::Next, false);
    }
    showMessage("", "");
    controlBar->Show();
}

void TNomigaFormMain::playIfHeld(const AnsiString& path, const AnsiString& fallback, unsigned flags)
{
    scenario.archive.PlayWav(scenario.archive.FindEntry(path) >= 0 ? path : fallback, flags);
}

void TNomigaFormMain::PresentAloud()
{
    const CThisProperties& s = scenario.settings;
    CThisCwiczenie& t = scenario.currentTask;
    if (!s.auditoryAssociation && !s.repetition)
        return;
    const int part = scenario.partIndex;
    const LevelKind kind = levelKind();
    RESDATFILE& archive = scenario.archive;

    AnsiString r[5];
    for (int i = 0; i < 5; ++i)
        r[i] = t.RecordingAt(i);
    AnsiString phrase = t.PhraseAt(part);
    AnsiString a = "w:\\" + (phrase.IsEmpty() ? t.TextAt(0) : phrase) + ".wav";
    AnsiString n;
    if (!s.association)
        n = r[0];
    else if (t.RecordingAt(part) == a)
        n = t.RecordingAt(part);
    else if (t.RecordingAt(part + 1) == a)
        n = t.RecordingAt(part + 1);
    // Without the association recording in the archive every recording is taken from "wav\".
    if (archive.FindEntry(a) < 0) {
        n = RecordingAlternative(n);
        for (AnsiString& x : r)
            x = RecordingAlternative(x);
    }
    n = WithoutNumbering(n, 2);
    for (AnsiString& x : r)
        x = WithoutNumbering(x, 2);
    if (n.IsEmpty())
        return;

    // The declension recording of the whole phrase: position parts + 1 (3 when out of range).
    auto declension = [&]() -> const AnsiString& {
        for (AnsiString& x : r)
            x = DeclensionPath(x, kWaveFolder);
        int k = t.partsCount + 1;
        if (k < 0 || k > 4)
            k = 3;
        return r[k];
    };

    if (s.naming) {
        if (t.presentations >= s.associationPresentations)
            return;
        switch (kind) {
        case LevelKind::AssociationAfter:
            if (s.auditoryName)
                archive.PlayWav(r[0], SND_SYNC);
            archive.PlayWav(r[1], SND_ASYNC);
            break;
        case LevelKind::AssociationBefore:
            if (s.auditoryName)
                archive.PlayWav(r[1], SND_SYNC);
            archive.PlayWav(r[0], SND_ASYNC);
            break;
        case LevelKind::Declension:
            archive.PlayWav(declension(), SND_SYNC);
            break;
        default:
            archive.PlayWav(n, SND_ASYNC);
            break;
        }
        t.presentations += 1;
        if (t.presentations < s.associationPresentations)
            controlBar->ShowSpeaker();
        else
            controlBar->HideSpeaker();
    } else if (s.repetition) {
        if (t.presentations >= s.repetitionPresentations) {
            controlBar->HideSpeaker();
            return;
        }
        if (kind == LevelKind::Declension) {
            archive.PlayWav(declension(), SND_SYNC);
            archive.PlayWav(r[0], SND_ASYNC);
        } else {
            PlayName();
        }
        t.presentations += 1;
        controlBar->ShowSpeaker();
        if (t.presentations >= s.repetitionPresentations)
            controlBar->HideSpeaker();
    }
}

void TNomigaFormMain::PlayName()
{
    const CThisCwiczenie& t = scenario.currentTask;
    AnsiString path;
    switch (levelKind()) {
    case LevelKind::Declension:
        scenario.archive.PlayWav(DeclensionPath(t.RecordingAt(0), kRecordingFolder), SND_ASYNC);
        return;
    case LevelKind::AssociationBefore:
        path = CombinedRecording(t.RecordingAt(1), t.RecordingAt(0));
        break;
    case LevelKind::AssociationAfter:
        path = CombinedRecording(t.RecordingAt(0), t.RecordingAt(1));
        break;
    default:
        path = t.RecordingAt(0);
        if (path.IsEmpty())
            return;
        break;
    }
    playIfHeld(path, RecordingAlternative(path), SND_ASYNC);
}

void TNomigaFormMain::ShowRevealedAnswer()
{
    const CThisCwiczenie& t = scenario.currentTask;
    controlBar->HideSpeaker();
    controlBar->HideClock();
    LDobrzeZle->Hide();
    for (TLabel* l : leftLabels)
        l->Hide();
    for (TLabel* l : rightLabels)
        l->Hide();

    AnsiString caption = t.CaptionHint(HintKind::WholeName);
    if (scenario.settings.association) {
        LevelKind kind = levelKind();
        if (kind == LevelKind::AssociationBefore)
            caption = AssociationWord(t.RecordingAt(1)) + "  " + caption;
        else if (kind == LevelKind::AssociationAfter)
            caption = caption + "  " + CutBefore(t.TextAt(0), "#");
    }
    captionLabel->Caption = caption.Trim();
    placeCaption();
}
