#include "Frame.NutMeal.h"

#include "Frame.MyDialog.h"
#include "NutMealDecor.h"
#include "Sys.BindSource.h"
#include "ViewModel.NutMeal.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimeEdit>

TFrameNutMeal::TFrameNutMeal(QWidget* aOwner, iObserver* aObserver, std::function<void(TFrameNutMeal*)> aRemoveFrame,
                             TfrFrame* aPopupHost)
    : TfrFrame(aOwner),
      FVMNutMeal(new TViewModelNutMeal(aObserver, this)),
      FRemoveFrame(std::move(aRemoveFrame)),
      FPopupHost(aPopupHost ? aPopupHost : this) {
    setObjectName(QStringLiteral("TFrameNutMeal"));
    tmeMealTime = new QTimeEdit(this);
    tmeMealTime->setObjectName(QStringLiteral("tmeMealTime"));
    tmeMealTime->setDisplayFormat(QStringLiteral("HH:mm"));
    tmeMealTime->setFixedWidth(90);
    tmeMealTime->setMinimumHeight(30);
    lblNutMTypIdDescription = new QLabel(QStringLiteral("Designação"), this);
    lblNutMTypIdDescription->setObjectName(QStringLiteral("lblNutMTypIdDescription"));
    QFont bold = lblNutMTypIdDescription->font();
    bold.setBold(true);
    lblNutMTypIdDescription->setFont(bold);
    btnRemoveMeal = new QPushButton(QStringLiteral("Remover"), this);
    btnRemoveMeal->setObjectName(QStringLiteral("btnRemoveMeal"));
    btnRemoveMeal->setProperty("role", QStringLiteral("remove"));
    mmFoodDescription = new QPlainTextEdit(this);
    mmFoodDescription->setObjectName(QStringLiteral("mmFoodDescription"));
    mmFoodDescription->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    mmFoodDescription->setFixedHeight(64);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 4, 8, 4);
    grid->setHorizontalSpacing(8);
    grid->addWidget(tmeMealTime, 0, 0);
    grid->addWidget(lblNutMTypIdDescription, 0, 1);
    grid->addWidget(btnRemoveMeal, 0, 2);
    grid->addWidget(mmFoodDescription, 1, 0, 1, 3);
    grid->setColumnStretch(1, 1);

    TBindSource* bind = FVMNutMeal->pbsNutMealDecor();
    bind->Bind(mmFoodDescription, "FoodDescription");
    bind->Bind(tmeMealTime, "MealTime");
    bind->Bind(lblNutMTypIdDescription, "NutMTypIdDescription");
    // The column holds 2048 characters: a longer text is cut as it is typed.
    connect(mmFoodDescription, &QPlainTextEdit::textChanged, this, [this] {
        if (mmFoodDescription->document()->characterCount() - 1 <= MaxFoodDescription) return;
        const QString cut = mmFoodDescription->toPlainText().left(MaxFoodDescription);
        QSignalBlocker block(mmFoodDescription);
        mmFoodDescription->setPlainText(cut);
        if (FVMNutMeal->NutMealDecor()) FVMNutMeal->NutMealDecor()->SetFoodDescription(cut);
    });
    connect(btnRemoveMeal, &QPushButton::clicked, this, &TFrameNutMeal::AskRemove);
}

TFrameNutMeal::~TFrameNutMeal() = default;

void TFrameNutMeal::RefreshFrame(TNutMeal* aNutMeal, TDBList<TNutMeal>* aNutMealList) {
    FVMNutMeal->SetNutMeal(aNutMeal, aNutMealList);
}

void TFrameNutMeal::Update(TStateObj aStateObj) { FVMNutMeal->Update(aStateObj); }

bool TFrameNutMeal::ValidateFrame(QString& aErrorInfo) const { return FVMNutMeal->ValidateRequiredColunms(aErrorInfo); }

void TFrameNutMeal::AskRemove() {
    if (ffrmDeleteMealMyDialog && ffrmDeleteMealMyDialog->isVisible()) {
        ffrmDeleteMealMyDialog->hide();
        return;
    }
    QPointer<TFrameNutMeal> self(this);
    ffrmDeleteMealMyDialog = FPopupHost->ShowQuestion(
        TMyDialogType::mdtYesNoDelete, QStringLiteral("Remover refeição?"), QStringLiteral("Quer mesmo remover a refeição?"),
        QStringLiteral("Sim, remover refeição"), QStringLiteral("Não, manter a refeição"),
        [self] {
            if (self) self->RemoveConfirmed();
        },
        {}, 180);
}

void TFrameNutMeal::RemoveConfirmed() {
    FVMNutMeal->Update(TStateObj::Modified);
    FVMNutMeal->RemoveNutMeal();
    hide();
    if (FRemoveFrame) FRemoveFrame(this);
}
