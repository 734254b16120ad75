#pragma once
// The birthday list: the members whose birthday falls in a period, filtered
// by club and member status, one row per member with a selection flag, for
// the staff to send them a message. The rows are a grid model.

#include "Grid.Model.h"
#include "Sys.DateTime.h"
#include "ViewModel.Base.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class TClub;
class TDBClientMember;
class TMbrStat;
class TMbrStatDecor;
class TMember;
template <typename T>
class TDBList;

class TViewModelBirthdayMember;

class TBirthdayGridModel : public TGridModel {
    Q_OBJECT
public:
    explicit TBirthdayGridModel(TViewModelBirthdayMember* aOwner);
    int RowCount() const override;
    QVariant Value(int aRow, int aField) const override;
    bool SetChecked(int aRow, int aField, bool aChecked) override;

private:
    TViewModelBirthdayMember* FOwner;
};

class TViewModelBirthdayMember : public TViewModelBase {
    Q_OBJECT
public:
    static constexpr qint32 AllId = -9999999;

    explicit TViewModelBirthdayMember(QObject* aParent = nullptr);
    ~TViewModelBirthdayMember() override;

    // Replaces the rows; aDone(empty) or with the error's text (no rows then).
    void GetBirthdayMemberForMailing(qint32 aCompanyId, qint32 aClubId, qint32 aMemberStatusId, TDateTime aStartDate,
                                     TDateTime aEndDate, std::function<void(const QString& aError)> aDone);
    int CountNumberBirhtdayMembers() const { return int(FRows.size()); }
    // "1 ANIVERSARIANTE", "3 ANIVERSARIANTES".
    QString CountText() const;
    int GetCountSelected() const;
    void MarkAllRows(bool aIsSelect);
    TMember* GetMemberForOpenCrud(qint32 aId);
    TMbrStatDecor* Row(int aRow) const;
    TBirthdayGridModel* adsData() const { return FModel; }

    qint32 GetClubeFilterEnumBinding() const { return FClubId; }
    QString GetClubeFilterEnumBindingName() const { return FClubName; }
    void SetClubFilterEnumBinding(const TClub* aClub);
    void SetClubFilterEnumBinding(qint32 aClubId, const QString& aClubName);
    qint32 GetMemberStatusEnumBinding() const { return FMemberStatusId; }
    QString GetMemberStatusEnumBindingName() const { return FMemberStatusName; }
    void SetMemberStatusEnumBinding(qint32 aMemberStatusId, const QString& aMemberStatusDescription);

    // The cell texts.
    static QString CustomCodLink(qint64 aId, const QString& aCode);
    static QString CellPhoneCalc(const QString& aCellPhone);
    static QString IconMemberStatus(int aMemberStatusId);
    static QString AgeCalc(const TMbrStat& aRow, TDateTime aNow);

    struct TData;

private:
    std::shared_ptr<TData> FData;
    QList<TMbrStatDecor*> FRows;
    std::unique_ptr<TGarbageCollector> FDecors;
    TBirthdayGridModel* FModel = nullptr;
    qint32 FClubId = AllId;
    QString FClubName = QStringLiteral("Todos");
    qint32 FMemberStatusId = 1;
    QString FMemberStatusName;
};
