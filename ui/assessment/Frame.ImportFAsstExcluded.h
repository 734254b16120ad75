#pragma once
// The rows left out of an assessment import, over the whole import screen:
// each with why ("Repetido" from the server, or what the file held), and
// their export to a spreadsheet or CSV file.

#include "Frame.h"

class QLabel;
class QPushButton;
class TDataGrid;
class TGridModel;

class TFrameImportFAsstExcluded : public TfrFrame {
    Q_OBJECT
public:
    TFrameImportFAsstExcluded(TGridModel* aRows, QWidget* aParent);

    // Over the whole of the parent, in front of everything.
    void ShowOver();
    // The grid is enabled only while it holds a row.
    void RowsChanged();
    // The framework's export of what the grid shows (save dialog, popups).
    bool ExportRows();

signals:
    void Closed();

private:
    TGridModel* FRows;
    TDataGrid* FGrid = nullptr;
    QPushButton* FClose = nullptr;
    QPushButton* FExport = nullptr;
};
