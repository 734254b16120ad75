/*
 * Declares a two-step wizard frame that takes its menu commands through iMenuOptions and is given
 * its two ways out, a select and a cancel callback, at construction. The owner sets one of two
 * modes, full insert or product choice only, and FSelectOthProd records which one applies.
 */
#pragma once
// The pending-product wizard: an enabled product of the club, then its
// quantity and unit price. It hands the new pending product (or, picking
// only, the product) to its owner and saves nothing.

#include "Frame.h"
#include "iView.Refresh.h"

#include <functional>

class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QListView;
class QStackedWidget;
class TDBObject;
class TFrameMenuOptions;
class TGlyphButton;
class TViewModelPenProdWizardSearch;

class TFramePenProdWizardSearch : public TfrFrame, public iMenuOptions {
    Q_OBJECT
public:
    using TSelectObject = std::function<void(TDBObject*)>;
    using TCancelObject = std::function<void()>;
    // Two steps: finding the product, then filling in the pending product's figures.
    enum TStep { tbiSearchOthProd, tbiPenProd };

    TFramePenProdWizardSearch(QWidget* aOwner, TSelectObject aSelectObject, TCancelObject aCancelObject, iDestroyFrame* aDestroyFrame);
    ~TFramePenProdWizardSearch() override;

    void ConfigForInsertPerProd();
    void ConfigForSelectOthProd();
    void LoadWizardData(qint32 aEntityId);
    void SetStandBy(bool aStandBy);

    void NextOption() override;
    void BackOption() override;
    void SaveOption() override;
    void CancelEditOption() override;
    // These six commands have no meaning in the wizard, but iMenuOptions asks for them, so they do
    // nothing. Next, back, save and cancel edit are the ones with a body elsewhere.
    void NewOption() override {}
    void CancelNewOption() override {}
    void CancelDeleteOption() override {}
    void EditOption() override {}
    void DeleteOption() override {}
    void CloseOption() override {}

    TViewModelPenProdWizardSearch* ViewModel() const { return FVM; }
    TStep CurrentStep() const;
    bool IsSelectOthProd() const { return FSelectOthProd; }
    TFrameMenuOptions* frmMenuOptions() const { return FMenuOptions; }

    // The pointers are const, so the constructor's initialiser list must set them, in this order
    // of declaration; the widgets themselves can still be changed.
    QLabel* const lblTitle;
    TGlyphButton* const btnClose;
    QStackedWidget* const tcWizard;
    QLineEdit* const edSearch;
    QListView* const lbOthProd;
    QLabel* const lblSelectedName;
    QDoubleSpinBox* const nmbQuantity;
    QDoubleSpinBox* const nmbUnitPrice;
    QDoubleSpinBox* const nmbTotal;

private:
    void Configure();
    void nmbChangeTracking();

    TSelectObject FSelectObject;
    TCancelObject FCancelObject;
    iDestroyFrame* FDestroyFrame;
    bool FSelectOthProd = false;
    TFrameMenuOptions* FMenuOptions;
    TViewModelPenProdWizardSearch* FVM;
};
