#pragma once
// The tag of a tab of a tab control (an integer the screens keep per tab:
// the step bars' statuses, the multi-view window's filter; 0 when never
// set), and the tabs as the step bars read them.

#include "Sys.WidgetLogic.h"

class QTabWidget;

int TabTag(const QTabWidget* aTabs, int aIndex);
void SetTabTag(QTabWidget* aTabs, int aIndex, int aTag);
QList<TTabInfo> TabInfos(const QTabWidget* aTabs);
