// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "forms/container.h"
#include "forms/element.h"
#include "forms/event.h"

#include <QImage>

#include <initializer_list>
#include <vector>

namespace forms {

class CommandButton;
class ContextMenu;
class Runtime;

// A top-level window whose Width and Height are its fixed client size: it
// paints its own labels, raises Load once before it is first shown and Unload
// when it is closed.
class Form : public Container, public Element {
public:
    Property<QString> Caption{this, Prop::Caption};
    Event Load;
    Event Unload;

    // Runs Load, then shows the window centred on the screen with the focus
    // on the first element of the tab order that can take it.
    void show();
    // Raises Unload and hides the window, as closing it does.
    void unload();

    Runtime& runtime() const { return runtime_; }

    // The menu that opens where the user asks for one (ContextMenu does this).
    void setContextMenu(ContextMenu& menu) { contextMenu_ = &menu; }
    // The client area as it shows now, at the screen's device pixel ratio.
    QImage clientAreaImage();

protected:
    Form(Runtime& runtime, QString name);
    ~Form() = default;

    // The order in which Tab moves the focus; Tab skips disabled elements.
    void setTabOrder(std::initializer_list<WidgetElement*> order);
    // The button that Return presses wherever the focus is, while it is
    // enabled, as in a dialog; a focused button takes Space itself.
    void setDefaultButton(CommandButton& button) { defaultButton_ = &button; }

    Colour background() const override { return BackColor; }
    bool closeRequested() override;
    bool keyPressed(QKeyEvent* event) override;
    bool contextMenuRequested(const QPoint& global, bool fromKeyboard) override;
    void propertyChanged(Prop id) override;
    void fontChanged() override;

private:
    Runtime& runtime_;
    std::vector<WidgetElement*> tabOrder_;
    CommandButton* defaultButton_ = nullptr;
    ContextMenu* contextMenu_ = nullptr;
    bool loaded_ = false;
};

}  // namespace forms
