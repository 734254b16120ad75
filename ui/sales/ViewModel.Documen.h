#pragma once
// The view model of a sale's document header: the wrapper of the document
// shown, whether its type and series may still change, and the series and
// types a header could offer.

#include "ViewModel.Base.h"
#include "iView.Refresh.h"

#include "DB.Object.h"

#include <memory>

class TDocSct;
class TDocSett;
class TDocumen;
class TDocumenDecor;

class TViewModelDocumen : public TViewModelBase, public iObserver {
    Q_OBJECT
public:
    explicit TViewModelDocumen(QObject* aParent = nullptr);
    ~TViewModelDocumen() override;

    void SetObserver(iObserver* aObserver) { FiObserver = aObserver; }
    // A new wrapper over the document (the old ones stay until the view model goes).
    void SetDocumen(TDocumen* aDocumen);
    TDocumen* Documen() const { return FDocumen; }
    TDocumenDecor* DocumenDecor() const { return FDocumenDecor; }
    void Update(TStateObj aStateObj) override;

    // Without a document, yes; a sale, only while it has neither customer
    // nor lines; any other document, only while it has no customer.
    bool CanChangeDocSctOrDocSett() const;
    static bool CanChangeDocSctOrDocSett(const TDocumen* aDocumen);

    // The company's enabled series of the club, and the sales types of one
    // series, read in jobs (nothing of the header reads them).
    void GetAllDocSct();
    void GetAllDocSett(qint32 aDocSctId);
    const TDBList<TDocSct>* DocSctList() const { return FDocSctList.get(); }
    const TDBList<TDocSett>* DocSettList() const { return FDocSettList.get(); }

private:
    TDocumen* FDocumen = nullptr;
    TDocumenDecor* FDocumenDecor = nullptr;
    iObserver* FiObserver = nullptr;
    std::shared_ptr<void> FDocSctOwner;
    std::shared_ptr<void> FDocSettOwner;
    std::unique_ptr<TDBList<TDocSct>> FDocSctList;
    std::unique_ptr<TDBList<TDocSett>> FDocSettList;
};
