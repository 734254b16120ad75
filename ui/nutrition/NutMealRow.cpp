#include "NutMealRow.h"

#include "Frame.MyDialog.h"
#include "Frame.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimeEdit>

namespace NutMealRow {

TControls BuildControls(QWidget* aRow) {
    TControls c;
    c.tmeMealTime = new QTimeEdit(aRow);
    c.tmeMealTime->setObjectName(QStringLiteral("tmeMealTime"));
    c.tmeMealTime->setDisplayFormat(QStringLiteral("HH:mm"));
    c.tmeMealTime->setFixedWidth(90);
    c.tmeMealTime->setMinimumHeight(30);
    c.lblNutMTypIdDescription = new QLabel(QStringLiteral("Designação"), aRow);
    c.lblNutMTypIdDescription->setObjectName(QStringLiteral("lblNutMTypIdDescription"));
    QFont bold = c.lblNutMTypIdDescription->font();
    bold.setBold(true);
    c.lblNutMTypIdDescription->setFont(bold);
    c.btnRemoveMeal = new QPushButton(QStringLiteral("Remover"), aRow);
    c.btnRemoveMeal->setObjectName(QStringLiteral("btnRemoveMeal"));
    c.btnRemoveMeal->setProperty("role", QStringLiteral("remove"));
    c.mmFoodDescription = new QPlainTextEdit(aRow);
    c.mmFoodDescription->setObjectName(QStringLiteral("mmFoodDescription"));
    c.mmFoodDescription->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    c.mmFoodDescription->setFixedHeight(64);
    auto* grid = new QGridLayout(aRow);
    grid->setContentsMargins(8, 4, 8, 4);
    grid->setHorizontalSpacing(8);
    grid->addWidget(c.tmeMealTime, 0, 0);
    grid->addWidget(c.lblNutMTypIdDescription, 0, 1);
    grid->addWidget(c.btnRemoveMeal, 0, 2);
    grid->addWidget(c.mmFoodDescription, 1, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    return c;
}

void LimitFoodDescription(QPlainTextEdit* aMemo, std::function<void(const QString&)> aStore) {
    QObject::connect(aMemo, &QPlainTextEdit::textChanged, aMemo, [aMemo, aStore] {
        if (aMemo->document()->characterCount() - 1 <= MaxFoodDescription) return;
        const QString cut = aMemo->toPlainText().left(MaxFoodDescription);
        QSignalBlocker block(aMemo);
        aMemo->setPlainText(cut);
        if (aStore) aStore(cut);
    });
}

void AskRemove(TfrFrame* aHost, QPointer<TFrameMyDialog>& aDialog, std::function<void()> aConfirmed) {
    if (aDialog && aDialog->isVisible()) {
        aDialog->hide();
        return;
    }
    aDialog = aHost->ShowQuestion(TMyDialogType::mdtYesNoDelete, QStringLiteral("Remover refeição?"),
                                  QStringLiteral("Quer mesmo remover a refeição?"), QStringLiteral("Sim, remover refeição"),
                                  QStringLiteral("Não, manter a refeição"), std::move(aConfirmed), {}, 180);
}

}  // namespace NutMealRow
