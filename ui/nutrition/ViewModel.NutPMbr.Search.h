#pragma once
// The members' meal-plan list's rules on the shared list of members'
// records: its columns and calculated cells (the "PNC" link, the state's
// picture), its server calls and permissions.

#include "ViewModel.MemberRecordList.h"

#include "DB.Client.NutPMbr.h"
#include "DB.Schema.Views.h"

class TViewModelNutPMbrSearch : public TMemberRecordListOf<TNutPMbrView, TDBClientNutPMbr> {
public:
    static constexpr quint16 kNutritionistFilter = 752;

    explicit TViewModelNutPMbrSearch(QObject* aParent = nullptr);

    static TPage GetList(const TQuery& aQuery);
    static TDeleteResult Delete(qint64 aId);

    static QList<TGridField> ListFields();
    // The state cells' pictures (states 0..3).
    static QStringList StatusPictures();
    static QString IdLink(const TNutPMbrView& aRow, const QString& aLinkColor);
    static QString NutritionAssignedTag(qint64 aNutritionAssigned);
};
