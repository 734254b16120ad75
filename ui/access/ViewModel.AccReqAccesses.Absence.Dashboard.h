#pragma once
// "Análise de Ausências": the members whose last entry lies a range of days
// back, or who never came ("Sem entradas"), by club, status, person and
// tags; narrowed on the worker by a name-or-code text, sorted by a clicked
// column; ticks handed to the sending panel. The server works the absences out.

#include "ViewModel.DashboardList.h"

#include "DB.SchemaEnum.h"

class TAccessAbsencesView;
class TMember;

struct TAccessAbsenceQuery {
    bool Sleepers = false;  // "Sem entradas"; else "Ausentes entre"
    int EntityId = DashboardList::kAll;
    int ClubId = DashboardList::kAll;
    int CompanyId = 0;
    int MemberStatus = 1;
    int From = 15, To = 0;
    QString EntityFilterText;
    QString TagNames;
    int TagOperator = 1;
    bool TagExclude = false;
};

class TViewModelAccReqAccessesAbsenceDashboard : public TDashboardListViewModel {
    Q_OBJECT
public:
    static inline const QString Club = QStringLiteral("Club");
    static inline const QString MemberStatus = QStringLiteral("MemberStatus");
    static inline const QString Tags = QStringLiteral("Tags");

    explicit TViewModelAccReqAccessesAbsenceDashboard(QObject* aParent = nullptr);
    ~TViewModelAccReqAccessesAbsenceDashboard() override;

    int GetClubEnumBinding() const { return BindingId(Club); }
    int GetMemberStatusEnumBinding() const { return BindingId(MemberStatus); }
    bool GetTagsEnumBindingBoolean() const { return BindingId(Tags) == int(TTags::tagsExclude); }
    void SetClubEnumBinding1(int aId, const QString& aName) { SetBinding(Club, aId, aName); }
    void SetMemberStatusEnumBinding1(int aId, const QString& aText) { SetBinding(MemberStatus, aId, aText, QStringLiteral("TMemberStatus")); }
    void SetTagsEnumBinding(int aId);
    const TEnumForBinding& SearchMemberColumnFilter() const { return FSearchColumnFilter; }
    // The member chosen in the member search (-9999999: none); it goes to the server.
    qint64 EntityFilter() const { return FEntityFilter; }
    void SetEntityFilter(qint64 aId) { FEntityFilter = aId; }

    // The load (worker): the server's answer narrowed by the text, sorted.
    static TQuery Search(const TAccessAbsenceQuery& aQuery);
    // The rows of an answer whose normalised name or code holds the text
    // ("%" splits it into parts met in order); all without a text.
    static QList<TAccessAbsencesView*> FillAccessAbsencesList(const QList<TAccessAbsencesView*>& aAnswer, const QString& aFilter);

    // The cells that read more than a field.
    static QString ContactCalc(const QString& aContact);
    static QString LastCheckInDesc(const TAccessAbsencesView& aRow);
    static QString AbsenceDaysDesc(const TAccessAbsencesView& aRow);
    static QString IconMemberStatus(int aMemberStatusId);
    // The status text the status column sorts by.
    static QString StatusSortText(int aMemberStatusId);

    const TAccessAbsencesView* Row(int aRow) const;
    TMember* GetMemberForOpenCrud(qint64 aId);
    QList<TSendRecipient> Recipients(int aMailingType) const;

private:
    TEnumForBinding FSearchColumnFilter;
    qint64 FEntityFilter = DashboardList::kAll;
};
