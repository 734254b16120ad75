/*
 * Brings in the headers of twenty-two clients and names each class once in a macro that takes
 * another macro, X, as its argument. The includer decides what X produces for a class.
 */
#pragma once
// The data clients of staff and logins, clubs and settings, data protection,
// sales documents and payments, and the sales catalogue, for the registry.

#include "DB.Client.Club.h"
#include "DB.Client.CurAcct.h"
#include "DB.Client.DiscGrp.h"
#include "DB.Client.GDPRExport.h"
#include "DB.Client.GDPRLog.h"
#include "DB.Client.InvItem.h"
#include "DB.Client.Invoice.h"
#include "DB.Client.Manager.h"
#include "DB.Client.Nutrio.h"
#include "DB.Client.OthProd.h"
#include "DB.Client.Pack.h"
#include "DB.Client.Payment.h"
#include "DB.Client.PenProd.h"
#include "DB.Client.PerProd.h"
#include "DB.Client.ProdGrp.h"
#include "DB.Client.Product.h"
#include "DB.Client.SaleMan.h"
#include "DB.Client.Setting.h"
#include "DB.Client.Staff.h"
#include "DB.Client.Trainer.h"
#include "DB.Client.ULogin.h"
#include "DB.Client.UserX.h"

// Keep this list in step with the includes: a header without an entry is silently left out of the
// expansion, while an entry without its header fails to compile once X uses the type.
#define VANTOR_DBCLIENTS_GROUP2(X)                                                                              \
    X(TDBClientUserX) X(TDBClientTrainer) X(TDBClientNutrio) X(TDBClientSaleMan) X(TDBClientManager)           \
    X(TDBClientStaff) X(TDBClientULogin) X(TDBClientClub) X(TDBClientSetting) X(TDBClientGDPRExport)          \
    X(TDBClientGDPRLog) X(TDBClientInvoice) X(TDBClientPayment) X(TDBClientInvItem) X(TDBClientCurAcct)       \
    X(TDBClientOthProd) X(TDBClientPerProd) X(TDBClientProduct) X(TDBClientProdGrp) X(TDBClientPack)          \
    X(TDBClientPenProd) X(TDBClientDiscGrp)
