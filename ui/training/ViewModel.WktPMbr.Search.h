#pragma once
// The member workout-plan list's rules on the shared list of members'
// records: its columns and calculated cells (the "PTC" link and the state's
// picture), its server calls and its permissions. Two configurations:
// browse (a row's link carries the member) and select (it carries the plan).

#include "ViewModel.MemberRecordList.h"

#include "DB.Client.WktPMbr.h"
#include "DB.Schema.Views.h"

class TWktPMbrRowsModel : public TMemberRecordRows<TWktPMbrView> {
public:
    explicit TWktPMbrRowsModel(QObject* aParent = nullptr);
    void SetSelectConfiguration(bool aSelect);
    void SetLinkColor(const QString& aColor) { FLinkColor = aColor; }

    static QList<TGridField> ListFields();
    // The state cells' pictures (states 0..3).
    static QStringList StatusPictures();
    // The cells that are worked out.
    static QString IdLink(const TWktPMbrView& aRow, bool aSelect, const QString& aLinkColor);
    static QString WorkoutAssignedTag(qint64 aWorkoutAssigned);

private:
    QVariant Cell(const TWktPMbrView& aRow, int aField) const;
    bool FSelect = false;
    QString FLinkColor;
};

class TViewModelWktPMbrSearch : public TMemberRecordListOf<TWktPMbrView, TDBClientWktPMbr> {
public:
    static constexpr quint16 kDeletePlans = 704;
    static constexpr quint16 kTrainerFilter = 705;

    // aSelect: the select configuration.
    explicit TViewModelWktPMbrSearch(bool aSelect, QObject* aParent = nullptr);

    // --- worker steps --------------------------------------------------
    static TPage GetWktPMbrList(const TQuery& aQuery);
    static TPage GetList(const TQuery& aQuery) { return GetWktPMbrList(aQuery); }
    static TDeleteResult Delete(qint64 aId);

    // --- filters under the list's own names ----------------------------
    bool IsSelectConfiguration() const { return FSelect; }
    const TPick& Trainer() const { return Staff(); }
    const TPick& WorkoutAssigned() const { return Status(); }
    void SetTrainer(qint64 aId, const QString& aName) { SetStaff(aId, aName); }
    // A plan state (0..3) or kAll, with its text.
    void SetWorkoutAssigned(qint64 aId) { SetStatus(aId); }
    static QString SelectedText(int aCount) { return MemberRecordList::SelectedText(aCount); }
    static QString TagModeText(bool aExclude) { return MemberRecordList::TagModeText(aExclude); }

    // What a row's link opens: the member (browse) or the plan (select).
    qint64 LinkTarget(const TWktPMbrView& aRow) const { return FSelect ? aRow.Id() : aRow.MemberId(); }
    static QString LinkField() { return QStringLiteral("IdLink"); }

private:
    bool FSelect;
};
