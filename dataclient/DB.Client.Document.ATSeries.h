#pragma once
// Document series registered with the tax authority: list, register,
// finish, cancel, check, and the certificate of the authority's web service.

#include "DB.Client.Engine.h"
#include "DB.Schema.Views.h"

#include <memory>

class TDBClientDocumentATSeries : public TDBClientT<TDBClientDocumentATSeries> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    std::unique_ptr<TDBList<TDocATSeriesView>> GetAllATSeries(qint32 aCompanyId);
    // The certificate file as a blob; kept by this client.
    TATCertificate* GetATCertificate();
    std::unique_ptr<TSysResponseTest> UpdateATSeries(qint32 aCompanyId, const TDBList<TDocATSeriesView>& aListDocATSeries);
    std::unique_ptr<TSysResponseTest> RegisterSerie(const TDocATSeriesView* aDocATSeriesView);
    std::unique_ptr<TSysResponseTest> FinishSerie(const TDocATSeriesView* aDocATSeriesView);
    std::unique_ptr<TSysResponseTest> CancelSerie(const TDocATSeriesView* aDocATSeriesView);
    std::unique_ptr<TSysResponseTest> CheckSerie(const TDocATSeriesView* aDocATSeriesView);
    std::unique_ptr<TSysResponseTest> RegisterSupplierSerie(const TDocATSeriesView* aDocATSeriesView);
};
