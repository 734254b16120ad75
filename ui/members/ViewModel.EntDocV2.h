#pragma once
// The billing data of a member (or company) for the payment section and the
// recurring discount panel: the IBAN, BIC and mandate rules of the billing
// view model (one copy, inherited), who pays (the member or its invoice
// holder), and the recurring discount: none, an individual one, or a
// discount group's. Every change tells the host's observer; the host saves.

#include "ViewModel.EntDoc.h"

#include <QString>

#include <functional>

class TDiscGrp;
class TDiscoun;

// A discount group as read from the server: its id and its discount.
struct TDiscGrpData {
    qint64 Id = 0;
    qint64 DiscounId = 0;
    QString Description;
    double DiscountPerc = 0;
    int MinActiveMembers = 0;
    QString PromotionalCode;
};

class TViewModelEntDocV2 : public TViewModelEntDoc {
    Q_OBJECT
public:
    static inline const QString GroupTaken = QStringLiteral("Desconto de grupo selecionado com sucesso!");
    static inline const QString OtherClub = QStringLiteral("O cliente selecionado não é do mesmo clube.");
    static inline const QString NoGroup = QStringLiteral("O cliente selecionado não está inserido em nenhum grupo de desconto.");
    static constexpr int CashId = -1;

    explicit TViewModelEntDocV2(QObject* aParent = nullptr);

    void SetEntDoc(TEntDoc* aEntDoc);
    TStateObj StateObj() const { return FStateObj; }
    void SetStateObj(TStateObj aState) { FStateObj = aState; }
    void Update(TStateObj aStateObj) override;

    // 0 the member pays, 1 its invoice holder; false when nothing changed.
    bool SetDirectDebitBillId(int aId);
    int DirectDebitBillId() const;
    // The cash mechanism a member paid by its holder gets; false when it had it.
    bool SetPayMechCash();
    void ClearIBAN();
    // A new mandate identification whatever the IBAN ("Gerar nova
    // autorização"); a new one starts the sequence again. Customers only.
    void NewMandateIdentification(const QString& aIBAN, QString& aNewMandateIdentification);
    // The bank fields are open: direct debit, or no mechanism yet (members
    // that pay themselves and company customers).
    bool BankFieldsEnabled() const;
    bool PayMechEnabled() const;

    // --- the recurring discount --------------------------------------------
    // The group with its discount (nothing for null); a change.
    void SetDiscGrp(const TDiscGrpData* aGroup);
    // An individual discount; drops the group. Null drops the discount.
    void SetIndividualDiscoun(const TDiscoun* aDiscoun);
    void ClearAllDiscount();
    qint64 DiscGrpId() const;
    qint64 ClubId() const;
    // Why another member's group cannot be taken over (empty: it can).
    static QString DiscGrpByMemberRefusal(qint64 aMemberGroupId, qint64 aMemberClubId, qint64 aOwnClubId);
    // Reads the member and its group, then takes the group over. aDone:
    // whether the discount changed, and the text to show.
    void SetDiscGrpByMember(qint64 aMemberId, std::function<void(bool, const QString&)> aDone);
    // The active members of the entity's group (0 without one), and the
    // group's discount read from the server (the entity's link carries only
    // its key); aDone on the GUI thread.
    void GetCountMembersDiscGrp(std::function<void(int)> aDone, std::function<void(const QString&)> aFailed = {});
    int MembersCount() const { return FMembersCount; }
    int GroupMinActiveMembers() const;
    // Whether the entity is still among its group's members on the server.
    void IsMemberinDiscGrp(std::function<void(bool)> aDone, std::function<void(const QString&)> aFailed);
    // The warning under the members count: fewer active than the minimum.
    static bool BelowMinimum(int aCount, int aMinActiveMembers) { return aCount < aMinActiveMembers; }

private:
    void ApplyGroupDiscount(const TDiscGrpData& aGroup);
    TStateObj FStateObj = TStateObj::Unchanged;
    int FMembersCount = 0;
};
