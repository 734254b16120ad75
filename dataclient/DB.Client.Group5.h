/*
 * Collects fifty-five client headers and a macro that applies X to each of their classes.
 * Including the file only declares the classes and defines the macro; code appears where the macro
 * is expanded with a concrete X. The two lists are kept by hand and are ordered differently, the
 * includes by name and the macro by subject, so compare them entry by entry after a change.
 */
#pragma once
// The data clients of the reference tables, the smaller catalogues and the
// automation rules, access control, workout, physical assessment and
// nutrition, for the registry. The report clients of these areas are in
// DB.Client.Report.WkPMbr, .FAsst, .NutPMbr and .NutTMbr.

#include "DB.Client.AIVer.h"
#include "DB.Client.AIVerIt.h"
#include "DB.Client.AccBank.h"
#include "DB.Client.AccDev.h"
#include "DB.Client.AccReq.h"
#include "DB.Client.AccZone.h"
#include "DB.Client.Agreem.h"
#include "DB.Client.ArchGrp.h"
#include "DB.Client.Archive.h"
#include "DB.Client.Bank.h"
#include "DB.Client.CivilSt.h"
#include "DB.Client.ClassTp.h"
#include "DB.Client.Company.h"
#include "DB.Client.Country.h"
#include "DB.Client.Cron.h"
#include "DB.Client.Currenc.h"
#include "DB.Client.Discoun.h"
#include "DB.Client.DrinkMc.h"
#include "DB.Client.EventTp.h"
#include "DB.Client.FAsst.h"
#include "DB.Client.FaQuest.h"
#include "DB.Client.InvSeCu.h"
#include "DB.Client.InvSeSu.h"
#include "DB.Client.Job.h"
#include "DB.Client.NutAsst.h"
#include "DB.Client.NutFeed.h"
#include "DB.Client.NutHabi.h"
#include "DB.Client.NutMTyp.h"
#include "DB.Client.NutPMbr.h"
#include "DB.Client.NutPStd.h"
#include "DB.Client.NutQues.h"
#include "DB.Client.NutTMbr.h"
#include "DB.Client.NutTStd.h"
#include "DB.Client.Occupat.h"
#include "DB.Client.PayMech.h"
#include "DB.Client.PaySeCu.h"
#include "DB.Client.PaySeSu.h"
#include "DB.Client.PayTerm.h"
#include "DB.Client.Period.h"
#include "DB.Client.ProdGT.h"
#include "DB.Client.ProdUni.h"
#include "DB.Client.Specific.h"
#include "DB.Client.StatusR.h"
#include "DB.Client.Tag.h"
#include "DB.Client.TagWkt.h"
#include "DB.Client.Tax.h"
#include "DB.Client.TaxEx.h"
#include "DB.Client.TaxHold.h"
#include "DB.Client.Title.h"
#include "DB.Client.TriggerX.h"
#include "DB.Client.Warning.h"
#include "DB.Client.Whouse.h"
#include "DB.Client.Wkt.h"
#include "DB.Client.WktPMbr.h"
#include "DB.Client.WktPStd.h"

// X receives the bare class name, so it can form a type, a call or a string from it: an X(T)
// defined as &T::ClientClass(), with a trailing comma gives the elements of an array of class
// descriptions. Each line except the last must end in a backslash. A // comment inside the list
// would swallow the entries after it, since lines are joined before comments are removed. Naming a
// class twice would run X twice for it.
#define VANTOR_DBCLIENTS_GROUP5(X) \
    X(TDBClientCountry) X(TDBClientPayMech) X(TDBClientPayTerm) X(TDBClientBank) X(TDBClientJob) \
    X(TDBClientTitle) X(TDBClientCivilSt) X(TDBClientAccBank) X(TDBClientPeriod) X(TDBClientAgreem) \
    X(TDBClientCompany) X(TDBClientDiscoun) X(TDBClientTaxEx) X(TDBClientCurrenc) X(TDBClientWarning) \
    X(TDBClientTax) X(TDBClientStatusR) X(TDBClientInvSeSu) X(TDBClientInvSeCu) X(TDBClientPaySeSu) \
    X(TDBClientPaySeCu) X(TDBClientTaxHold) X(TDBClientClassTp) X(TDBClientEventTp) X(TDBClientTag) \
    X(TDBClientTagWkt) X(TDBClientAIVer) X(TDBClientAIVerIt) X(TDBClientArchGrp) X(TDBClientArchive) \
    X(TDBClientDrinkMc) X(TDBClientProdGT) X(TDBClientProdUni) X(TDBClientWhouse) X(TDBClientOccupat) \
    X(TDBClientFaQuest) X(TDBClientCron) X(TDBClientTriggerX) X(TDBClientSpecific) X(TDBClientAccZone) \
    X(TDBClientAccDev) X(TDBClientAccReq) X(TDBClientWkt) X(TDBClientWktPStd) X(TDBClientWktPMbr) \
    X(TDBClientFAsst) X(TDBClientNutMTyp) X(TDBClientNutTStd) X(TDBClientNutPMbr) X(TDBClientNutPStd) \
    X(TDBClientNutTMbr) X(TDBClientNutAsst) X(TDBClientNutHabi) X(TDBClientNutQues) X(TDBClientNutFeed)
