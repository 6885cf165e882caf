// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <utility>

namespace forms {

// The properties an element can report as changed, named as the elements'
// properties are, which mirror the form's.
// NOLINTBEGIN(readability-identifier-naming)
enum class Prop {
    Caption,
    Text,
    ForeColor,
    BackColor,
    Visible,
    Enabled,
    TabStop,
    Left,
    Top,
    Width,
    Height,
    Interval,
};
// NOLINTEND(readability-identifier-naming)

// Implemented by elements: called around every change of one of their properties.
class PropertyOwner {
public:
    virtual void propertyChanging(Prop) { }
    virtual void propertyChanged(Prop) = 0;

protected:
    ~PropertyOwner() = default;
};

// A value that tells its element about every change, so that handlers read and
// write properties as plain values (`punishmentText.Top = -punishmentText.Height;`). Writing the
// current value again is a no-op, so repeated writes cost nothing on screen.
template <typename T> class Property {
public:
    Property(PropertyOwner* owner, Prop id, T initial = T{}) : owner_(owner), id_(id), value_(std::move(initial)) { }
    Property(const Property&) = delete;

    Property& operator=(const T& value)
    {
        if (value == value_)
            return *this;
        owner_->propertyChanging(id_);
        value_ = value;
        owner_->propertyChanged(id_);
        return *this;
    }
    // Assigning the value it holds already changes nothing, so a
    // self-assignment is safe.
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment)
    Property& operator=(const Property& other) { return *this = other.value_; }

    operator const T&() const { return value_; }
    const T& operator()() const { return value_; }
    const T* operator->() const { return &value_; }

    // Takes a value that came from the element's own widget: no notification,
    // since the widget already shows it.
    void adopt(const T& value) { value_ = value; }

private:
    PropertyOwner* owner_;
    Prop id_;
    T value_;
};

}  // namespace forms
