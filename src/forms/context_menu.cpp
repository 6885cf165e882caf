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
    if (id == Prop::Enabled)
        action_.setEnabled(Enabled);
}

// The actions sit on the form's surface from the start, which is all their
// shortcuts need; the menu itself is built when it is first opened, since a
// menu and its style cost the start-up time and memory that most runs never
// use.
ContextMenu::ContextMenu(Form& form, std::initializer_list<MenuItem*> items) : form_(form), items_(items)
{
    for (MenuItem* item : items_)
        form.surface()->addAction(item->action());
    form.setContextMenu(*this);
}

ContextMenu::~ContextMenu() = default;

QMenu* ContextMenu::menu()
{
    if (!menu_) {
        menu_ = std::make_unique<QMenu>(form_.surface());
        for (MenuItem* item : items_)
            menu_->addAction(item->action());
    }
    return menu_.get();
}

void ContextMenu::popup(const QPoint& global, bool fromKeyboard)
{
    Opening();
    QMenu* shown = menu();
    shown->popup(global);
    if (!fromKeyboard)
        return;
    for (QAction* action : shown->actions()) {
        if (action->isEnabled()) {
            shown->setActiveAction(action);
            break;
        }
    }
}

}  // namespace forms
