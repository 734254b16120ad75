/*
 * Supplies what meal rows share: the time box and its binding, the conversion between stored and
 * shown times, the row's controls, the text limit and the removal question. A zero stored time
 * means no time, and shows as an empty box.
 */
#include "NutMealRow.h"

#include "Frame.MyDialog.h"
#include "Frame.h"
#include "Sys.BindSource.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace NutMealRow {

namespace {
// The day the shown times are on (only their time counts).
const QDate kEditDay(2000, 1, 1);
}  // namespace

TMealTimeEdit::TMealTimeEdit(QWidget* aParent) : QLineEdit(aParent) {
    setInputMask(QStringLiteral("99:99"));
    setAlignment(Qt::AlignCenter);
}

// The mask lets any digits through, so 25:10 can be typed; it parses to an invalid time, which
// callers must check.
QTime TMealTimeEdit::Time() const { return QTime::fromString(text(), QStringLiteral("HH:mm")); }

void TMealTimeEdit::SetTime(const QTime& aTime) {
    if (aTime.isValid()) setText(aTime.toString(QStringLiteral("HH:mm")));
    else clear();
}

void BindMealTime(TBindSource* aBind, TMealTimeEdit* aEdit) {
    aBind->BindCustom(aEdit, "MealTime",
                      {QMetaType::fromType<QDateTime>(), [aEdit](const QVariant& v) { aEdit->SetTime(v.toDateTime().time()); },
                       [aEdit] {
                           // An unreadable time is handed on as an invalid QDateTime, not as
                           // midnight.
                           const QTime t = aEdit->Time();
                           return QVariant(t.isValid() ? QDateTime(kEditDay, t) : QDateTime());
                       }});
    QObject::connect(aEdit, &QLineEdit::editingFinished, aBind, [aBind, aEdit] {
        aBind->Post(aEdit);
        // A time that cannot be one shows the stored time again.
        if (!aEdit->Time().isValid()) aBind->Refresh();
    });
}

QDateTime ShownMealTime(TDateTime aStored) {
    if (aStored.IsZero()) return {};
    return QDateTime(kEditDay, aStored.Time());
}

// Keeps the stored day and replaces its time: 5 March 08:00 with 12:30 entered gives 5 March
// 12:30. An invalid value gives zero, meaning no time.
TDateTime StoredMealTime(TDateTime aStored, const QDateTime& aValue) {
    if (!aValue.isValid()) return {};
    const TDateTime day = aStored.DatePart();
    const TDateTime at = day.AddMs(TDateTime::FromTime(aValue.time()).MsOfDay());
    // Midnight on a zero day would itself be zero and read as no time, so it moves to the next
    // day, where 00:00 still shows.
    return at.IsZero() ? day.AddDays(1) : at;
}

QString MealTimeText(TDateTime aStored) {
    return aStored.IsZero() ? QString() : aStored.Time().toString(QStringLiteral("HH:mm"));
}

// The row owns the controls and must not have a layout yet. The description column takes the spare
// width, and the memo spans all three columns below.
TControls BuildControls(QWidget* aRow) {
    TControls c;
    c.tmeMealTime = new TMealTimeEdit(aRow);
    c.tmeMealTime->setObjectName(QStringLiteral("tmeMealTime"));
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
        // The document counts a closing paragraph mark, so an empty memo reports 1; hence the
        // minus one.
        if (aMemo->document()->characterCount() - 1 <= MaxFoodDescription) return;
        const QString cut = aMemo->toPlainText().left(MaxFoodDescription);
        // Signals are blocked while the cut text is set, so textChanged listeners miss it; aStore
        // passes it on instead. The excess is taken from the end, even when the typing was in the
        // middle.
        QSignalBlocker block(aMemo);
        aMemo->setPlainText(cut);
        if (aStore) aStore(cut);
    });
}

// Works as a toggle: asking again while the question is visible hides it without confirming. The
// caller's QPointer remembers the dialog between calls and turns null if it is destroyed.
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
