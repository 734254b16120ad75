#pragma once
// The look the member frames share: block titles, field labels and edits
// of the heights the blocks are laid out in.

#include <QString>

class QEvent;
class QLabel;
class TfrFrame;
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
// Where a block's messages show: the outermost frame it sits in (a small
// block cannot hold a popup), or the block itself.
TfrFrame* MessageHost(TfrFrame* aBlock);
// The user left an edit (tab, click, shortcut), not its window closing or
// a popup opening: the moment an edit's value is checked.
bool LeftByUser(const QEvent* aEvent);
}  // namespace MembersLayout
