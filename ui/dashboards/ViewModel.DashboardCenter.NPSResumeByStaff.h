#pragma once
// "Resumo NPS": the score of every staff member of one kind over a period,
// coloured by band; a code opens that person's answers.

#include "Frame.FilterParams.h"
#include "ViewModel.DashboardList.h"

class TNPSStaff;

class TViewModelDashboardCenterNPSResumeByStaff : public TDashboardListViewModel {
    Q_OBJECT
public:
    static inline const QString Club = QStringLiteral("Club");
    static inline const QString Tags = QStringLiteral("Tags");

    explicit TViewModelDashboardCenterNPSResumeByStaff(QObject* aParent = nullptr);

    void SetClubEnumBinding(int aClubId, const QString& aClubName) { SetBinding(Club, aClubId, aClubName); }
    int GetClubIdEnumBinding() const { return BindingId(Club); }
    QString GetClubNameEnumBinding() const { return BindingText(Club); }
    void SetTagsEnumBinding(bool aTagExclude);
    bool GetTagsIdEnumBinding() const { return BindingId(Tags) != 0; }
    // The kind of the last load (4 until the first).
    int EntityTypeId() const { return FEntityTypeId; }

    TQuery LoadData(TDateTime aBeginDate, TDateTime aEndDate, const QString& aTagNames, int aEntityTypeId);
    const TNPSStaff* Row(int aRow) const;
    static QString IdLink(int aEntityTypeId, const TNPSStaff& aRow);

private:
    int FEntityTypeId = 4;
};
