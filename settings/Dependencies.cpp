// The rules between the controls of the module's page: level against category sets, what the
// level or the category allows of the association, the expression form and the hints.

#include "settings/ThisPanelCont.h"

namespace {

// Categories from this index on are the two "Okreslenia" sets, and from the next limit on the
// sixteen "Odmiana rzecz." sets, which always work with an auditory association.
constexpr int kFirstDescriptionCategory = 9;
constexpr int kFirstInflectionCategory = 11;
constexpr int kLastCategory = 26;
// Above this level the association is always given.
constexpr int kLastFreeAssociationLevel = 11;

} // namespace

// Brings the level and sets switches into agreement, with the level box deciding, then sets what
// the association controls allow. The level, naming and repetition handlers and FormShow end with
// this call; while one of the controls is still missing, nothing is changed.
void CThisPanelCont::UpdateDependencies()
{
    if (!CkPoziom || !CkZestawy || !CBKategoria || !CkSkojarzenie || !CkPrezentacjaSluchowaSkojarzenia ||
        !LSkojarzenia || !CBLiczbaPowtorzen || !UDPoziom)
        return;

    // Training by level and by category set exclude each other.
    if (CkPoziom->Checked) {
        CBKategoria->Enabled = false;
        CkZestawy->Checked = false;
    } else {
        CBKategoria->Enabled = true;
        CkZestawy->Checked = true;
    }

    auto freeAll = [this] {
        CkSkojarzenie->Enabled = true;
        CkPrezentacjaSluchowaSkojarzenia->Enabled = true;
        LSkojarzenia->Enabled = true;
    };
    if (CkPoziom->Checked) {
        // The position is the level as shown, from 1, while ReadSettings stores the shown level
        // less one. Position 11 still leaves the association free; 12 ticks and locks it, and
        // clears and locks its sound.
        if (UDPoziom->Position <= kLastFreeAssociationLevel) {
            freeAll();
        } else {
            CkSkojarzenie->Checked = true;
            CkSkojarzenie->Enabled = false;
            CkPrezentacjaSluchowaSkojarzenia->Checked = false;
            CkPrezentacjaSluchowaSkojarzenia->Enabled = false;
            LSkojarzenia->Enabled = false;
        }
    } else if (CkZestawy->Checked) {
        int i = CBKategoria->ItemIndex;
        // No selection gives -1 and so counts as free, like indexes 0 to 8. Indexes 9 and 10 lock
        // only the association; 11 to 26 lock its sound too, but ticked, where a high level clears
        // it.
        if (i <= kFirstDescriptionCategory - 1) {
            freeAll();
        } else if (i < kFirstInflectionCategory) {
            CkSkojarzenie->Checked = true;
            CkSkojarzenie->Enabled = false;
            CkPrezentacjaSluchowaSkojarzenia->Enabled = true;
            LSkojarzenia->Enabled = true;
        } else if (i <= kLastCategory) {
            CkSkojarzenie->Checked = true;
            CkSkojarzenie->Enabled = false;
            CkPrezentacjaSluchowaSkojarzenia->Checked = true;
            CkPrezentacjaSluchowaSkojarzenia->Enabled = false;
            LSkojarzenia->Enabled = false;
        }
    }

    // Comes after the branches because it reads the sound box they may have changed: the label
    // follows whether the box is enabled, the repetition list whether it is ticked.
    LSkojarzenia->Enabled = CkPrezentacjaSluchowaSkojarzenia->GetEnabled();
    CBLiczbaPowtorzen->Enabled = CkPrezentacjaSluchowaSkojarzenia->GetChecked();
}

void CThisPanelCont::OnLevelSwitchClick(TObject*)
{
    EPoziom->Enabled = CkPoziom->Checked;
    UDPoziom->Enabled = CkPoziom->Checked;
    UpdateDependencies();
}

// Mirror of OnLevelSwitchClick: here the sets box decides and the level box takes the opposite.
void CThisPanelCont::OnSetsClick(TObject*)
{
    bool sets = CkZestawy->Checked;
    CBKategoria->Enabled = sets;
    UDPoziom->Enabled = !sets;
    EPoziom->Enabled = !sets;
    CkPoziom->Checked = !sets;
}

// Keeps at most one of the three hints ticked. Unticking one returns early, so none may be left.
void CThisPanelCont::OnHintClick(TObject* sender)
{
    auto* clicked = dynamic_cast<TCheckBox*>(sender);
    if (!clicked || !clicked->Checked)
        return;
    for (TCheckBox* other : {CkLitera, CkSylaba, CkPodpis})
        if (other != clicked)
            other->Checked = false;
}

void CThisPanelCont::OnNamingClick(TObject*)
{
    CkSkojarzenie->Enabled = true;
    CkPrezentacjaSluchowaNazwy->Enabled = true;
    LNazwy->Enabled = true;
    // CBLiczbaPowt holds the presentations for repetition mode, so it is off here and on in
    // OnRepetitionClick. The similarly named CBLiczbaPowtorzen belongs to the association sound.
    CBLiczbaPowt->Enabled = false;
    if (CkPoziom->Checked && UDPoziom->Position > kLastFreeAssociationLevel) {
        CkSkojarzenie->Checked = true;
        CkSkojarzenie->Enabled = false;
    }
    UpdateDependencies();
}

void CThisPanelCont::OnRepetitionClick(TObject*)
{
    CkSkojarzenie->Enabled = false;
    CkSkojarzenie->Checked = false;
    CBLiczbaPowt->Enabled = true;
    CkPrezentacjaSluchowaNazwy->Enabled = false;
    LNazwy->Enabled = false;
    UpdateDependencies();
}

void CThisPanelCont::OnAssociationClick(TObject*)
{
    if (CkSkojarzenie->Checked) {
        CkPrezentacjaSluchowaSkojarzenia->Enabled = true;
        LSkojarzenia->Enabled = true;
        CBLiczbaPowtorzen->Enabled = CkPrezentacjaSluchowaSkojarzenia->Checked;
    } else {
        // Cleared as well as disabled, since the page's parameter text records the tick even of a
        // disabled box.
        CkPrezentacjaSluchowaSkojarzenia->Checked = false;
        CkPrezentacjaSluchowaSkojarzenia->Enabled = false;
        LSkojarzenia->Enabled = false;
        CBLiczbaPowtorzen->Enabled = false;
    }
}

void CThisPanelCont::OnAssociationSoundClick(TObject*)
{
    CBLiczbaPowtorzen->Enabled = CkPrezentacjaSluchowaSkojarzenia->Checked;
}
