/*
 * Declares the video category list: the shared list behaviour comes from TFrameVideoList, while
 * the protected overrides supply the loading, deleting, counting and record access it works on.
 */
#pragma once
// The list of video categories of the class videos screen.

#include "Frame.VideoList.h"
#include "iView.Refresh.h"

class TViewModelArchGrpSearch;

class TFrameArchGrpSearch final : public TFrameVideoList, public iRefreshArchGrpSearch, public iDestroyFrame {
    Q_OBJECT
public:
    // aFrameArchGrpCRUD receives the record whose editor is to be opened.
    TFrameArchGrpSearch(QWidget* aOwner, std::function<void(TDBObject*)> aFrameArchGrpCRUD);
    TViewModelArchGrpSearch* ViewModel() const { return FVMArchGrpSearch; }
    void RefreshArchGrpSearch() override { LoadData(); }
    // Cancels a load still running.
    void DestroyFrame(QWidget* aContainer) override;

protected:
    void LoadRows(std::function<void(const QString&)> aDone) override;
    void DeleteRows(std::function<void(int, const QString&)> aDone) override;
    int RowCount() const override;
    int SelectedCount() const override;
    TDBObject* RecordAt(int aRow) const override;
    TDBObject* NewRecord() override;

private:
    // Takes a view model that already exists, so that it can be used while the base class is still
    // being constructed.
    TFrameArchGrpSearch(QWidget* aOwner, std::function<void(TDBObject*)> aOpenEditor, TViewModelArchGrpSearch* aViewModel);
    TViewModelArchGrpSearch* FVMArchGrpSearch;
};
