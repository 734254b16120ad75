/*
 * Declares matching export and anonymise calls for managers, members, nutrios and trainers, each
 * taking the person's id and a text that gives the purpose or the reason.
 */
#pragma once
// Data protection: the export and the anonymisation of a person's data.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"

#include <QString>
#include <memory>

class TDBClientGDPRExport : public TDBClientT<TDBClientGDPRExport> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    // The id must be of the kind in the method's name; all ids are plain qint32, so the compiler
    // accepts a member id here.
    std::unique_ptr<TDBList<TGDPRExport>> GetExportManagerData(qint32 aManagerId, const QString& aConsultationPurpose);
    std::unique_ptr<TDBList<TGDPRExport>> GetExportMemberData(qint32 aMemberId, const QString& aConsultationPurpose);
    // Returns a response object and not the changed data, so the outcome has to be read from that
    // response.
    std::unique_ptr<TSysResponseTest> AnonymizeManagerData(qint32 aManagerId, const QString& aAnonymizeReason);
    std::unique_ptr<TDBList<TGDPRExport>> GetExportNutrioData(qint32 aNutrioId, const QString& aConsultationPurpose);
    std::unique_ptr<TSysResponseTest> AnonymizeMemberData(qint32 aMemberId, const QString& aAnonymizeReason);
    std::unique_ptr<TDBList<TGDPRExport>> GetExportTrainerData(qint32 aTrainerId, const QString& aConsultationPurpose);
    std::unique_ptr<TSysResponseTest> AnonymizeNutrioData(qint32 aNutrioId, const QString& aAnonymizeReason);
    std::unique_ptr<TSysResponseTest> AnonymizeTrainerData(qint32 aTrainerId, const QString& aAnonymizeReason);
};
