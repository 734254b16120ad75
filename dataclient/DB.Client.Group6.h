/*
 * Includes seventeen client headers and lists their classes in a macro for the includer to expand
 * with its own X.
 */
#pragma once
// The data clients of client wallets, messaging, e-mail marketing, prospects,
// survey answers, member statuses and the file archive, for the registry.

#include "Client.FileExplorer.h"
#include "DB.Client.Brevo.h"
#include "DB.Client.Email.h"
#include "DB.Client.Feed.h"
#include "DB.Client.MbrStat.h"
#include "DB.Client.Notify.h"
#include "DB.Client.NutrioMemberWallet.h"
#include "DB.Client.Prospec.h"
#include "DB.Client.SMS.h"
#include "DB.Client.SaleManMemberWallet.h"
#include "DB.Client.SurResp.h"
#include "DB.Client.TeEmail.h"
#include "DB.Client.TeNotif.h"
#include "DB.Client.TePush.h"
#include "DB.Client.TeSms.h"
#include "DB.Client.TeTaskX.h"
#include "DB.Client.TrainerMemberWallet.h"

// The last entry, TClientFileExplorer, lacks the TDBClient prefix of the others, and its header
// lacks the DB prefix. X should therefore use the name as given and not build it from a prefix and
// a short name. An X defined for this list has to suit that class too.
#define VANTOR_DBCLIENTS_GROUP6(X)                                                                              \
    X(TDBClientNutrioMemberWallet) X(TDBClientTrainerMemberWallet) X(TDBClientSaleManMemberWallet)              \
    X(TDBClientTeEmail) X(TDBClientTeSms) X(TDBClientTePush) X(TDBClientTeNotif) X(TDBClientTeTaskX)            \
    X(TDBClientEmail) X(TDBClientSMS) X(TDBClientNotify) X(TDBClientFeed) X(TDBClientBrevo)                     \
    X(TDBClientProspec) X(TDBClientSurResp) X(TDBClientMbrStat) X(TClientFileExplorer)
