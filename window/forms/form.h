#pragma once

#include "window/forms/container.h"
#include "window/forms/element.h"
#include "window/forms/event.h"

#include <string>

namespace forms {

class Runtime;

// A top-level window of fixed client size: it paints its own labels, raises
// Load once before it is first shown and Unload when it is closed.
class Form : public Container, public Element {
public:
    Property<QString> Caption{this, Prop::Caption};
    Event Load;
    Event Unload;

    // Runs Load, then shows the window centred on the screen.
    void show();

    Runtime& runtime() const { return runtime_; }
    QWidget* window() { return surface(); }

protected:
    Form(Runtime& runtime, QString name);
    ~Form() = default;

    void setClientSize(Twips width, Twips height);

    // The services handlers call, under the names they have in the handlers.
    void Randomize();
    double Rnd();
    void MsgBox(const QString& prompt);
    void UnloadMe();
    [[noreturn]] void End();
    std::string AppPath() const;

    Colour background() const override { return BackColor; }
    bool closeRequested() override;
    void propertyChanged(Prop id) override;

private:
    Runtime& runtime_;
    bool loaded_ = false;
};

}  // namespace forms
