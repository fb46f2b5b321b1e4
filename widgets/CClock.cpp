/*
 * Builds a clock face from image tiles and keeps it in step with the answer time. A fraction
 * becomes a state, the state gives each tile a bitmap name, and only tiles whose name differs from
 * the remembered one are loaded. The constructor loads the full face but does not place the tiles;
 * SetSize does that.
 */
#include "widgets/CClock.h"

using namespace widgets;

CClock::CClock(TComponent* AOwner, RESDATFILE* reader) : TPanel(AOwner), archive(reader)
{
    if (auto* w = dynamic_cast<TWinControl*>(AOwner))
        SetParent(w);
    SetParentColor(true);
    SetBevelOuter(bvNone);
    SetText(AnsiString());
    // Tiles belong to the clock's owner; a clock without one keeps them itself.
    TComponent* tileOwner = AOwner ? AOwner : this;
    for (int i = 0; i < kClockTiles; ++i) {
        auto* tile = new TImage(tileOwner);
        tile->SetParent(this);
        tile->SetAutoSize(false);
        tile->SetStretch(true);
        tile->SetCenter(true);
        images[i] = tile;
    }
    // Needs the tiles created above. The remembered names are still empty, so every tile is looked
    // up.
    SetFraction(1.0f);
}

CClock::~CClock()
{
    BeginDestruction();
    for (auto& tile : images)
        delete tile.get();
}

void CClock::SetSize(int side)
{
    SetBounds(GetLeft(), GetTop(), side, side);
    for (int i = 0; i < kClockTiles; ++i) {
        if (TImage* tile = images[i].get()) {
            Box b = ClockTileBox(i, side);
            tile->SetBounds(b.left, b.top, b.width, b.height);
        }
    }
}

void CClock::SetFraction(float x)
{
    fraction = ClampClockFraction(x);
    clockState = ClockStateFor(fraction);
    for (int i = 0; i < kClockTiles; ++i) {
        AnsiString name = ClockTileName(i, clockState);
        // Going from state 59 to 58 changes tile 5 alone, while 60 to 59 changes five tiles.
        if (name == tileNames[i])
            continue;
        // A bitmap missing from the archive leaves the tile as it was.
        int index = archive ? archive->FindEntry(name) : -1;
        TImage* tile = images[i].get();
        if (index < 0 || !tile)
            continue;
        archive->LoadBmpEntry(index, tile);
        // Stored only after the entry was found, so a missing bitmap is looked up again on the
        // next call.
        tileNames[i] = name;
    }
}
