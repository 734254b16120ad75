#pragma once
// The video editor: two description lines, the video's address (kept as
// text: nothing is fetched or opened from it), its category and the date
// that orders it in the member app; a save rebuilds the video lists of the
// open class videos screens.

#include "Frame.RecordEditor.h"

#include <functional>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TFrameSearchWithButtonAndPopup;
class TFrameSmallSearchForPopup;
class TViewModelArchiveCRUD;

// The category picker reports here, so that its picks reach their own handler.
class TArchGrpSearch : public iSearchObject {
public:
    explicit TArchGrpSearch(std::function<void(TDBObject*)> aSearch) : FSearch(std::move(aSearch)) {}
    void SearchObject(TSearchedObject& aObject) override {
        if (FSearch) FSearch(aObject.Object);
    }
    void CancelSearchObject() override {}

private:
    std::function<void(TDBObject*)> FSearch;
};

class TFrameArchiveCRUD final : public TFrameRecordEditor {
    Q_OBJECT
public:
    TFrameArchiveCRUD(QWidget* aOwner, const TDBObject* aClass, iDestroyFrame* aDestroyFrame);
    ~TFrameArchiveCRUD() override;

    TDBObject* Record() const override;
    TViewModelArchiveCRUD* ViewModel() const { return FVMArchiveCRUD; }
    qint64 ArchiveId() const { return RecordId(); }

    QLineEdit* edTitle = nullptr;
    QLineEdit* edTitle2 = nullptr;
    QLineEdit* edLink = nullptr;
    QDateEdit* cmbPubDate = nullptr;
    QToolButton* rcDataVideoInfo = nullptr;
    QWidget* lytHelp = nullptr;
    QPushButton* btnCloseHelp = nullptr;
    TFrameSearchWithButtonAndPopup* FfrmSmallSearchArchGrpCRUD = nullptr;
    TFrameSmallSearchForPopup* FfrmSmallSearchArchGrpCRUDOS = nullptr;

protected:
    void NewRecord() override;
    void LoadRecord(qint64 aId) override;
    void SaveRecord() override;
    QWidget* FirstEdit() const override;
    void resizeEvent(QResizeEvent* aEvent) override;

private:
    void ShowArchive();
    void ArchGrpPicked(TDBObject* aObject);
    void ShowHelp(bool aShow);
    TViewModelArchiveCRUD* FVMArchiveCRUD;
    std::unique_ptr<TArchGrpSearch> FArchGrpSearch;
    QWidget* FContent = nullptr;
};
