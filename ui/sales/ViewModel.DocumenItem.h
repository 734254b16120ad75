#pragma once
// The view model of one line of a sale: its wrapper, and the values its
// editor hands to the document engine.

#include "ViewModel.Base.h"
#include "iView.Refresh.h"

#include "DB.Object.h"

#include <memory>

class TInvItem;
class TInvItemDecor;

class TViewModelDocumenItem : public TViewModelBase, public iObserver {
    Q_OBJECT
public:
    explicit TViewModelDocumenItem(QObject* aParent = nullptr);
    ~TViewModelDocumenItem() override;

    void SetObserver(iObserver* aObserver) { FiObserver = aObserver; }
    // A new wrapper over the line (the previous one is freed).
    void SetInvItem(TInvItem* aInvItem, int aVATIncluded);
    // The same wrapper; bound widgets read it again.
    void RefreshBinding();
    TInvItem* InvItem() const { return FInvItem; }
    TInvItemDecor* InvItemDecor() const { return FInvItemDecor; }
    void Update(TStateObj aStateObj) override;

    // Only lines that settle no pending product are edited here.
    bool CanEdit() const;
    // Other products carry a detail text the editor may change.
    bool HasDetail() const;

    // What the editor opens with; the detail of an other product's line is
    // first reset to its product's.
    struct TEditValues {
        double Price = 0;
        double Quantity = 0;
        double Discount1 = 0;
        QString Detail;
    };
    TEditValues OpenEditor();
    // A copy of the line with the typed values rounded to cents (ties to
    // even), for the engine to apply all or nothing. Valid until the next call.
    TInvItem* EditedLine(double aPrice, double aQuantity, double aDiscount1);

private:
    TInvItem* FInvItem = nullptr;
    TInvItemDecor* FInvItemDecor = nullptr;
    iObserver* FiObserver = nullptr;
    std::unique_ptr<TObjectArena> FEdit;
};
