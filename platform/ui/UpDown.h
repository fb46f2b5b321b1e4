#pragma once
// TUpDown: a pair of arrows that steps a number between Min and Max by Increment. Bound to an
// edit (Associate), it shows its position as the edit's text and reads the edit's number back:
// the position of a bound up-down is the number the edit shows (kept within Min and Max). A
// click on an arrow steps and runs OnClick with the arrow; setting Position from code does not.

#include <functional>

#include "platform/ui/Control.h"

enum TUDBtnType { btNext, btPrev };
enum TUDOrientation { udHorizontal, udVertical };
using TUDClickEvent = std::function<void(TObject* Sender, TUDBtnType Button)>;

class TUpDown : public TWinControl {
public:
    explicit TUpDown(TComponent* AOwner);
    void PaintOn(PaintContext& pc) override;

    int GetMin() const { return min_; }
    void SetMin(int v);
    int GetMax() const { return max_; }
    void SetMax(int v);
    int GetPosition() const;
    void SetPosition(int v);
    int GetIncrement() const { return increment_; }
    void SetIncrement(int v) { increment_ = v; }
    TWinControl* GetAssociate() const { return associate_.get(); }
    void SetAssociate(TWinControl* c);

    Property<TUpDown, int, &TUpDown::GetMin, &TUpDown::SetMin> Min{this};
    Property<TUpDown, int, &TUpDown::GetMax, &TUpDown::SetMax> Max{this};
    Property<TUpDown, int, &TUpDown::GetPosition, &TUpDown::SetPosition> Position{this};
    Property<TUpDown, int, &TUpDown::GetIncrement, &TUpDown::SetIncrement> Increment{this};
    Property<TUpDown, TWinControl*, &TUpDown::GetAssociate, &TUpDown::SetAssociate> Associate{this};

    TUDOrientation Orientation = udVertical;
    bool Wrap = false;
    bool ArrowKeys = true;
    bool Thousands = false;
    // Hides the click event of TControl: an arrow was clicked.
    TUDClickEvent OnClick;

    // One step in the arrow's direction, then OnClick (what a click on that arrow does).
    void Step(TUDBtnType button);
    // The arrow under a point of the control (-1: none), and the one held down now.
    int ArrowAt(int x, int y) const;
    int PressedArrow() const { return pressed_; }

    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void UserClick() override {}

private:
    void updateAssociate();
    int min_ = 0;
    int max_ = 100;
    mutable int position_ = 0;
    int increment_ = 1;
    ComponentRef<TWinControl> associate_;
    int pressed_ = -1;
};
