#pragma once
// The physical assessment list's rules on the shared list of members'
// records: its columns and calculated cells (the "AFC" link to the member,
// the "3ª" ordinal, the state's picture), its server calls and permissions.

#include "ViewModel.MemberRecordList.h"

#include "DB.Client.FAsst.h"
#include "DB.Schema.Views.h"

class TViewModelFAsstSearch : public TMemberRecordListOf<TFAsstView, TDBClientFAsst> {
public:
    static constexpr quint16 kViewAssessments = 706;
    static constexpr quint16 kEditAssessments = 707;
    static constexpr quint16 kTrainerFilter = 708;

    explicit TViewModelFAsstSearch(QObject* aParent = nullptr);

    static TPage GetList(const TQuery& aQuery);
    static TDeleteResult Delete(qint64 aId);

    static QList<TGridField> ListFields();
    // The state cells' pictures (states 0..3).
    static QStringList StatusPictures();
    // The cells that are worked out.
    static QString IdLink(const TFAsstView& aRow, const QString& aLinkColor);
    static QString AssessmentAssignedTag(qint64 aAssessmentAssigned);
};
