/*
 * Ownership is held by the owner's list of unique_ptr, with owner_ as the link back, and the two
 * must change together. InsertComponent and takeOut are the paths that move a component between
 * lists, and the destructor uses takeOut to leave an owner that is still alive. A separate shared
 * flag, made on demand by LifeToken, outlives the component and tells each ComponentRef that it is
 * gone.
 */
#include "platform/ui/Component.h"

#include <algorithm>

#include "platform/text/Exception.h"

bool SameText(const AnsiString& a, const AnsiString& b)
{
    auto va = a.view(), vb = b.view();
    if (va.size() != vb.size())
        return false;
    for (std::size_t i = 0; i < va.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(va[i]), y = static_cast<unsigned char>(vb[i]);
        // Only a to z are folded ('a' 97 becomes 65); other bytes must match exactly.
        if (x >= 'a' && x <= 'z')
            x = static_cast<unsigned char>(x - 32);
        if (y >= 'a' && y <= 'z')
            y = static_cast<unsigned char>(y - 32);
        if (x != y)
            return false;
    }
    return true;
}

TComponent::TComponent(TComponent* AOwner)
{
    if (AOwner)
        AOwner->InsertComponent(this);
}

TComponent::~TComponent()
{
    BeginDestruction();
    // Owned components go first, the last created first. Each is taken out of the list before
    // it is destroyed, so a destructor that frees a sibling finds a consistent list.
    while (!components_.empty()) {
        std::unique_ptr<TComponent> c = std::move(components_.back());
        components_.pop_back();
        // With the link cleared, the child's destructor does not look for itself in this list
        // again.
        c->owner_ = nullptr;
        c.reset();
    }
    // This is the case of a component deleted directly. The list's unique_ptr has to let go, or it
    // would delete the object a second time.
    if (owner_) {
        std::unique_ptr<TComponent> self = owner_->takeOut(this);
        (void)self.release();   // we are being destroyed already
    }
}

// May be called repeatedly, once per destructor level; the first call already turns every
// ComponentRef null.
void TComponent::BeginDestruction()
{
    destroying_ = true;
    if (life_)
        *life_ = false;
}

std::shared_ptr<const bool> TComponent::LifeToken() const
{
    // A token first asked for during destruction starts out false.
    if (!life_)
        life_ = std::make_shared<bool>(!destroying_);
    return life_;
}

TComponent* TComponent::GetComponent(int index) const
{
    if (index < 0 || index >= static_cast<int>(components_.size()))
        throw Exception("List index out of bounds (" + AnsiString(std::to_string(index)) + ")");
    return components_[static_cast<std::size_t>(index)].get();
}

TComponent* TComponent::FindComponent(const AnsiString& name) const
{
    // Unnamed components may repeat, so an empty name finds none of them.
    if (name.IsEmpty())
        return nullptr;
    for (const auto& c : components_)
        if (SameText(c->name_, name))
            return c.get();
    return nullptr;
}

void TComponent::SetName(AnsiString name)
{
    if (name == name_)
        return;
    if (owner_ && !name.IsEmpty()) {
        TComponent* other = owner_->FindComponent(name);
        // Finding itself is fine: "ok" may be renamed to "OK".
        if (other && other != this)
            throw Exception("A component named " + name + " already exists");
    }
    name_ = std::move(name);
}

std::unique_ptr<TComponent> TComponent::takeOut(TComponent* component)
{
    auto it = std::find_if(components_.begin(), components_.end(),
                           [component](const auto& p) { return p.get() == component; });
    if (it == components_.end())
        return nullptr;
    std::unique_ptr<TComponent> p = std::move(*it);
    components_.erase(it);
    p->owner_ = nullptr;
    return p;
}

void TComponent::InsertComponent(TComponent* component)
{
    if (!component || component->owner_ == this)
        return;
    // The name is checked before anything moves, so a clash leaves both owners unchanged.
    if (!component->name_.IsEmpty()) {
        TComponent* other = FindComponent(component->name_);
        if (other && other != component)
            throw Exception("A component named " + component->name_ + " already exists");
    }
    // A component without an owner is adopted from its raw pointer and later deleted, so it must
    // have been created with new.
    std::unique_ptr<TComponent> p;
    if (component->owner_)
        p = component->owner_->takeOut(component);
    else
        p.reset(component);
    component->owner_ = this;
    components_.push_back(std::move(p));
}

void TComponent::RemoveComponent(TComponent* component)
{
    if (!component || component->owner_ != this)
        return;
    (void)takeOut(component).release();
}
