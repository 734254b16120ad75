#pragma once
// The nutritional assessment list's rules on the shared list of members'
// records: its columns and calculated cells (the "ANC" link, the "3ª"
// ordinal, the state's picture), its server calls and permissions.

#include "ViewModel.MemberRecordList.h"

#include "DB.Client.NutAsst.h"
#include "DB.Schema.Views.h"

class TViewModelNutAsstSearch : public TMemberRecordListOf<TNutAsstView, TDBClientNutAsst> {
public:
    static constexpr quint16 kNutritionistFilter = 753;

    explicit TViewModelNutAsstSearch(QObject* aParent = nullptr);

    static TPage GetList(const TQuery& aQuery);
    static TDeleteResult Delete(qint64 aId);

    static QList<TGridField> ListFields();
    // The state cells' pictures (states 0..3).
    static QStringList StatusPictures();
    static QString IdLink(const TNutAsstView& aRow, const QString& aLinkColor);
    static QString AssessmentAssignedTag(qint64 aAssessmentAssigned);
};
