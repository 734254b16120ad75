#pragma once
// SAF-T files: generation per company and period, state, download of the
// zipped file, submission to the tax authority's portal, and the digital
// archive of documents.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"
#include "DB.SchemaEnum.h"
#include "Sys.DateTime.h"

#include <QString>
#include <memory>

class TDBClientSaft : public TDBClientT<TDBClientSaft> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    TSaft* GetById(qint32 Id);
    std::unique_ptr<TDBList<TSaft>> GetAllByDate(qint32 aCompanyId, TDateTime aStartDate, TDateTime aEndDate, bool aDetailed);
    // Waits up to two hours for the server to build the file.
    std::unique_ptr<TSysResponseTest> GenerateSAFTFile(const TDBObject* aSaft);
    TDateTime GetEndDateOfLastExport(qint32 aCompanyId);
    std::unique_ptr<TSysResponseTest> Delete(const TSaft* DBObject);
    std::unique_ptr<TSysResponseTest> UpdateExtractState(qint32 aSaftId, qint32 aExtractState);
    bool IsSaftRunning();
    // The digital archive.
    std::unique_ptr<TDBList<TSaft>> GetAllArchivesByState(qint32 aCompanyId, qint32 aArchiveStateId, bool aDetailed);
    std::unique_ptr<TSysResponseTest> ExtratArchive(qint32 aSaftId);
    // The record with its zipped file as a blob.
    TSaft* DownloadSAFTFile(qint32 aId);
    std::unique_ptr<TSysResponseTest> SendSAFTFile(qint32 aSaftId, const QString& aATUser, const QString& aATPass,
                                                   TSAFTPTOperation aSaftOperation);
};
