#pragma once
// One tip or recipe in its editor: a new one (published now, of the type
// asked for) or one read again; its wrapper, the check of the video link
// and the save that reads it back.

#include "Record.Copy.h"
#include "ViewModel.Base.h"

#include "DB.SchemaEnum.h"

#include <functional>
#include <memory>

class TBindSource;
class TNutFeed;
class TNutFeedDecor;
class iObserver;

class TViewModelNutFeedCRUD : public TViewModelBase {
    Q_OBJECT
public:
    static inline const QString BadVideoLink = QStringLiteral("Link de vídeo inválido.");

    explicit TViewModelNutFeedCRUD(QObject* aParent = nullptr);
    ~TViewModelNutFeedCRUD() override;

    void SetObserver(iObserver* aObserver) { FObserver = aObserver; }
    TNutFeed* NutFeed() const { return FNutFeed.Record; }
    TNutFeedDecor* NutFeedDecor() const { return FNutFeedDecor.get(); }
    TBindSource* pbsNutFeedDecor() const { return FBind; }

    // A fresh item (not the given one): id 0, published now, the given type.
    void NewNutFeed(TNutFeedType aType);
    void SetNutFeed(const TNutFeed* aNutFeed);
    void GetNutFeed(qint64 aId, std::function<void(bool aOk, const QString& aError)> aDone);
    void SaveUpdateAndReload(std::function<void(bool aSuccess, const QString& aMessage)> aDone, std::function<void(const QString&)> aFailed);

    // Every member of the app is shown the link: only an http or https
    // address (or none) goes to the server.
    static bool IsVideoLinkValid(const QString& aLink);
    // "TNutFeedTip" or "TNutFeedRecipe", the table the open lists know.
    static QString TableNameOf(TNutFeedType aType);
    // "Dica" or "Receita".
    static QString TypeName(TNutFeedType aType);

signals:
    void NutFeedChanged();

private:
    void Bind(TRecordCopy<TNutFeed> aCopy);
    TRecordCopy<TNutFeed> FNutFeed;
    std::unique_ptr<TNutFeedDecor> FNutFeedDecor;
    iObserver* FObserver = nullptr;
    TBindSource* FBind;
};
