#pragma once
// Small pieces the plan frames share: a title bar with a close glyph, a
// glyph by its name, a list that reads as the wizards' lists.

#include "ViewModel.Images.h"

#include <QString>

class QLabel;
class QListView;
class QWidget;
class TGlyphButton;

namespace PlansUi {
TGlyphButton* Glyph(TImageListId aList, const char* aName, QWidget* aParent, const char* aObjectName);
// A bar with a bold title on the left; aRight widgets go to its right end.
QWidget* TitleBar(QWidget* aParent, QLabel* aTitle, std::initializer_list<QWidget*> aRight);
// A list with its items at size 12 in the form font colour.
void StyleList(QListView* aList);
}  // namespace PlansUi
