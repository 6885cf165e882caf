// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "forms/context_menu.h"

#include "forms/form.h"

namespace forms {

MenuItem::MenuItem(const QString& caption, const QKeySequence& shortcut) : action_(caption)
{
    action_.setShortcut(shortcut);
    action_.setShortcutContext(Qt::WindowShortcut);
    QObject::connect(&action_, &QAction::triggered, [this] { Click(); });
}

void MenuItem::propertyChanged(Prop id)
{
    // Disabling the action also silences its shortcut, so this one call covers both the menu entry
    // and the key.
    if (id == Prop::Enabled)
        action_.setEnabled(Enabled);
}

ContextMenu::ContextMenu(Form& form, std::initializer_list<MenuItem*> items) : menu_(form.surface())
{
    for (MenuItem* item : items) {
        menu_.addAction(item->action());
        // A window shortcut fires only through a widget in the active window; without this, the
        // keys would do nothing while the menu is closed.
        form.surface()->addAction(item->action());
    }
    form.setContextMenu(*this);
}

void ContextMenu::popup(const QPoint& global, bool fromKeyboard)
{
    // Runs before the menu shows, so that changes to Enabled made here decide which item is
    // highlighted below.
    Opening();
    menu_.popup(global);
    if (!fromKeyboard)
        return;
    // With the first item disabled, the second is highlighted; with none enabled, none is.
    for (QAction* action : menu_.actions()) {
        if (action->isEnabled()) {
            menu_.setActiveAction(action);
            break;
        }
    }
}

}  // namespace forms
