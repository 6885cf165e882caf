#include "forms/text_box.h"

#include "forms/container.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace forms {

namespace {

// A pasted text of any sensible length is kept whole.
constexpr int kMaxLength = 1 << 20;

// A line edit that keeps the Return of an input method's composition to
// itself: that Return commits the composed text and must not also reach the
// form, where it would press the default button.
class Field : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void inputMethodEvent(QInputMethodEvent* event) override
    {
        composing_ = !event->preeditString().isEmpty();
        QLineEdit::inputMethodEvent(event);
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        const bool committing = composing_ && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter);
        QLineEdit::keyPressEvent(event);
        if (committing)
            event->accept();
    }

private:
    bool composing_ = false;
};

}  // namespace

TextBox::TextBox(Container& parent, QString name)
    : WidgetElement(std::move(name), kWindowText, kWindowBackground, new Field(parent.surface()))
{
    lineEdit()->setMaxLength(kMaxLength);
    QObject::connect(lineEdit(), &QLineEdit::textChanged, lineEdit(), [this](const QString& text) {
        Text.adopt(text);
        Change();
    });
}

QLineEdit* TextBox::lineEdit() const { return static_cast<QLineEdit*>(widget()); }

void TextBox::setCentred(bool centred)
{
    lineEdit()->setAlignment(centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
}

void TextBox::propertyChanged(Prop id)
{
    if (id == Prop::Text)
        lineEdit()->setText(Text);
    else
        WidgetElement::propertyChanged(id);
}

}  // namespace forms
