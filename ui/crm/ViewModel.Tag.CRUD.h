#pragma once
// One tag in its editor: a new one or one read again from the server, its
// wrapper, and the save that reads the stored tag back.

#include "ViewModel.Base.h"

#include <functional>
#include <memory>

class TDBClientTag;
class TTag;
class TTagDecor;
class iObserver;

class TViewModelTagCRUD : public TViewModelBase {
    Q_OBJECT
public:
    TViewModelTagCRUD(iObserver* aObserver, QObject* aParent = nullptr);
    ~TViewModelTagCRUD() override;

    TTag* Tag() const { return FTag; }
    TTagDecor* TagDecor() const { return FTagDecor.get(); }
    void NewTag();
    // Binds a copy of the tag (the editor never writes into the caller's).
    void SetTag(const TTag* aTag);
    // Reads the tag again; aDone on the GUI thread.
    void GetTagID(qint64 aId, std::function<void()> aDone, std::function<void(const QString&)> aFailed);
    // Saves and, when the server took it, reads it back. aDone gets the
    // outcome and the server's message.
    void SaveUpdateAndReload(std::function<void(bool aSuccess, const QString& aMessage)> aDone,
                             std::function<void(const QString&)> aFailed);

signals:
    void TagChanged();

private:
    void Bind(std::unique_ptr<TTag> aTag);
    iObserver* FiObserver;
    std::unique_ptr<TTag> FOwned;
    TTag* FTag = nullptr;
    std::unique_ptr<TTagDecor> FTagDecor;
};
