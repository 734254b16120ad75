#pragma once
// The program settings of this computer: printing, idle lock, tabs, the club
// and company in use, default document series per club, local switches, the
// style colours and the rating prompt. Every key lives in the module section
// of the program's ini file (a missing key is written with its default when it
// is read); setters write their key at once. Process-wide; values are guarded
// by a mutex because the login flow reloads them in background tasks while
// screens read them.

#include "Sys.DateTime.h"
#include "SysVarConfig.h"

#include <QList>
#include <QMutex>
#include <QString>
#include <memory>
#include <optional>

class TClub;
class TDocSct;
class TDocSett;
class TTag;
template <typename T>
class TDBList;

class TSysVarSettingsVantor : public TSysVarConfig {
public:
    // No document series or type chosen.
    static constexpr int NoDocumentDefault = -9999997;
    static inline const QString RatingSection = QStringLiteral("Rating");

    // Created and loaded on first use; the application identity must be set before.
    static TSysVarSettingsVantor& GetInstance();

    // Reads every key of the load table and the rating section, forces the
    // fixed keys and resets the memory-only values.
    void LoadConfigIni();

    // Tests: the state of a first GetInstance (module name taken again, switches
    // at their start values, file read, rating date stamped).
    void ResetForTests();

    // "R7XVantor" for Vantor: the module section; a club's section appends its id.
    QString ModuleSection() const;
    QString ClubSection(int aClubId) const;

    // --- Keys read at every load -------------------------------------------
    int NumberCopiesInvoice() const;
    void SetNumberCopiesInvoice(int aValue);
    int PrinterMarg() const;
    void SetPrinterMarg(int aValue);
    int PrinterColumn() const;
    void SetPrinterColumn(int aValue);
    QString PrinterRound() const;
    void SetPrinterRound(const QString& aValue);
    bool UseActivePrinter() const;
    void SetUseActivePrinter(bool aValue);
    QString UsePrinter() const;
    void SetUsePrinter(const QString& aValue);
    bool ActivePOSPrinter() const;
    void SetActivePOSPrinter(bool aValue);
    bool SelectPrinter() const;
    void SetSelectPrinter(bool aValue);
    bool OpenCashBox() const;
    void SetOpenCashBox(bool aValue);
    int IdleTime() const;
    void SetIdleTime(int aValue);
    bool MailingShowImportTip() const;
    void SetMailingShowImportTip(bool aValue);
    QString LoginSubTitle() const;
    void SetLoginSubTitle(const QString& aValue);
    QString EntityPhotoId() const;
    void SetEntityPhotoId(const QString& aValue);
    QString RecVersion() const;
    void SetRecVersion(const QString& aValue);
    bool UseSchCEnt() const;
    void SetUseSchCEnt(bool aValue);
    bool ShowProdClaOptOnClassX() const;
    void SetShowProdClaOptOnClassX(bool aValue);
    int PrintEndDateOnAdhesionContract() const;
    void SetPrintEndDateOnAdhesionContract(int aValue);
    QString DasboardActiveMemberColor() const;
    void SetDasboardActiveMemberColor(const QString& aValue);
    QString DasboardCanceledMemberColor() const;
    void SetDasboardCanceledMemberColor(const QString& aValue);
    QString DasboardRegMemberColor() const;
    void SetDasboardRegMemberColor(const QString& aValue);
    QString DasboardFirstRegMemberColor() const;
    void SetDasboardFirstRegMemberColor(const QString& aValue);
    QString DasboardTitleColor() const;
    void SetDasboardTitleColor(const QString& aValue);
    QString DasboardAxisColor() const;
    void SetDasboardAxisColor(const QString& aValue);
    QString MenuSideColor() const;
    void SetMenuSideColor(const QString& aValue);
    QString MenuSideParent1Color() const;
    void SetMenuSideParent1Color(const QString& aValue);
    QString MenuSideParent2Color() const;
    void SetMenuSideParent2Color(const QString& aValue);
    QString MenuSideSub1Color() const;
    void SetMenuSideSub1Color(const QString& aValue);
    QString MenuSideSub2Color() const;
    void SetMenuSideSub2Color(const QString& aValue);
    QString MenuSideEmptyColor() const;
    void SetMenuSideEmptyColor(const QString& aValue);
    QString FormTextMainHeaderColor() const;
    void SetFormTextMainHeaderColor(const QString& aValue);
    QString FormHeader2Color() const;
    void SetFormHeader2Color(const QString& aValue);
    QString FormTextHeaderColor() const;
    void SetFormTextHeaderColor(const QString& aValue);
    QString FormTextHeader2Color() const;
    void SetFormTextHeader2Color(const QString& aValue);
    QString FormFooterColor() const;
    void SetFormFooterColor(const QString& aValue);
    QString FormTextFooterColor() const;
    void SetFormTextFooterColor(const QString& aValue);
    QString Graph01Color() const;
    void SetGraph01Color(const QString& aValue);
    QString Graph02Color() const;
    void SetGraph02Color(const QString& aValue);
    QString Graph03Color() const;
    void SetGraph03Color(const QString& aValue);
    QString Graph04Color() const;
    void SetGraph04Color(const QString& aValue);
    QString Graph05Color() const;
    void SetGraph05Color(const QString& aValue);
    QString Graph06Color() const;
    void SetGraph06Color(const QString& aValue);
    QString Graph07Color() const;
    void SetGraph07Color(const QString& aValue);
    QString Graph08Color() const;
    void SetGraph08Color(const QString& aValue);
    QString Graph09Color() const;
    void SetGraph09Color(const QString& aValue);
    QString Graph10Color() const;
    void SetGraph10Color(const QString& aValue);
    QString Graph11Color() const;
    void SetGraph11Color(const QString& aValue);
    QString Graph12Color() const;
    void SetGraph12Color(const QString& aValue);
    QString Graph13Color() const;
    void SetGraph13Color(const QString& aValue);
    QString Graph14Color() const;
    void SetGraph14Color(const QString& aValue);
    QString GraphBorderColor() const;
    void SetGraphBorderColor(const QString& aValue);
    QString Graph01SoftColor() const;
    void SetGraph01SoftColor(const QString& aValue);
    QString Graph02SoftColor() const;
    void SetGraph02SoftColor(const QString& aValue);
    int ClubId() const;
    void SetClubId(int aValue);
    QString ClubName() const;
    void SetClubName(const QString& aValue);
    QString ClubColor() const;
    void SetClubColor(const QString& aValue);
    QString CompanyName() const;
    void SetCompanyName(const QString& aValue);
    bool MultipleClub() const;
    void SetMultipleClub(bool aValue);
    QString KeystilePath() const;
    void SetKeystilePath(const QString& aValue);
    QString WarningMessageColor() const;
    void SetWarningMessageColor(const QString& aValue);
    QString MaleColor() const;
    void SetMaleColor(const QString& aValue);
    QString FemaleColor() const;
    void SetFemaleColor(const QString& aValue);
    QString GridSelectedRowColor() const;
    void SetGridSelectedRowColor(const QString& aValue);
    QString GridLinkColor() const;
    void SetGridLinkColor(const QString& aValue);
    QString LinkColor() const;
    void SetLinkColor(const QString& aValue);
    QString AssessmentGraphColor1() const;
    void SetAssessmentGraphColor1(const QString& aValue);
    QString AssessmentGraphColor2() const;
    void SetAssessmentGraphColor2(const QString& aValue);
    QString WorkoutPlanRatingEasy() const;
    void SetWorkoutPlanRatingEasy(const QString& aValue);
    QString WorkoutPlanRatingGood() const;
    void SetWorkoutPlanRatingGood(const QString& aValue);
    QString WorkoutPlanRatingHard() const;
    void SetWorkoutPlanRatingHard(const QString& aValue);
    QString TtNoneColor() const;
    void SetTtNoneColor(const QString& aValue);
    QString TtFitnessAssessmentColor() const;
    void SetTtFitnessAssessmentColor(const QString& aValue);
    QString TtWorkoutPlanColor() const;
    void SetTtWorkoutPlanColor(const QString& aValue);
    QString TtNutritionAssesmentColor() const;
    void SetTtNutritionAssesmentColor(const QString& aValue);
    QString TtNutritionPlanColor() const;
    void SetTtNutritionPlanColor(const QString& aValue);
    QString TtPTSessionColor() const;
    void SetTtPTSessionColor(const QString& aValue);
    QString TtPhysiotherapyColor() const;
    void SetTtPhysiotherapyColor(const QString& aValue);
    QString TtAbsent7DaysColor() const;
    void SetTtAbsent7DaysColor(const QString& aValue);
    QString TtAbsent14DaysColor() const;
    void SetTtAbsent14DaysColor(const QString& aValue);
    QString TtAbsent28DaysColor() const;
    void SetTtAbsent28DaysColor(const QString& aValue);
    QString TtAbsent56DaysColor() const;
    void SetTtAbsent56DaysColor(const QString& aValue);
    QString TtFollowUpColor() const;
    void SetTtFollowUpColor(const QString& aValue);
    QString TtBirthdayColor() const;
    void SetTtBirthdayColor(const QString& aValue);
    bool DemoMode() const;
    void SetDemoMode(bool aValue);
    bool DDInvoiceEmailSend() const;
    void SetDDInvoiceEmailSend(bool aValue);
    bool DirDebCanAuthorizedPerPay() const;
    void SetDirDebCanAuthorizedPerPay(bool aValue);
    bool CanEditCustomCod() const;
    void SetCanEditCustomCod(bool aValue);
    QString NoPictureColor() const;
    void SetNoPictureColor(const QString& aValue);
    bool Specific() const;
    void SetSpecific(bool aValue);

    // --- Keys forced at every load -----------------------------------------
    bool MultiTab() const;
    void SetMultiTab(bool aValue);
    bool JustOneTabPerFormType() const;
    void SetJustOneTabPerFormType(bool aValue);
    QString MainTitle() const;
    void SetMainTitle(const QString& aValue);
    QString MenuIconColor() const;
    void SetMenuIconColor(const QString& aValue);
    QString MenuFontColor() const;
    void SetMenuFontColor(const QString& aValue);
    QString TabActiveColor() const;
    void SetTabActiveColor(const QString& aValue);
    QString TabInactiveColor() const;
    void SetTabInactiveColor(const QString& aValue);
    QString TabTextInactiveColor() const;
    void SetTabTextInactiveColor(const QString& aValue);
    QString TabTextActiveColor() const;
    void SetTabTextActiveColor(const QString& aValue);
    QString TabActiveLineColor() const;
    void SetTabActiveLineColor(const QString& aValue);
    QString TabInactiveLineColor() const;
    void SetTabInactiveLineColor(const QString& aValue);
    QString FormFontColor() const;
    void SetFormFontColor(const QString& aValue);
    QString FormBackgroundColor() const;
    void SetFormBackgroundColor(const QString& aValue);
    QString FormBackground2Color() const;
    void SetFormBackground2Color(const QString& aValue);
    QString FormMainHeaderColor() const;
    void SetFormMainHeaderColor(const QString& aValue);
    QString FormHeaderColor() const;
    void SetFormHeaderColor(const QString& aValue);
    QString ButtonActiveFillColor() const;
    void SetButtonActiveFillColor(const QString& aValue);
    QString ButtonActiveStrokeColor() const;
    void SetButtonActiveStrokeColor(const QString& aValue);
    QString ButtonTextActiveColor() const;
    void SetButtonTextActiveColor(const QString& aValue);
    QString ButtonInactiveFillColor() const;
    void SetButtonInactiveFillColor(const QString& aValue);
    QString ButtonInactiveStrokeColor() const;
    void SetButtonInactiveStrokeColor(const QString& aValue);
    QString ButtonTextInactiveColor() const;
    void SetButtonTextInactiveColor(const QString& aValue);
    QString ButtonRemoveFillColor() const;
    void SetButtonRemoveFillColor(const QString& aValue);
    QString ButtonRemoveStrokeColor() const;
    void SetButtonRemoveStrokeColor(const QString& aValue);
    QString ButtonTextRemoveColor() const;
    void SetButtonTextRemoveColor(const QString& aValue);
    QString PPSUnpaidColor() const;
    void SetPPSUnpaidColor(const QString& aValue);
    QString PPSPaidColor() const;
    void SetPPSPaidColor(const QString& aValue);
    QString PPSSuspendedColor() const;
    void SetPPSSuspendedColor(const QString& aValue);
    QString PPSAuthorizedColor() const;
    void SetPPSAuthorizedColor(const QString& aValue);
    QString PPSSCancelColor() const;
    void SetPPSSCancelColor(const QString& aValue);
    QString PPSSOutOfRangeColor() const;
    void SetPPSSOutOfRangeColor(const QString& aValue);
    QString PPSSSelectedColor() const;
    void SetPPSSSelectedColor(const QString& aValue);
    QString WktNoneColor() const;
    void SetWktNoneColor(const QString& aValue);
    QString WktWarmupColor() const;
    void SetWktWarmupColor(const QString& aValue);
    QString WktFitnessColor() const;
    void SetWktFitnessColor(const QString& aValue);
    QString WktStretchingColor() const;
    void SetWktStretchingColor(const QString& aValue);
    QString EventTypeNone() const;
    void SetEventTypeNone(const QString& aValue);
    QString EventTypeFitnessAssessment() const;
    void SetEventTypeFitnessAssessment(const QString& aValue);
    QString EventTypeWorkoutPlan() const;
    void SetEventTypeWorkoutPlan(const QString& aValue);
    QString EventTypeNutritionAssesment() const;
    void SetEventTypeNutritionAssesment(const QString& aValue);
    QString EventTypePTSession() const;
    void SetEventTypePTSession(const QString& aValue);
    QString EventTypePhysiotherapy() const;
    void SetEventTypePhysiotherapy(const QString& aValue);
    QString EventTypeBusy() const;
    void SetEventTypeBusy(const QString& aValue);
    QString EventTypeSheduleClass_ReadOnly() const;
    void SetEventTypeSheduleClass_ReadOnly(const QString& aValue);
    QString EventTypeAvailable() const;
    void SetEventTypeAvailable(const QString& aValue);

    // --- Held in memory only ----------------------------------------------
    QString FormFontErrorColor() const;
    void SetFormFontErrorColor(const QString& aValue);
    QString WktFunctionalTraining() const;
    void SetWktFunctionalTraining(const QString& aValue);
    QString WktTherapeuticTraining() const;
    void SetWktTherapeuticTraining(const QString& aValue);
    QString DeniedRoleUIForImport() const;
    void SetDeniedRoleUIForImport(const QString& aValue);
    QString ATUser() const;
    void SetATUser(const QString& aValue);
    QString ATPass() const;
    void SetATPass(const QString& aValue);
    QString CompanyTaxRegistrationNr() const;
    void SetCompanyTaxRegistrationNr(const QString& aValue);

    // --- Account switches, filled from the server's system settings --------
    bool EnablePTSession() const;
    void SetEnablePTSession(bool aValue);
    bool EnableParentSupplie() const;
    void SetEnableParentSupplie(bool aValue);
    bool EnablePenProd() const;
    void SetEnablePenProd(bool aValue);
    bool CheckFingerprint() const;
    void SetCheckFingerprint(bool aValue);
    bool DirectDebitLoadAllCustomers() const;
    void SetDirectDebitLoadAllCustomers(bool aValue);
    bool EnableMBPay() const;
    void SetEnableMBPay(bool aValue);
    bool EnableBrevo() const;
    void SetEnableBrevo(bool aValue);
    bool NewCalendarEnabled() const;
    void SetNewCalendarEnabled(bool aValue);
    bool AccessesForNumberOfDays() const;
    void SetAccessesForNumberOfDays(bool aValue);
    bool RequiresADDsignature() const;
    void SetRequiresADDsignature(bool aValue);
    bool EnableMemberImport() const;
    void SetEnableMemberImport(bool aValue);
    bool ClassAdvancePriority() const;
    void SetClassAdvancePriority(bool aValue);
    bool EnableAI() const;
    void SetEnableAI(bool aValue);
    bool EnableDrinkMachine() const;
    void SetEnableDrinkMachine(bool aValue);
    bool NPSEnabled() const;
    void SetNPSEnabled(bool aValue);
    int PropecImportMaxRows() const;
    void SetPropecImportMaxRows(int aValue);
    int EventAdvanceNotify() const;
    void SetEventAdvanceNotify(int aValue);
    int MemberImportMaxRows() const;
    void SetMemberImportMaxRows(int aValue);

    // --- Keys with rules of their own -----------------------------------------
    // True from 2022 on whatever is stored or set; the stored value before that.
    bool PrinterDrivers() const;
    void SetPrinterDrivers(bool aValue);
    // Read from the file at load; the setters change the value in memory only
    // (they follow the club in use).
    int CompanyId() const;
    void SetCompanyId(int aValue);
    QString CurrencyCode() const;
    void SetCurrencyCode(const QString& aValue);
    // At load "#" becomes a line break unless the text is HTML ("font color").
    QString WarningMessage() const;
    void SetWarningMessage(const QString& aValue);

    // Default document series and types of the club in use, read from the
    // club's section on every access; a 0 changes the value in memory only.
    int DocumenSector();
    void SetDocumenSector(int aValue);
    int DocumenSetting();
    void SetDocumenSetting(int aValue);
    int DocumenSectorSupplie();
    void SetDocumenSectorSupplie(int aValue);
    int DocumenSettingSupplie();
    void SetDocumenSettingSupplie(int aValue);

    // --- Rating prompt (section "Rating") --------------------------------------
    bool RatingDone() const;
    void SetRatingDone(bool aValue);
    QString RatingAskedDate() const;
    void SetRatingAskedDate(const QString& aValue);
    // True when not answered and the last prompt is more than four whole days old.
    bool ShouldShowRating() const;
    void MarkRatingAsked();
    void MarkRatingDone();

    // --- Server settings, account switches and club data ---------------------
    struct TServerSetting {
        QString KeyField;
        QString KeyValue;
    };
    // Where the server's settings are read from; the data clients install it.
    // "No list" from the server is an empty optional.
    class ISettingsServer {
    public:
        virtual ~ISettingsServer() = default;
        virtual TDateTime GetMaxRecVersion(const QString& aModule) = 0;
        virtual std::optional<QList<TServerSetting>> GetAll(const QString& aSection) = 0;
        virtual std::optional<QList<TServerSetting>> GetSystemSetting(const QString& aModule) = 0;
    };
    void SetSettingsServer(std::shared_ptr<ISettingsServer> aServer);

    // The version of the module's settings on the server, "yyyy.mm.dd.hh.nn.ss".
    QString GetRecVersionR7XOffice();
    // Writes the server's settings of the module into the module section.
    void GetSettings();
    // When the server's version differs from RecVersion: copies the settings,
    // then stores the version (only after the copy succeeded, so a failed copy
    // is tried again next time) and reads the file again. True when copied.
    bool RefreshServerSettings();
    // Fills the account switches from the server's "SrcAPI" settings.
    void GetSystemSetting();
    // The switch rules on a list already read (a value that is not a number
    // leaves that switch at its start value and the others are still read).
    void ApplySystemSettings(const QList<TServerSetting>& aList);

    // The copy of the club in use (none until LoadClubInfo). The copy is
    // made by the data layer, which knows the club's classes.
    void LoadClubInfo(const TClub* aClub);
    void ClearClubInfo();
    TClub* Club() const;
    // The data layer hands over the copy with whatever owns its objects, and
    // the company id and currency code to keep across reloads of the file.
    void SetClubCopy(std::shared_ptr<void> aOwner, TClub* aClub, std::optional<int> aCompanyId,
                     const QString& aCurrencyCode);

    // Caches shared by the screens: owners are kept with the lists.
    TDBList<TDocSct>* DocSctList() const;
    TDBList<TDocSett>* DocSettList() const;
    void SetDocSctList(std::shared_ptr<void> aOwner, TDBList<TDocSct>* aList);
    void SetDocSettList(std::shared_ptr<void> aOwner, TDBList<TDocSett>* aList);
    void ClearDocSctAndDocSett();
    TDBList<TTag>* TagList() const;
    void SetTagList(std::shared_ptr<void> aOwner, TDBList<TTag>* aList);

    // Avatar letters and colours of people without a photo (ARGB).
    static QString GetFirstLastLetter(const QString& aName);
    static quint32 GetColor(const QString& aValue);
    static quint32 ShadeOrTintColor(quint32 aColor, double aFactor);

private:
    TSysVarSettingsVantor();
    void Create();
    void LoadWarningMessage(const QString& aStored);
    int ReadClubDocument(const QString& aKey, int& aField);
    void WriteClubDocument(const QString& aKey, int aValue, int& aField);
    void ResetSwitches();
    template <typename V>
    void Assign(V& aField, const V& aValue) {
        QMutexLocker lock(&FMutex);
        aField = aValue;
    }
    void Force(const TIniFile& aIni, const QString& aSection, const QString& aKey, bool aValue, bool& aField);
    void Force(const TIniFile& aIni, const QString& aSection, const QString& aKey, const QString& aValue,
               QString& aField);

    mutable QMutex FMutex;
    QString FModuleSection;
    int FNumberCopiesInvoice{};
    int FPrinterMarg{};
    int FPrinterColumn{};
    QString FPrinterRound{};
    bool FUseActivePrinter{};
    QString FUsePrinter{};
    bool FActivePOSPrinter{};
    bool FSelectPrinter{};
    bool FOpenCashBox{};
    int FIdleTime{};
    bool FMailingShowImportTip{};
    QString FLoginSubTitle{};
    QString FEntityPhotoId{};
    QString FRecVersion{};
    bool FUseSchCEnt{};
    bool FShowProdClaOptOnClassX{};
    int FPrintEndDateOnAdhesionContract{};
    QString FDasboardActiveMemberColor{};
    QString FDasboardCanceledMemberColor{};
    QString FDasboardRegMemberColor{};
    QString FDasboardFirstRegMemberColor{};
    QString FDasboardTitleColor{};
    QString FDasboardAxisColor{};
    QString FMenuSideColor{};
    QString FMenuSideParent1Color{};
    QString FMenuSideParent2Color{};
    QString FMenuSideSub1Color{};
    QString FMenuSideSub2Color{};
    QString FMenuSideEmptyColor{};
    QString FFormTextMainHeaderColor{};
    QString FFormHeader2Color{};
    QString FFormTextHeaderColor{};
    QString FFormTextHeader2Color{};
    QString FFormFooterColor{};
    QString FFormTextFooterColor{};
    QString FGraph01Color{};
    QString FGraph02Color{};
    QString FGraph03Color{};
    QString FGraph04Color{};
    QString FGraph05Color{};
    QString FGraph06Color{};
    QString FGraph07Color{};
    QString FGraph08Color{};
    QString FGraph09Color{};
    QString FGraph10Color{};
    QString FGraph11Color{};
    QString FGraph12Color{};
    QString FGraph13Color{};
    QString FGraph14Color{};
    QString FGraphBorderColor{};
    QString FGraph01SoftColor{};
    QString FGraph02SoftColor{};
    int FClubId{};
    QString FClubName{};
    QString FClubColor{};
    QString FCompanyName{};
    bool FMultipleClub{};
    QString FKeystilePath{};
    QString FWarningMessageColor{};
    QString FMaleColor{};
    QString FFemaleColor{};
    QString FGridSelectedRowColor{};
    QString FGridLinkColor{};
    QString FLinkColor{};
    QString FAssessmentGraphColor1{};
    QString FAssessmentGraphColor2{};
    QString FWorkoutPlanRatingEasy{};
    QString FWorkoutPlanRatingGood{};
    QString FWorkoutPlanRatingHard{};
    QString FTtNoneColor{};
    QString FTtFitnessAssessmentColor{};
    QString FTtWorkoutPlanColor{};
    QString FTtNutritionAssesmentColor{};
    QString FTtNutritionPlanColor{};
    QString FTtPTSessionColor{};
    QString FTtPhysiotherapyColor{};
    QString FTtAbsent7DaysColor{};
    QString FTtAbsent14DaysColor{};
    QString FTtAbsent28DaysColor{};
    QString FTtAbsent56DaysColor{};
    QString FTtFollowUpColor{};
    QString FTtBirthdayColor{};
    bool FDemoMode{};
    bool FDDInvoiceEmailSend{};
    bool FDirDebCanAuthorizedPerPay{};
    bool FCanEditCustomCod{};
    QString FNoPictureColor{};
    bool FSpecific{};
    bool FMultiTab{};
    bool FJustOneTabPerFormType{};
    QString FMainTitle{};
    QString FMenuIconColor{};
    QString FMenuFontColor{};
    QString FTabActiveColor{};
    QString FTabInactiveColor{};
    QString FTabTextInactiveColor{};
    QString FTabTextActiveColor{};
    QString FTabActiveLineColor{};
    QString FTabInactiveLineColor{};
    QString FFormFontColor{};
    QString FFormBackgroundColor{};
    QString FFormBackground2Color{};
    QString FFormMainHeaderColor{};
    QString FFormHeaderColor{};
    QString FButtonActiveFillColor{};
    QString FButtonActiveStrokeColor{};
    QString FButtonTextActiveColor{};
    QString FButtonInactiveFillColor{};
    QString FButtonInactiveStrokeColor{};
    QString FButtonTextInactiveColor{};
    QString FButtonRemoveFillColor{};
    QString FButtonRemoveStrokeColor{};
    QString FButtonTextRemoveColor{};
    QString FPPSUnpaidColor{};
    QString FPPSPaidColor{};
    QString FPPSSuspendedColor{};
    QString FPPSAuthorizedColor{};
    QString FPPSSCancelColor{};
    QString FPPSSOutOfRangeColor{};
    QString FPPSSSelectedColor{};
    QString FWktNoneColor{};
    QString FWktWarmupColor{};
    QString FWktFitnessColor{};
    QString FWktStretchingColor{};
    QString FEventTypeNone{};
    QString FEventTypeFitnessAssessment{};
    QString FEventTypeWorkoutPlan{};
    QString FEventTypeNutritionAssesment{};
    QString FEventTypePTSession{};
    QString FEventTypePhysiotherapy{};
    QString FEventTypeBusy{};
    QString FEventTypeSheduleClass_ReadOnly{};
    QString FEventTypeAvailable{};
    QString FFormFontErrorColor{};
    QString FWktFunctionalTraining{};
    QString FWktTherapeuticTraining{};
    QString FDeniedRoleUIForImport{};
    QString FATUser{};
    QString FATPass{};
    QString FCompanyTaxRegistrationNr{};
    bool FEnablePTSession{};
    bool FEnableParentSupplie{};
    bool FEnablePenProd{};
    bool FCheckFingerprint{};
    bool FDirectDebitLoadAllCustomers{};
    bool FEnableMBPay{};
    bool FEnableBrevo{};
    bool FNewCalendarEnabled{};
    bool FAccessesForNumberOfDays{};
    bool FRequiresADDsignature{};
    bool FEnableMemberImport{};
    bool FClassAdvancePriority{};
    bool FEnableAI{};
    bool FEnableDrinkMachine{};
    bool FNPSEnabled{};
    int FPropecImportMaxRows{};
    int FEventAdvanceNotify{};
    int FMemberImportMaxRows{};
    bool FPrinterDrivers = false;
    int FCompanyId = 0;
    QString FCurrencyCode;
    QString FWarningMessage;
    int FDocumenSector = NoDocumentDefault;
    int FDocumenSetting = NoDocumentDefault;
    int FDocumenSectorSupplie = NoDocumentDefault;
    int FDocumenSettingSupplie = NoDocumentDefault;
    bool FRatingDone = false;
    QString FRatingAskedDate;
    std::shared_ptr<ISettingsServer> FSettingsServer;
    std::shared_ptr<void> FClubOwner;
    TClub* FClub = nullptr;
    std::optional<int> FClubCompanyId;
    QString FClubCurrencyCode;
    std::shared_ptr<void> FDocSctOwner;
    TDBList<TDocSct>* FDocSctList = nullptr;
    std::shared_ptr<void> FDocSettOwner;
    TDBList<TDocSett>* FDocSettList = nullptr;
    std::shared_ptr<void> FTagOwner;
    TDBList<TTag>* FTagList = nullptr;
};
