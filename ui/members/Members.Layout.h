#pragma once
// The look the member frames share: block titles, field labels and edits
// of the heights the blocks are laid out in.

#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

namespace MembersLayout {
constexpr int TitleHeight = 48;
constexpr int LabelHeight = 32;
constexpr int EditHeight = 42;

QLabel* Title(const QString& aText, QWidget* aParent);
QLabel* Label(const QString& aText, QWidget* aParent);
QLineEdit* Edit(const QString& aName, int aMaxLength, QWidget* aParent);
// The frame's background and text colours from the settings.
void PaintFrame(QWidget* aFrame);
}  // namespace MembersLayout
