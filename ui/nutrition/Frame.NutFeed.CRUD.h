#pragma once
// The editor of one tip or recipe of the member app: title, publication
// date, text and the address of a video. Its tab is titled with the item's
// type; a save tells the open lists of that type ("TNutFeedTip" or
// "TNutFeedRecipe"). Blank texts go to the server, which decides; a video
// link that is not an http or https address is refused before sending.

#include "Frame.RecordEditor.h"

#include "DB.SchemaEnum.h"

#include <functional>

class QDateEdit;
class QLineEdit;
class QTextEdit;
class TViewModelNutFeedCRUD;

class TFrameNutFeedCRUD final : public TFrameRecordEditor {
    Q_OBJECT
public:
    TFrameNutFeedCRUD(QWidget* aOwner, const TDBObject* aNutFeed, iDestroyFrame* aDestroyFrame,
                      std::function<void(const QString&)> aFrameSetTitle);
    ~TFrameNutFeedCRUD() override;

    TDBObject* Record() const override;
    TViewModelNutFeedCRUD* ViewModel() const { return FVMNutFeedCRUD; }
    qint64 NutFeedId() const { return RecordId(); }
    TNutFeedType NutFeedType() const { return FType; }

    QLineEdit* edTitle = nullptr;
    QDateEdit* dtePubDate = nullptr;
    QTextEdit* mmDescription = nullptr;
    QLineEdit* edLink = nullptr;

protected:
    void NewRecord() override;
    void LoadRecord(qint64 aId) override;
    void SaveRecord() override;
    bool ValidateFrame(QString& aErrorInfo) override;
    void ShowSaveRefusal(const QString& aMessage) override;
    QWidget* FirstEdit() const override;

private:
    void ShowNutFeed();
    TViewModelNutFeedCRUD* FVMNutFeedCRUD;
    TNutFeedType FType;
};
