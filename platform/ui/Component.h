#pragma once
// TComponent: the owner/owned tree of the user interface.
//
// An owner holds its components and destroys them with itself, the last created first. A
// component that is deleted on its own (also from inside one of its event handlers) first leaves
// its owner, so nothing is freed twice. Names are unique among an owner's components (compared
// without regard to letter case); an empty name may repeat. Renaming to a taken name raises.

#include <memory>
#include <vector>

#include "platform/text/AnsiString.h"
#include "platform/ui/Object.h"
#include "platform/ui/Property.h"

class TComponent : public TObject {
public:
    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    AnsiString GetName() const { return name_; }
    virtual void SetName(AnsiString name);
    TComponent* GetOwner() const { return owner_; }
    int GetComponentCount() const { return static_cast<int>(components_.size()); }
    TComponent* GetComponent(int index) const;

    Property<TComponent, AnsiString, &TComponent::GetName, &TComponent::SetName> Name{this};
    ReadOnlyProperty<TComponent, TComponent*, &TComponent::GetOwner> Owner{this};
    ReadOnlyProperty<TComponent, int, &TComponent::GetComponentCount> ComponentCount{this};
    IndexedProperty<TComponent, TComponent*, &TComponent::GetComponent> Components{this};

    // A number for the program's own use.
    int Tag = 0;

    // The owned component of that name (letter case ignored), or null.
    TComponent* FindComponent(const AnsiString& name) const;
    // Takes ownership of `component` (leaving its previous owner); RemoveComponent hands it
    // back without destroying it (the caller then owns it).
    void InsertComponent(TComponent* component);
    void RemoveComponent(TComponent* component);

    // True once the component's destruction has begun.
    bool Destroying() const { return destroying_; }

    // Shared token that turns false when the component is destroyed: see ComponentRef.
    std::shared_ptr<const bool> LifeToken() const;

protected:
    // Marks the component as being destroyed; the most derived destructors may call it early.
    void BeginDestruction();

private:
    std::unique_ptr<TComponent> takeOut(TComponent* component);

    TComponent* owner_ = nullptr;
    std::vector<std::unique_ptr<TComponent>> components_;
    AnsiString name_;
    bool destroying_ = false;
    mutable std::shared_ptr<bool> life_;
};

// A pointer to a component that turns null when the component is destroyed.
template <class T>
class ComponentRef {
public:
    ComponentRef() = default;
    ComponentRef(T* p) : p_(p), life_(p ? p->LifeToken() : nullptr) {}
    T* get() const { return (life_ && *life_) ? p_ : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { p_ = nullptr; life_.reset(); }
    friend bool operator==(const ComponentRef& r, const T* p) { return r.get() == p; }

private:
    T* p_ = nullptr;
    std::shared_ptr<const bool> life_;
};

// Whole-name comparison ignoring ASCII letter case, as component names are compared.
bool SameText(const AnsiString& a, const AnsiString& b);
