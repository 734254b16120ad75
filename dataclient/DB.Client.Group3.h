#pragma once
// The data clients of documents, money, quotas, fiscal files, sales, stock
// and direct debit, for the registry (the report data clients are not listed).

#include "DB.Client.AccCash.h"
#include "DB.Client.AccMov.h"
#include "DB.Client.Account.h"
#include "DB.Client.Debit.h"
#include "DB.Client.DebItem.h"
#include "DB.Client.DebItmD.h"
#include "DB.Client.DebResp.h"
#include "DB.Client.DirectDebit.h"
#include "DB.Client.DocScSt.h"
#include "DB.Client.DocSct.h"
#include "DB.Client.DocSett.h"
#include "DB.Client.Documen.h"
#include "DB.Client.Document.ATSeries.h"
#include "DB.Client.MBPay.h"
#include "DB.Client.PerPay.h"
#include "DB.Client.Prod_Wh.h"
#include "DB.Client.Saft.h"
#include "DB.Client.SalesReport.h"
#include "DB.Client.Stock.h"
#include "DB.Client.Supplie.h"

#define VANTOR_DBCLIENTS_GROUP3(X)                                                                              \
    X(TDBClientDocSct) X(TDBClientDocSett) X(TDBClientDocScSt) X(TDBClientDocumentATSeries) X(TDBClientAccCash) \
    X(TDBClientAccount) X(TDBClientAccMov) X(TDBClientPerPay) X(TDBClientMBPay) X(TDBClientDocumen)             \
    X(TDBClientSaft) X(TDBClientSalesReport) X(TDBClientSupplie) X(TDBClientStock) X(TDBClientProd_Wh)          \
    X(TDBClientDebit) X(TDBClientDirectDebit) X(TDBClientDebResp) X(TDBClientDebItem) X(TDBClientDebItmD)
