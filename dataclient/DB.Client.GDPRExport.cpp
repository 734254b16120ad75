/*
 * Offers two operations for each of four kinds of person: manager, member, nutrio and trainer. The
 * export takes an id and a purpose and returns a list of TGDPRExport; the anonymisation takes an
 * id and a reason and returns a response. Each method only pairs its arguments with the operation
 * constant of the same name, and ClientClass publishes the eight constants together with a
 * factory.
 */
#include "DB.Client.GDPRExport.h"

namespace GDPRExportOps {

// The name in the first field is text, so the compiler does not check it against the method; a
// renamed operation needs its constant, its entry in ClientClass and its method changed together.
const TDBClientOp kGetExportManagerData{"GetExportManagerData", {{"aManagerId", TDBArgKind::Int32}, {"aConsultationPurpose", TDBArgKind::String, true}}, TDBResultKind::List, &TGDPRExport::StaticMeta};
const TDBClientOp kGetExportMemberData{"GetExportMemberData", {{"aMemberId", TDBArgKind::Int32}, {"aConsultationPurpose", TDBArgKind::String, true}}, TDBResultKind::List, &TGDPRExport::StaticMeta};
// Names TSysResponseTest as its result class although the kind is Response; the questionnaire and
// feed clients leave the class out for that kind.
const TDBClientOp kAnonymizeManagerData{"AnonymizeManagerData", {{"aManagerId", TDBArgKind::Int32}, {"aAnonymizeReason", TDBArgKind::String, true}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};
const TDBClientOp kGetExportNutrioData{"GetExportNutrioData", {{"aNutrioId", TDBArgKind::Int32}, {"aConsultationPurpose", TDBArgKind::String, true}}, TDBResultKind::List, &TGDPRExport::StaticMeta};
const TDBClientOp kAnonymizeMemberData{"AnonymizeMemberData", {{"aMemberId", TDBArgKind::Int32}, {"aAnonymizeReason", TDBArgKind::String, true}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};
const TDBClientOp kGetExportTrainerData{"GetExportTrainerData", {{"aTrainerId", TDBArgKind::Int32}, {"aConsultationPurpose", TDBArgKind::String, true}}, TDBResultKind::List, &TGDPRExport::StaticMeta};
const TDBClientOp kAnonymizeNutrioData{"AnonymizeNutrioData", {{"aNutrioId", TDBArgKind::Int32}, {"aAnonymizeReason", TDBArgKind::String, true}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};
const TDBClientOp kAnonymizeTrainerData{"AnonymizeTrainerData", {{"aTrainerId", TDBArgKind::Int32}, {"aAnonymizeReason", TDBArgKind::String, true}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};

}  // namespace GDPRExportOps

const TDBClientClass& TDBClientGDPRExport::ClientClass() {
    // A new operation must also be added to this list, because a constant that is only used by its
    // method is not part of the class description. The list holds addresses, so the constants must
    // outlive it, as namespace-scope objects do.
    static const TDBClientClass cls{"TDBClientGDPRExport", "TSMGDPRExport",
                                    {&GDPRExportOps::kGetExportManagerData, &GDPRExportOps::kGetExportMemberData, &GDPRExportOps::kAnonymizeManagerData, &GDPRExportOps::kGetExportNutrioData, &GDPRExportOps::kAnonymizeMemberData, &GDPRExportOps::kGetExportTrainerData, &GDPRExportOps::kAnonymizeNutrioData, &GDPRExportOps::kAnonymizeTrainerData},
                                    [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientGDPRExport>()); }};
    return cls;
}

std::unique_ptr<TDBList<TGDPRExport>> TDBClientGDPRExport::GetExportManagerData(qint32 aManagerId, const QString& aConsultationPurpose) {
    // The arguments go by position: for id 42 and purpose "audit" the engine gets {42, "audit"},
    // which line up with aManagerId and aConsultationPurpose in the constant.
    return CallList<TGDPRExport>(GDPRExportOps::kGetExportManagerData, {aManagerId, aConsultationPurpose});
}

std::unique_ptr<TDBList<TGDPRExport>> TDBClientGDPRExport::GetExportMemberData(qint32 aMemberId, const QString& aConsultationPurpose) {
    // All the exports share one signature and one result type, so using the manager constant here
    // would compile and would send a member id as a manager id.
    return CallList<TGDPRExport>(GDPRExportOps::kGetExportMemberData, {aMemberId, aConsultationPurpose});
}

std::unique_ptr<TSysResponseTest> TDBClientGDPRExport::AnonymizeManagerData(qint32 aManagerId, const QString& aAnonymizeReason) {
    // CallResponse goes with the Response kind of the constant, as CallList goes with List; the
    // helper and the kind have to be changed together.
    return CallResponse(GDPRExportOps::kAnonymizeManagerData, {aManagerId, aAnonymizeReason});
}

std::unique_ptr<TDBList<TGDPRExport>> TDBClientGDPRExport::GetExportNutrioData(qint32 aNutrioId, const QString& aConsultationPurpose) {
    return CallList<TGDPRExport>(GDPRExportOps::kGetExportNutrioData, {aNutrioId, aConsultationPurpose});
}

std::unique_ptr<TSysResponseTest> TDBClientGDPRExport::AnonymizeMemberData(qint32 aMemberId, const QString& aAnonymizeReason) {
    return CallResponse(GDPRExportOps::kAnonymizeMemberData, {aMemberId, aAnonymizeReason});
}

std::unique_ptr<TDBList<TGDPRExport>> TDBClientGDPRExport::GetExportTrainerData(qint32 aTrainerId, const QString& aConsultationPurpose) {
    return CallList<TGDPRExport>(GDPRExportOps::kGetExportTrainerData, {aTrainerId, aConsultationPurpose});
}

std::unique_ptr<TSysResponseTest> TDBClientGDPRExport::AnonymizeNutrioData(qint32 aNutrioId, const QString& aAnonymizeReason) {
    return CallResponse(GDPRExportOps::kAnonymizeNutrioData, {aNutrioId, aAnonymizeReason});
}

std::unique_ptr<TSysResponseTest> TDBClientGDPRExport::AnonymizeTrainerData(qint32 aTrainerId, const QString& aAnonymizeReason) {
    return CallResponse(GDPRExportOps::kAnonymizeTrainerData, {aTrainerId, aAnonymizeReason});
}
