#pragma once
// Property: a member that reads and writes through a getter and a setter of the class holding
// it, so that `label->Caption = "x"`, `int w = panel->Width` and `panel->Width += 4` work as the
// module's code writes them, while the setter keeps the control consistent (repaint, re-layout,
// events). `prop()` reads explicitly where a conversion does not happen by itself, for example
// `label->Caption().Length()` or `std::max(a->Width(), b->Width())`.
//
// A property holds the address of its object, so the class holding it cannot be copied or moved.

#include <concepts>
#include <type_traits>
#include <utility>

template <class C, class T, auto Get, auto Set>
class Property {
public:
    explicit Property(C* self) noexcept : self_(self) {}
    Property(const Property&) = delete;
    Property& operator=(const Property& other) { return *this = other.get(); }

    T get() const { return (self_->*Get)(); }
    T operator()() const { return get(); }
    operator T() const { return get(); }

    template <class V>
        requires std::convertible_to<V, T>
    Property& operator=(V&& value)
    {
        (self_->*Set)(T(std::forward<V>(value)));
        return *this;
    }

    // For pointer properties: `control->Font->Size = 10`.
    T operator->() const
        requires std::is_pointer_v<T>
    {
        return get();
    }

    template <class V>
    Property& operator+=(const V& v) { return *this = T(get() + v); }
    template <class V>
    Property& operator-=(const V& v) { return *this = T(get() - v); }
    Property& operator++() requires std::is_arithmetic_v<T> { return *this = T(get() + 1); }
    Property& operator--() requires std::is_arithmetic_v<T> { return *this = T(get() - 1); }

private:
    C* self_;
};

// A property that can only be read.
template <class C, class T, auto Get>
class ReadOnlyProperty {
public:
    explicit ReadOnlyProperty(const C* self) noexcept : self_(self) {}
    ReadOnlyProperty(const ReadOnlyProperty&) = delete;
    ReadOnlyProperty& operator=(const ReadOnlyProperty&) = delete;

    T get() const { return (self_->*Get)(); }
    T operator()() const { return get(); }
    operator T() const { return get(); }
    T operator->() const
        requires std::is_pointer_v<T>
    {
        return get();
    }

private:
    const C* self_;
};

// A read-only list property: `owner->Components[i]`.
template <class C, class T, auto Get>
class IndexedProperty {
public:
    explicit IndexedProperty(const C* self) noexcept : self_(self) {}
    IndexedProperty(const IndexedProperty&) = delete;
    IndexedProperty& operator=(const IndexedProperty&) = delete;

    T operator[](int index) const { return (self_->*Get)(index); }

private:
    const C* self_;
};
