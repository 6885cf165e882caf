// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "forms/event.h"
#include "forms/property.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

#include <initializer_list>
#include <memory>
#include <vector>

class QPoint;

namespace forms {

class Form;

// A command of a context menu. Its shortcut, if it has one, works anywhere in
// the form whether the menu is open or not.
class MenuItem : private PropertyOwner {
public:
    explicit MenuItem(const QString& caption, const QKeySequence& shortcut = {});

    Property<bool> Enabled{this, Prop::Enabled, true};
    Event Click;

    QAction* action() { return &action_; }

private:
    void propertyChanged(Prop id) override;

    QAction action_;
};

// The menu a form opens where the user asks for one: a right click on the
// form or on any of its elements without a menu of its own, or the Menu key
// or Shift+F10 while such an element has the focus.
class ContextMenu {
public:
    ContextMenu(Form& form, std::initializer_list<MenuItem*> items);
    ~ContextMenu();

    // Runs before the menu shows, so that it can enable its items.
    Event Opening;

    // Opened from the keyboard, the first item that can be chosen is
    // highlighted, so that Return chooses it and a screen reader reads it.
    void popup(const QPoint& global, bool fromKeyboard);

    // The menu, built the first time it is needed.
    QMenu* menu();

private:
    Form& form_;
    std::vector<MenuItem*> items_;
    std::unique_ptr<QMenu> menu_;
};

}  // namespace forms
