#pragma once
// What the category list and the video list of the class videos screen
// share: the add button, the title with the count, the selection button
// with its "Eliminar" entry, and the grid whose "ID" links open the editor.

#include "Frame.h"

#include <functional>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class TDBObject;
class TDataGrid;
class TGridModel;
class TTaskRunner;

class TFrameVideoList : public TfrFrame {
    Q_OBJECT
public:
    // Reloads the rows (the list frame stays).
    void LoadData();
    // The rows the view model holds now, after a load (aError: why it failed).
    void ShowLoaded(const QString& aError);
    // Ticks the row's check box as a click would.
    void TickRow(int aRow, bool aChecked);

    QPushButton* btnAdd = nullptr;
    QLabel* lblTitle = nullptr;
    QPushButton* btnEdit = nullptr;
    QMenu* pppMoreOptions = nullptr;
    QAction* lbiDelete = nullptr;
    TDataGrid* grdData = nullptr;
    QWidget* rcBackground = nullptr;

signals:
    // A load or a deletion run ended (the screen and the tests wait on it).
    void LoadFinished();

protected:
    struct TTexts {
        QString Add;            // "Nova categoria"
        QString EmptyTitle;     // "0 Categorias"
        QString CountFormat;    // "%1  Categoria(s)"
        QString DeleteTitle;    // "Eliminar categorias?"
        QString DeleteQuestion; // "Quer mesmo eliminar as categorias selecionadas?"
        QString DeleteYes;      // "Sim, eliminar categorias"
    };
    TFrameVideoList(QWidget* aOwner, TTaskRunner& aTasks, TGridModel* aModel, TTexts aTexts,
                    std::function<void(TDBObject*)> aOpenEditor);

    // The list's view model.
    virtual void LoadRows(std::function<void(const QString& aError)> aDone) = 0;
    virtual void DeleteRows(std::function<void(int aDeleted, const QString& aError)> aDone) = 0;
    virtual int RowCount() const = 0;
    virtual int SelectedCount() const = 0;
    virtual TDBObject* RecordAt(int aRow) const = 0;
    virtual TDBObject* NewRecord() = 0;

private:
    void CountSelected();
    void AskDelete();
    void RunDelete();
    TTexts FTexts;
    std::function<void(TDBObject*)> FOpenEditor;
    TGridModel* FModel;
};
