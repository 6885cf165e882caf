#include "forms/text_box.h"

#include "forms/container.h"

#include <QLineEdit>

namespace forms {

namespace {
// A pasted text of any sensible length is kept whole.
constexpr int kMaxLength = 1 << 20;
}  // namespace

TextBox::TextBox(Container& parent, QString name)
    : WidgetElement(std::move(name), kWindowText, kWindowBackground, new QLineEdit(parent.surface()))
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
