/*
 * Holds the program's settings in memory, one field per setting, and keeps them in step with an
 * INI file and a settings server. Create gives the switches their defaults and then loads the
 * file. Setters of stored settings write the file first and the field second; the server's list
 * goes into the file and reaches the fields through a reload, while the account switches live in
 * memory only. FMutex guards the fields, and the methods here use neither file nor server while
 * they hold it. Helpers at the end turn a name into letters and letters into a colour.
 */
#include "Sys.VarSettingsVantor.h"

#include "Sys.DateTime.h"
#include "Sys.Exceptions.h"
#include "Sys.FormatSettings.h"
#include "Sys.InitApp.h"

#include <QMutexLocker>
#include <cmath>
#include <algorithm>
#include <QStringList>
#include <QHash>
#include <QRegularExpression>

namespace {

// Qt reads MM as the month and mm as minutes, so the capitals matter. What is written with this
// format must stay readable by ParseRatingDate, which wants year, month and day split by dots.
const QString kRatingDateFormat = QStringLiteral("yyyy.MM.dd");

// The rating date as the settings keep it: "yyyy.mm.dd", optionally followed by
// a time "hh.nn.ss"; "." separates both. Zero when the text is no such date.
TDateTime ParseRatingDate(const QString& aText) {
    // Groups 1 to 3 are the date, 4 and 5 the hours and minutes, 6 the seconds. Hours need
    // minutes, seconds may be left out, and blanks around the text are allowed. Static, so the
    // pattern is built once for all calls.
    static const QRegularExpression re(QStringLiteral(
        R"(^\s*(\d{1,4})\.(\d{1,2})\.(\d{1,2})(?:\s+(\d{1,2})\.(\d{1,2})(?:\.(\d{1,2}))?)?\s*$)"));
    const QRegularExpressionMatch m = re.match(aText);
    if (!m.hasMatch()) return TDateTime();
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    // The pattern only counts digits, so a month 13 gets this far and is turned away by QDate.
    // toInt cannot fail here on one to four digits.
    if (!date.isValid()) return TDateTime();
    QTime time(0, 0);
    if (m.hasCaptured(4)) {
        // "9.05" gives 09:05:00, because a missing group 6 counts as zero seconds. An hour such as
        // 25 passes the pattern but makes an invalid QTime, and then the whole text counts as no
        // date rather than as midnight.
        time = QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.hasCaptured(6) ? m.captured(6).toInt() : 0);
        if (!time.isValid()) return TDateTime();
    }
    return TDateTime::FromDateTime(date, time);
}

// Reads the clock at each call, so a program left running over the turn of the year changes its
// answer without a reload: 2021 gives false, 2022 and later give true.
bool AfterPrinterDriverYears() { return TDateTime::Now().Year() > 2021; }

}  // namespace

TSysVarSettingsVantor::TSysVarSettingsVantor() = default;

TSysVarSettingsVantor& TSysVarSettingsVantor::GetInstance() {
    // Made before it loads, so anything asking for it during the load gets this object.
    static TSysVarSettingsVantor* instance = [] {
        static TSysVarSettingsVantor obj;
        obj.Create();
        return &obj;
    }();
    return *instance;
}

// Can run more than once, as ResetForTests shows. The section name has to come first, because
// LoadConfigIni and the setters it calls read and write under ModuleSection(). ResetSwitches is a
// separate step, since the file load does not touch the account switches.
void TSysVarSettingsVantor::Create() {
    AppName = TSysInitApp::GetInstance().AppName();
    {
        // The braces end this lock before ResetSwitches and the load, which lock FMutex
        // themselves.
        QMutexLocker lock(&FMutex);
        FModuleSection = AppName;
    }
    ResetSwitches();
    LoadConfigIni();
    // A first prompt comes five days after the first start.
    if (RatingAskedDate().isEmpty()) MarkRatingAsked();
}

// Drops what would outlive a normal reload, then starts over. The club must go before Create: with
// it still there, the last step of LoadConfigIni would put the old club's company and currency
// over those from the file.
void TSysVarSettingsVantor::ResetForTests() {
    ClearClubInfo();
    ClearDocSctAndDocSett();
    SetTagList(nullptr, nullptr);
    SetSettingsServer(nullptr);
    Create();
}

// Puts the account switches back to their values from before the server has answered. Everything
// is assigned under one lock, so a getter waits until the whole set is done. Create and
// GetSystemSetting both start from here; the latter saves the two row limits first and puts them
// back.
void TSysVarSettingsVantor::ResetSwitches() {
    QMutexLocker lock(&FMutex);
    FEnablePTSession = false;
    FEnableParentSupplie = false;
    FEnablePenProd = false;
    FCheckFingerprint = false;
    FDirectDebitLoadAllCustomers = false;
    FEnableMBPay = false;
    FEnableBrevo = false;
    FNewCalendarEnabled = false;
    FAccessesForNumberOfDays = false;
    // The one flag that resets to true: when the server sends no value for it, it stays on.
    FRequiresADDsignature = true;
    FEnableMemberImport = false;
    FClassAdvancePriority = false;
    FEnableAI = false;
    FEnableDrinkMachine = false;
    // Off here although GetSystemSetting turns it on, so after a reset it is off until the system
    // settings are read.
    FNPSEnabled = false;
    FPropecImportMaxRows = 0;
    // Holds until the server sends EventAdvanceNotify. Unlike the row limits it is not saved by
    // GetSystemSetting, so it falls back to 60 whenever the server leaves it out.
    FEventAdvanceNotify = 60;
    FMemberImportMaxRows = 0;
}

// Locks FMutex itself, so the methods here ask for the section before they take the lock.
QString TSysVarSettingsVantor::ModuleSection() const {
    QMutexLocker lock(&FMutex);
    return FModuleSection;
}

// The id is appended with no separator: section "App" and club 12 give "App12", club 0 gives
// "App0". Each club so keeps its document defaults apart from the module's own section.
QString TSysVarSettingsVantor::ClubSection(int aClubId) const { return ModuleSection() + QString::number(aClubId); }

// Reads the stored settings into the fields, then forces the fixed ones, then sets a few that have
// no key. It runs at start and again after RefreshServerSettings has copied the server's list into
// the file, which is the step that makes those values visible to the getters. A key name here must
// match the one in the property's setter, or a saved value would not come back.
void TSysVarSettingsVantor::LoadConfigIni() {
    // Lives until the function returns, so it spans the reads, the Force writes and the setters
    // below; an unnamed temporary would end on this line. Locals end in reverse order, so it goes
    // after the lock taken at the bottom is released.
    const TFileScope file;
    const QString section = ModuleSection();
    // The last argument is the value for a key the file does not hold, so with an empty file the
    // fields end up with the defaults listed here.
    Assign(FNumberCopiesInvoice, GetValue(section, QStringLiteral("NumberCopiesInvoice"), 1));
    Assign(FPrinterMarg, GetValue(section, QStringLiteral("PrinterMarg"), 0));
    Assign(FPrinterColumn, GetValue(section, QStringLiteral("PrinterColumn"), 48));
    Assign(FPrinterRound, GetValue(section, QStringLiteral("PrinterRound"), QStringLiteral("###,##0.00")));
    // Goes through the setter and not Assign, because the setter applies the year rule: after 2021
    // a stored false is replaced by true in the file as well as in the field.
    SetPrinterDrivers(GetValue(section, QStringLiteral("PrinterDrivers"), false));
    Assign(FUseActivePrinter, GetValue(section, QStringLiteral("UseActivePrinter"), true));
    Assign(FUsePrinter, GetValue(section, QStringLiteral("UsePrinter"), QString()));
    Assign(FActivePOSPrinter, GetValue(section, QStringLiteral("ActivePOSPrinter"), false));
    Assign(FSelectPrinter, GetValue(section, QStringLiteral("SelectPrinter"), true));
    Assign(FOpenCashBox, GetValue(section, QStringLiteral("OpenCashBox"), false));
    Assign(FIdleTime, GetValue(section, QStringLiteral("IdleTime"), 15));
    Assign(FMailingShowImportTip, GetValue(section, QStringLiteral("MailingShowImportTip"), false));
    Assign(FLoginSubTitle, GetValue(section, QStringLiteral("LoginSubTitle"), QStringLiteral("Vantor")));
    Assign(FEntityPhotoId, GetValue(section, QStringLiteral("EntityPhotoId"), QString()));
    // Empty until a first refresh has stored a version. RefreshServerSettings compares the
    // server's version with this field, so a new file leads to a full copy.
    Assign(FRecVersion, GetValue(section, QStringLiteral("RecVersion"), QString()));
    Assign(FUseSchCEnt, GetValue(section, QStringLiteral("UseSchCEnt"), false));
    Assign(FShowProdClaOptOnClassX, GetValue(section, QStringLiteral("ShowProdClaOptOnClassX"), false));
    Assign(FPrintEndDateOnAdhesionContract, GetValue(section, QStringLiteral("PrintEndDateOnAdhesionContract"), 0));
    // Colours are kept as text, "$" and eight hex digits with alpha first: $FF33B8A5 is opaque
    // with red 33, green B8 and blue A5. The text is not checked here; a bad one is passed on as
    // it stands.
    Assign(FDasboardActiveMemberColor, GetValue(section, QStringLiteral("DasboardActiveMemberColor"), QStringLiteral("$FF33B8A5")));
    Assign(FDasboardCanceledMemberColor, GetValue(section, QStringLiteral("DasboardCanceledMemberColor"), QStringLiteral("$FFEF484F")));
    Assign(FDasboardRegMemberColor, GetValue(section, QStringLiteral("DasboardRegMemberColor"), QStringLiteral("$FF85CAE7")));
    Assign(FDasboardFirstRegMemberColor, GetValue(section, QStringLiteral("DasboardFirstRegMemberColor"), QStringLiteral("$FF7F7F7F")));
    Assign(FDasboardTitleColor, GetValue(section, QStringLiteral("DasboardTitleColor"), QStringLiteral("$FF7F7F7F")));
    Assign(FDasboardAxisColor, GetValue(section, QStringLiteral("DasboardAxisColor"), QStringLiteral("$FF7F7F7F")));
    Assign(FMenuSideColor, GetValue(section, QStringLiteral("MenuSideColor"), QStringLiteral("$FF232b31")));
    // Alpha 28 in hex is 40 of 255, about 16 percent, and 14 is 20, about 8 percent, so these are
    // thin white layers. The empty colour further down has alpha 00 and is fully transparent.
    Assign(FMenuSideParent1Color, GetValue(section, QStringLiteral("MenuSideParent1Color"), QStringLiteral("$28FFFFFF")));
    Assign(FMenuSideParent2Color, GetValue(section, QStringLiteral("MenuSideParent2Color"), QStringLiteral("$14FFFFFF")));
    Assign(FMenuSideSub1Color, GetValue(section, QStringLiteral("MenuSideSub1Color"), QStringLiteral("$28FFFFFF")));
    Assign(FMenuSideSub2Color, GetValue(section, QStringLiteral("MenuSideSub2Color"), QStringLiteral("$14FFFFFF")));
    Assign(FMenuSideEmptyColor, GetValue(section, QStringLiteral("MenuSideEmptyColor"), QStringLiteral("$00FFFFFF")));
    Assign(FFormTextMainHeaderColor, GetValue(section, QStringLiteral("FormTextMainHeaderColor"), QStringLiteral("$FF232b31")));
    Assign(FFormHeader2Color, GetValue(section, QStringLiteral("FormHeader2Color"), QStringLiteral("$FFFFFFFF")));
    Assign(FFormTextHeaderColor, GetValue(section, QStringLiteral("FormTextHeaderColor"), QStringLiteral("$FFFFFFFF")));
    Assign(FFormTextHeader2Color, GetValue(section, QStringLiteral("FormTextHeader2Color"), QStringLiteral("$FF7F7F7F")));
    Assign(FFormFooterColor, GetValue(section, QStringLiteral("FormFooterColor"), QStringLiteral("$FFF9F9F9")));
    Assign(FFormTextFooterColor, GetValue(section, QStringLiteral("FormTextFooterColor"), QStringLiteral("$FFFFFFFF")));
    Assign(FGraph01Color, GetValue(section, QStringLiteral("Graph01Color"), QStringLiteral("$FFF1E70D")));
    Assign(FGraph02Color, GetValue(section, QStringLiteral("Graph02Color"), QStringLiteral("$FFFDC70F")));
    Assign(FGraph03Color, GetValue(section, QStringLiteral("Graph03Color"), QStringLiteral("$FFF28F20")));
    Assign(FGraph04Color, GetValue(section, QStringLiteral("Graph04Color"), QStringLiteral("$FFEC6224")));
    Assign(FGraph05Color, GetValue(section, QStringLiteral("Graph05Color"), QStringLiteral("$FFE42426")));
    Assign(FGraph06Color, GetValue(section, QStringLiteral("Graph06Color"), QStringLiteral("$FFC31A7F")));
    Assign(FGraph07Color, GetValue(section, QStringLiteral("Graph07Color"), QStringLiteral("$FF6E398D")));
    Assign(FGraph08Color, GetValue(section, QStringLiteral("Graph08Color"), QStringLiteral("$FF424F9B")));
    Assign(FGraph09Color, GetValue(section, QStringLiteral("Graph09Color"), QStringLiteral("$FF2072B2")));
    Assign(FGraph10Color, GetValue(section, QStringLiteral("Graph10Color"), QStringLiteral("$FF1D96BB")));
    Assign(FGraph11Color, GetValue(section, QStringLiteral("Graph11Color"), QStringLiteral("$FF0A905D")));
    Assign(FGraph12Color, GetValue(section, QStringLiteral("Graph12Color"), QStringLiteral("$FF8CBD3F")));
    Assign(FGraph13Color, GetValue(section, QStringLiteral("Graph13Color"), QStringLiteral("$FF506B24")));
    Assign(FGraph14Color, GetValue(section, QStringLiteral("Graph14Color"), QStringLiteral("$FF9E191B")));
    Assign(FGraphBorderColor, GetValue(section, QStringLiteral("GraphBorderColor"), QStringLiteral("$FFF0F0F0")));
    Assign(FGraph01SoftColor, GetValue(section, QStringLiteral("Graph01SoftColor"), QStringLiteral("$FF8FC5CA")));
    Assign(FGraph02SoftColor, GetValue(section, QStringLiteral("Graph02SoftColor"), QStringLiteral("$FF77A2A8")));
    // Club, company and currency are read like any other key, but the block at the end replaces
    // the company id and the currency when a club is in use. The club's id, name and colour have
    // no such override.
    Assign(FClubId, GetValue(section, QStringLiteral("ClubId"), 0));
    Assign(FClubName, GetValue(section, QStringLiteral("ClubName"), QStringLiteral("Clube indefinido")));
    Assign(FClubColor, GetValue(section, QStringLiteral("ClubColor"), QStringLiteral("$FF232b31")));
    Assign(FCompanyId, GetValue(section, QStringLiteral("CompanyId"), 0));
    Assign(FCompanyName, GetValue(section, QStringLiteral("CompanyName"), QStringLiteral("Empresa indefinida")));
    Assign(FCurrencyCode, GetValue(section, QStringLiteral("CurrencyCode"), QStringLiteral("EUR")));
    Assign(FMultipleClub, GetValue(section, QStringLiteral("MultipleClub"), false));
    Assign(FKeystilePath, GetValue(section, QStringLiteral("KeystilePath"), QStringLiteral("C:\\Program Files (x86)\\QEN\\Keystile\\Keystile.exe")));
    // Not a plain Assign, because a "#" in the stored text may stand for a line break.
    LoadWarningMessage(GetValue(section, QStringLiteral("WarningMessage"), QString()));
    Assign(FWarningMessageColor, GetValue(section, QStringLiteral("WarningMessageColor"), QStringLiteral("$FFF4CCD7")));
    Assign(FMaleColor, GetValue(section, QStringLiteral("MaleColor"), QStringLiteral("$FF8FC5CA")));
    Assign(FFemaleColor, GetValue(section, QStringLiteral("FemaleColor"), QStringLiteral("$FFEB5963")));
    Assign(FGridSelectedRowColor, GetValue(section, QStringLiteral("GridSelectedRowColor"), QStringLiteral("$FFE5E5E5")));
    // This default is "#" and six digits, while LinkColor on the next line has "$" and eight for
    // the same shade, so code that parses these settings has to accept both forms.
    Assign(FGridLinkColor, GetValue(section, QStringLiteral("GridLinkColor"), QStringLiteral("#266BA6")));
    Assign(FLinkColor, GetValue(section, QStringLiteral("LinkColor"), QStringLiteral("$FF266BA6")));
    Assign(FAssessmentGraphColor1, GetValue(section, QStringLiteral("AssessmentGraphColor1"), QStringLiteral("$FF232B31")));
    Assign(FAssessmentGraphColor2, GetValue(section, QStringLiteral("AssessmentGraphColor2"), QStringLiteral("$FFB7B7B7")));
    Assign(FWorkoutPlanRatingEasy, GetValue(section, QStringLiteral("WorkoutPlanRatingEasy"), QStringLiteral("$FF2A7B9B")));
    Assign(FWorkoutPlanRatingGood, GetValue(section, QStringLiteral("WorkoutPlanRatingGood"), QStringLiteral("$FF57C785")));
    Assign(FWorkoutPlanRatingHard, GetValue(section, QStringLiteral("WorkoutPlanRatingHard"), QStringLiteral("$FFC70039")));
    Assign(FTtNoneColor, GetValue(section, QStringLiteral("TtNoneColor"), QStringLiteral("$FF868686")));
    Assign(FTtFitnessAssessmentColor, GetValue(section, QStringLiteral("TtFitnessAssessmentColor"), QStringLiteral("$FF2A7B9B")));
    Assign(FTtWorkoutPlanColor, GetValue(section, QStringLiteral("TtWorkoutPlanColor"), QStringLiteral("$FFC70039")));
    Assign(FTtNutritionAssesmentColor, GetValue(section, QStringLiteral("TtNutritionAssesmentColor"), QStringLiteral("$FF00BAAD")));
    Assign(FTtNutritionPlanColor, GetValue(section, QStringLiteral("TtNutritionPlanColor"), QStringLiteral("$FF007F74")));
    Assign(FTtPTSessionColor, GetValue(section, QStringLiteral("TtPTSessionColor"), QStringLiteral("$FFFFC300")));
    Assign(FTtPhysiotherapyColor, GetValue(section, QStringLiteral("TtPhysiotherapyColor"), QStringLiteral("$FF0D0069")));
    // The four absence colours share one default but have separate keys, so each can be changed
    // alone.
    Assign(FTtAbsent7DaysColor, GetValue(section, QStringLiteral("TtAbsent7DaysColor"), QStringLiteral("$FFFFF59F")));
    Assign(FTtAbsent14DaysColor, GetValue(section, QStringLiteral("TtAbsent14DaysColor"), QStringLiteral("$FFFFF59F")));
    Assign(FTtAbsent28DaysColor, GetValue(section, QStringLiteral("TtAbsent28DaysColor"), QStringLiteral("$FFFFF59F")));
    Assign(FTtAbsent56DaysColor, GetValue(section, QStringLiteral("TtAbsent56DaysColor"), QStringLiteral("$FFFFF59F")));
    Assign(FTtFollowUpColor, GetValue(section, QStringLiteral("TtFollowUpColor"), QStringLiteral("$FFFFB69D")));
    Assign(FTtBirthdayColor, GetValue(section, QStringLiteral("TtBirthdayColor"), QStringLiteral("$FFAAE0FF")));
    Assign(FDemoMode, GetValue(section, QStringLiteral("DemoMode"), false));
    Assign(FDDInvoiceEmailSend, GetValue(section, QStringLiteral("DDInvoiceEmailSend"), false));
    Assign(FDirDebCanAuthorizedPerPay, GetValue(section, QStringLiteral("DirDebCanAuthorizedPerPay"), false));
    Assign(FCanEditCustomCod, GetValue(section, QStringLiteral("CanEditCustomCod"), false));
    Assign(FNoPictureColor, GetValue(section, QStringLiteral("NoPictureColor"), QStringLiteral("$FFE9EBF0")));
    Assign(FSpecific, GetValue(section, QStringLiteral("Specific"), false));

    // These two are kept in RatingSection and not under the module's section, which is the one
    // GetSettings writes the server's values to.
    Assign(FRatingDone, GetValue(RatingSection, QStringLiteral("RatingDone"), false));
    Assign(FRatingAskedDate, GetValue(RatingSection, QStringLiteral("RatingAskedDate"), QString()));

    // Fixed values: whatever the file holds is replaced. Only keys whose stored
    // text differs are written, which leaves the same file with far fewer writes.
    const TUse ini;
    // Setters for these properties exist too, but a value set through them lasts only until the
    // next load puts the fixed one back. To change one for good, change it here.
    Force(*ini, section, QStringLiteral("MultiTab"), true, FMultiTab);
    Force(*ini, section, QStringLiteral("JustOneTabPerFormType"), true, FJustOneTabPerFormType);
    Force(*ini, section, QStringLiteral("MainTitle"), QStringLiteral("Vantor Cloud"), FMainTitle);
    Force(*ini, section, QStringLiteral("MenuIconColor"), QStringLiteral("$FFEFEFEF"), FMenuIconColor);
    Force(*ini, section, QStringLiteral("MenuFontColor"), QStringLiteral("$FFEFEFEF"), FMenuFontColor);
    Force(*ini, section, QStringLiteral("TabActiveColor"), QStringLiteral("$FFFFFFFF"), FTabActiveColor);
    Force(*ini, section, QStringLiteral("TabInactiveColor"), QStringLiteral("$FFF0F0F0"), FTabInactiveColor);
    Force(*ini, section, QStringLiteral("TabTextInactiveColor"), QStringLiteral("$FF7F7F7F"), FTabTextInactiveColor);
    Force(*ini, section, QStringLiteral("TabTextActiveColor"), QStringLiteral("$FF232b31"), FTabTextActiveColor);
    Force(*ini, section, QStringLiteral("TabActiveLineColor"), QStringLiteral("$FF232b31"), FTabActiveLineColor);
    Force(*ini, section, QStringLiteral("TabInactiveLineColor"), QStringLiteral("$FF7F7F7F"), FTabInactiveLineColor);
    Force(*ini, section, QStringLiteral("FormFontColor"), QStringLiteral("$FF232b31"), FFormFontColor);
    Force(*ini, section, QStringLiteral("FormBackgroundColor"), QStringLiteral("$FFFFFFFF"), FFormBackgroundColor);
    Force(*ini, section, QStringLiteral("FormBackground2Color"), QStringLiteral("$FFF0F0F0"), FFormBackground2Color);
    Force(*ini, section, QStringLiteral("FormMainHeaderColor"), QStringLiteral("$FFFFFFFF"), FFormMainHeaderColor);
    Force(*ini, section, QStringLiteral("FormHeaderColor"), QStringLiteral("$FF232b31"), FFormHeaderColor);
    Force(*ini, section, QStringLiteral("ButtonActiveFillColor"), QStringLiteral("$FF232b31"), FButtonActiveFillColor);
    Force(*ini, section, QStringLiteral("ButtonActiveStrokeColor"), QStringLiteral("$FF232b31"), FButtonActiveStrokeColor);
    // The key says ButtonTextActiveFillColor while the property is ButtonTextActiveColor; its
    // setter uses this same key, and the inactive text colour follows the same pattern. Changing a
    // key in one place only would leave the setter writing where no load looks.
    Force(*ini, section, QStringLiteral("ButtonTextActiveFillColor"), QStringLiteral("$FFEFEFEF"), FButtonTextActiveColor);
    Force(*ini, section, QStringLiteral("ButtonInactiveFillColor"), QStringLiteral("$FFEFEFEF"), FButtonInactiveFillColor);
    Force(*ini, section, QStringLiteral("ButtonInactiveStrokeColor"), QStringLiteral("$FFE5E5E5"), FButtonInactiveStrokeColor);
    Force(*ini, section, QStringLiteral("ButtonTextInactiveFillColor"), QStringLiteral("$FF232b31"), FButtonTextInactiveColor);
    Force(*ini, section, QStringLiteral("ButtonRemoveFillColor"), QStringLiteral("$FFFFFFFF"), FButtonRemoveFillColor);
    Force(*ini, section, QStringLiteral("ButtonRemoveStrokeColor"), QStringLiteral("$FFC70039"), FButtonRemoveStrokeColor);
    Force(*ini, section, QStringLiteral("ButtonTextRemoveColor"), QStringLiteral("$FFC70039"), FButtonTextRemoveColor);
    Force(*ini, section, QStringLiteral("PPSUnpaidColor"), QStringLiteral("$FFC70039"), FPPSUnpaidColor);
    Force(*ini, section, QStringLiteral("PPSPaidColor"), QStringLiteral("$FF00BAAD"), FPPSPaidColor);
    Force(*ini, section, QStringLiteral("PPSSuspendedColor"), QStringLiteral("$FFFFC300"), FPPSSuspendedColor);
    Force(*ini, section, QStringLiteral("PPSAuthorizedColor"), QStringLiteral("$FF266BA6"), FPPSAuthorizedColor);
    Force(*ini, section, QStringLiteral("PPSSCancelColor"), QStringLiteral("$FF7F7F7F"), FPPSSCancelColor);
    Force(*ini, section, QStringLiteral("PPSSOutOfRangeColor"), QStringLiteral("$FFD3D4D9"), FPPSSOutOfRangeColor);
    Force(*ini, section, QStringLiteral("PPSSSelectedColor"), QStringLiteral("$FFC0C0C0"), FPPSSSelectedColor);
    Force(*ini, section, QStringLiteral("WktNoneColor"), QStringLiteral("$FF7F7F7F"), FWktNoneColor);
    Force(*ini, section, QStringLiteral("WktWarmupColor"), QStringLiteral("$FF266BA6"), FWktWarmupColor);
    Force(*ini, section, QStringLiteral("WktFitnessColor"), QStringLiteral("$FFC70039"), FWktFitnessColor);
    Force(*ini, section, QStringLiteral("WktStretchingColor"), QStringLiteral("$FFFFBA00"), FWktStretchingColor);
    Force(*ini, section, QStringLiteral("EventTypeNone"), QStringLiteral("$FFB2B2B2"), FEventTypeNone);
    Force(*ini, section, QStringLiteral("EventTypeFitnessAssessment"), QStringLiteral("$FF2A7B9B"), FEventTypeFitnessAssessment);
    Force(*ini, section, QStringLiteral("EventTypeWorkoutPlan"), QStringLiteral("$FFC70039"), FEventTypeWorkoutPlan);
    Force(*ini, section, QStringLiteral("EventTypeNutritionAssesment"), QStringLiteral("$FF00BAAD"), FEventTypeNutritionAssesment);
    Force(*ini, section, QStringLiteral("EventTypePTSession"), QStringLiteral("$FFFFC300"), FEventTypePTSession);
    Force(*ini, section, QStringLiteral("EventTypePhysiotherapy"), QStringLiteral("$FF0D0069"), FEventTypePhysiotherapy);
    Force(*ini, section, QStringLiteral("EventTypeBusy"), QStringLiteral("$FF57565c"), FEventTypeBusy);
    Force(*ini, section, QStringLiteral("EventTypeSheduleClass_ReadOnly"), QStringLiteral("$FFFF5733"), FEventTypeSheduleClass_ReadOnly);
    Force(*ini, section, QStringLiteral("EventTypeAvailable"), QStringLiteral("$FFebf5fc"), FEventTypeAvailable);

    // Memory only.
    SetFormFontErrorColor(QStringLiteral("$FFC70039"));
    SetWktFunctionalTraining(QStringLiteral("$FFFF3708"));
    SetWktTherapeuticTraining(QStringLiteral("$FF00B980"));
    // "." is not a run of "#<id>;" tokens, so TSysVarPermissions::DeniedIds reads it as a list
    // that denies every id.
    SetDeniedRoleUIForImport(QStringLiteral("."));
    // Each load empties these two, also the load inside RefreshServerSettings, so whoever fills
    // them has to do it afterwards.
    SetATUser(QString());
    SetATPass(QString());

    // The club in use outlives a reload of the file: its company and currency
    // come from the club, not from whatever the file holds.
    QMutexLocker lock(&FMutex);
    // Locked only at this point, since the setters above lock FMutex themselves. Both conditions
    // count: a club without a company id leaves the file's values alone, currency included.
    // SetClubCopy keeps the two values beside the club pointer, so no member of TClub is needed
    // here.
    if (FClub && FClubCompanyId) {
        FCompanyId = *FClubCompanyId;
        FCurrencyCode = FClubCurrencyCode;
    }
}

// Makes the file and the field agree on a fixed flag. The field is set whether or not a write was
// needed; aIni is only read, and the write goes through SetValue.
void TSysVarSettingsVantor::Force(const TIniFile& aIni, const QString& aSection, const QString& aKey, bool aValue,
                                  bool& aField) {
    // A missing key reads as empty text, which is neither "1" nor "0", so it is written as well. A
    // stored "true" also counts as different.
    if (aIni.ReadString(aSection, aKey, QString()) != (aValue ? QStringLiteral("1") : QStringLiteral("0")))
        SetValue(aSection, aKey, aValue);
    Assign(aField, aValue);
}

// The same step for text. The comparison is exact, so $FF232B31 in the file is written again when
// the fixed value is $FF232b31.
void TSysVarSettingsVantor::Force(const TIniFile& aIni, const QString& aSection, const QString& aKey,
                                  const QString& aValue, QString& aField) {
    // ValueExists is asked because a missing key and an empty stored one both read as empty text.
    // Without it, forcing an empty value would not create the key.
    if (!aIni.ValueExists(aSection, aKey) || aIni.ReadString(aSection, aKey, QString()) != aValue)
        SetValue(aSection, aKey, aValue);
    Assign(aField, aValue);
}

// Turns the stored text into the one the getter returns and changes only the field, so the file
// keeps its "#". "Closed today#Back on Monday" becomes two lines.
void TSysVarSettingsVantor::LoadWarningMessage(const QString& aStored) {
    // The test for "font color" minds case, and one hit anywhere spares the whole text: a colour
    // such as #FF0000 in it would otherwise be torn apart by a line break.
    QString text = aStored;
    // "#" marks a line break in a plain text; an HTML text keeps its colours.
    if (!text.contains(QStringLiteral("font color"), Qt::CaseSensitive))
        text.replace(QStringLiteral("#"), QStringLiteral("\r\n"));
    QMutexLocker lock(&FMutex);
    FWarningMessage = text;
}

QString TSysVarSettingsVantor::WarningMessage() const {
    QMutexLocker lock(&FMutex);
    return FWarningMessage;
}

// Keeps the text exactly as given in both places. A "#" in it is not turned into a line break here
// but by LoadWarningMessage at the next load.
void TSysVarSettingsVantor::SetWarningMessage(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("WarningMessage"), aValue);
    QMutexLocker lock(&FMutex);
    FWarningMessage = aValue;
}

// From 2022 on the stored choice no longer matters and the lock is not even taken. Before that the
// field decides.
bool TSysVarSettingsVantor::PrinterDrivers() const {
    if (AfterPrinterDriverYears()) return true;
    QMutexLocker lock(&FMutex);
    return FPrinterDrivers;
}

// Applies the year rule before storing, so SetPrinterDrivers(false) after 2021 writes and keeps
// true. LoadConfigIni calls this as well, which means that a load also writes this key.
void TSysVarSettingsVantor::SetPrinterDrivers(bool aValue) {
    const bool value = AfterPrinterDriverYears() ? true : aValue;
    SetValue(ModuleSection(), QStringLiteral("PrinterDrivers"), value);
    QMutexLocker lock(&FMutex);
    FPrinterDrivers = value;
}

// After a load this is the company of the club in use, if that club gave one, and otherwise the
// file's CompanyId.
int TSysVarSettingsVantor::CompanyId() const {
    QMutexLocker lock(&FMutex);
    return FCompanyId;
}

// Unlike most setters here it does not write the file, although the load reads a CompanyId key.
// The value holds until the next load takes the one from the club or the file.
void TSysVarSettingsVantor::SetCompanyId(int aValue) {
    QMutexLocker lock(&FMutex);
    FCompanyId = aValue;
}

QString TSysVarSettingsVantor::CurrencyCode() const {
    QMutexLocker lock(&FMutex);
    return FCurrencyCode;
}

// In memory only, like SetCompanyId, and replaced by the same step at the end of LoadConfigIni.
void TSysVarSettingsVantor::SetCurrencyCode(const QString& aValue) {
    QMutexLocker lock(&FMutex);
    FCurrencyCode = aValue;
}

// Reads the settings anew at each call, so a change of club shows at once without a reload; the
// field just mirrors the last answer. A club with no stored choice gets NoDocumentDefault. The
// read comes before the lock, because ClubSection and ClubId lock FMutex themselves.
int TSysVarSettingsVantor::ReadClubDocument(const QString& aKey, int& aField) {
    const int value = GetValue(ClubSection(ClubId()), aKey, NoDocumentDefault);
    QMutexLocker lock(&FMutex);
    aField = value;
    return value;
}

// With 7 stored, writing 0 sets the field to 0 but leaves 7 in the file, so the next
// ReadClubDocument returns 7 and puts it back into the field.
void TSysVarSettingsVantor::WriteClubDocument(const QString& aKey, int aValue, int& aField) {
    // 0 means "nothing chosen here": the stored default stays.
    if (aValue != 0) SetValue(ClubSection(ClubId()), aKey, aValue);
    QMutexLocker lock(&FMutex);
    aField = aValue;
}

// This getter and the three like it are not const, since each read also refreshes its field. They
// follow ClubId(), so the answer changes with SetClubId.
int TSysVarSettingsVantor::DocumenSector() { return ReadClubDocument(QStringLiteral("DocumenSector"), FDocumenSector); }
void TSysVarSettingsVantor::SetDocumenSector(int aValue) {
    WriteClubDocument(QStringLiteral("DocumenSector"), aValue, FDocumenSector);
}
int TSysVarSettingsVantor::DocumenSetting() { return ReadClubDocument(QStringLiteral("DocumenSetting"), FDocumenSetting); }
void TSysVarSettingsVantor::SetDocumenSetting(int aValue) {
    WriteClubDocument(QStringLiteral("DocumenSetting"), aValue, FDocumenSetting);
}
// The Supplie pair has keys of its own in the same club section, so a choice made for one pair
// does not move the other.
int TSysVarSettingsVantor::DocumenSectorSupplie() {
    return ReadClubDocument(QStringLiteral("DocumenSectorSupplie"), FDocumenSectorSupplie);
}
void TSysVarSettingsVantor::SetDocumenSectorSupplie(int aValue) {
    WriteClubDocument(QStringLiteral("DocumenSectorSupplie"), aValue, FDocumenSectorSupplie);
}
int TSysVarSettingsVantor::DocumenSettingSupplie() {
    return ReadClubDocument(QStringLiteral("DocumenSettingSupplie"), FDocumenSettingSupplie);
}
void TSysVarSettingsVantor::SetDocumenSettingSupplie(int aValue) {
    WriteClubDocument(QStringLiteral("DocumenSettingSupplie"), aValue, FDocumenSettingSupplie);
}

// Once true, ShouldShowRating answers false before it looks at any date.
bool TSysVarSettingsVantor::RatingDone() const {
    QMutexLocker lock(&FMutex);
    return FRatingDone;
}

// Can also set the flag back to false; the prompt then depends on the asked date again.
void TSysVarSettingsVantor::SetRatingDone(bool aValue) {
    SetValue(RatingSection, QStringLiteral("RatingDone"), aValue);
    QMutexLocker lock(&FMutex);
    FRatingDone = aValue;
}

// The text as stored, not a date; ParseRatingDate reads it when ShouldShowRating needs it.
QString TSysVarSettingsVantor::RatingAskedDate() const {
    QMutexLocker lock(&FMutex);
    return FRatingAskedDate;
}

// Takes any text unchecked. One that ParseRatingDate cannot read holds the prompt back, and an
// empty one makes the next Create store today's date.
void TSysVarSettingsVantor::SetRatingAskedDate(const QString& aValue) {
    SetValue(RatingSection, QStringLiteral("RatingAskedDate"), aValue);
    QMutexLocker lock(&FMutex);
    FRatingAskedDate = aValue;
}

// Uses one reading of the clock for the whole answer, so an unreadable date, which is replaced by
// that same moment, gives a difference of exactly zero.
bool TSysVarSettingsVantor::ShouldShowRating() const {
    if (RatingDone()) return false;
    const TDateTime now = TDateTime::Now();
    TDateTime asked = ParseRatingDate(RatingAskedDate());
    // A date that does not read counts as today: no prompt until a valid one is stored.
    if (asked.IsZero()) asked = now;
    // Integer division drops the part day. Asked on the 1st at midnight, the 5th at 23:59 gives 4
    // and no prompt, the 6th at 00:00 gives 5 and a prompt. An asked date in the future gives zero
    // or less and no prompt either.
    const qint64 wholeDays = (now.Ms() - asked.Ms()) / TDateTime::MsPerDay;
    return wholeDays > 4;
}

// Writes the date without a time, which ParseRatingDate reads as midnight, so the days count from
// the start of today and not from the moment of asking.
void TSysVarSettingsVantor::MarkRatingAsked() { SetRatingAskedDate(TDateTime::Today().Date().toString(kRatingDateFormat)); }

// Goes to the file through SetRatingDone, so the prompt stays away in later runs too.
void TSysVarSettingsVantor::MarkRatingDone() { SetRatingDone(true); }

// --- Plain properties ------------------------------------------------------------

int TSysVarSettingsVantor::NumberCopiesInvoice() const {
    // Stands for the getters that follow: the value to return is copied before the lock ends, so
    // the caller holds its own copy and later changes do not reach it.
    QMutexLocker lock(&FMutex);
    return FNumberCopiesInvoice;
}

// The pattern of the stored properties below: SetValue first, then the lock, then the field.
// ModuleSection() locks FMutex, so it must be called before the lock is taken here, and a slow
// file write does not keep the getters of other threads waiting. If the write throws, the field
// keeps its old value.
void TSysVarSettingsVantor::SetNumberCopiesInvoice(int aValue) {
    SetValue(ModuleSection(), QStringLiteral("NumberCopiesInvoice"), aValue);
    QMutexLocker lock(&FMutex);
    FNumberCopiesInvoice = aValue;
}

int TSysVarSettingsVantor::PrinterMarg() const {
    QMutexLocker lock(&FMutex);
    return FPrinterMarg;
}

void TSysVarSettingsVantor::SetPrinterMarg(int aValue) {
    SetValue(ModuleSection(), QStringLiteral("PrinterMarg"), aValue);
    QMutexLocker lock(&FMutex);
    FPrinterMarg = aValue;
}

int TSysVarSettingsVantor::PrinterColumn() const {
    QMutexLocker lock(&FMutex);
    return FPrinterColumn;
}

// No limits are applied here or in the load; zero or a negative number would be stored and
// returned as it is.
void TSysVarSettingsVantor::SetPrinterColumn(int aValue) {
    SetValue(ModuleSection(), QStringLiteral("PrinterColumn"), aValue);
    QMutexLocker lock(&FMutex);
    FPrinterColumn = aValue;
}

QString TSysVarSettingsVantor::PrinterRound() const {
    QMutexLocker lock(&FMutex);
    return FPrinterRound;
}

// The mask is stored without a check, so a faulty one shows only where a number is formatted with
// it. The default in the load, "###,##0.00", groups thousands and keeps two decimals.
void TSysVarSettingsVantor::SetPrinterRound(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("PrinterRound"), aValue);
    QMutexLocker lock(&FMutex);
    FPrinterRound = aValue;
}

bool TSysVarSettingsVantor::UseActivePrinter() const {
    QMutexLocker lock(&FMutex);
    return FUseActivePrinter;
}

// Does not look at UsePrinter, nor the other way round, so a stored printer name stays in place
// whichever way this flag is set.
void TSysVarSettingsVantor::SetUseActivePrinter(bool aValue) {
    SetValue(ModuleSection(), QStringLiteral("UseActivePrinter"), aValue);
    QMutexLocker lock(&FMutex);
    FUseActivePrinter = aValue;
}

QString TSysVarSettingsVantor::UsePrinter() const {
    QMutexLocker lock(&FMutex);
    return FUsePrinter;
}

void TSysVarSettingsVantor::SetUsePrinter(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("UsePrinter"), aValue);
    QMutexLocker lock(&FMutex);
    FUsePrinter = aValue;
}

bool TSysVarSettingsVantor::ActivePOSPrinter() const {
    QMutexLocker lock(&FMutex);
    return FActivePOSPrinter;
}

void TSysVarSettingsVantor::SetActivePOSPrinter(bool aValue) {
    SetValue(ModuleSection(), QStringLiteral("ActivePOSPrinter"), aValue);
    QMutexLocker lock(&FMutex);
    FActivePOSPrinter = aValue;
}

bool TSysVarSettingsVantor::SelectPrinter() const {
    QMutexLocker lock(&FMutex);
    return FSelectPrinter;
}

void TSysVarSettingsVantor::SetSelectPrinter(bool aValue) {
    SetValue(ModuleSection(), QStringLiteral("SelectPrinter"), aValue);
    QMutexLocker lock(&FMutex);
    FSelectPrinter = aValue;
}

bool TSysVarSettingsVantor::OpenCashBox() const {
    QMutexLocker lock(&FMutex);
    return FOpenCashBox;
}

void TSysVarSettingsVantor::SetOpenCashBox(bool aValue) {
    SetValue(ModuleSection(), QStringLiteral("OpenCashBox"), aValue);
    QMutexLocker lock(&FMutex);
    FOpenCashBox = aValue;
}

int TSysVarSettingsVantor::IdleTime() const {
    QMutexLocker lock(&FMutex);
    return FIdleTime;
}

// Stored unchecked, zero and negatives included; the load uses 15 when the file has no value.
void TSysVarSettingsVantor::SetIdleTime(int aValue) {
    SetValue(ModuleSection(), QStringLiteral("IdleTime"), aValue);
    QMutexLocker lock(&FMutex);
    FIdleTime = aValue;
}

bool TSysVarSettingsVantor::MailingShowImportTip() const {
    QMutexLocker lock(&FMutex);
    return FMailingShowImportTip;
}

void TSysVarSettingsVantor::SetMailingShowImportTip(bool aValue) {
    SetValue(ModuleSection(), QStringLiteral("MailingShowImportTip"), aValue);
    QMutexLocker lock(&FMutex);
    FMailingShowImportTip = aValue;
}

QString TSysVarSettingsVantor::LoginSubTitle() const {
    QMutexLocker lock(&FMutex);
    return FLoginSubTitle;
}

void TSysVarSettingsVantor::SetLoginSubTitle(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("LoginSubTitle"), aValue);
    QMutexLocker lock(&FMutex);
    FLoginSubTitle = aValue;
}

QString TSysVarSettingsVantor::EntityPhotoId() const {
    QMutexLocker lock(&FMutex);
    return FEntityPhotoId;
}

void TSysVarSettingsVantor::SetEntityPhotoId(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("EntityPhotoId"), aValue);
    QMutexLocker lock(&FMutex);
    FEntityPhotoId = aValue;
}

// Holds the text from GetRecVersionR7XOffice as of the last refresh. RefreshServerSettings tests
// for equality alone, so the text has to stay in exactly that format.
QString TSysVarSettingsVantor::RecVersion() const {
    QMutexLocker lock(&FMutex);
    return FRecVersion;
}

// Called by RefreshServerSettings once the server's list is in the file. Setting it to empty text
// makes the next refresh copy the list again.
void TSysVarSettingsVantor::SetRecVersion(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("RecVersion"), aValue);
    QMutexLocker lock(&FMutex);
    FRecVersion = aValue;
}

bool TSysVarSettingsVantor::UseSchCEnt() const {
    QMutexLocker lock(&FMutex);
    return FUseSchCEnt;
}

void TSysVarSettingsVantor::SetUseSchCEnt(bool aValue) {
    SetValue(ModuleSection(), QStringLiteral("UseSchCEnt"), aValue);
    QMutexLocker lock(&FMutex);
    FUseSchCEnt = aValue;
}

bool TSysVarSettingsVantor::ShowProdClaOptOnClassX() const {
    QMutexLocker lock(&FMutex);
    return FShowProdClaOptOnClassX;
}

void TSysVarSettingsVantor::SetShowProdClaOptOnClassX(bool aValue) {
    SetValue(ModuleSection(), QStringLiteral("ShowProdClaOptOnClassX"), aValue);
    QMutexLocker lock(&FMutex);
    FShowProdClaOptOnClassX = aValue;
}

int TSysVarSettingsVantor::PrintEndDateOnAdhesionContract() const {
    QMutexLocker lock(&FMutex);
    return FPrintEndDateOnAdhesionContract;
}

// A number and not a switch, although the other settings around it are flags, so values beyond 0
// and 1 are kept as well.
void TSysVarSettingsVantor::SetPrintEndDateOnAdhesionContract(int aValue) {
    SetValue(ModuleSection(), QStringLiteral("PrintEndDateOnAdhesionContract"), aValue);
    QMutexLocker lock(&FMutex);
    FPrintEndDateOnAdhesionContract = aValue;
}

QString TSysVarSettingsVantor::DasboardActiveMemberColor() const {
    QMutexLocker lock(&FMutex);
    return FDasboardActiveMemberColor;
}

// The key is the same text as in LoadConfigIni and has to stay so, letter for letter, here and in
// the other Dasboard setters; otherwise colours already saved would fall back to their defaults.
void TSysVarSettingsVantor::SetDasboardActiveMemberColor(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("DasboardActiveMemberColor"), aValue);
    QMutexLocker lock(&FMutex);
    FDasboardActiveMemberColor = aValue;
}

QString TSysVarSettingsVantor::DasboardCanceledMemberColor() const {
    QMutexLocker lock(&FMutex);
    return FDasboardCanceledMemberColor;
}

void TSysVarSettingsVantor::SetDasboardCanceledMemberColor(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("DasboardCanceledMemberColor"), aValue);
    QMutexLocker lock(&FMutex);
    FDasboardCanceledMemberColor = aValue;
}

QString TSysVarSettingsVantor::DasboardRegMemberColor() const {
    QMutexLocker lock(&FMutex);
    return FDasboardRegMemberColor;
}

void TSysVarSettingsVantor::SetDasboardRegMemberColor(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("DasboardRegMemberColor"), aValue);
    QMutexLocker lock(&FMutex);
    FDasboardRegMemberColor = aValue;
}

QString TSysVarSettingsVantor::DasboardFirstRegMemberColor() const {
    QMutexLocker lock(&FMutex);
    return FDasboardFirstRegMemberColor;
}

void TSysVarSettingsVantor::SetDasboardFirstRegMemberColor(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("DasboardFirstRegMemberColor"), aValue);
    QMutexLocker lock(&FMutex);
    FDasboardFirstRegMemberColor = aValue;
}

QString TSysVarSettingsVantor::DasboardTitleColor() const {
    QMutexLocker lock(&FMutex);
    return FDasboardTitleColor;
}

void TSysVarSettingsVantor::SetDasboardTitleColor(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("DasboardTitleColor"), aValue);
    QMutexLocker lock(&FMutex);
    FDasboardTitleColor = aValue;
}

QString TSysVarSettingsVantor::DasboardAxisColor() const {
    QMutexLocker lock(&FMutex);
    return FDasboardAxisColor;
}

void TSysVarSettingsVantor::SetDasboardAxisColor(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("DasboardAxisColor"), aValue);
    QMutexLocker lock(&FMutex);
    FDasboardAxisColor = aValue;
}

QString TSysVarSettingsVantor::MenuSideColor() const {
    QMutexLocker lock(&FMutex);
    return FMenuSideColor;
}

// The side menu's colours are saved one key at a time, so each call is a write of its own, and a
// reader between two calls gets some old and some new colours.
void TSysVarSettingsVantor::SetMenuSideColor(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("MenuSideColor"), aValue);
    QMutexLocker lock(&FMutex);
    FMenuSideColor = aValue;
}

QString TSysVarSettingsVantor::MenuSideParent1Color() const {
    QMutexLocker lock(&FMutex);
    return FMenuSideParent1Color;
}

void TSysVarSettingsVantor::SetMenuSideParent1Color(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("MenuSideParent1Color"), aValue);
    QMutexLocker lock(&FMutex);
    FMenuSideParent1Color = aValue;
}

QString TSysVarSettingsVantor::MenuSideParent2Color() const {
    QMutexLocker lock(&FMutex);
    return FMenuSideParent2Color;
}

void TSysVarSettingsVantor::SetMenuSideParent2Color(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("MenuSideParent2Color"), aValue);
    QMutexLocker lock(&FMutex);
    FMenuSideParent2Color = aValue;
}

QString TSysVarSettingsVantor::MenuSideSub1Color() const {
    QMutexLocker lock(&FMutex);
    return FMenuSideSub1Color;
}

void TSysVarSettingsVantor::SetMenuSideSub1Color(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("MenuSideSub1Color"), aValue);
    QMutexLocker lock(&FMutex);
    FMenuSideSub1Color = aValue;
}

QString TSysVarSettingsVantor::MenuSideSub2Color() const {
    QMutexLocker lock(&FMutex);
    return FMenuSideSub2Color;
}

void TSysVarSettingsVantor::SetMenuSideSub2Color(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("MenuSideSub2Color"), aValue);
    QMutexLocker lock(&FMutex);
    FMenuSideSub2Color = aValue;
}

QString TSysVarSettingsVantor::MenuSideEmptyColor() const {
    QMutexLocker lock(&FMutex);
    return FMenuSideEmptyColor;
}

void TSysVarSettingsVantor::SetMenuSideEmptyColor(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("MenuSideEmptyColor"), aValue);
    QMutexLocker lock(&FMutex);
    FMenuSideEmptyColor = aValue;
}

QString TSysVarSettingsVantor::FormTextMainHeaderColor() const {
    QMutexLocker lock(&FMutex);
    return FFormTextMainHeaderColor;
}

// Read from the file and so open to change, unlike FormMainHeaderColor, which each load sets back
// to its fixed value.
void TSysVarSettingsVantor::SetFormTextMainHeaderColor(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("FormTextMainHeaderColor"), aValue);
    QMutexLocker lock(&FMutex);
    FFormTextMainHeaderColor = aValue;
}

QString TSysVarSettingsVantor::FormHeader2Color() const {
    QMutexLocker lock(&FMutex);
    return FFormHeader2Color;
}

void TSysVarSettingsVantor::SetFormHeader2Color(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("FormHeader2Color"), aValue);
    QMutexLocker lock(&FMutex);
    FFormHeader2Color = aValue;
}

QString TSysVarSettingsVantor::FormTextHeaderColor() const {
    QMutexLocker lock(&FMutex);
    return FFormTextHeaderColor;
}

void TSysVarSettingsVantor::SetFormTextHeaderColor(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("FormTextHeaderColor"), aValue);
    QMutexLocker lock(&FMutex);
    FFormTextHeaderColor = aValue;
}

QString TSysVarSettingsVantor::FormTextHeader2Color() const {
    QMutexLocker lock(&FMutex);
    return FFormTextHeader2Color;
}

void TSysVarSettingsVantor::SetFormTextHeader2Color(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("FormTextHeader2Color"), aValue);
    QMutexLocker lock(&FMutex);
    FFormTextHeader2Color = aValue;
}

QString TSysVarSettingsVantor::FormFooterColor() const {
    QMutexLocker lock(&FMutex);
    return FFormFooterColor;
}

void TSysVarSettingsVantor::SetFormFooterColor(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("FormFooterColor"), aValue);
    QMutexLocker lock(&FMutex);
    FFormFooterColor = aValue;
}

QString TSysVarSettingsVantor::FormTextFooterColor() const {
    QMutexLocker lock(&FMutex);
    return FFormTextFooterColor;
}

void TSysVarSettingsVantor::SetFormTextFooterColor(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("FormTextFooterColor"), aValue);
    QMutexLocker lock(&FMutex);
    FFormTextFooterColor = aValue;
}

QString TSysVarSettingsVantor::Graph01Color() const {
    QMutexLocker lock(&FMutex);
    return FGraph01Color;
}

// The fourteen numbered graph colours are separate properties and not an array, so a loop over
// them needs its own list of getters. One more takes a default in LoadConfigIni plus a getter and
// a setter that use the same key.
void TSysVarSettingsVantor::SetGraph01Color(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("Graph01Color"), aValue);
    QMutexLocker lock(&FMutex);
    FGraph01Color = aValue;
}

QString TSysVarSettingsVantor::Graph02Color() const {
    QMutexLocker lock(&FMutex);
    return FGraph02Color;
}

void TSysVarSettingsVantor::SetGraph02Color(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("Graph02Color"), aValue);
    QMutexLocker lock(&FMutex);
    FGraph02Color = aValue;
}

QString TSysVarSettingsVantor::Graph03Color() const {
    QMutexLocker lock(&FMutex);
    return FGraph03Color;
}

void TSysVarSettingsVantor::SetGraph03Color(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("Graph03Color"), aValue);
    QMutexLocker lock(&FMutex);
    FGraph03Color = aValue;
}

QString TSysVarSettingsVantor::Graph04Color() const {
    QMutexLocker lock(&FMutex);
    return FGraph04Color;
}

void TSysVarSettingsVantor::SetGraph04Color(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("Graph04Color"), aValue);
    QMutexLocker lock(&FMutex);
    FGraph04Color = aValue;
}

QString TSysVarSettingsVantor::Graph05Color() const {
    QMutexLocker lock(&FMutex);
    return FGraph05Color;
}

void TSysVarSettingsVantor::SetGraph05Color(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("Graph05Color"), aValue);
    QMutexLocker lock(&FMutex);
    FGraph05Color = aValue;
}

QString TSysVarSettingsVantor::Graph06Color() const {
    QMutexLocker lock(&FMutex);
    return FGraph06Color;
}

void TSysVarSettingsVantor::SetGraph06Color(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("Graph06Color"), aValue);
    QMutexLocker lock(&FMutex);
    FGraph06Color = aValue;
}

QString TSysVarSettingsVantor::Graph07Color() const {
    QMutexLocker lock(&FMutex);
    return FGraph07Color;
}

void TSysVarSettingsVantor::SetGraph07Color(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("Graph07Color"), aValue);
    QMutexLocker lock(&FMutex);
    FGraph07Color = aValue;
}

QString TSysVarSettingsVantor::Graph08Color() const {
    QMutexLocker lock(&FMutex);
    return FGraph08Color;
}

void TSysVarSettingsVantor::SetGraph08Color(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("Graph08Color"), aValue);
    QMutexLocker lock(&FMutex);
    FGraph08Color = aValue;
}

QString TSysVarSettingsVantor::Graph09Color() const {
    QMutexLocker lock(&FMutex);
    return FGraph09Color;
}

void TSysVarSettingsVantor::SetGraph09Color(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("Graph09Color"), aValue);
    QMutexLocker lock(&FMutex);
    FGraph09Color = aValue;
}

QString TSysVarSettingsVantor::Graph10Color() const {
    QMutexLocker lock(&FMutex);
    return FGraph10Color;
}

void TSysVarSettingsVantor::SetGraph10Color(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("Graph10Color"), aValue);
    QMutexLocker lock(&FMutex);
    FGraph10Color = aValue;
}

QString TSysVarSettingsVantor::Graph11Color() const {
    QMutexLocker lock(&FMutex);
    return FGraph11Color;
}

void TSysVarSettingsVantor::SetGraph11Color(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("Graph11Color"), aValue);
    QMutexLocker lock(&FMutex);
    FGraph11Color = aValue;
}

QString TSysVarSettingsVantor::Graph12Color() const {
    QMutexLocker lock(&FMutex);
    return FGraph12Color;
}

void TSysVarSettingsVantor::SetGraph12Color(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("Graph12Color"), aValue);
    QMutexLocker lock(&FMutex);
    FGraph12Color = aValue;
}

QString TSysVarSettingsVantor::Graph13Color() const {
    QMutexLocker lock(&FMutex);
    return FGraph13Color;
}

void TSysVarSettingsVantor::SetGraph13Color(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("Graph13Color"), aValue);
    QMutexLocker lock(&FMutex);
    FGraph13Color = aValue;
}

QString TSysVarSettingsVantor::Graph14Color() const {
    QMutexLocker lock(&FMutex);
    return FGraph14Color;
}

void TSysVarSettingsVantor::SetGraph14Color(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("Graph14Color"), aValue);
    QMutexLocker lock(&FMutex);
    FGraph14Color = aValue;
}

QString TSysVarSettingsVantor::GraphBorderColor() const {
    QMutexLocker lock(&FMutex);
    return FGraphBorderColor;
}

void TSysVarSettingsVantor::SetGraphBorderColor(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("GraphBorderColor"), aValue);
    QMutexLocker lock(&FMutex);
    FGraphBorderColor = aValue;
}

QString TSysVarSettingsVantor::Graph01SoftColor() const {
    QMutexLocker lock(&FMutex);
    return FGraph01SoftColor;
}

// Has a key and a default of its own and is not worked out from Graph01Color, so changing that one
// leaves this as it was.
void TSysVarSettingsVantor::SetGraph01SoftColor(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("Graph01SoftColor"), aValue);
    QMutexLocker lock(&FMutex);
    FGraph01SoftColor = aValue;
}

QString TSysVarSettingsVantor::Graph02SoftColor() const {
    QMutexLocker lock(&FMutex);
    return FGraph02SoftColor;
}

void TSysVarSettingsVantor::SetGraph02SoftColor(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("Graph02SoftColor"), aValue);
    QMutexLocker lock(&FMutex);
    FGraph02SoftColor = aValue;
}

// Also part of the section name that the document getters read from, by way of ClubSection.
int TSysVarSettingsVantor::ClubId() const {
    QMutexLocker lock(&FMutex);
    return FClubId;
}

// Moves the document defaults to another section at the same time: the next DocumenSector() reads
// the new club's one. Name, colour, company and the club copy are not touched and have to be set
// by their own calls.
void TSysVarSettingsVantor::SetClubId(int aValue) {
    SetValue(ModuleSection(), QStringLiteral("ClubId"), aValue);
    QMutexLocker lock(&FMutex);
    FClubId = aValue;
}

QString TSysVarSettingsVantor::ClubName() const {
    QMutexLocker lock(&FMutex);
    return FClubName;
}

void TSysVarSettingsVantor::SetClubName(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("ClubName"), aValue);
    QMutexLocker lock(&FMutex);
    FClubName = aValue;
}

QString TSysVarSettingsVantor::ClubColor() const {
    QMutexLocker lock(&FMutex);
    return FClubColor;
}

void TSysVarSettingsVantor::SetClubColor(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("ClubColor"), aValue);
    QMutexLocker lock(&FMutex);
    FClubColor = aValue;
}

QString TSysVarSettingsVantor::CompanyName() const {
    QMutexLocker lock(&FMutex);
    return FCompanyName;
}

// Goes to the file, while SetCompanyId does not. After a restart the name set here comes back, but
// the id is the one the file or the club gives.
void TSysVarSettingsVantor::SetCompanyName(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("CompanyName"), aValue);
    QMutexLocker lock(&FMutex);
    FCompanyName = aValue;
}

bool TSysVarSettingsVantor::MultipleClub() const {
    QMutexLocker lock(&FMutex);
    return FMultipleClub;
}

void TSysVarSettingsVantor::SetMultipleClub(bool aValue) {
    SetValue(ModuleSection(), QStringLiteral("MultipleClub"), aValue);
    QMutexLocker lock(&FMutex);
    FMultipleClub = aValue;
}

QString TSysVarSettingsVantor::KeystilePath() const {
    QMutexLocker lock(&FMutex);
    return FKeystilePath;
}

// Any text is taken; whether there is a program at that path is not looked at here.
void TSysVarSettingsVantor::SetKeystilePath(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("KeystilePath"), aValue);
    QMutexLocker lock(&FMutex);
    FKeystilePath = aValue;
}

QString TSysVarSettingsVantor::WarningMessageColor() const {
    QMutexLocker lock(&FMutex);
    return FWarningMessageColor;
}

void TSysVarSettingsVantor::SetWarningMessageColor(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("WarningMessageColor"), aValue);
    QMutexLocker lock(&FMutex);
    FWarningMessageColor = aValue;
}

QString TSysVarSettingsVantor::MaleColor() const {
    QMutexLocker lock(&FMutex);
    return FMaleColor;
}

void TSysVarSettingsVantor::SetMaleColor(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("MaleColor"), aValue);
    QMutexLocker lock(&FMutex);
    FMaleColor = aValue;
}

QString TSysVarSettingsVantor::FemaleColor() const {
    QMutexLocker lock(&FMutex);
    return FFemaleColor;
}

void TSysVarSettingsVantor::SetFemaleColor(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("FemaleColor"), aValue);
    QMutexLocker lock(&FMutex);
    FFemaleColor = aValue;
}

QString TSysVarSettingsVantor::GridSelectedRowColor() const {
    QMutexLocker lock(&FMutex);
    return FGridSelectedRowColor;
}

void TSysVarSettingsVantor::SetGridSelectedRowColor(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("GridSelectedRowColor"), aValue);
    QMutexLocker lock(&FMutex);
    FGridSelectedRowColor = aValue;
}

QString TSysVarSettingsVantor::GridLinkColor() const {
    QMutexLocker lock(&FMutex);
    return FGridLinkColor;
}

// Stored as given, with no change between the "#" form with six digits and the "$" form with
// eight, so a reader of this setting must cope with the form it finds.
void TSysVarSettingsVantor::SetGridLinkColor(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("GridLinkColor"), aValue);
    QMutexLocker lock(&FMutex);
    FGridLinkColor = aValue;
}

QString TSysVarSettingsVantor::LinkColor() const {
    QMutexLocker lock(&FMutex);
    return FLinkColor;
}

void TSysVarSettingsVantor::SetLinkColor(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("LinkColor"), aValue);
    QMutexLocker lock(&FMutex);
    FLinkColor = aValue;
}

QString TSysVarSettingsVantor::AssessmentGraphColor1() const {
    QMutexLocker lock(&FMutex);
    return FAssessmentGraphColor1;
}

void TSysVarSettingsVantor::SetAssessmentGraphColor1(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("AssessmentGraphColor1"), aValue);
    QMutexLocker lock(&FMutex);
    FAssessmentGraphColor1 = aValue;
}

QString TSysVarSettingsVantor::AssessmentGraphColor2() const {
    QMutexLocker lock(&FMutex);
    return FAssessmentGraphColor2;
}

void TSysVarSettingsVantor::SetAssessmentGraphColor2(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("AssessmentGraphColor2"), aValue);
    QMutexLocker lock(&FMutex);
    FAssessmentGraphColor2 = aValue;
}

QString TSysVarSettingsVantor::WorkoutPlanRatingEasy() const {
    QMutexLocker lock(&FMutex);
    return FWorkoutPlanRatingEasy;
}

// The value is a colour, though the name does not say so; the same goes for the Good and Hard
// ones.
void TSysVarSettingsVantor::SetWorkoutPlanRatingEasy(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("WorkoutPlanRatingEasy"), aValue);
    QMutexLocker lock(&FMutex);
    FWorkoutPlanRatingEasy = aValue;
}

QString TSysVarSettingsVantor::WorkoutPlanRatingGood() const {
    QMutexLocker lock(&FMutex);
    return FWorkoutPlanRatingGood;
}

void TSysVarSettingsVantor::SetWorkoutPlanRatingGood(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("WorkoutPlanRatingGood"), aValue);
    QMutexLocker lock(&FMutex);
    FWorkoutPlanRatingGood = aValue;
}

QString TSysVarSettingsVantor::WorkoutPlanRatingHard() const {
    QMutexLocker lock(&FMutex);
    return FWorkoutPlanRatingHard;
}

void TSysVarSettingsVantor::SetWorkoutPlanRatingHard(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("WorkoutPlanRatingHard"), aValue);
    QMutexLocker lock(&FMutex);
    FWorkoutPlanRatingHard = aValue;
}

QString TSysVarSettingsVantor::TtNoneColor() const {
    QMutexLocker lock(&FMutex);
    return FTtNoneColor;
}

// The Tt colours come from the file with a default, unlike the EventType colours further down,
// which each load fixes. Some start out equal, such as TtPTSessionColor and EventTypePTSession,
// but saving another Tt colour does not change its EventType counterpart.
void TSysVarSettingsVantor::SetTtNoneColor(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("TtNoneColor"), aValue);
    QMutexLocker lock(&FMutex);
    FTtNoneColor = aValue;
}

QString TSysVarSettingsVantor::TtFitnessAssessmentColor() const {
    QMutexLocker lock(&FMutex);
    return FTtFitnessAssessmentColor;
}

void TSysVarSettingsVantor::SetTtFitnessAssessmentColor(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("TtFitnessAssessmentColor"), aValue);
    QMutexLocker lock(&FMutex);
    FTtFitnessAssessmentColor = aValue;
}

QString TSysVarSettingsVantor::TtWorkoutPlanColor() const {
    QMutexLocker lock(&FMutex);
    return FTtWorkoutPlanColor;
}

void TSysVarSettingsVantor::SetTtWorkoutPlanColor(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("TtWorkoutPlanColor"), aValue);
    QMutexLocker lock(&FMutex);
    FTtWorkoutPlanColor = aValue;
}

QString TSysVarSettingsVantor::TtNutritionAssesmentColor() const {
    QMutexLocker lock(&FMutex);
    return FTtNutritionAssesmentColor;
}

void TSysVarSettingsVantor::SetTtNutritionAssesmentColor(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("TtNutritionAssesmentColor"), aValue);
    QMutexLocker lock(&FMutex);
    FTtNutritionAssesmentColor = aValue;
}

QString TSysVarSettingsVantor::TtNutritionPlanColor() const {
    QMutexLocker lock(&FMutex);
    return FTtNutritionPlanColor;
}

void TSysVarSettingsVantor::SetTtNutritionPlanColor(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("TtNutritionPlanColor"), aValue);
    QMutexLocker lock(&FMutex);
    FTtNutritionPlanColor = aValue;
}

QString TSysVarSettingsVantor::TtPTSessionColor() const {
    QMutexLocker lock(&FMutex);
    return FTtPTSessionColor;
}

void TSysVarSettingsVantor::SetTtPTSessionColor(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("TtPTSessionColor"), aValue);
    QMutexLocker lock(&FMutex);
    FTtPTSessionColor = aValue;
}

QString TSysVarSettingsVantor::TtPhysiotherapyColor() const {
    QMutexLocker lock(&FMutex);
    return FTtPhysiotherapyColor;
}

void TSysVarSettingsVantor::SetTtPhysiotherapyColor(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("TtPhysiotherapyColor"), aValue);
    QMutexLocker lock(&FMutex);
    FTtPhysiotherapyColor = aValue;
}

QString TSysVarSettingsVantor::TtAbsent7DaysColor() const {
    QMutexLocker lock(&FMutex);
    return FTtAbsent7DaysColor;
}

void TSysVarSettingsVantor::SetTtAbsent7DaysColor(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("TtAbsent7DaysColor"), aValue);
    QMutexLocker lock(&FMutex);
    FTtAbsent7DaysColor = aValue;
}

QString TSysVarSettingsVantor::TtAbsent14DaysColor() const {
    QMutexLocker lock(&FMutex);
    return FTtAbsent14DaysColor;
}

void TSysVarSettingsVantor::SetTtAbsent14DaysColor(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("TtAbsent14DaysColor"), aValue);
    QMutexLocker lock(&FMutex);
    FTtAbsent14DaysColor = aValue;
}

QString TSysVarSettingsVantor::TtAbsent28DaysColor() const {
    QMutexLocker lock(&FMutex);
    return FTtAbsent28DaysColor;
}

void TSysVarSettingsVantor::SetTtAbsent28DaysColor(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("TtAbsent28DaysColor"), aValue);
    QMutexLocker lock(&FMutex);
    FTtAbsent28DaysColor = aValue;
}

QString TSysVarSettingsVantor::TtAbsent56DaysColor() const {
    QMutexLocker lock(&FMutex);
    return FTtAbsent56DaysColor;
}

void TSysVarSettingsVantor::SetTtAbsent56DaysColor(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("TtAbsent56DaysColor"), aValue);
    QMutexLocker lock(&FMutex);
    FTtAbsent56DaysColor = aValue;
}

QString TSysVarSettingsVantor::TtFollowUpColor() const {
    QMutexLocker lock(&FMutex);
    return FTtFollowUpColor;
}

void TSysVarSettingsVantor::SetTtFollowUpColor(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("TtFollowUpColor"), aValue);
    QMutexLocker lock(&FMutex);
    FTtFollowUpColor = aValue;
}

QString TSysVarSettingsVantor::TtBirthdayColor() const {
    QMutexLocker lock(&FMutex);
    return FTtBirthdayColor;
}

void TSysVarSettingsVantor::SetTtBirthdayColor(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("TtBirthdayColor"), aValue);
    QMutexLocker lock(&FMutex);
    FTtBirthdayColor = aValue;
}

bool TSysVarSettingsVantor::DemoMode() const {
    QMutexLocker lock(&FMutex);
    return FDemoMode;
}

// Stays in the file, so the mode is still on after a restart until it is set back.
void TSysVarSettingsVantor::SetDemoMode(bool aValue) {
    SetValue(ModuleSection(), QStringLiteral("DemoMode"), aValue);
    QMutexLocker lock(&FMutex);
    FDemoMode = aValue;
}

bool TSysVarSettingsVantor::DDInvoiceEmailSend() const {
    QMutexLocker lock(&FMutex);
    return FDDInvoiceEmailSend;
}

void TSysVarSettingsVantor::SetDDInvoiceEmailSend(bool aValue) {
    SetValue(ModuleSection(), QStringLiteral("DDInvoiceEmailSend"), aValue);
    QMutexLocker lock(&FMutex);
    FDDInvoiceEmailSend = aValue;
}

bool TSysVarSettingsVantor::DirDebCanAuthorizedPerPay() const {
    QMutexLocker lock(&FMutex);
    return FDirDebCanAuthorizedPerPay;
}

void TSysVarSettingsVantor::SetDirDebCanAuthorizedPerPay(bool aValue) {
    SetValue(ModuleSection(), QStringLiteral("DirDebCanAuthorizedPerPay"), aValue);
    QMutexLocker lock(&FMutex);
    FDirDebCanAuthorizedPerPay = aValue;
}

bool TSysVarSettingsVantor::CanEditCustomCod() const {
    QMutexLocker lock(&FMutex);
    return FCanEditCustomCod;
}

void TSysVarSettingsVantor::SetCanEditCustomCod(bool aValue) {
    SetValue(ModuleSection(), QStringLiteral("CanEditCustomCod"), aValue);
    QMutexLocker lock(&FMutex);
    FCanEditCustomCod = aValue;
}

QString TSysVarSettingsVantor::NoPictureColor() const {
    QMutexLocker lock(&FMutex);
    return FNoPictureColor;
}

void TSysVarSettingsVantor::SetNoPictureColor(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("NoPictureColor"), aValue);
    QMutexLocker lock(&FMutex);
    FNoPictureColor = aValue;
}

bool TSysVarSettingsVantor::Specific() const {
    QMutexLocker lock(&FMutex);
    return FSpecific;
}

void TSysVarSettingsVantor::SetSpecific(bool aValue) {
    SetValue(ModuleSection(), QStringLiteral("Specific"), aValue);
    QMutexLocker lock(&FMutex);
    FSpecific = aValue;
}

bool TSysVarSettingsVantor::MultiTab() const {
    QMutexLocker lock(&FMutex);
    return FMultiTab;
}

// Writes the file, yet the next LoadConfigIni forces the flag to true again, so false holds only
// for the time between. The same goes for the properties after it down to EventTypeAvailable, each
// with its own fixed value.
void TSysVarSettingsVantor::SetMultiTab(bool aValue) {
    SetValue(ModuleSection(), QStringLiteral("MultiTab"), aValue);
    QMutexLocker lock(&FMutex);
    FMultiTab = aValue;
}

bool TSysVarSettingsVantor::JustOneTabPerFormType() const {
    QMutexLocker lock(&FMutex);
    return FJustOneTabPerFormType;
}

void TSysVarSettingsVantor::SetJustOneTabPerFormType(bool aValue) {
    SetValue(ModuleSection(), QStringLiteral("JustOneTabPerFormType"), aValue);
    QMutexLocker lock(&FMutex);
    FJustOneTabPerFormType = aValue;
}

QString TSysVarSettingsVantor::MainTitle() const {
    QMutexLocker lock(&FMutex);
    return FMainTitle;
}

// Force compares the stored title with the fixed one, so a title set here is found to differ at
// the next load and is overwritten in the file too.
void TSysVarSettingsVantor::SetMainTitle(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("MainTitle"), aValue);
    QMutexLocker lock(&FMutex);
    FMainTitle = aValue;
}

QString TSysVarSettingsVantor::MenuIconColor() const {
    QMutexLocker lock(&FMutex);
    return FMenuIconColor;
}

void TSysVarSettingsVantor::SetMenuIconColor(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("MenuIconColor"), aValue);
    QMutexLocker lock(&FMutex);
    FMenuIconColor = aValue;
}

QString TSysVarSettingsVantor::MenuFontColor() const {
    QMutexLocker lock(&FMutex);
    return FMenuFontColor;
}

void TSysVarSettingsVantor::SetMenuFontColor(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("MenuFontColor"), aValue);
    QMutexLocker lock(&FMutex);
    FMenuFontColor = aValue;
}

QString TSysVarSettingsVantor::TabActiveColor() const {
    QMutexLocker lock(&FMutex);
    return FTabActiveColor;
}

void TSysVarSettingsVantor::SetTabActiveColor(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("TabActiveColor"), aValue);
    QMutexLocker lock(&FMutex);
    FTabActiveColor = aValue;
}

QString TSysVarSettingsVantor::TabInactiveColor() const {
    QMutexLocker lock(&FMutex);
    return FTabInactiveColor;
}

void TSysVarSettingsVantor::SetTabInactiveColor(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("TabInactiveColor"), aValue);
    QMutexLocker lock(&FMutex);
    FTabInactiveColor = aValue;
}

QString TSysVarSettingsVantor::TabTextInactiveColor() const {
    QMutexLocker lock(&FMutex);
    return FTabTextInactiveColor;
}

void TSysVarSettingsVantor::SetTabTextInactiveColor(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("TabTextInactiveColor"), aValue);
    QMutexLocker lock(&FMutex);
    FTabTextInactiveColor = aValue;
}

QString TSysVarSettingsVantor::TabTextActiveColor() const {
    QMutexLocker lock(&FMutex);
    return FTabTextActiveColor;
}

void TSysVarSettingsVantor::SetTabTextActiveColor(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("TabTextActiveColor"), aValue);
    QMutexLocker lock(&FMutex);
    FTabTextActiveColor = aValue;
}

QString TSysVarSettingsVantor::TabActiveLineColor() const {
    QMutexLocker lock(&FMutex);
    return FTabActiveLineColor;
}

void TSysVarSettingsVantor::SetTabActiveLineColor(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("TabActiveLineColor"), aValue);
    QMutexLocker lock(&FMutex);
    FTabActiveLineColor = aValue;
}

QString TSysVarSettingsVantor::TabInactiveLineColor() const {
    QMutexLocker lock(&FMutex);
    return FTabInactiveLineColor;
}

void TSysVarSettingsVantor::SetTabInactiveLineColor(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("TabInactiveLineColor"), aValue);
    QMutexLocker lock(&FMutex);
    FTabInactiveLineColor = aValue;
}

QString TSysVarSettingsVantor::FormFontColor() const {
    QMutexLocker lock(&FMutex);
    return FFormFontColor;
}

void TSysVarSettingsVantor::SetFormFontColor(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("FormFontColor"), aValue);
    QMutexLocker lock(&FMutex);
    FFormFontColor = aValue;
}

QString TSysVarSettingsVantor::FormBackgroundColor() const {
    QMutexLocker lock(&FMutex);
    return FFormBackgroundColor;
}

void TSysVarSettingsVantor::SetFormBackgroundColor(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("FormBackgroundColor"), aValue);
    QMutexLocker lock(&FMutex);
    FFormBackgroundColor = aValue;
}

QString TSysVarSettingsVantor::FormBackground2Color() const {
    QMutexLocker lock(&FMutex);
    return FFormBackground2Color;
}

void TSysVarSettingsVantor::SetFormBackground2Color(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("FormBackground2Color"), aValue);
    QMutexLocker lock(&FMutex);
    FFormBackground2Color = aValue;
}

QString TSysVarSettingsVantor::FormMainHeaderColor() const {
    QMutexLocker lock(&FMutex);
    return FFormMainHeaderColor;
}

void TSysVarSettingsVantor::SetFormMainHeaderColor(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("FormMainHeaderColor"), aValue);
    QMutexLocker lock(&FMutex);
    FFormMainHeaderColor = aValue;
}

QString TSysVarSettingsVantor::FormHeaderColor() const {
    QMutexLocker lock(&FMutex);
    return FFormHeaderColor;
}

void TSysVarSettingsVantor::SetFormHeaderColor(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("FormHeaderColor"), aValue);
    QMutexLocker lock(&FMutex);
    FFormHeaderColor = aValue;
}

QString TSysVarSettingsVantor::ButtonActiveFillColor() const {
    QMutexLocker lock(&FMutex);
    return FButtonActiveFillColor;
}

// Fill, stroke and text are three settings for each of the active, inactive and remove looks.
// Setting one leaves the other two, so a new look takes three calls.
void TSysVarSettingsVantor::SetButtonActiveFillColor(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("ButtonActiveFillColor"), aValue);
    QMutexLocker lock(&FMutex);
    FButtonActiveFillColor = aValue;
}

QString TSysVarSettingsVantor::ButtonActiveStrokeColor() const {
    QMutexLocker lock(&FMutex);
    return FButtonActiveStrokeColor;
}

void TSysVarSettingsVantor::SetButtonActiveStrokeColor(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("ButtonActiveStrokeColor"), aValue);
    QMutexLocker lock(&FMutex);
    FButtonActiveStrokeColor = aValue;
}

QString TSysVarSettingsVantor::ButtonTextActiveColor() const {
    QMutexLocker lock(&FMutex);
    return FButtonTextActiveColor;
}

void TSysVarSettingsVantor::SetButtonTextActiveColor(const QString& aValue) {
    // Written under the key with "Fill" in it, the same one the load forces. A key made from the
    // property's name would add a second entry that no load reads.
    SetValue(ModuleSection(), QStringLiteral("ButtonTextActiveFillColor"), aValue);
    QMutexLocker lock(&FMutex);
    FButtonTextActiveColor = aValue;
}

QString TSysVarSettingsVantor::ButtonInactiveFillColor() const {
    QMutexLocker lock(&FMutex);
    return FButtonInactiveFillColor;
}

void TSysVarSettingsVantor::SetButtonInactiveFillColor(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("ButtonInactiveFillColor"), aValue);
    QMutexLocker lock(&FMutex);
    FButtonInactiveFillColor = aValue;
}

QString TSysVarSettingsVantor::ButtonInactiveStrokeColor() const {
    QMutexLocker lock(&FMutex);
    return FButtonInactiveStrokeColor;
}

void TSysVarSettingsVantor::SetButtonInactiveStrokeColor(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("ButtonInactiveStrokeColor"), aValue);
    QMutexLocker lock(&FMutex);
    FButtonInactiveStrokeColor = aValue;
}

QString TSysVarSettingsVantor::ButtonTextInactiveColor() const {
    QMutexLocker lock(&FMutex);
    return FButtonTextInactiveColor;
}

void TSysVarSettingsVantor::SetButtonTextInactiveColor(const QString& aValue) {
    // Same rule for the key as in SetButtonTextActiveColor.
    SetValue(ModuleSection(), QStringLiteral("ButtonTextInactiveFillColor"), aValue);
    QMutexLocker lock(&FMutex);
    FButtonTextInactiveColor = aValue;
}

QString TSysVarSettingsVantor::ButtonRemoveFillColor() const {
    QMutexLocker lock(&FMutex);
    return FButtonRemoveFillColor;
}

void TSysVarSettingsVantor::SetButtonRemoveFillColor(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("ButtonRemoveFillColor"), aValue);
    QMutexLocker lock(&FMutex);
    FButtonRemoveFillColor = aValue;
}

QString TSysVarSettingsVantor::ButtonRemoveStrokeColor() const {
    QMutexLocker lock(&FMutex);
    return FButtonRemoveStrokeColor;
}

void TSysVarSettingsVantor::SetButtonRemoveStrokeColor(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("ButtonRemoveStrokeColor"), aValue);
    QMutexLocker lock(&FMutex);
    FButtonRemoveStrokeColor = aValue;
}

QString TSysVarSettingsVantor::ButtonTextRemoveColor() const {
    QMutexLocker lock(&FMutex);
    return FButtonTextRemoveColor;
}

void TSysVarSettingsVantor::SetButtonTextRemoveColor(const QString& aValue) {
    // Here key and property name are the same, unlike the other two button text colours.
    SetValue(ModuleSection(), QStringLiteral("ButtonTextRemoveColor"), aValue);
    QMutexLocker lock(&FMutex);
    FButtonTextRemoveColor = aValue;
}

QString TSysVarSettingsVantor::PPSUnpaidColor() const {
    QMutexLocker lock(&FMutex);
    return FPPSUnpaidColor;
}

// The PPS colours are all fixed by the load, so a change made here is gone at the next start at
// the latest.
void TSysVarSettingsVantor::SetPPSUnpaidColor(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("PPSUnpaidColor"), aValue);
    QMutexLocker lock(&FMutex);
    FPPSUnpaidColor = aValue;
}

QString TSysVarSettingsVantor::PPSPaidColor() const {
    QMutexLocker lock(&FMutex);
    return FPPSPaidColor;
}

void TSysVarSettingsVantor::SetPPSPaidColor(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("PPSPaidColor"), aValue);
    QMutexLocker lock(&FMutex);
    FPPSPaidColor = aValue;
}

QString TSysVarSettingsVantor::PPSSuspendedColor() const {
    QMutexLocker lock(&FMutex);
    return FPPSSuspendedColor;
}

void TSysVarSettingsVantor::SetPPSSuspendedColor(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("PPSSuspendedColor"), aValue);
    QMutexLocker lock(&FMutex);
    FPPSSuspendedColor = aValue;
}

QString TSysVarSettingsVantor::PPSAuthorizedColor() const {
    QMutexLocker lock(&FMutex);
    return FPPSAuthorizedColor;
}

void TSysVarSettingsVantor::SetPPSAuthorizedColor(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("PPSAuthorizedColor"), aValue);
    QMutexLocker lock(&FMutex);
    FPPSAuthorizedColor = aValue;
}

QString TSysVarSettingsVantor::PPSSCancelColor() const {
    QMutexLocker lock(&FMutex);
    return FPPSSCancelColor;
}

void TSysVarSettingsVantor::SetPPSSCancelColor(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("PPSSCancelColor"), aValue);
    QMutexLocker lock(&FMutex);
    FPPSSCancelColor = aValue;
}

QString TSysVarSettingsVantor::PPSSOutOfRangeColor() const {
    QMutexLocker lock(&FMutex);
    return FPPSSOutOfRangeColor;
}

void TSysVarSettingsVantor::SetPPSSOutOfRangeColor(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("PPSSOutOfRangeColor"), aValue);
    QMutexLocker lock(&FMutex);
    FPPSSOutOfRangeColor = aValue;
}

QString TSysVarSettingsVantor::PPSSSelectedColor() const {
    QMutexLocker lock(&FMutex);
    return FPPSSSelectedColor;
}

void TSysVarSettingsVantor::SetPPSSSelectedColor(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("PPSSSelectedColor"), aValue);
    QMutexLocker lock(&FMutex);
    FPPSSSelectedColor = aValue;
}

QString TSysVarSettingsVantor::WktNoneColor() const {
    QMutexLocker lock(&FMutex);
    return FWktNoneColor;
}

// The Wkt colours come in two kinds: None, Warmup, Fitness and Stretching also go to the file,
// while WktFunctionalTraining and WktTherapeuticTraining have no key at all.
void TSysVarSettingsVantor::SetWktNoneColor(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("WktNoneColor"), aValue);
    QMutexLocker lock(&FMutex);
    FWktNoneColor = aValue;
}

QString TSysVarSettingsVantor::WktWarmupColor() const {
    QMutexLocker lock(&FMutex);
    return FWktWarmupColor;
}

void TSysVarSettingsVantor::SetWktWarmupColor(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("WktWarmupColor"), aValue);
    QMutexLocker lock(&FMutex);
    FWktWarmupColor = aValue;
}

QString TSysVarSettingsVantor::WktFitnessColor() const {
    QMutexLocker lock(&FMutex);
    return FWktFitnessColor;
}

void TSysVarSettingsVantor::SetWktFitnessColor(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("WktFitnessColor"), aValue);
    QMutexLocker lock(&FMutex);
    FWktFitnessColor = aValue;
}

QString TSysVarSettingsVantor::WktStretchingColor() const {
    QMutexLocker lock(&FMutex);
    return FWktStretchingColor;
}

void TSysVarSettingsVantor::SetWktStretchingColor(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("WktStretchingColor"), aValue);
    QMutexLocker lock(&FMutex);
    FWktStretchingColor = aValue;
}

QString TSysVarSettingsVantor::EventTypeNone() const {
    QMutexLocker lock(&FMutex);
    return FEventTypeNone;
}

// Holds a colour, as do the other EventType properties; the name is that of the kind of event it
// belongs to.
void TSysVarSettingsVantor::SetEventTypeNone(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("EventTypeNone"), aValue);
    QMutexLocker lock(&FMutex);
    FEventTypeNone = aValue;
}

QString TSysVarSettingsVantor::EventTypeFitnessAssessment() const {
    QMutexLocker lock(&FMutex);
    return FEventTypeFitnessAssessment;
}

void TSysVarSettingsVantor::SetEventTypeFitnessAssessment(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("EventTypeFitnessAssessment"), aValue);
    QMutexLocker lock(&FMutex);
    FEventTypeFitnessAssessment = aValue;
}

QString TSysVarSettingsVantor::EventTypeWorkoutPlan() const {
    QMutexLocker lock(&FMutex);
    return FEventTypeWorkoutPlan;
}

void TSysVarSettingsVantor::SetEventTypeWorkoutPlan(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("EventTypeWorkoutPlan"), aValue);
    QMutexLocker lock(&FMutex);
    FEventTypeWorkoutPlan = aValue;
}

QString TSysVarSettingsVantor::EventTypeNutritionAssesment() const {
    QMutexLocker lock(&FMutex);
    return FEventTypeNutritionAssesment;
}

void TSysVarSettingsVantor::SetEventTypeNutritionAssesment(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("EventTypeNutritionAssesment"), aValue);
    QMutexLocker lock(&FMutex);
    FEventTypeNutritionAssesment = aValue;
}

QString TSysVarSettingsVantor::EventTypePTSession() const {
    QMutexLocker lock(&FMutex);
    return FEventTypePTSession;
}

void TSysVarSettingsVantor::SetEventTypePTSession(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("EventTypePTSession"), aValue);
    QMutexLocker lock(&FMutex);
    FEventTypePTSession = aValue;
}

QString TSysVarSettingsVantor::EventTypePhysiotherapy() const {
    QMutexLocker lock(&FMutex);
    return FEventTypePhysiotherapy;
}

void TSysVarSettingsVantor::SetEventTypePhysiotherapy(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("EventTypePhysiotherapy"), aValue);
    QMutexLocker lock(&FMutex);
    FEventTypePhysiotherapy = aValue;
}

QString TSysVarSettingsVantor::EventTypeBusy() const {
    QMutexLocker lock(&FMutex);
    return FEventTypeBusy;
}

void TSysVarSettingsVantor::SetEventTypeBusy(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("EventTypeBusy"), aValue);
    QMutexLocker lock(&FMutex);
    FEventTypeBusy = aValue;
}

QString TSysVarSettingsVantor::EventTypeSheduleClass_ReadOnly() const {
    QMutexLocker lock(&FMutex);
    return FEventTypeSheduleClass_ReadOnly;
}

void TSysVarSettingsVantor::SetEventTypeSheduleClass_ReadOnly(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("EventTypeSheduleClass_ReadOnly"), aValue);
    QMutexLocker lock(&FMutex);
    FEventTypeSheduleClass_ReadOnly = aValue;
}

QString TSysVarSettingsVantor::EventTypeAvailable() const {
    QMutexLocker lock(&FMutex);
    return FEventTypeAvailable;
}

void TSysVarSettingsVantor::SetEventTypeAvailable(const QString& aValue) {
    SetValue(ModuleSection(), QStringLiteral("EventTypeAvailable"), aValue);
    QMutexLocker lock(&FMutex);
    FEventTypeAvailable = aValue;
}

QString TSysVarSettingsVantor::FormFontErrorColor() const {
    QMutexLocker lock(&FMutex);
    return FFormFontErrorColor;
}

// No SetValue here, unlike the other form colours, so a change does not reach the file, and
// LoadConfigIni puts the fixed colour back.
void TSysVarSettingsVantor::SetFormFontErrorColor(const QString& aValue) {
    QMutexLocker lock(&FMutex);
    FFormFontErrorColor = aValue;
}

QString TSysVarSettingsVantor::WktFunctionalTraining() const {
    QMutexLocker lock(&FMutex);
    return FWktFunctionalTraining;
}

// As no load reads a key for it, the server's list cannot change this colour: such a key would be
// copied to the file and stay unused there.
void TSysVarSettingsVantor::SetWktFunctionalTraining(const QString& aValue) {
    QMutexLocker lock(&FMutex);
    FWktFunctionalTraining = aValue;
}

QString TSysVarSettingsVantor::WktTherapeuticTraining() const {
    QMutexLocker lock(&FMutex);
    return FWktTherapeuticTraining;
}

void TSysVarSettingsVantor::SetWktTherapeuticTraining(const QString& aValue) {
    QMutexLocker lock(&FMutex);
    FWktTherapeuticTraining = aValue;
}

QString TSysVarSettingsVantor::DeniedRoleUIForImport() const {
    QMutexLocker lock(&FMutex);
    return FDeniedRoleUIForImport;
}

// Replaces the "." from the load. A list set here must be a run of "#<id>;" tokens to be read id
// by id, since TSysVarPermissions takes any other spelling as denying everything, and it has to be
// set again after each load.
void TSysVarSettingsVantor::SetDeniedRoleUIForImport(const QString& aValue) {
    QMutexLocker lock(&FMutex);
    FDeniedRoleUIForImport = aValue;
}

QString TSysVarSettingsVantor::ATUser() const {
    QMutexLocker lock(&FMutex);
    return FATUser;
}

// Changes the field alone; there is no key for it in the file.
void TSysVarSettingsVantor::SetATUser(const QString& aValue) {
    QMutexLocker lock(&FMutex);
    FATUser = aValue;
}

QString TSysVarSettingsVantor::ATPass() const {
    QMutexLocker lock(&FMutex);
    return FATPass;
}

// As with ATUser, the value is not passed to SetValue, so the file gets no copy of it and a
// restart begins with an empty one.
void TSysVarSettingsVantor::SetATPass(const QString& aValue) {
    QMutexLocker lock(&FMutex);
    FATPass = aValue;
}

QString TSysVarSettingsVantor::CompanyTaxRegistrationNr() const {
    QMutexLocker lock(&FMutex);
    return FCompanyTaxRegistrationNr;
}

// Neither the load nor ResetSwitches nor ClearClubInfo touches this value, so it stays from one
// club to the next until it is set again.
void TSysVarSettingsVantor::SetCompanyTaxRegistrationNr(const QString& aValue) {
    QMutexLocker lock(&FMutex);
    FCompanyTaxRegistrationNr = aValue;
}

bool TSysVarSettingsVantor::EnablePTSession() const {
    QMutexLocker lock(&FMutex);
    return FEnablePTSession;
}

// The first of the account switches. They have no key in the file: ResetSwitches gives the start
// value, ApplySystemSettings writes the server's one straight into the field, and a value set here
// is lost at the next GetSystemSetting.
void TSysVarSettingsVantor::SetEnablePTSession(bool aValue) {
    QMutexLocker lock(&FMutex);
    FEnablePTSession = aValue;
}

bool TSysVarSettingsVantor::EnableParentSupplie() const {
    QMutexLocker lock(&FMutex);
    return FEnableParentSupplie;
}

void TSysVarSettingsVantor::SetEnableParentSupplie(bool aValue) {
    QMutexLocker lock(&FMutex);
    FEnableParentSupplie = aValue;
}

bool TSysVarSettingsVantor::EnablePenProd() const {
    QMutexLocker lock(&FMutex);
    return FEnablePenProd;
}

void TSysVarSettingsVantor::SetEnablePenProd(bool aValue) {
    QMutexLocker lock(&FMutex);
    FEnablePenProd = aValue;
}

bool TSysVarSettingsVantor::CheckFingerprint() const {
    QMutexLocker lock(&FMutex);
    return FCheckFingerprint;
}

void TSysVarSettingsVantor::SetCheckFingerprint(bool aValue) {
    QMutexLocker lock(&FMutex);
    FCheckFingerprint = aValue;
}

bool TSysVarSettingsVantor::DirectDebitLoadAllCustomers() const {
    QMutexLocker lock(&FMutex);
    return FDirectDebitLoadAllCustomers;
}

void TSysVarSettingsVantor::SetDirectDebitLoadAllCustomers(bool aValue) {
    QMutexLocker lock(&FMutex);
    FDirectDebitLoadAllCustomers = aValue;
}

bool TSysVarSettingsVantor::EnableMBPay() const {
    QMutexLocker lock(&FMutex);
    return FEnableMBPay;
}

// RefreshServerSettings leaves this and the other switches alone, as LoadConfigIni does not read
// them; it takes GetSystemSetting to bring them up to date.
void TSysVarSettingsVantor::SetEnableMBPay(bool aValue) {
    QMutexLocker lock(&FMutex);
    FEnableMBPay = aValue;
}

bool TSysVarSettingsVantor::EnableBrevo() const {
    QMutexLocker lock(&FMutex);
    return FEnableBrevo;
}

void TSysVarSettingsVantor::SetEnableBrevo(bool aValue) {
    QMutexLocker lock(&FMutex);
    FEnableBrevo = aValue;
}

bool TSysVarSettingsVantor::NewCalendarEnabled() const {
    QMutexLocker lock(&FMutex);
    return FNewCalendarEnabled;
}

void TSysVarSettingsVantor::SetNewCalendarEnabled(bool aValue) {
    QMutexLocker lock(&FMutex);
    FNewCalendarEnabled = aValue;
}

bool TSysVarSettingsVantor::AccessesForNumberOfDays() const {
    QMutexLocker lock(&FMutex);
    return FAccessesForNumberOfDays;
}

void TSysVarSettingsVantor::SetAccessesForNumberOfDays(bool aValue) {
    QMutexLocker lock(&FMutex);
    FAccessesForNumberOfDays = aValue;
}

bool TSysVarSettingsVantor::RequiresADDsignature() const {
    QMutexLocker lock(&FMutex);
    return FRequiresADDsignature;
}

// Starts as true, so turning it off takes a number other than 1 from the server or a call here.
void TSysVarSettingsVantor::SetRequiresADDsignature(bool aValue) {
    QMutexLocker lock(&FMutex);
    FRequiresADDsignature = aValue;
}

bool TSysVarSettingsVantor::EnableMemberImport() const {
    QMutexLocker lock(&FMutex);
    return FEnableMemberImport;
}

// Separate from MemberImportMaxRows: turning the import on does not change its row limit, which is
// 0 after Create.
void TSysVarSettingsVantor::SetEnableMemberImport(bool aValue) {
    QMutexLocker lock(&FMutex);
    FEnableMemberImport = aValue;
}

bool TSysVarSettingsVantor::ClassAdvancePriority() const {
    QMutexLocker lock(&FMutex);
    return FClassAdvancePriority;
}

void TSysVarSettingsVantor::SetClassAdvancePriority(bool aValue) {
    QMutexLocker lock(&FMutex);
    FClassAdvancePriority = aValue;
}

bool TSysVarSettingsVantor::EnableAI() const {
    QMutexLocker lock(&FMutex);
    return FEnableAI;
}

// Arrives from the server as AIEnabled, so a search for this property's name does not lead to the
// server's key.
void TSysVarSettingsVantor::SetEnableAI(bool aValue) {
    QMutexLocker lock(&FMutex);
    FEnableAI = aValue;
}

bool TSysVarSettingsVantor::EnableDrinkMachine() const {
    QMutexLocker lock(&FMutex);
    return FEnableDrinkMachine;
}

void TSysVarSettingsVantor::SetEnableDrinkMachine(bool aValue) {
    QMutexLocker lock(&FMutex);
    FEnableDrinkMachine = aValue;
}

bool TSysVarSettingsVantor::NPSEnabled() const {
    QMutexLocker lock(&FMutex);
    return FNPSEnabled;
}

// ApplySystemSettings knows no key for this one, so turning it off takes a call here, and the next
// GetSystemSetting turns it on again.
void TSysVarSettingsVantor::SetNPSEnabled(bool aValue) {
    QMutexLocker lock(&FMutex);
    FNPSEnabled = aValue;
}

int TSysVarSettingsVantor::PropecImportMaxRows() const {
    QMutexLocker lock(&FMutex);
    return FPropecImportMaxRows;
}

// Survives GetSystemSetting when the server sends no PropecImportMaxRows, since that method saves
// the number and puts it back after the reset. Create does set it to 0.
void TSysVarSettingsVantor::SetPropecImportMaxRows(int aValue) {
    QMutexLocker lock(&FMutex);
    FPropecImportMaxRows = aValue;
}

int TSysVarSettingsVantor::EventAdvanceNotify() const {
    QMutexLocker lock(&FMutex);
    return FEventAdvanceNotify;
}

// Taken without a range check, and replaced at the next GetSystemSetting by the server's number or
// by 60.
void TSysVarSettingsVantor::SetEventAdvanceNotify(int aValue) {
    QMutexLocker lock(&FMutex);
    FEventAdvanceNotify = aValue;
}

int TSysVarSettingsVantor::MemberImportMaxRows() const {
    QMutexLocker lock(&FMutex);
    return FMemberImportMaxRows;
}

// Kept across GetSystemSetting in the same way as PropecImportMaxRows. What a limit of 0 means is
// not decided here; the number is only handed on.
void TSysVarSettingsVantor::SetMemberImportMaxRows(int aValue) {
    QMutexLocker lock(&FMutex);
    FMemberImportMaxRows = aValue;
}

// --- Server settings, account switches and club data -----------------------

namespace {

// The system settings are asked for under this name and not under the module section that the
// other two server requests use.
const QString kSystemModule = QStringLiteral("SrcAPI");

// Stops with an error before any request when the section name is empty, and otherwise hands the
// name back, so that the check can stand inside an assignment.
QString RequireModule(const QString& aModule) {
    if (aModule.isEmpty()) throw ESysError(QStringLiteral("Nome da aplicação não definido."));
    return aModule;
}

}  // namespace

// Ownership is shared: the server lives at least as long as it is set here or a request still
// holds its copy. Null takes it away, and the methods that need it then throw.
void TSysVarSettingsVantor::SetSettingsServer(std::shared_ptr<ISettingsServer> aServer) {
    QMutexLocker lock(&FMutex);
    FSettingsServer = std::move(aServer);
}

// Takes the copy made under the lock and returns it, so the pointer tested is the one used.
// Reading FSettingsServer a second time could find null if SetSettingsServer(nullptr) ran in
// between.
static std::shared_ptr<TSysVarSettingsVantor::ISettingsServer> RequireServer(
    std::shared_ptr<TSysVarSettingsVantor::ISettingsServer> aServer) {
    if (!aServer) throw ESysError(QStringLiteral("Sem ligação ao servidor para ler as definições."));
    return aServer;
}

// Asks the server for the highest version among the module's settings and gives it as text, the
// form RecVersion is stored in. Throws when there is no section name or no server; the name is
// checked first.
QString TSysVarSettingsVantor::GetRecVersionR7XOffice() {
    const QString module = RequireModule(ModuleSection());
    std::shared_ptr<ISettingsServer> server;
    {
        // Only the pointer is copied under the lock. The request runs without it, so getters do
        // not wait for the server's answer, and the copy keeps the server alive if another thread
        // replaces it meanwhile.
        QMutexLocker lock(&FMutex);
        server = FSettingsServer;
    }
    const TDateTime version = RequireServer(server)->GetMaxRecVersion(module);
    // In this formatter nn means minutes and mm the month, unlike in kRatingDateFormat, which is
    // for Qt. The text goes down to whole seconds.
    return TFormatSettings::FormatDateTime(QStringLiteral("yyyy.mm.dd.hh.nn.ss"), version);
}

// Copies the server's settings into the module's section of the file. The fields do not change
// until LoadConfigIni runs, so after this call alone the getters still give the old values.
void TSysVarSettingsVantor::GetSettings() {
    const QString module = RequireModule(ModuleSection());
    std::shared_ptr<ISettingsServer> server;
    {
        QMutexLocker lock(&FMutex);
        server = FSettingsServer;
    }
    const auto list = RequireServer(server)->GetAll(module);
    // No list is not an error: the file stays as it is.
    if (!list) return;
    // Keys are taken as they come, known to LoadConfigIni or not, and keys the server does not
    // send keep their stored value. If a key comes twice, the later value stays.
    for (const TServerSetting& setting : *list) SetValue(module, setting.KeyField, setting.KeyValue);
}

// Brings file and fields up to date when the server's version differs from the stored one, and
// tells whether it did. A throw from the server leaves before RecVersion is stored, so the next
// call tries again.
bool TSysVarSettingsVantor::RefreshServerSettings() {
    // Fetched before the list, so a setting saved on the server between the two requests is not
    // marked as read by this version.
    const QString version = GetRecVersionR7XOffice();
    // Any difference counts, an older version too, so settings put back to an earlier state on the
    // server are followed as well.
    if (version == RecVersion()) return false;
    GetSettings();
    // After GetSettings, so that a RecVersion key in the server's own list does not stay in the
    // file, and before the load, which reads the field from the file again.
    SetRecVersion(version);
    // Without this the new values would be in the file while the getters went on giving the old
    // ones.
    LoadConfigIni();
    return true;
}

// Reads the account switches afresh. One the server no longer sends goes back to its default,
// because the reset comes before the list is applied. It also comes before the server is required:
// with none set this throws and leaves the switches at their defaults, with NPSEnabled on and the
// row limits kept.
void TSysVarSettingsVantor::GetSystemSetting() {
    // Called for its check alone; the name it returns is not used.
    RequireModule(ModuleSection());
    // The row limits are not reset: they keep what the last read gave.
    const int propecMaxRows = PropecImportMaxRows();
    const int memberMaxRows = MemberImportMaxRows();
    ResetSwitches();
    {
        // In braces so that the lock ends before SetNPSEnabled, which locks again.
        QMutexLocker lock(&FMutex);
        FPropecImportMaxRows = propecMaxRows;
        FMemberImportMaxRows = memberMaxRows;
    }
    SetNPSEnabled(true);
    std::shared_ptr<ISettingsServer> server;
    {
        QMutexLocker lock(&FMutex);
        server = FSettingsServer;
    }
    const auto list = RequireServer(server)->GetSystemSetting(kSystemModule);
    // Without a list the defaults stay in force and no error is raised.
    if (list) ApplySystemSettings(*list);
}

// Copies the settings it knows from the list into the switch fields and passes over the rest. The
// lock is held throughout and the fields are written directly, since the setters would lock FMutex
// again. A switch missing from the list keeps its value, as the reset is the caller's part.
void TSysVarSettingsVantor::ApplySystemSettings(const QList<TServerSetting>& aList) {
    // Each row names one server key and points at one member, a flag or a number, with the other
    // pointer null. A new switch needs a row here and a start value in ResetSwitches.
    struct TSwitch {
        const char* Key;
        bool TSysVarSettingsVantor::*Flag;
        int TSysVarSettingsVantor::*Number;
    };
    // Keys are compared exactly, case included. AIEnabled and DrinkMachineEnabled are the two that
    // differ from the field they fill.
    static const TSwitch kSwitches[] = {
        {"EnablePTSession", &TSysVarSettingsVantor::FEnablePTSession, nullptr},
        {"EnableParentSupplie", &TSysVarSettingsVantor::FEnableParentSupplie, nullptr},
        {"EnablePenProd", &TSysVarSettingsVantor::FEnablePenProd, nullptr},
        {"CheckFingerprint", &TSysVarSettingsVantor::FCheckFingerprint, nullptr},
        {"DirectDebitLoadAllCustomers", &TSysVarSettingsVantor::FDirectDebitLoadAllCustomers, nullptr},
        {"EnableMBPay", &TSysVarSettingsVantor::FEnableMBPay, nullptr},
        {"PropecImportMaxRows", nullptr, &TSysVarSettingsVantor::FPropecImportMaxRows},
        {"EnableBrevo", &TSysVarSettingsVantor::FEnableBrevo, nullptr},
        {"NewCalendarEnabled", &TSysVarSettingsVantor::FNewCalendarEnabled, nullptr},
        {"AccessesForNumberOfDays", &TSysVarSettingsVantor::FAccessesForNumberOfDays, nullptr},
        {"RequiresADDsignature", &TSysVarSettingsVantor::FRequiresADDsignature, nullptr},
        {"EventAdvanceNotify", nullptr, &TSysVarSettingsVantor::FEventAdvanceNotify},
        {"EnableMemberImport", &TSysVarSettingsVantor::FEnableMemberImport, nullptr},
        {"MemberImportMaxRows", nullptr, &TSysVarSettingsVantor::FMemberImportMaxRows},
        {"ClassAdvancePriority", &TSysVarSettingsVantor::FClassAdvancePriority, nullptr},
        {"AIEnabled", &TSysVarSettingsVantor::FEnableAI, nullptr},
        {"DrinkMachineEnabled", &TSysVarSettingsVantor::FEnableDrinkMachine, nullptr},
    };
    QMutexLocker lock(&FMutex);
    // Set again with each list, since no row of the table covers it.
    FNPSEnabled = true;
    for (const TServerSetting& setting : aList) {
        for (const TSwitch& sw : kSwitches) {
            // The keys in the table are unique, so after a match the rest of the inner loop runs
            // on without finding another.
            if (setting.KeyField != QLatin1String(sw.Key)) continue;
            bool ok = false;
            // Blanks around the number are allowed. Text such as "true", an empty value or a
            // number too large for int sets ok to false.
            const int value = setting.KeyValue.trimmed().toInt(&ok);
            // A value that is not a number keeps the switch as it was and the
            // copy goes on with the next setting.
            if (!ok) continue;
            // Exactly 1 turns a switch on; 0, 2 and -1 all turn it off. A number goes into its
            // field without a range check.
            if (sw.Flag) this->*sw.Flag = value == 1;
            else this->*sw.Number = value;
        }
    }
}

// Forgets the club together with the company id and currency kept for it, so the next
// LoadConfigIni uses the file's values. CompanyId() and CurrencyCode() themselves do not change
// here.
void TSysVarSettingsVantor::ClearClubInfo() {
    // Declared before the lock and so destroyed after it, as locals end in reverse order. If this
    // was the last owner, the club's destructor runs with FMutex free and may call back into this
    // object.
    std::shared_ptr<void> old;
    QMutexLocker lock(&FMutex);
    old = std::move(FClubOwner);
    FClub = nullptr;
    FClubCompanyId.reset();
    FClubCurrencyCode.clear();
}

// A bare pointer without ownership, null when no club is set. It is good only as long as the owner
// stored with it, so do not keep it across SetClubCopy or ClearClubInfo.
TClub* TSysVarSettingsVantor::Club() const {
    QMutexLocker lock(&FMutex);
    return FClub;
}

// aOwner must keep alive what aClub points at. A shared_ptr<void> still destroys its object with
// the deleter it was made with, so this code needs no definition of TClub. An aCompanyId without a
// value means that LoadConfigIni leaves the file's company and currency alone.
void TSysVarSettingsVantor::SetClubCopy(std::shared_ptr<void> aOwner, TClub* aClub, std::optional<int> aCompanyId,
                                        const QString& aCurrencyCode) {
    std::shared_ptr<void> old;
    // Owner, pointer, company and currency change under one lock, so LoadConfigIni cannot meet a
    // new club with the old one's company. The previous owner is let go after the unlock, as in
    // ClearClubInfo.
    QMutexLocker lock(&FMutex);
    old = std::move(FClubOwner);
    FClubOwner = std::move(aOwner);
    FClub = aClub;
    FClubCompanyId = aCompanyId;
    FClubCurrencyCode = aCurrencyCode;
}

// Follows the same rule as Club(): null when none is set, and good until the list is replaced or
// cleared.
TDBList<TDocSct>* TSysVarSettingsVantor::DocSctList() const {
    QMutexLocker lock(&FMutex);
    return FDocSctList;
}

TDBList<TDocSett>* TSysVarSettingsVantor::DocSettList() const {
    QMutexLocker lock(&FMutex);
    return FDocSettList;
}

// aOwner must be what keeps aList alive, since the plain pointer holds nothing. Two nulls clear
// the list, which is how ClearDocSctAndDocSett uses it.
void TSysVarSettingsVantor::SetDocSctList(std::shared_ptr<void> aOwner, TDBList<TDocSct>* aList) {
    std::shared_ptr<void> old;
    QMutexLocker lock(&FMutex);
    old = std::move(FDocSctOwner);
    FDocSctOwner = std::move(aOwner);
    FDocSctList = aList;
}

// Works as SetDocSctList does, on an owner and pointer of its own, so the two lists can be
// replaced at different times.
void TSysVarSettingsVantor::SetDocSettList(std::shared_ptr<void> aOwner, TDBList<TDocSett>* aList) {
    std::shared_ptr<void> old;
    QMutexLocker lock(&FMutex);
    old = std::move(FDocSettOwner);
    FDocSettOwner = std::move(aOwner);
    FDocSettList = aList;
}

// Two calls and two locks: between them a reader can find the first list gone and the second still
// there.
void TSysVarSettingsVantor::ClearDocSctAndDocSett() {
    SetDocSctList(nullptr, nullptr);
    SetDocSettList(nullptr, nullptr);
}

TDBList<TTag>* TSysVarSettingsVantor::TagList() const {
    QMutexLocker lock(&FMutex);
    return FTagList;
}

// The same scheme of owner and pointer for the tags; ResetForTests clears them with two nulls,
// while ClearDocSctAndDocSett leaves them.
void TSysVarSettingsVantor::SetTagList(std::shared_ptr<void> aOwner, TDBList<TTag>* aList) {
    std::shared_ptr<void> old;
    QMutexLocker lock(&FMutex);
    old = std::move(FTagOwner);
    FTagOwner = std::move(aOwner);
    FTagList = aList;
}

// Gives up to two letters for a name, in the form GetColor looks up. "ab cd" gives "AC"; "ab" and
// "ab cd ef" both give "AB". A name of blanks gives empty text, which GetColor answers with the
// none colour.
QString TSysVarSettingsVantor::GetFirstLastLetter(const QString& aName) {
    if (aName.trimmed().isEmpty()) return QString();
    // Empty parts are kept and counted, so two blanks between two words make three parts, and the
    // rule for the first part alone applies.
    const QStringList parts = aName.split(QLatin1Char(' '), Qt::KeepEmptyParts);
    QString letters;
    if (parts.size() == 2) {
        // left(1) of an empty part is empty text, so no length has to be checked.
        letters = parts[0].left(1) + parts[1].left(1);
    } else {
        letters = parts[0].left(2);
    }
    // Only a to z are raised, by their code and without a locale. An accented letter stays as it
    // is, and GetColor has no entry for it.
    for (QChar& c : letters) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 'a' + 'A');
    }
    return letters;
}

namespace {

// An opaque grey with alpha first, like the other colour numbers here; GetColor gives it for
// whatever it cannot look up.
constexpr quint32 kNoneColor = 0xFF939393u;

// Built on first use and only read afterwards. A second thread that comes in during the build
// waits, as the language guarantees for function statics.
const QHash<QString, quint32>& LetterColors() {
    static const QHash<QString, quint32> table = [] {
        static const quint32 cycle[13] = {0xFF1ACAE2u, 0xFF954609u, 0xFF11B2C8u, 0xFFB75D19u, 0xFF089BAEu,
                                          0xFFDB7528u, 0xFF008495u, 0xFFFF8E37u, 0xFF818170u, 0xFFF5842Eu,
                                          0xFFB77B4Bu, 0xFFEC7B24u, 0xFFE2711Au};
        QHash<QString, quint32> t;
        t.insert(QStringLiteral("None"), kNoneColor);
        // Thirteen colours serve 26 letters, so A and N share the first one, M and Z the last.
        for (int i = 0; i < 26; ++i) t.insert(QString(QChar('A' + i)), cycle[i % 13]);
        return t;
    }();
    return table;
}

}  // namespace

// One letter gives its own colour, two give the mean of both, any other length the none colour.
// Lower case is not in the table, so pass letters as GetFirstLastLetter returns them. Their order
// does not matter: "AB" and "BA" give the same.
quint32 TSysVarSettingsVantor::GetColor(const QString& aValue) {
    const auto& table = LetterColors();
    if (aValue.size() == 1) return table.value(aValue, kNoneColor);
    if (aValue.size() == 2) {
        const auto a = table.constFind(aValue.left(1));
        const auto b = table.constFind(aValue.mid(1, 1));
        // One unknown letter is enough for grey; the known one is not used alone.
        if (a == table.constEnd() || b == table.constEnd()) return kNoneColor;
        quint32 result = 0;
        // Goes byte by byte, so a sum of at most 510 cannot carry into the next channel. For "AB",
        // FF1ACAE2 and FF954609 give FF578875: red is (26 + 149) / 2 = 87, which is 57 in hex, and
        // alpha FF with FF stays FF.
        for (int shift = 0; shift < 32; shift += 8) {
            const quint32 ca = (*a >> shift) & 0xFFu;
            const quint32 cb = (*b >> shift) & 0xFFu;
            result |= ((ca + cb) / 2) << shift;
        }
        return result;
    }
    return kNoneColor;
}

// Moves red, green and blue towards white for a positive factor and towards black for a negative
// one, by that share of the way. With 0.5 a channel of 100 becomes 177, with -0.5 it becomes 50; 1
// gives white and -1 black.
quint32 TSysVarSettingsVantor::ShadeOrTintColor(quint32 aColor, double aFactor) {
    if (aFactor == 0) return aColor;
    // Alpha is carried over as it is, and the loop stops at 24 bits so as not to reach it.
    quint32 result = aColor & 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8) {
        const int c = static_cast<int>((aColor >> shift) & 0xFFu);
        // trunc cuts towards zero, so the step is not rounded up: 0.5 * (255 - 100) is 77.5 and
        // counts as 77.
        const int moved = aFactor > 0 ? c + static_cast<int>(std::trunc(aFactor * (255 - c)))
                                      : c + static_cast<int>(std::trunc(aFactor * c));
        // Only a factor outside -1 to 1 needs the limits: 2 would take a channel of 100 to 410 and
        // -2 would take it to -100, and either would spill into the other channels.
        result |= static_cast<quint32>(std::clamp(moved, 0, 255)) << shift;
    }
    return result;
}
