#pragma once
// The rows left out of a CSV import (refused by the client or by the
// server), over the import wizard: each with why, and their export to a
// spreadsheet or CSV file.

#include "Frame.h"

class QPushButton;
class TDataGrid;
class TGridModel;

class TFrameImportExcluded : public TfrFrame {
    Q_OBJECT
public:
    TFrameImportExcluded(TGridModel* aRows, QWidget* aParent);

    // Over the parent less aMargin on every side, in front of everything.
    void ShowOver(int aMargin = 0);
    // The grid and the export are enabled only while the grid holds a row.
    void RowsChanged();
    // The framework's export of what the grid shows (save dialog, popups).
    bool ExportRows();

    TDataGrid* Grid() const { return FGrid; }
    QPushButton* ExportButton() const { return FExport; }

signals:
    void Closed();

private:
    TGridModel* FRows;
    TDataGrid* FGrid = nullptr;
    QPushButton* FClose = nullptr;
    QPushButton* FExport = nullptr;
};
