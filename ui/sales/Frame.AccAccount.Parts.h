#pragma once
// The pieces both account editors are built of: a caption, an edit, a
// warning line under a field, a picker (a button that drops a lookup list
// of one kind of record), and the editor's shell (background, header, one
// tab with a grid, the menu) with its load, refresh and state steps.

#include "Frame.RecordPicker.h"
#include "Sys.BindSource.h"

#include <QString>

#include <functional>

class QAbstractButton;
class QGridLayout;
class QLabel;
class QLineEdit;
class QScrollArea;
class QTabWidget;
class QVBoxLayout;
class QWidget;
class TDBObject;
class TFrameHeader;
class TFrameMenuOptions;
class TTaskRunner;
class iMenuOptions;
class TFrameSearchWithButtonAndPopup;
class TFrameSmallSearchForPopup;
class iSearchObject;

namespace AccAccountParts {

using RecordPicker::ButtonText;
using RecordPicker::Caption;
using RecordPicker::Edit;
using RecordPicker::MakePicker;
using RecordPicker::OpenOnClick;
using RecordPicker::TPicker;
// A red line under a field, hidden while empty.
QLabel* Warning(const QString& aName, QWidget* aParent);
void ShowWarning(QLabel* aLabel, const QString& aText);
// The editors' background and text colours from the settings.
void PaintEditor(QWidget* aFrame);

// The editor's widgets above and around its fields.
struct TEditorShell {
    QWidget* Background = nullptr;
    QVBoxLayout* Layout = nullptr;
    TFrameHeader* Header = nullptr;
    QTabWidget* Tabs = nullptr;
    QScrollArea* Scroll = nullptr;
    QWidget* Page = nullptr;  // the fields go here, on Grid
    QGridLayout* Grid = nullptr;
};
// The background, the header (aHeaderSearch: it picks another record by
// name) and the tab's page; fill Grid, then FinishEditorShell.
TEditorShell MakeEditorShell(QWidget* aFrame, iSearchObject* aSearchObject, const QString& aClassName,
                             const QString& aNewTitle, bool aHeaderSearch);
// The page into its tab (disabled until a record shows) and the menu.
TFrameMenuOptions* FinishEditorShell(const TEditorShell& aShell, iMenuOptions* aMenuOptions);
// A load that failed: nothing to edit or save.
void ShowLoadFailed(TFrameMenuOptions* aMenu);
// The record in the header (a new one keeps the header's new-record
// title), the tab enabled and the menu unchanged; false without a record.
bool RefreshEditor(const TEditorShell& aShell, TFrameMenuOptions* aMenu, TDBObject* aRecord, qint64 aId);
// Save follows the user's changes in normal mode.
void ShowSaveState(TFrameMenuOptions* aMenu, bool aHasChanges);
// A new record: the first tab, the header locked, focus on aFirst.
void StartNew(const TEditorShell& aShell, QWidget* aFirst);
// The frame closes: its load and save are dropped.
void CancelTasks(TTaskRunner& aTasks);

}  // namespace AccAccountParts
