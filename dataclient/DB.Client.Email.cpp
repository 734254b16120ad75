/*
 * Schedules, looks up, saves and cancels emails by turning each method into one call of a constant
 * operation. The operation lists parameter names and kinds, and the method supplies the values in
 * the same order, since nothing in the argument list names them. The result kind decides the
 * helper: List goes with CallList, Object with CallObject, Response with CallResponse and
 * CallerObject with CallOwned. ClientClass collects the operations under the TSMEmail name. The
 * parameter names are plain strings, so renaming a C++ argument does not change them, and a change
 * to an operation must be repeated by hand in its method.
 */
#include "DB.Client.Email.h"

namespace {

using K = TDBArgKind;
using R = TDBResultKind;

// Response operations in this table leave ResultClass out, so it takes its default; CallResponse
// needs no type from the method either.
const TDBClientOp kDelete{"Delete", {{"DBObject", K::Object}}, R::Response};
// The one operation here whose server method is named separately: it is SaveEmail on the client
// and SaveUpdate on the server. The fields are named because C++ then lets those in between be
// left at their defaults, but the names must still follow the order in which the struct declares
// them.
const TDBClientOp kSaveEmail{.Name = "SaveEmail",
                             .Params = {{"ObjectSource", K::Object}},
                             .Result = R::CallerObject,
                             .ResultClass = &TSysResponseTest::StaticMeta,
                             .ServerMethod = "SaveUpdate"};
const TDBClientOp kGetScheduledEmail{"GetScheduledEmail", {}, R::List, &TEmail::StaticMeta};
const TDBClientOp kGetAll{"GetAll", {}, R::List, &TEmail::StaticMeta};
// The one operation in this table that fills Sends, with a single entry against two parameters.
// Look at both lists together when a parameter is added, removed or moved.
const TDBClientOp kRecoverPassword{.Name = "RecoverPassword",
                                   .Params = {{"UserEmail", K::String, true}, {"pSysResponse", K::Object}},
                                   .Result = R::CallerObject,
                                   .ResultClass = &TSysResponseTest::StaticMeta,
                                   .Sends = {TDBClientSend::A(0)}};
// Six strings come first and the compiler cannot tell them apart. The blind copy stands before the
// copy: swapping those two in the method would put the hidden recipients into the aEmailCC slot,
// where other recipients could see them.
const TDBClientOp kScheduleEmail{"ScheduleEmail",
                                 {{"aEmailTo", K::String, true},
                                  {"aEmailBcc", K::String, true},
                                  {"aEmailCC", K::String, true},
                                  {"aSubject", K::String, true},
                                  {"aBody", K::String, true},
                                  {"aAttachment", K::String, true},
                                  {"aSendIn", K::DateTime},
                                  {"aEmailType", K::Int32},
                                  {"aEmailTemplateID", K::Int32}},
                                 R::Response};
// Three ids of the same type follow the two dates. A call with begin, end, 40, 2, 3, true asks for
// entity 40, mailing status 2 and club 3, so the club comes last although other calls put it
// first.
const TDBClientOp kGetAllEmail{"GetAllEmail",
                               {{"aSendInStartDate", K::DateTime},
                                {"aSendInEndDate", K::DateTime},
                                {"aEntityId", K::Int32},
                                {"aMailingStatusId", K::Int32},
                                {"aClubId", K::Int32},
                                {"aDetailed", K::Boolean}},
                               R::List, &TEmail::StaticMeta};
const TDBClientOp kGet{"Get", {{"aId", K::Int32}, {"aDetailed", K::Boolean}}, R::Object, &TEmail::StaticMeta};
const TDBClientOp kGetLastEmailBy{"GetLastEmailBy", {{"aEntityId", K::Int32}, {"aUserEmail", K::String, true}},
                                  R::Object, &TEmail::StaticMeta};
// The attachment file is declared as an Object and its name is a separate string, so the name has
// to be supplied by the caller and is not taken from the report response here.
const TDBClientOp kScheduleInvoiceEmail{"ScheduleInvoiceEmail",
                                        {{"aEntiTyId", K::Int32},
                                         {"aUserXId", K::Int32},
                                         {"aAttachmentFile", K::Object},
                                         {"aAttachmentName", K::String, true}},
                                        R::Response};
// Has the parameters of ScheduleInvoiceEmail plus aTemplateId, which sits third, before the
// attachment. The three leading integers must keep this order in the method too.
const TDBClientOp kScheduleGenericEmail{"ScheduleGenericEmail",
                                        {{"aEntiTyId", K::Int32},
                                         {"aUserXId", K::Int32},
                                         {"aTemplateId", K::Int32},
                                         {"aAttachmentFile", K::Object},
                                         {"aAttachmentName", K::String, true}},
                                        R::Response};
const TDBClientOp kCancelScheduleEmail{"CancelScheduleEmail", {{"aEmailIdIdList", K::List}}, R::Response};
const TDBClientOp kScheduleInvoiceEmailForMember{"ScheduleInvoiceEmailForMember",
                                                 {{"aMemberId", K::Int32}, {"aDocumenId", K::Int32}}, R::Response};
// The strings here lack the third value that the strings of ScheduleEmail carry. Copying a
// parameter row from one operation to the other would therefore change its declaration, even where
// the name is the same.
const TDBClientOp kScheduleSMSCreditEmail{"ScheduleSMSCreditEmail",
                                          {{"aClubId", K::Int32},
                                           {"aOrderBy", K::String},
                                           {"aEmailTo", K::String},
                                           {"aSubject", K::String},
                                           {"aBody", K::String},
                                           {"aOrderNote", K::String},
                                           {"aOrderCode", K::String},
                                           {"aOrderValue", K::String}},
                                          R::Response};
const TDBClientOp kSendContractLinkEmail{"SendContractLinkEmail",
                                         {{"aEntityId", K::Int32}, {"aUserId", K::Int32}, {"aAttachId", K::Int32}},
                                         R::Response};
const TDBClientOp kScheduleSuportEmail{"ScheduleSuportEmail", {{"aSubject", K::String}, {"aBody", K::String}},
                                       R::Response};
const TDBClientOp kScheduleFeedBackEmail{"ScheduleFeedBackEmail",
                                         {{"aEntityId", K::Int32}, {"aSubject", K::String}, {"aBody", K::String}},
                                         R::Response};
// Declared as CallerObject, not Response like the other scheduling operations, so its method must
// go through CallOwned and names the result class here.
const TDBClientOp kScheduleHelpDeskEmail{"ScheduleHelpDeskEmail", {{"ObjectSource", K::Object}}, R::CallerObject,
                                         &TSysResponseTest::StaticMeta};
// Repeats the five parameters of ScheduleGenericEmail in the same order and adds a Boolean at the
// end. A change to the shared ones has to be made in both operations.
const TDBClientOp kScheduleEmailAndNotAcc{"ScheduleEmailAndNotAcc",
                                          {{"aEntiTyId", K::Int32},
                                           {"aUserXId", K::Int32},
                                           {"aTemplateId", K::Int32},
                                           {"aAttachmentFile", K::Object},
                                           {"aAttachmentName", K::String, true},
                                           {"aRequiresADDsignature", K::Boolean}},
                                          R::Response};

// Converts a pointer to a derived object to the base type through its parameter, so the calls
// below need no cast. The implicit conversion refuses unrelated types, and null stays null.
const TDBObject* Obj(const TDBObject* aObject) { return aObject; }
// Takes a list by reference and yields its address as the base type. The pointer refers to the
// caller's list, so it is valid only as long as that list exists.
const TDBListBase* Lst(const TDBListBase& aList) { return &aList; }

}  // namespace

const TDBClientClass& TDBClientEmail::ClientClass() {
    // Created once, on the first call, and then shared. An operation constant defined above is not
    // registered by itself; it has to be added to this list. The factory needs TDBClientEmail to
    // be constructible without arguments.
    static const TDBClientClass k{
        "TDBClientEmail", "TSMEmail",
        {&kDelete, &kSaveEmail, &kGetScheduledEmail, &kGetAll, &kRecoverPassword, &kScheduleEmail, &kGetAllEmail, &kGet,
         &kGetLastEmailBy, &kScheduleInvoiceEmail, &kScheduleGenericEmail, &kCancelScheduleEmail,
         &kScheduleInvoiceEmailForMember, &kScheduleSMSCreditEmail, &kSendContractLinkEmail, &kScheduleSuportEmail,
         &kScheduleFeedBackEmail, &kScheduleHelpDeskEmail, &kScheduleEmailAndNotAcc},
        [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientEmail>()); }};
    return k;
}

std::unique_ptr<TSysResponseTest> TDBClientEmail::Delete(const TEmail* DBObject) {
    return CallResponse(kDelete, {Obj(DBObject)});
}

TDBOwned<TSysResponseTest> TDBClientEmail::SaveEmail(const TDBObject* ObjectSource) {
    // The source is already a base pointer, so it goes in without Obj. The parameter type accepts
    // any TDBObject, which means that the compiler does not insist on a TEmail.
    return CallOwned<TSysResponseTest>(kSaveEmail, {ObjectSource});
}

std::unique_ptr<TDBList<TEmail>> TDBClientEmail::GetScheduledEmail() { return CallList<TEmail>(kGetScheduledEmail, {}); }

std::unique_ptr<TDBList<TEmail>> TDBClientEmail::GetAll() { return CallList<TEmail>(kGetAll, {}); }

// The caller passes in a response object and also gets a TDBOwned back, unlike the methods that
// return a plain unique_ptr. Obj makes the pointer const for the argument list, though the
// parameter itself is not const.
TDBOwned<TSysResponseTest> TDBClientEmail::RecoverPassword(const QString& UserEmail, TSysResponseTest* pSysResponse) {
    return CallOwned<TSysResponseTest>(kRecoverPassword, {UserEmail, Obj(pSysResponse)});
}

std::unique_ptr<TSysResponseTest> TDBClientEmail::ScheduleEmail(const QString& aEmailTo, const QString& aEmailBcc,
                                                                const QString& aEmailCC, const QString& aSubject,
                                                                const QString& aBody, const QString& aAttachment,
                                                                TDateTime aSendIn, qint32 aEmailType,
                                                                qint32 aEmailTemplateID) {
    // The nine values match the nine declared parameters one by one. The last two are both
    // integers, so swapping type and template would go unnoticed by the compiler.
    return CallResponse(kScheduleEmail, {aEmailTo, aEmailBcc, aEmailCC, aSubject, aBody, aAttachment, aSendIn,
                                         aEmailType, aEmailTemplateID});
}

std::unique_ptr<TDBList<TEmail>> TDBClientEmail::GetAllEmail(TDateTime aSendInStartDate, TDateTime aSendInEndDate,
                                                             qint32 aEntityId, qint32 aMailingStatusId, qint32 aClubId,
                                                             bool aDetailed) {
    return CallList<TEmail>(kGetAllEmail,
                            {aSendInStartDate, aSendInEndDate, aEntityId, aMailingStatusId, aClubId, aDetailed});
}

// Returns a raw pointer, whereas GetAll and GetAllEmail hand over a list the caller owns. The
// result must not be deleted by the caller. The same holds for GetLastEmailBy.
TEmail* TDBClientEmail::Get(qint32 aId, bool aDetailed) { return CallObject<TEmail>(kGet, {aId, aDetailed}); }

TEmail* TDBClientEmail::GetLastEmailBy(qint32 aEntityId, const QString& aUserEmail) {
    return CallObject<TEmail>(kGetLastEmailBy, {aEntityId, aUserEmail});
}

// The attachment has the type that the statement methods of TDBClientDocumen return. Such a
// response is kept by that client, so that client has to stay alive until this call is done.
std::unique_ptr<TSysResponseTest> TDBClientEmail::ScheduleInvoiceEmail(qint32 aEntiTyId, qint32 aUserXId,
                                                                       const TReportResponse* aAttachmentFile,
                                                                       const QString& aAttachmentName) {
    return CallResponse(kScheduleInvoiceEmail, {aEntiTyId, aUserXId, Obj(aAttachmentFile), aAttachmentName});
}

std::unique_ptr<TSysResponseTest> TDBClientEmail::ScheduleGenericEmail(qint32 aEntiTyId, qint32 aUserXId,
                                                                       qint32 aTemplateId,
                                                                       const TReportResponse* aAttachmentFile,
                                                                       const QString& aAttachmentName) {
    return CallResponse(kScheduleGenericEmail,
                        {aEntiTyId, aUserXId, aTemplateId, Obj(aAttachmentFile), aAttachmentName});
}

std::unique_ptr<TSysResponseTest> TDBClientEmail::CancelScheduleEmail(const TDBList<TId>& aEmailIdIdList) {
    // One response covers the whole list, so the return value has no separate result object for
    // each id.
    return CallResponse(kCancelScheduleEmail, {Lst(aEmailIdIdList)});
}

std::unique_ptr<TSysResponseTest> TDBClientEmail::ScheduleInvoiceEmailForMember(qint32 aMemberId, qint32 aDocumenId) {
    return CallResponse(kScheduleInvoiceEmailForMember, {aMemberId, aDocumenId});
}

// The order value is a string like the other order fields, so the caller formats the amount;
// nothing here checks or converts it.
std::unique_ptr<TSysResponseTest> TDBClientEmail::ScheduleSMSCreditEmail(qint32 aClubId, const QString& aOrderBy,
                                                                         const QString& aEmailTo,
                                                                         const QString& aSubject, const QString& aBody,
                                                                         const QString& aOrderNote,
                                                                         const QString& aOrderCode,
                                                                         const QString& aOrderValue) {
    return CallResponse(kScheduleSMSCreditEmail,
                        {aClubId, aOrderBy, aEmailTo, aSubject, aBody, aOrderNote, aOrderCode, aOrderValue});
}

std::unique_ptr<TSysResponseTest> TDBClientEmail::SendContractLinkEmail(qint32 aEntityId, qint32 aUserId,
                                                                        qint32 aAttachId) {
    return CallResponse(kSendContractLinkEmail, {aEntityId, aUserId, aAttachId});
}

// No recipient, user or entity is passed, so the caller cannot choose the addressee through this
// method. ScheduleFeedBackEmail differs by naming an entity.
std::unique_ptr<TSysResponseTest> TDBClientEmail::ScheduleSuportEmail(const QString& aSubject, const QString& aBody) {
    return CallResponse(kScheduleSuportEmail, {aSubject, aBody});
}

std::unique_ptr<TSysResponseTest> TDBClientEmail::ScheduleFeedBackEmail(qint32 aEntityId, const QString& aSubject,
                                                                        const QString& aBody) {
    return CallResponse(kScheduleFeedBackEmail, {aEntityId, aSubject, aBody});
}

TDBOwned<TSysResponseTest> TDBClientEmail::ScheduleHelpDeskEmail(const TDBObject* ObjectSource) {
    // Uses CallOwned to match the CallerObject kind of its operation. As in SaveEmail, any
    // TDBObject compiles as the source.
    return CallOwned<TSysResponseTest>(kScheduleHelpDeskEmail, {ObjectSource});
}

std::unique_ptr<TSysResponseTest> TDBClientEmail::ScheduleEmailAndNotAcc(qint32 aEntiTyId, qint32 aUserXId,
                                                                         qint32 aTemplateId,
                                                                         const TReportResponse* aAttachmentFile,
                                                                         const QString& aAttachmentName,
                                                                         bool aRequiresADDsignature) {
    // The flag goes last, after the attachment name, as declared in the operation. The report is
    // passed by pointer and stays with the caller's side; no ownership moves in this method.
    return CallResponse(kScheduleEmailAndNotAcc, {aEntiTyId, aUserXId, aTemplateId, Obj(aAttachmentFile),
                                                  aAttachmentName, aRequiresADDsignature});
}
