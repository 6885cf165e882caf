#pragma once

#include "forms/container.h"
#include "forms/element.h"
#include "forms/event.h"

#include <initializer_list>
#include <vector>

namespace forms {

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

protected:
    Form(Runtime& runtime, QString name);
    ~Form() = default;

    // The order in which Tab moves the focus; Tab skips disabled elements.
    void setTabOrder(std::initializer_list<WidgetElement*> order);

    Colour background() const override { return BackColor; }
    bool closeRequested() override;
    void propertyChanged(Prop id) override;
    void fontChanged() override;

private:
    Runtime& runtime_;
    std::vector<WidgetElement*> tabOrder_;
    bool loaded_ = false;
};

}  // namespace forms
