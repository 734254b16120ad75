#pragma once
// A member's food diaries, as a tab of the member's nutrition record: the
// history strip, the nutritionist, the diary's meals (one item editor each)
// and the meal-type overlay that adds meals. The host (iObserver) hears
// every edit state and owns save and cancel (SaveNutHabi, CancelChanges).

#include "Frame.h"
#include "iView.Refresh.h"

#include <QPointer>

#include <functional>

class QAbstractButton;
class QDateEdit;
class QPushButton;
class QScrollArea;
class QToolButton;
class QVBoxLayout;
class TAnchoredPopup;
class TFrameHistoryStrip;
class TFrameNutHItm;
class TFrameSearchWithButtonAndPopup;
class TMember;
class TNutPlanPicker;
class TOverlayPopup;
class TViewModelNutHabiCRUD;

class TFrameNutHabiCRUD final : public TfrFrame, public iObserver, public iSearchObject {
    Q_OBJECT
public:
    // aParentForSearch: where the meal-type overlay lies (this tab when
    // none); aParentRefresh is accepted for the host's sake and not used.
    TFrameNutHabiCRUD(QWidget* aOwner, iObserver* aObserver, QWidget* aParentForSearch = nullptr,
                      std::function<void()> aParentRefresh = {});
    ~TFrameNutHabiCRUD() override;

    void RefreshFrame(const TMember* aMember);
    bool HasMemberSet() const;
    void SaveNutHabi();
    void CancelChanges();

    TViewModelNutHabiCRUD* ViewModel() const { return FVMNutHabi; }
    TStateObj StateObj() const { return FStateObj; }
    // The item editors shown, in the diary's order.
    QList<TFrameNutHItm*> ItemFrames() const;
    // The meal-type overlay's add buttons, one per meal type.
    QList<QToolButton*> MealAddButtons() const;

    void Update(TStateObj aStateObj) override;
    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override {}
    void AutoHideDialog() override;

protected:
    void resizeEvent(QResizeEvent* aEvent) override;

private:
    void LoadFrame();
    void ClearItemFrames();
    void RemoveItemFrame(TFrameNutHItm* aFrame);
    void RefreshListState();
    void ShowHistory();
    void AddMealClicked(int aIndex);
    void NewClicked();
    void DeleteNutHabi();
    void Busy(bool aBusy);
    void PlaceMealSearch();

    TViewModelNutHabiCRUD* FVMNutHabi;
    iObserver* FiObserverParent;
    QWidget* FParentForSearch;
    TStateObj FStateObj = TStateObj::Unchanged;
    QList<QPointer<TFrameNutHItm>> FItemFrames;

    QWidget* rcBackground = nullptr;
    TFrameHistoryStrip* lbNutHabi = nullptr;
    QAbstractButton* btnNewNutHabi = nullptr;
    QAbstractButton* btnNutHabiOptions = nullptr;
    TAnchoredPopup* pppNutHabiOptions = nullptr;
    QPushButton* lbiEditNutHabiDate = nullptr;
    QPushButton* lbiDeleteNutHabi = nullptr;
    QWidget* gplNutrio = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchNutrio = nullptr;
    QWidget* gplNutHabi = nullptr;
    QToolButton* btnNutOptions = nullptr;
    TAnchoredPopup* pppNutOptions = nullptr;
    QPushButton* lbiAddMeal = nullptr;
    QScrollArea* vsbNutHItmList = nullptr;
    QWidget* gplvsbNutHItmList = nullptr;
    QVBoxLayout* FItemLayout = nullptr;
    // Lies over the host's background, which may go first.
    QPointer<TNutPlanPicker> gplMealSearch;
    TOverlayPopup* gplNutDateEdit = nullptr;
    QDateEdit* deNutDate = nullptr;
};
