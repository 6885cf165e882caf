// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessible>

namespace forms {

class Label;

// Makes the containers' widgets and the windowless labels they paint
// reachable by assistive technology: each label is an accessible child of its
// container. Containers install it when they are made.
void installAccessibility();

// The accessible object of a label, made on first use; it lives as long as
// the label.
QAccessibleInterface* accessibleLabel(const Label& label);

// Tells assistive technology, when any listens, that the label changed.
void notifyLabel(const Label& label, QAccessible::Event type);
void notifyLabelText(const Label& label, const QString& before);

}  // namespace forms
