#pragma once
// The observer wrapper of a club and its settings record: the club's texts
// (nullable columns read empty and store what is written, an empty text
// too), the settings' texts and numbers (a settings record is made when a
// setter needs one), the links with the texts their lookups show, and the
// switches and states of the integrations. The keys of outside services are
// held here but never bound to a widget: the key fields show only whether
// one is stored.

#include "Decor.h"

#include <QDateTime>
#include <QString>

class TAccBank;
class TAIVer;
class TClub;
class TClubSet;
class TCompany;

// The positions of the switch pictures: on and off.
namespace ClubSwitch {
constexpr int On = 17;
constexpr int Off = 18;
}  // namespace ClubSwitch

// The stored keys of outside services the editor replaces or clears.
enum class TClubKey { Brevo, OpenAI, SMSPassword, EasyPay, AntiPhishing };

#define VANTOR_CLUB_TEXT(P) \
    QString P() const;      \
    void Set##P(const QString& aValue);
#define VANTOR_CLUB_INT(P) \
    int P() const;         \
    void Set##P(int aValue);

class TClubDecor : public TDecor {
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name WRITE SetName)
    Q_PROPERTY(QString Contact READ Contact WRITE SetContact)
    Q_PROPERTY(QString Email READ Email WRITE SetEmail)
    Q_PROPERTY(QString WebPage READ WebPage WRITE SetWebPage)
    Q_PROPERTY(QString Phone READ Phone WRITE SetPhone)
    Q_PROPERTY(QString PhoneDesc READ PhoneDesc WRITE SetPhoneDesc)
    Q_PROPERTY(QString Phone2 READ Phone2 WRITE SetPhone2)
    Q_PROPERTY(QString Phone2Desc READ Phone2Desc WRITE SetPhone2Desc)
    Q_PROPERTY(QString CellPhone READ CellPhone WRITE SetCellPhone)
    Q_PROPERTY(QString CellPhoneDesc READ CellPhoneDesc WRITE SetCellPhoneDesc)
    Q_PROPERTY(QString Latitude READ Latitude WRITE SetLatitude)
    Q_PROPERTY(QString Longitude READ Longitude WRITE SetLongitude)
    Q_PROPERTY(int Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(bool EnabledChecked READ EnabledChecked WRITE SetEnabledChecked)
    Q_PROPERTY(QString CompanyName READ CompanyName WRITE SetCompanyName)
    Q_PROPERTY(QString SMSUsername READ SMSUsername WRITE SetSMSUsername)
    Q_PROPERTY(QString SMSSender READ SMSSender WRITE SetSMSSender)
    Q_PROPERTY(QString DocFooter READ DocFooter WRITE SetDocFooter)
    Q_PROPERTY(QString EasyPayAccount READ EasyPayAccount WRITE SetEasyPayAccount)
    Q_PROPERTY(QString HostIp READ HostIp WRITE SetHostIp)
    Q_PROPERTY(QString HostMacAddress READ HostMacAddress WRITE SetHostMacAddress)
    Q_PROPERTY(QString HostMask READ HostMask WRITE SetHostMask)
    Q_PROPERTY(QString HostGateway READ HostGateway WRITE SetHostGateway)
    Q_PROPERTY(QString HostDNS1 READ HostDNS1 WRITE SetHostDNS1)
    Q_PROPERTY(QString HostDNS2 READ HostDNS2 WRITE SetHostDNS2)
    Q_PROPERTY(QString ClubCapacityText READ ClubCapacityText WRITE SetClubCapacityText)
    Q_PROPERTY(QString AccessToleranceText READ AccessToleranceText WRITE SetAccessToleranceText)
    Q_PROPERTY(bool AccessCheckScheduleClassChecked READ AccessCheckScheduleClassChecked WRITE SetAccessCheckScheduleClassChecked)
    Q_PROPERTY(bool OnlineChecked READ OnlineChecked WRITE SetOnlineChecked)
    Q_PROPERTY(int PayDayJumpDays READ PayDayJumpDays WRITE SetPayDayJumpDays)
    Q_PROPERTY(int ExpiredLinkTimeMB READ ExpiredLinkTimeMB WRITE SetExpiredLinkTimeMB)
    Q_PROPERTY(QString PayDayDefDesc READ PayDayDefDesc)
    Q_PROPERTY(QString AccBankIdMBDesc READ AccBankIdMBDesc WRITE SetAccBankIdMBDesc)
    Q_PROPERTY(QString AIVerDesc READ AIVerDesc WRITE SetAIVerDesc)
    Q_PROPERTY(QString AIStatus READ AIStatus)
    Q_PROPERTY(QString EasyPayStatus READ EasyPayStatus)
    Q_PROPERTY(QString DropboxStatus READ DropboxStatus)
    Q_PROPERTY(QString OnlineStatus READ OnlineStatus)
    Q_PROPERTY(QString BrevoStatus READ BrevoStatus)
public:
    static inline const QString Active = QStringLiteral("Ligação Ativa");
    static inline const QString Inactive = QStringLiteral("Ligação Inativa");
    static inline const QString On = QStringLiteral("Ligado");
    static inline const QString Off = QStringLiteral("Desligado");
    // An id of a document series or type that is not linked.
    static constexpr int NoDocument = -9999997;

    TClubDecor(TClub* aClub, iObserver* aiObserver);
    ~TClubDecor() override;
    TClub* Club() const { return FClub; }
    // The settings record (made when there is none).
    TClubSet* ClubSet();
    const TClubSet* ClubSetOrNull() const;

    VANTOR_CLUB_TEXT(Name)
    VANTOR_CLUB_TEXT(Contact)
    VANTOR_CLUB_TEXT(Email)
    VANTOR_CLUB_TEXT(WebPage)
    VANTOR_CLUB_TEXT(Phone)
    VANTOR_CLUB_TEXT(PhoneDesc)
    VANTOR_CLUB_TEXT(Phone2)
    VANTOR_CLUB_TEXT(Phone2Desc)
    VANTOR_CLUB_TEXT(CellPhone)
    VANTOR_CLUB_TEXT(CellPhoneDesc)
    VANTOR_CLUB_TEXT(Latitude)
    VANTOR_CLUB_TEXT(Longitude)
    VANTOR_CLUB_TEXT(SMSUsername)
    VANTOR_CLUB_TEXT(SMSSender)
    VANTOR_CLUB_TEXT(DocFooter)
    VANTOR_CLUB_TEXT(EasyPayAccount)
    VANTOR_CLUB_TEXT(HostIp)
    VANTOR_CLUB_TEXT(HostMacAddress)
    VANTOR_CLUB_TEXT(HostMask)
    VANTOR_CLUB_TEXT(HostGateway)
    VANTOR_CLUB_TEXT(HostDNS1)
    VANTOR_CLUB_TEXT(HostDNS2)
    qint64 Id() const;
    VANTOR_CLUB_INT(Enabled)
    VANTOR_CLUB_INT(ClubCapacity)
    VANTOR_CLUB_INT(AccessTolerance)
    VANTOR_CLUB_INT(AccessCheckScheduleClass)
    VANTOR_CLUB_INT(Online)
    VANTOR_CLUB_INT(PayDayDefId)
    // Nullable: 0 when null.
    VANTOR_CLUB_INT(PayDayJumpDays)
    VANTOR_CLUB_INT(ExpiredLinkTimeMB)

    // The flags as check boxes: checked for any value but 0; a tick writes 1.
    bool EnabledChecked() const { return Enabled() != 0; }
    void SetEnabledChecked(bool aValue) { SetEnabled(aValue ? 1 : 0); }
    bool AccessCheckScheduleClassChecked() const { return AccessCheckScheduleClass() != 0; }
    void SetAccessCheckScheduleClassChecked(bool aValue) { SetAccessCheckScheduleClass(aValue ? 1 : 0); }
    bool OnlineChecked() const { return Online() != 0; }
    void SetOnlineChecked(bool aValue) { SetOnline(aValue ? 1 : 0); }
    // A whole number typed as text; a text that is no number keeps the value.
    QString ClubCapacityText() const { return QString::number(ClubCapacity()); }
    void SetClubCapacityText(const QString& aValue);
    QString AccessToleranceText() const { return QString::number(AccessTolerance()); }
    void SetAccessToleranceText(const QString& aValue);

    // The company link (no Modified mark: the view model marks the pick).
    qint64 CompanyId() const;
    void SetCompanyId(qint64 aValue);
    QString CompanyName() const;
    void SetCompanyName(const QString& aValue);

    QString PayDayDefDesc() const;
    // The stored date; now when none.
    QDateTime PayDayFirst() const;
    void SetPayDayFirst(const QDateTime& aValue);
    void ClearPayDay();

    int DocSctIdMB() const;
    void SetDocSctIdMB(int aValue);
    int DocSettIdMB() const;
    void SetDocSettIdMB(int aValue);
    qint64 AccBankIdMB() const;
    void SetAccBankIdMB(qint64 aValue);
    QString AccBankIdMBDesc() const;
    void SetAccBankIdMBDesc(const QString& aValue);

    // The stored colour text as a colour; without one, the avatar colour of
    // the SMS user name's initials. Stored as the text given.
    quint32 DisplayColor() const;
    QString DisplayColorText() const;
    void SetDisplayColorText(const QString& aText);

    qint64 AIVerId() const;
    QString AIVerDesc() const;
    void SetAIVerDesc(const QString& aValue);
    bool AIEnabled() const { return FAIEnabled; }
    void SetAIEnabled(bool aValue);
    int AISwitch() const { return FAIEnabled ? ClubSwitch::On : ClubSwitch::Off; }
    void SetAISwitch(int aValue) { SetAIEnabled(aValue == ClubSwitch::On); }
    QString AIStatus() const { return FAIEnabled ? Active : Inactive; }

    int EasyPaySwitch() const;
    QString EasyPayStatus() const { return EasyPaySwitch() == ClubSwitch::On ? On : Off; }
    int DropboxSwitch() const;
    QString DropboxStatus() const { return DropboxSwitch() == ClubSwitch::On ? Active : Inactive; }
    int OnlineSwitch() const { return Online() == 1 ? ClubSwitch::On : ClubSwitch::Off; }
    QString OnlineStatus() const { return Online() == 1 ? On : Off; }
    // The marketing switch: on at binding exactly when a key is stored; the
    // switch turns it on before a key is typed.
    bool BrevoEnabled() const { return FBrevoEnabled; }
    void SetBrevoEnabled(bool aValue);
    int BrevoSwitch() const { return FBrevoEnabled ? ClubSwitch::On : ClubSwitch::Off; }
    QString BrevoStatus() const { return FBrevoEnabled ? Active : Inactive; }

    // A key of an outside service: its value (for the requests and the save,
    // never for a widget) and whether one is stored.
    QString Key(TClubKey aKey) const;
    bool HasKey(TClubKey aKey) const { return !Key(aKey).isEmpty(); }
    // An empty text makes the column null.
    void SetKey(TClubKey aKey, const QString& aValue);
    bool HasDropboxToken() const;
    void SetDropboxToken(const QString& aToken);

private:
    TCompany* LinkedCompany();
    iObserver* FiObserver;
    TClub* FClub;
    QString FAIVerDesc;
    bool FAIEnabled = false;
    bool FBrevoEnabled = false;
};

#undef VANTOR_CLUB_TEXT
#undef VANTOR_CLUB_INT
