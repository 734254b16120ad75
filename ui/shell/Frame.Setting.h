#pragma once
// The settings of one module in a grid, one value changed at a time in a
// popup over the list; by default those a user may edit, "Mostrar todas"
// lists every one.

#include "DB.SchemaEnum.h"
#include "Frame.h"

#include <QIcon>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QToolButton;
class TDataGrid;
class TViewModelSetting;

class TFrameSetting : public TfrFrame {
    Q_OBJECT
public:
    TFrameSetting(QWidget* aParent, TModuleId aModuleId);

    void Refresh();
    // The edit column's link: the edit picture in the link colour.
    static QIcon EditIcon();
    void btnShowAllClick();
    bool ShowAll() const { return FShowAll; }
    // A link of the grid: the "Editar" cell opens the edit of its row.
    void grdDataCellAnchorClick(int aRow, const QString& aField, const QString& aAnchor);
    void btnUpdateSettingEditClick();
    void btnCloseSettingEditClick();
    bool IsEditOpen() const;

    QLabel* lblTitle() const { return FTitle; }
    QToolButton* btnShowAll() const { return FShowAllButton; }
    TDataGrid* grdData() const { return FGrid; }
    QPlainTextEdit* mmKeyValue() const { return FValue; }
    QLabel* lblEditDescription() const { return FEditDescription; }
    QLabel* lblKeyValueTypeDesc() const { return FTypeDesc; }
    QToolButton* btnUpdateSettingEdit() const { return FSave; }
    TViewModelSetting* ViewModel() const { return FViewModel; }

protected:
    void resizeEvent(QResizeEvent* aEvent) override;

private:
    void LoadData();
    void ShowList();
    void PlaceEdit();
    TViewModelSetting* FViewModel;
    bool FShowAll = false;
    QLabel* FTitle;
    QToolButton* FShowAllButton;
    TDataGrid* FGrid;
    QFrame* FEdit;
    QLabel* FEditDescription;
    QLabel* FTypeDesc;
    QPlainTextEdit* FValue;
    QToolButton* FSave;
};
