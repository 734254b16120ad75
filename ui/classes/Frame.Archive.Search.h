/*
 * Declares the video list: TFrameVideoList drives the screen and calls the protected overrides for
 * its rows, and a refresh request from outside simply loads them again.
 */
#pragma once
// The list of videos of the class videos screen.

#include "Frame.VideoList.h"
#include "iView.Refresh.h"

class TViewModelArchiveSearch;

class TFrameArchiveSearch final : public TFrameVideoList, public iRefreshArchiveSearch {
    Q_OBJECT
public:
    // aFrameArchiveCRUD is called with the record to be edited.
    TFrameArchiveSearch(QWidget* aOwner, std::function<void(TDBObject*)> aFrameArchiveCRUD);
    TViewModelArchiveSearch* ViewModel() const { return FVMArchiveSearch; }
    void RefreshArchiveSearch() override { LoadData(); }

protected:
    void LoadRows(std::function<void(const QString&)> aDone) override;
    void DeleteRows(std::function<void(int, const QString&)> aDone) override;
    int RowCount() const override;
    int SelectedCount() const override;
    TDBObject* RecordAt(int aRow) const override;
    TDBObject* NewRecord() override;

private:
    // The public constructor delegates here with a new view model, which the base class already
    // needs.
    TFrameArchiveSearch(QWidget* aOwner, std::function<void(TDBObject*)> aOpenEditor, TViewModelArchiveSearch* aViewModel);
    TViewModelArchiveSearch* FVMArchiveSearch;
};
