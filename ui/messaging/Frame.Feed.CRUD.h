#pragma once
// The editor of one news item of the member app ("Novidades"): position,
// title, description, link and a wide picture. A save tells the open lists
// of "TFeed" (Add for a new item, Update for an existing one). An item
// cannot be deleted here.

#include "Frame.RecordEditor.h"

class QLineEdit;
class QSpinBox;
class QTextEdit;
class TFramePhoto;
class TViewModelFeedCRUD;

class TFrameFeedCRUD final : public TFrameRecordEditor, public iPhotoUpdate {
    Q_OBJECT
public:
    TFrameFeedCRUD(QWidget* aOwner, const TDBObject* aFeed, iDestroyFrame* aDestroyFrame);
    ~TFrameFeedCRUD() override;

    TDBObject* Record() const override;
    TViewModelFeedCRUD* ViewModel() const { return FVMFeedCRUD; }
    qint64 FeedId() const { return RecordId(); }
    void RefreshFrame() override;
    // iPhotoUpdate: the new picture (empty: removed).
    void UpdatePhoto(const QByteArray& aStream) override;

    QSpinBox* edFeedOrder = nullptr;
    QLineEdit* edTitle = nullptr;
    QTextEdit* mmDescription = nullptr;
    QLineEdit* edLink = nullptr;
    TFramePhoto* frmPhoto = nullptr;

protected:
    void NewRecord() override;
    void LoadRecord(qint64 aId) override;
    void SaveRecord() override;
    bool ValidateFrame(QString& aErrorInfo) override;
    QWidget* FirstEdit() const override;

private:
    TViewModelFeedCRUD* FVMFeedCRUD;
};
