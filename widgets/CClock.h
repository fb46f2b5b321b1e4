#pragma once
// CClock: the answer-time clock, a square picture of a clock face that empties as the time runs
// out. Eight bitmap tiles from the resource archive make the face; a new state reloads only the
// tiles whose bitmap changes. The clock reads through an archive reader that it is handed and
// does not own (it must outlive the clock).

#include <array>

#include "platform/ui/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Panel.h"
#include "resdat/ResDatFile.h"
#include "widgets/ClockFace.h"

class CClock : public TPanel {
public:
    // The tiles are owned by the clock's owner and placed on the clock; a windowed owner
    // becomes the parent. The clock starts full.
    CClock(TComponent* AOwner, RESDATFILE* archive);
    ~CClock() override;

    // A square of that side, the tiles placed inside it.
    void SetSize(int side);
    // Shows the state that belongs to the fraction of the answer time left.
    void SetFraction(float fraction);

    TImage* Tile(int i) const { return i >= 0 && i < widgets::kClockTiles ? images[i].get() : nullptr; }

    std::array<ComponentRef<TImage>, widgets::kClockTiles> images;
    float fraction = 1.0f;       // the last fraction shown, 0 to 1
    int clockState = widgets::kClockFullState;
    std::array<AnsiString, widgets::kClockTiles> tileNames;  // the bitmap each tile shows now
    RESDATFILE* archive = nullptr;
};
