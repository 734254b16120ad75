/*
 * Holds the expected figures of the full entity model as constants and tests a loaded schema
 * against them. CheckTotals walks the families, classes and fields once, tallying counts and
 * gathering names into sets, then hands each tally to Count and each set to Compare, which append
 * readable differences to one shared list. The string tables and the strings built during the walk
 * must have exactly the same format, since they are matched as whole text. A deliberate change to
 * the model therefore needs the matching constant changed too.
 */
#include "ModelTotals.h"

#include <QSet>

namespace ModelGen {

namespace {

// Counts the classes of all families, bases and subclasses alike.
constexpr int kClasses = 206;
// Covers cascading and plain lists together: 20 of the 37 are named in kCascadeLists, so the other
// 17 must not cascade.
constexpr int kLists = 37;
constexpr int kRecVersion = 127;  // "FRecVersion"; two more spell it "FRecversion"

// Matched against the classes whose InheritanceBase flag is set, not against the names that
// subclasses give as their Base.
const char* const kBases[] = {"TEntity", "TDocumen", "TDocSett", "TAccount", "TComment", "TMailing", "TNotify", "TNutPlan",
                              "TNutTip", "TProduct", "TSchedul", "TTemplat", "TWktPlan", "TWktSet", "TWkt"};

// Entries are "Class.Field" with the class that declares the list. An inherited list is entered
// once, under its base, because the walk sees own fields only.
const char* const kCascadeLists[] = {
    "TDocumen.FDocHoldList", "TDocumen.FDocTaxList",  "TInvItem.FItemPPList",  "TInvItem.FInvOrigList", "TInvItem.FInvRefList",
    "TNutHabi.FNutHItmList", "TNutPDay.FNutMealList", "TNutPlan.FNutPDayList", "TPack.FPackItmList",    "TTaskX.FTaskItmList",
    "TTaskX.FTaskLogList",   "TWkt.FWktPhotList",     "TWkt.FWktWStList",      "TWktDone.FWktDoStList", "TWktPlan.FWktWkPnList",
    "TWktPnDt.FWktPDStList", "TWktWkPn.FWktPnDtList", "TWktWkPn.FWktWkDoList", "TInvoice.FInvItemList", "TPayment.FPayItemList"};

// Lists whose type cell lacks "required"; a list that loses the word by mistake shows up as an
// extra entry here.
const char* const kOptionalLists[] = {"TPayment.FAccMovList"};

const char* const kCascadeLinks[] = {
    "TClub.FAddressId",     "TClub.FClubSetId",     "TCompany.FAddressIdCp", "TCronAct.FTemplatId", "TEntity.FAddressIdBi",
    "TEntity.FAddressIdST", "TFAsst.FFaMeasuId",    "TInvMove.FAddressIdSF", "TInvMove.FAddressIdST", "TInvOrig.FInvItemId",
    "TInvOrig.FInvItemIdOr", "TInvRef.FInvItemId",  "TInvRef.FInvItemIdOr",  "TItemPP.FInvItemId",  "TNutAsst.FNutMeasId",
    "TWktPhot.FPhotoId",    "TInvoice.FInvMoveId"};

// Used twice: for the set comparison, and again at the end of CheckTotals to look at what the link
// points to.
const char* const kEagerLinks[] = {"TWktPnDt.FWktId"};

// Class names alone, unlike the link and list tables, because the field name is the same for each
// entry.
const char* const kRecversion[] = {"TCron", "TWktDone"};

// "Class: columns" for unique keys, "Class: name(columns)" for indexes.
const char* const kUnique[] = {
    "TAccDev: DeviceName",
    "TAccount: ClubId, UserXId",
    "TBank: CountryCode, BankCode",
    "TChatEnt: ChatId, EntityId",
    "TCurAcct: DocumenId",
    "TCustom: CustomCod",
    "TDaiCla: SchClasId, ClassStart",
    "TDebItem: DebitId, CustomId",
    "TDiscoun: PromotionalCode",
    "TDocSct: SectionCode",
    "TDocSett: TypeCode",
    "TDocumen: DocSettId, DocSctId, DocumentYear, DocumentNr",
    "TDocumen: Guid",
    "TEntity: Guid",
    "TEnt_Pro: Guid",
    "TFAsst: Guid",
    "TNutAsst: Guid",
    "TNutPlan: Guid",
    "TNutQues: Guid",
    "TNutTip: Guid",
    "TPenProd: Guid",
    "TSeason: Guid",
    "TTaskX: Guid",
    "TWktPlan: Guid",
    "TFavSchC: EntityId, SchClasId",
    "TIdent: CardNumber",
    "TMBPay: ResquestId",
    "TProd_Wh: ProductId, WhouseId",
    "TSetting: KeySection, KeyField",
    "TSyncLnk: SourceTable, SourceKeyFieldsNames, SourceKeyFieldsValues, SourceId",
    "TTag: TagName",
    "TTagWkt: TagName",
    "TToken: DeviceID, ModuleId, Customized",
    "TUserX: UserEmail",
};

// Class, index name and columns form one string, so a renamed index is reported twice: the old
// text as missing, the new one as not expected.
const char* const kIndexes[] = {
    "TAccReq: Idx_AccReq_Checkin(CheckIn)",
    "TDaiCla: Idx_ClassStart(ClassStart)",
    "TMailing: Idx_Mailing_SendUntil(SendUntil)",
    "TMailing: Idx_Mailing_MailingStatusId(MailingStatusId)",
    "TMbrStat: Idx_MbrStat_StartStatus(StartStatus)",
    "TMbrStat: Idx_MbrStat_EndStatus(EndStatus)",
    "TNotify: Idx_Notify_PushSendIn(PushSendIn)",
    "TPerPay: Idx_PerPay_BeginDate(BeginDate)",
};

// Taking the array by reference lets N be deduced, so a table can grow or shrink without a
// separate length to keep in step.
template <size_t N>
QSet<QString> Set(const char* const (&aItems)[N]) {
    QSet<QString> out;
    for (const char* s : aItems) out.insert(QString::fromLatin1(s));
    return out;
}

// Reports what one side has and the other lacks, in a stable order.
void Compare(const QString& aWhat, const QSet<QString>& aExpected, const QSet<QString>& aFound, QStringList& aDiffs) {
    QStringList missing(aExpected.begin(), aExpected.end()), extra(aFound.begin(), aFound.end());
    // Each side drops what the other also has. With {A, B} expected and {B, C} found, missing
    // keeps A and extra keeps C.
    missing.removeIf([&](const QString& s) { return aFound.contains(s); });
    extra.removeIf([&](const QString& s) { return aExpected.contains(s); });
    // QSet iterates in no fixed order, so without the sort the same schema could give differently
    // ordered reports from run to run.
    missing.sort();
    extra.sort();
    for (const QString& s : missing) aDiffs << QStringLiteral("%1: %2 is missing").arg(aWhat, s);
    for (const QString& s : extra) aDiffs << QStringLiteral("%1: %2 is not one of them").arg(aWhat, s);
}

void Count(const QString& aWhat, int aExpected, int aFound, QStringList& aDiffs) {
    if (aExpected != aFound) aDiffs << QStringLiteral("%1: %2 expected, %3 found").arg(aWhat).arg(aExpected).arg(aFound);
}

}  // namespace

// Differences come out in the order found: mistyped row versions from the walk, then counts, then
// sets, then the eager link's target. The schema's name index must be built beforehand, as the
// last step looks classes up through Find.
QStringList CheckTotals(const TSchema& aSchema) {
    QStringList diffs;
    int classes = 0, lists = 0, recVersion = 0;
    QSet<QString> bases, cascadeLists, optionalLists, cascadeLinks, eager, recversion, unique, indexes;
    for (const TFamily& fam : aSchema.Families) {
        for (const TClass& c : fam.Classes) {
            ++classes;
            if (c.InheritanceBase) bases.insert(c.Name);
            // Column order is part of the key text: ClubId, UserXId on TAccount gives "TAccount:
            // ClubId, UserXId", while the reverse order counts as a different key.
            for (const QStringList& u : c.Unique) unique.insert(c.Name + QStringLiteral(": ") + u.join(QStringLiteral(", ")));
            for (const TIndex& ix : c.Indexes)
                indexes.insert(QStringLiteral("%1: %2(%3)").arg(c.Name, ix.Name, ix.Columns.join(QStringLiteral(", "))));
            for (const TField& f : c.Fields) {
                const QString name = c.Name + QLatin1Char('.') + f.Name;
                const TTypeCell& cell = f.Cell;
                // Only lists and links feed the sets below; "required" matters for lists, "eager"
                // for links, and removal is tracked separately for the two.
                if (cell.Base == TTypeCell::List) {
                    ++lists;
                    if (cell.CascadeRemove) cascadeLists.insert(name);
                    if (!cell.Required) optionalLists.insert(name);
                } else if (cell.Base == TTypeCell::Link) {
                    if (cell.CascadeRemove) cascadeLinks.insert(name);
                    if (cell.Eager) eager.insert(name);
                }
                // All three conditions are needed, since the parsed cell keeps Nullable and
                // Required as independent flags.
                const bool versionType = cell.Base == TTypeCell::DateTime && cell.Required && !cell.Nullable;
                // The comparison is case-sensitive, which keeps the two spellings apart. A
                // mistyped FRecVersion is named here and is also left out of the tally, so the
                // count line at the end is off by one as well.
                if (f.Name == QLatin1String("FRecVersion")) {
                    if (versionType) ++recVersion;
                    else diffs << name + QStringLiteral(": a row version is a required date-time");
                } else if (f.Name == QLatin1String("FRecversion")) {
                    if (versionType) recversion.insert(c.Name);
                    else diffs << name + QStringLiteral(": a row version is a required date-time");
                }
            }
        }
    }
    // These checks run after the walk because the tallies and sets are complete only then.
    Count(QStringLiteral("entity classes"), kClasses, classes, diffs);
    Count(QStringLiteral("lists"), kLists, lists, diffs);
    Count(QStringLiteral("FRecVersion columns"), kRecVersion, recVersion, diffs);
    Compare(QStringLiteral("joined-table bases"), Set(kBases), bases, diffs);
    Compare(QStringLiteral("lists that cascade remove"), Set(kCascadeLists), cascadeLists, diffs);
    Compare(QStringLiteral("optional lists"), Set(kOptionalLists), optionalLists, diffs);
    Compare(QStringLiteral("links that cascade remove"), Set(kCascadeLinks), cascadeLinks, diffs);
    Compare(QStringLiteral("eager links"), Set(kEagerLinks), eager, diffs);
    Compare(QStringLiteral("FRecversion columns"), Set(kRecversion), recversion, diffs);
    Compare(QStringLiteral("unique keys"), Set(kUnique), unique, diffs);
    Compare(QStringLiteral("indexes"), Set(kIndexes), indexes, diffs);

    // The one eager link is required and reaches the workout itself.
    for (const QString& e : Set(kEagerLinks)) {
        // Splits at the dot: "TWktPnDt.FWktId" gives class "TWktPnDt" and field "FWktId".
        const TClass* c = aSchema.Find(e.section(QLatin1Char('.'), 0, 0));
        const TField* f = c ? c->FindOwnField(e.section(QLatin1Char('.'), 1)) : nullptr;
        // The set comparison sees only the link's name, so a wrong target or a lost "required" is
        // caught here. An absent class or field is skipped, having already been reported as a
        // missing eager link.
        if (f && (!f->Cell.Required || f->Cell.Target != QLatin1String("TWkt")))
            diffs << e + QStringLiteral(": the eager link is a required link to TWkt");
    }
    return diffs;
}

}  // namespace ModelGen
