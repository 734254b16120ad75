/*
 * Switches an editor between wizard and normal layout by moving a fixed height of 84 from the
 * header to the step bar and back. Leave undoes Enter's heights and hidden tab strip but keeps the
 * current tab.
 */
#include "Tables.Wizard.h"

#include "Frame.Header.h"
#include "Frame.Navigation.h"
#include "Frame.RecordEditor.h"

#include <QTabBar>
#include <QTabWidget>

namespace TablesWizard {

void Enter(TFrameRecordEditor& aEditor) {
    aEditor.frmHeader->setFixedHeight(0);
    aEditor.frmNavigation->setFixedHeight(84);
    aEditor.frmNavigation->ClearNavigationItem();
    aEditor.frmNavigation->InitFrame(aEditor.tcTabs, false);
    aEditor.tcTabs->tabBar()->hide();
    aEditor.tcTabs->setCurrentIndex(0);
}

void Leave(TFrameRecordEditor& aEditor) {
    aEditor.frmNavigation->ClearNavigationItem();
    aEditor.frmNavigation->setFixedHeight(0);
    aEditor.frmHeader->setFixedHeight(84);
    aEditor.tcTabs->tabBar()->show();
}

}  // namespace TablesWizard
