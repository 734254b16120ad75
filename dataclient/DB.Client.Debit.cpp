/*
 * Reads direct-debit runs through the server class TSMDebit, one by id or a list by company, bank
 * account and two dates. ClientClass ties the client to that server class and its operations; the
 * methods only pass their arguments on.
 */
#include "DB.Client.Debit.h"

namespace DebitOps {

const TDBClientOp kGet{"Get", {{"aId", TDBArgKind::Int32}, {"aDetailed", TDBArgKind::Boolean}}, TDBResultKind::Object, &TDebit::StaticMeta};
const TDBClientOp kGetAllByCompany{"GetAllByCompany",
                                   {{"aCompanyId", TDBArgKind::Int32}, {"aAccBankId", TDBArgKind::Int32},
                                    {"aStartDate", TDBArgKind::DateTime}, {"aEndDate", TDBArgKind::DateTime}},
                                   TDBResultKind::List, &TDebit::StaticMeta};

}  // namespace DebitOps

const TDBClientClass& TDBClientDebit::ClientClass() {
    static const TDBClientClass cls{"TDBClientDebit", "TSMDebit", {&DebitOps::kGet, &DebitOps::kGetAllByCompany},
                                    [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientDebit>()); }};
    return cls;
}

TDebit* TDBClientDebit::Get(qint32 aId, bool aDetailed) { return CallObject<TDebit>(DebitOps::kGet, {aId, aDetailed}); }

std::unique_ptr<TDBList<TDebit>> TDBClientDebit::GetAllByCompany(qint32 aCompanyId, qint32 aAccBankId, TDateTime aStartDate,
                                                                 TDateTime aEndDate) {
    // The two ids share a type, as do the two dates, so a swap within either pair would compile;
    // keep the order of kGetAllByCompany.
    return CallList<TDebit>(DebitOps::kGetAllByCompany, {aCompanyId, aAccBankId, aStartDate, aEndDate});
}
