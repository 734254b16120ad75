#pragma once
// The texts of the record headers (the entity header of the person, company
// and sales screens, and the member header): any supported record becomes a
// short name, a code line, a detail line, the member's status and its
// scheduled change, the last entry and the tags, in a TEntityForBinding.
// Each fill starts from the empty texts, so nothing of the record shown
// before survives.

#include "Enum.Helper.Client.h"
#include "Enum.Translator.h"
#include "Sys.DateTime.h"
#include "ViewModel.Base.h"

#include <QString>

class TBindSource;

class TEntityForBinding : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name WRITE SetName)
    Q_PROPERTY(QString Name2 READ Name2 WRITE SetName2)
    Q_PROPERTY(QString CustomBiInfo READ CustomBiInfo WRITE SetCustomBiInfo)
    Q_PROPERTY(bool ShowCustomBiInfo READ ShowCustomBiInfo WRITE SetShowCustomBiInfo)
    Q_PROPERTY(QString MemberStatus READ MemberStatus WRITE SetMemberStatus)
    Q_PROPERTY(QString CustomCod READ CustomCod WRITE SetCustomCod)
    Q_PROPERTY(QString Detail READ Detail WRITE SetDetail)
    Q_PROPERTY(QString LastCheckInDesc READ LastCheckInDesc WRITE SetLastCheckInDesc)
    Q_PROPERTY(QString Club READ Club WRITE SetClub)
    Q_PROPERTY(QString TagNames READ TagNames WRITE SetTagNames)
    Q_PROPERTY(QString FutureMemberStatus READ FutureMemberStatus WRITE SetFutureMemberStatus)
    Q_PROPERTY(QString CancelFutureMemberStatus READ CancelFutureMemberStatus WRITE SetCancelFutureMemberStatus)
public:
    using QObject::QObject;
    QString Name() const { return FName; }
    void SetName(const QString& v) { FName = v; }
    QString Name2() const { return FName2; }
    void SetName2(const QString& v) { FName2 = v; }
    QString CustomBiInfo() const { return FCustomBiInfo; }
    void SetCustomBiInfo(const QString& v) { FCustomBiInfo = v; }
    bool ShowCustomBiInfo() const { return FShowCustomBiInfo; }
    void SetShowCustomBiInfo(bool v) { FShowCustomBiInfo = v; }
    QString MemberStatus() const { return FMemberStatus; }
    void SetMemberStatus(const QString& v) { FMemberStatus = v; }
    quint8 MemberStatusId() const { return FMemberStatusId; }
    void SetMemberStatusId(quint8 v) { FMemberStatusId = v; }
    QString CustomCod() const { return FCustomCod; }
    void SetCustomCod(const QString& v) { FCustomCod = v; }
    QString Detail() const { return FDetail; }
    void SetDetail(const QString& v) { FDetail = v; }
    QString LastCheckInDesc() const { return FLastCheckInDesc; }
    void SetLastCheckInDesc(const QString& v) { FLastCheckInDesc = v; }
    TDateTime LastCheckIn() const { return FLastCheckIn; }
    void SetLastCheckIn(TDateTime v) { FLastCheckIn = v; }
    QString Club() const { return FClub; }
    void SetClub(const QString& v) { FClub = v; }
    QString TagNames() const { return FTagNames; }
    void SetTagNames(const QString& v) { FTagNames = v; }
    quint8 FutureMemberStatusId() const { return FFutureMemberStatusId; }
    void SetFutureMemberStatusId(quint8 v) { FFutureMemberStatusId = v; }
    QString FutureMemberStatus() const { return FFutureMemberStatus; }
    void SetFutureMemberStatus(const QString& v) { FFutureMemberStatus = v; }
    QString CancelFutureMemberStatus() const { return FCancelFutureMemberStatus; }
    void SetCancelFutureMemberStatus(const QString& v) { FCancelFutureMemberStatus = v; }
    // Every text back to its empty-record value.
    void Reset();

private:
    QString FName;
    QString FName2;
    QString FCustomBiInfo;
    bool FShowCustomBiInfo = false;
    QString FMemberStatus;
    quint8 FMemberStatusId = 0;
    QString FCustomCod;
    QString FDetail;
    QString FLastCheckInDesc;
    TDateTime FLastCheckIn;
    QString FClub;
    QString FTagNames;
    quint8 FFutureMemberStatusId = 0;
    QString FFutureMemberStatus;
    QString FCancelFutureMemberStatus;
};

class TViewModelHeaderEntity : public TViewModelBase {
    Q_OBJECT
public:
    explicit TViewModelHeaderEntity(QObject* aParent = nullptr, THeaderDetailType aHeaderDetailType = THeaderDetailType::TaxPayerNumber);
    ~TViewModelHeaderEntity() override;

    // The texts of a record (nullptr: a sale to the final consumer), rebound.
    void SetEntityForBinding(TDBObject* aObjectForBinding);
    // The same at a given moment (the scheduled changes and the age depend on it).
    void SetEntityForBinding(TDBObject* aObjectForBinding, const TDateTime& aNow);
    void SetHeaderDetailType(THeaderDetailType aValue) { FHeaderDetailType = aValue; }
    THeaderDetailType HeaderDetailType() const { return FHeaderDetailType; }
    TEntityForBinding* EntityForBinding() const { return FEntityForBinding; }
    const TEnumForBinding& SearchColumnFilter() const { return FSearchColumnFilter; }
    TBindSource* pbsEntity() const { return FBindSource; }

    // "Ana Maria Costa Silva" -> "Ana Silva"; Name2 when the member has one.
    static QString ShortName(const TMember& aMember);
    static QString DateText(const TDateTime& aValue);  // "dd-mm-yyyy"

private:
    void FillMember(TMember& aMember, const TDateTime& aNow);
    void ScheduledStatus(TMember& aMember, const TDateTime& aNow);
    TEntityForBinding* FEntityForBinding;
    THeaderDetailType FHeaderDetailType;
    TEnumForBinding FSearchColumnFilter;
    TBindSource* FBindSource;
};
