/*
 * Caps the length of memos and builds and opens the nutritionist picker. MakeNutrioPicker pairs a
 * popup button with a search list and returns both; OpenNutrioPicker later takes that pair to
 * start the search and load the list.
 */
#include "NutritionTips.Widgets.h"

#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "NutritionTips.Rows.h"

#include <QTextCursor>
#include <QTextEdit>

namespace NutritionTips {

void LimitMemo(QTextEdit* aMemo, int aMaxLength) {
    QObject::connect(aMemo, &QTextEdit::textChanged, aMemo, [aMemo, aMaxLength] {
        const QString text = aMemo->toPlainText();
        // setPlainText() below emits textChanged again. That nested call finds the text at the
        // limit and returns here, which ends the recursion.
        if (text.size() <= aMaxLength) return;
        QTextCursor cursor = aMemo->textCursor();
        // Replacing the text sends the cursor to the start, so its place is read beforehand and
        // capped. With a limit of 10, a cursor at 12 comes back at 10 and one at 4 stays at 4.
        const int position = qMin(cursor.position(), aMaxLength);
        aMemo->setPlainText(text.left(aMaxLength));
        cursor = aMemo->textCursor();
        cursor.setPosition(position);
        aMemo->setTextCursor(cursor);
    });
}

RecordPicker::TPicker MakeNutrioPicker(QWidget* aParent, iSearchObject* aOwner, const QString& aName, TNutrioExtraRows aExtra) {
    // The second extra row is put above the first.
    bool first = false, second = false;
    QString firstText, secondText;
    qint64 firstId = 0, secondId = 0;
    switch (aExtra) {
    case TNutrioExtraRows::None: break;
    case TNutrioExtraRows::NoNutrio:
        first = true;
        firstText = NoNutrioText();
        firstId = kNoNutrio;
        break;
    case TNutrioExtraRows::AllThenNone:
        first = second = true;
        firstText = NoNutrioText();
        firstId = kNoNutrio;
        secondText = AllNutrioText();
        secondId = kAllNutrio;
        break;
    case TNutrioExtraRows::NoneThenAll:
        first = second = true;
        firstText = AllNutrioText();
        firstId = kAllNutrio;
        secondText = NoNutrioText();
        secondId = kNoNutrio;
        break;
    }
    RecordPicker::TPicker p;
    p.List = new TFrameSmallSearchForPopup(aParent, aOwner, QStringLiteral("Name"), false, QString(), false, first, firstText, firstId, true,
                                           second, secondText, secondId);
    // The list's name derives from the button's, so a button "X" has the list "XOS" and the two
    // stay distinct in object lookups.
    p.List->setObjectName(aName + QStringLiteral("OS"));
    p.List->SetClassName(QStringLiteral("TNutrioView"));
    p.Button = new TFrameSearchWithButtonAndPopup(aParent, true, true, 100, true, false, false);
    p.Button->setObjectName(aName);
    p.Button->ffrmObjectSearch = p.List;
    p.Button->Init();
    p.Button->setMinimumHeight(36);
    p.Button->setMaximumWidth(420);
    return p;
}

void OpenNutrioPicker(const RecordPicker::TPicker& aPicker, qint64 aSelectedId, qint64 aSearchIdParam) {
    aPicker.Button->StartSearch();
    aPicker.List->RefreshFrame(TSmallSearchType::ByMethod, true, aSelectedId, aSearchIdParam);
}

}  // namespace NutritionTips
