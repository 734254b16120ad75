#pragma once
// One news item of the member app in its editor: a new one (author
// "Manager", position 0, published now, no picture) or one read again; its
// wrapper, its picture (sent with the next save only when it changed) and
// the save that reads it back.

#include "Record.Copy.h"
#include "ViewModel.Base.h"

#include <QByteArray>

#include <functional>
#include <memory>

class TBindSource;
class TFeed;
class TFeedDecor;
class iObserver;

class TViewModelFeedCRUD : public TViewModelBase {
    Q_OBJECT
public:
    static constexpr int TitleLength = 30;
    static constexpr int DescriptionLength = 250;
    static constexpr int LinkLength = 150;
    static constexpr int MaxFeedOrder = 9000;
    static inline const QString NewAuthor = QStringLiteral("Manager");

    explicit TViewModelFeedCRUD(QObject* aParent = nullptr);
    ~TViewModelFeedCRUD() override;

    void SetObserver(iObserver* aObserver) { FiObserver = aObserver; }
    TFeed* Feed() const { return FFeed.Record; }
    TFeedDecor* FeedDecor() const { return FFeedDecor.get(); }
    TBindSource* pbsFeedDecor() const { return FBind; }
    // The picture goes with the next save.
    bool UpdatePhoto() const { return FUpdatePhoto; }

    void NewFeed();
    // Binds a copy of aFeed; the picture is no longer to be sent.
    void SetFeed(const TFeed* aFeed);
    void GetFeed(qint64 aId, std::function<void(bool aOk, const QString& aError)> aDone);
    // After the save (also a refused one) the item is bound anew and the picture flag cleared.
    void SaveUpdateAndReload(std::function<void(bool aSuccess, const QString& aMessage)> aDone, std::function<void(const QString&)> aFailed);
    // A picture: its bytes (the item gets a new picture when it had none),
    // or none (the link dropped, and the removal sent with the next save).
    // Tells the observer Modified.
    void PhotoUpdate(const QByteArray& aStream);
    bool ValidateRequiredColunms(QString& aErrorInfo) const;

signals:
    void FeedChanged();

private:
    void Bind(TRecordCopy<TFeed> aCopy);
    TRecordCopy<TFeed> FFeed;
    std::unique_ptr<TFeedDecor> FFeedDecor;
    iObserver* FiObserver = nullptr;
    TBindSource* FBind;
    bool FUpdatePhoto = false;
};
