#include "NutPlan.Pickers.h"
#include "Ui.PopupRule.h"

#include "DB.Schema.h"
#include "NutMealRow.h"
#include "NutPlan.Days.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

TNutPlanPicker::TNutPlanPicker(QWidget* aParent, TKind aKind) : QWidget(aParent), FKind(aKind) {
    const bool meals = aKind == TKind::Meals;
    setObjectName(meals ? QStringLiteral("lytMealSearch") : QStringLiteral("lytDaysSearch"));
    setAutoFillBackground(true);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(12, 8, 12, 8);
    auto* head = new QHBoxLayout();
    auto* title = new QLabel(meals ? QStringLiteral("Adicionar Refeições") : QStringLiteral("Adicionar Dias"), this);
    QFont f = title->font();
    f.setBold(true);
    title->setFont(f);
    btnClose = new QToolButton(this);
    btnClose->setObjectName(meals ? QStringLiteral("btnCloseMealSearch") : QStringLiteral("btnCloseDaysSearch"));
    btnClose->setText(QStringLiteral("✕"));
    head->addWidget(title, 1);
    head->addWidget(btnClose);
    lay->addLayout(head);
    lvList = new QWidget(this);
    lvList->setObjectName(meals ? QStringLiteral("lvMeal") : QStringLiteral("lvDays"));
    auto* rows = new QVBoxLayout(lvList);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(2);
    lay->addWidget(lvList);
    lay->addStretch(1);
    if (meals) {
        auto* footer = new QLabel(QStringLiteral("Adicione novas refeições em ") + QStringLiteral(" Nutrição > Modelos > Refeições"), this);
        footer->setObjectName(QStringLiteral("lblMealFooter"));
        footer->setWordWrap(true);
        lay->addWidget(footer);
    }
    connect(btnClose, &QToolButton::clicked, this, &QWidget::hide);
    PopupRule::FollowCloseButton(this, btnClose);
    hide();
}

void TNutPlanPicker::Fill(const QList<const TNutMTyp*>& aTypes, std::function<void(int)> aAdd) {
    for (QToolButton* b : FAdd) delete b->parentWidget();
    FAdd.clear();
    auto row = [this](const QStringList& aTexts, const QString& aAddName) {
        auto* r = new QWidget(lvList);
        auto* lay = new QHBoxLayout(r);
        lay->setContentsMargins(4, 2, 4, 2);
        for (int i = 0; i < aTexts.size(); ++i) lay->addWidget(new QLabel(aTexts.at(i), r), i == 0 ? 1 : 0);
        auto* add = new QToolButton(r);
        add->setObjectName(aAddName);
        add->setText(QStringLiteral("+"));
        add->setCursor(Qt::PointingHandCursor);
        lay->addWidget(add);
        static_cast<QVBoxLayout*>(lvList->layout())->addWidget(r);
        FAdd << add;
        return add;
    };
    if (FKind == TKind::Meals) {
        for (int i = 0; i < aTypes.size(); ++i) {
            QToolButton* add = row({aTypes.at(i)->Description(), NutMealRow::MealTimeText(aTypes.at(i)->MealTime())},
                                   QStringLiteral("imgAddMeal"));
            connect(add, &QToolButton::clicked, this, [aAdd, i] {
                if (aAdd) aAdd(i);
            });
        }
        return;
    }
    for (const NutPlanDays::TDayEntry& day : NutPlanDays::DaysList()) {
        QToolButton* add = row({day.Description}, QStringLiteral("imgAddDay"));
        const int id = day.Id;
        connect(add, &QToolButton::clicked, this, [aAdd, id] {
            if (aAdd) aAdd(id);
        });
    }
}
