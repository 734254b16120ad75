#pragma once
// The plan picker: a member's favourite plan of the club ("(Não definido)"
// hands back no plan), or any number of plans of every club for a pack. The
// host parents it into an overlay, calls LoadData each time it shows it and
// takes over the list of new plan objects its select callback gets.

#include "DB.Client.Engine.h"
#include "Frame.h"
#include "iView.Refresh.h"

#include <functional>

class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class TGlyphButton;
class TPerProd;
class TViewModelPerProdSearch;

class TFramePerProdSearch : public TfrFrame {
    Q_OBJECT
public:
    using TSelectObjects = std::function<void(TDBOwnedList<TPerProd>)>;
    using TCancelObject = std::function<void()>;

    TFramePerProdSearch(QWidget* aOwner, TSelectObjects aSelectObjects, TCancelObject aCancelObject, iDestroyFrame* aDestroyFrame,
                        bool aConfigForPack);
    ~TFramePerProdSearch() override;

    // The first call reads the plans; later ones only clear the selection.
    void LoadData();
    void ClearSelection();
    void Confirm();

    bool IsLoaded() const { return FisLoaded; }
    bool IsConfigForPack() const { return FConfigForPack; }
    // The row clicked last (favourite mode), 0 at first.
    int StoredSelection() const { return FSelectedTag; }
    TViewModelPerProdSearch* ViewModel() const { return FVMPerProdSearch; }

    QLabel* const lblTitle;
    TGlyphButton* const btnClose;
    QLineEdit* const edSearch;
    QListView* const lbPerProd;
    QPushButton* const btnConfirm;
    QWidget* const lytInfo;

protected:
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

private:
    TSelectObjects FSelectObjects;
    TCancelObject FCancelObject;
    iDestroyFrame* FDestroyFrame;
    bool FConfigForPack;
    bool FisLoaded = false;
    int FSelectedTag = 0;
    TViewModelPerProdSearch* FVMPerProdSearch;
};
