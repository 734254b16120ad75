#pragma once
// The standard meal-plan editor: "Nome do plano", the nutritionist (or "Sem
// nutricionista"), the options "Adicionar refeição" and "Adicionar dia" with
// their pickers, and the day tabs with their meal rows; in the design of the
// nutrition models' editors. The day tabs are rebuilt from the plan after a
// load, a change of days or meals, and a save (so no row is left on the
// objects of before the save).

#include "Frame.NutModel.Editor.h"

#include <QList>
#include <QPointer>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
#include "Frame.MyDialog.h"

#include <functional>
class TFrameNutPDays;
class TNutPlanPicker;
class TFrameSearchWithButtonAndPopup;
class TFrameSmallSearchForPopup;
class TViewModelNutPStdCRUD;

class TFrameNutPStdCRUD final : public TFrameNutModelEditor, public iSearchObject {
    Q_OBJECT
public:
    static inline const QString DayAdded = QStringLiteral("Dia adicionado");
    static inline const QString MealAdded = QStringLiteral("Refeição adicionada");

    // aNutPStd: a standard plan with id 0 opens a new one, another id the
    // stored one; anything else loads nothing.
    // aSetTitle names the tab after the plan once it is loaded or saved.
    TFrameNutPStdCRUD(QWidget* aOwner, const TDBObject* aNutPStd, iDestroyFrame* aDestroyFrame,
                      std::function<void(const QString&)> aSetTitle = {});
    // The tab's title: "Plano Alimentar " and the plan's name, so that two
    // open plans are told apart.
    static QString TabTitle(const QString& aPlanTitle);
    ~TFrameNutPStdCRUD() override;

    TDBObject* Record() const override;
    TViewModelNutPStdCRUD* ViewModel() const { return FVMNutPStdCRUD; }
    TFrameNutPDays* Days() const { return frmDays; }

    // The nutritionist lookup's choice.
    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override {}

    // The add icons of the pickers' rows (meal types in catalogue order; the
    // eight days).
    QList<QToolButton*> MealAddButtons() const;
    QList<QToolButton*> DayAddButtons() const;
    TFrameMyDialog* DeleteDayDialog() const { return ffrmDeleteDayMyDialog; }

    QLineEdit* edTitle = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchNutrio = nullptr;
    TFrameSmallSearchForPopup* ffrmSmallSearchNutrioOS = nullptr;
    QToolButton* btnNutOptions = nullptr;
    QWidget* pppNutOptions = nullptr;
    QPushButton* lbiAddMeal = nullptr;
    QPushButton* lbiAddDay = nullptr;
    TNutPlanPicker* lytMealSearch = nullptr;
    QWidget* lvMeal = nullptr;
    QToolButton* btnCloseMealSearch = nullptr;
    TNutPlanPicker* lytDaysSearch = nullptr;
    QWidget* lvDays = nullptr;
    QToolButton* btnCloseDaysSearch = nullptr;
    TFrameNutPDays* frmDays = nullptr;

protected:
    void NewRecord() override;
    void LoadRecord(qint64 aId) override;
    void SaveRecord() override;
    QWidget* FirstEdit() const override;
    void resizeEvent(QResizeEvent* aEvent) override;

private:
    void Loaded(bool aOk, const QString& aError, bool aNew);
    void FillPickers();
    void ShowLayer(QWidget* aLayer);
    void PlaceLayers();
    void AddDayClicked(int aDayWkId);
    void AddMealClicked(int aIndex);
    void AskRemoveDay(int aDayWkId);
    void Rebuild();
    void ShowTabTitle();
    TViewModelNutPStdCRUD* FVMNutPStdCRUD;
    std::function<void(const QString&)> FSetTitle;
    QPointer<TFrameMyDialog> ffrmDeleteDayMyDialog;
};
