/*
 * Gathers eleven client headers and lists their classes in a macro, so that one definition of X
 * can be applied to each of them.
 */
#pragma once
// The data clients of members, customers and member records, for the registry.

#include "DB.Client.Attach.h"
#include "DB.Client.Contrac.h"
#include "DB.Client.Custom.h"
#include "DB.Client.Ent_Pro.h"
#include "DB.Client.Enterpr.h"
#include "DB.Client.Entity.h"
#include "DB.Client.Ident.h"
#include "DB.Client.Member.h"
#include "DB.Client.NotAcc.h"
#include "DB.Client.NotSchC.h"
#include "DB.Client.Photo.h"

// Nothing stands between the entries, so X must supply its own comma or semicolon.
#define VANTOR_DBCLIENTS_GROUP1(X)                                                                              \
    X(TDBClientMember) X(TDBClientCustom) X(TDBClientEnterpr) X(TDBClientEntity) X(TDBClientPhoto)              \
    X(TDBClientEnt_Pro) X(TDBClientContrac) X(TDBClientAttach) X(TDBClientNotAcc) X(TDBClientNotSchC)          \
    X(TDBClientIdent)
