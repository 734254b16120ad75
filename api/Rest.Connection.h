#pragma once
// The connection module of one server call: one REST connection configured
// from the connection settings at creation, and the proxy of every server
// class, each made on its first use and freed with the module. A module
// belongs to the one thread that made it and is never shared.
//
// Proxies are reached through Proxy<T>() or the named accessor of their
// class. A named accessor exists for every server class whose proxy the
// catalogue generates: each one is compiled in when the generated header is
// present, so a newly catalogued class needs no edit here.

#include "Rest.Client.h"

#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#if __has_include("Rest.Proxy.TSMAIVer.h")
class TSMAIVerClient;
#define VANTOR_HAS_TSMAIVerClient 1
#endif
#if __has_include("Rest.Proxy.TSMAIVerIt.h")
class TSMAIVerItClient;
#define VANTOR_HAS_TSMAIVerItClient 1
#endif
#if __has_include("Rest.Proxy.TSMAZ_Ent.h")
class TSMAZ_EntClient;
#define VANTOR_HAS_TSMAZ_EntClient 1
#endif
#if __has_include("Rest.Proxy.TSMAccBank.h")
class TSMAccBankClient;
#define VANTOR_HAS_TSMAccBankClient 1
#endif
#if __has_include("Rest.Proxy.TSMAccCash.h")
class TSMAccCashClient;
#define VANTOR_HAS_TSMAccCashClient 1
#endif
#if __has_include("Rest.Proxy.TSMAccDev.h")
class TSMAccDevClient;
#define VANTOR_HAS_TSMAccDevClient 1
#endif
#if __has_include("Rest.Proxy.TSMAccMov.h")
class TSMAccMovClient;
#define VANTOR_HAS_TSMAccMovClient 1
#endif
#if __has_include("Rest.Proxy.TSMAccReq.h")
class TSMAccReqClient;
#define VANTOR_HAS_TSMAccReqClient 1
#endif
#if __has_include("Rest.Proxy.TSMAccZone.h")
class TSMAccZoneClient;
#define VANTOR_HAS_TSMAccZoneClient 1
#endif
#if __has_include("Rest.Proxy.TSMAccount.h")
class TSMAccountClient;
#define VANTOR_HAS_TSMAccountClient 1
#endif
#if __has_include("Rest.Proxy.TSMAddress.h")
class TSMAddressClient;
#define VANTOR_HAS_TSMAddressClient 1
#endif
#if __has_include("Rest.Proxy.TSMAgreem.h")
class TSMAgreemClient;
#define VANTOR_HAS_TSMAgreemClient 1
#endif
#if __has_include("Rest.Proxy.TSMArchGrp.h")
class TSMArchGrpClient;
#define VANTOR_HAS_TSMArchGrpClient 1
#endif
#if __has_include("Rest.Proxy.TSMArchive.h")
class TSMArchiveClient;
#define VANTOR_HAS_TSMArchiveClient 1
#endif
#if __has_include("Rest.Proxy.TSMAttach.h")
class TSMAttachClient;
#define VANTOR_HAS_TSMAttachClient 1
#endif
#if __has_include("Rest.Proxy.TSMAuth.h")
class TSMAuthClient;
#define VANTOR_HAS_TSMAuthClient 1
#endif
#if __has_include("Rest.Proxy.TSMBank.h")
class TSMBankClient;
#define VANTOR_HAS_TSMBankClient 1
#endif
#if __has_include("Rest.Proxy.TSMCalendarEvent.h")
class TSMCalendarEventClient;
#define VANTOR_HAS_TSMCalendarEventClient 1
#endif
#if __has_include("Rest.Proxy.TSMChatMessage.h")
class TSMChatMessageClient;
#define VANTOR_HAS_TSMChatMessageClient 1
#endif
#if __has_include("Rest.Proxy.TSMCivilSt.h")
class TSMCivilStClient;
#define VANTOR_HAS_TSMCivilStClient 1
#endif
#if __has_include("Rest.Proxy.TSMClassDt.h")
class TSMClassDtClient;
#define VANTOR_HAS_TSMClassDtClient 1
#endif
#if __has_include("Rest.Proxy.TSMClassTicket.h")
class TSMClassTicketClient;
#define VANTOR_HAS_TSMClassTicketClient 1
#endif
#if __has_include("Rest.Proxy.TSMClassTp.h")
class TSMClassTpClient;
#define VANTOR_HAS_TSMClassTpClient 1
#endif
#if __has_include("Rest.Proxy.TSMClassX.h")
class TSMClassXClient;
#define VANTOR_HAS_TSMClassXClient 1
#endif
#if __has_include("Rest.Proxy.TSMClosDay.h")
class TSMClosDayClient;
#define VANTOR_HAS_TSMClosDayClient 1
#endif
#if __has_include("Rest.Proxy.TSMClub.h")
class TSMClubClient;
#define VANTOR_HAS_TSMClubClient 1
#endif
#if __has_include("Rest.Proxy.TSMComDaiC.h")
class TSMComDaiCClient;
#define VANTOR_HAS_TSMComDaiCClient 1
#endif
#if __has_include("Rest.Proxy.TSMCompany.h")
class TSMCompanyClient;
#define VANTOR_HAS_TSMCompanyClient 1
#endif
#if __has_include("Rest.Proxy.TSMContrac.h")
class TSMContracClient;
#define VANTOR_HAS_TSMContracClient 1
#endif
#if __has_include("Rest.Proxy.TSMCountry.h")
class TSMCountryClient;
#define VANTOR_HAS_TSMCountryClient 1
#endif
#if __has_include("Rest.Proxy.TSMCron.h")
class TSMCronClient;
#define VANTOR_HAS_TSMCronClient 1
#endif
#if __has_include("Rest.Proxy.TSMCurAcct.h")
class TSMCurAcctClient;
#define VANTOR_HAS_TSMCurAcctClient 1
#endif
#if __has_include("Rest.Proxy.TSMCurrenc.h")
class TSMCurrencClient;
#define VANTOR_HAS_TSMCurrencClient 1
#endif
#if __has_include("Rest.Proxy.TSMCustom.h")
class TSMCustomClient;
#define VANTOR_HAS_TSMCustomClient 1
#endif
#if __has_include("Rest.Proxy.TSMDaiCla.h")
class TSMDaiClaClient;
#define VANTOR_HAS_TSMDaiClaClient 1
#endif
#if __has_include("Rest.Proxy.TSMDaiClaP.h")
class TSMDaiClaPClient;
#define VANTOR_HAS_TSMDaiClaPClient 1
#endif
#if __has_include("Rest.Proxy.TSMDashBoard.h")
class TSMDashBoardClient;
#define VANTOR_HAS_TSMDashBoardClient 1
#endif
#if __has_include("Rest.Proxy.TSMDebItem.h")
class TSMDebItemClient;
#define VANTOR_HAS_TSMDebItemClient 1
#endif
#if __has_include("Rest.Proxy.TSMDebItmD.h")
class TSMDebItmDClient;
#define VANTOR_HAS_TSMDebItmDClient 1
#endif
#if __has_include("Rest.Proxy.TSMDebResp.h")
class TSMDebRespClient;
#define VANTOR_HAS_TSMDebRespClient 1
#endif
#if __has_include("Rest.Proxy.TSMDebit.h")
class TSMDebitClient;
#define VANTOR_HAS_TSMDebitClient 1
#endif
#if __has_include("Rest.Proxy.TSMDirectDebit.h")
class TSMDirectDebitClient;
#define VANTOR_HAS_TSMDirectDebitClient 1
#endif
#if __has_include("Rest.Proxy.TSMDiscGrp.h")
class TSMDiscGrpClient;
#define VANTOR_HAS_TSMDiscGrpClient 1
#endif
#if __has_include("Rest.Proxy.TSMDiscoun.h")
class TSMDiscounClient;
#define VANTOR_HAS_TSMDiscounClient 1
#endif
#if __has_include("Rest.Proxy.TSMDocScSt.h")
class TSMDocScStClient;
#define VANTOR_HAS_TSMDocScStClient 1
#endif
#if __has_include("Rest.Proxy.TSMDocSct.h")
class TSMDocSctClient;
#define VANTOR_HAS_TSMDocSctClient 1
#endif
#if __has_include("Rest.Proxy.TSMDocSeq.h")
class TSMDocSeqClient;
#define VANTOR_HAS_TSMDocSeqClient 1
#endif
#if __has_include("Rest.Proxy.TSMDocSett.h")
class TSMDocSettClient;
#define VANTOR_HAS_TSMDocSettClient 1
#endif
#if __has_include("Rest.Proxy.TSMDocumen.h")
class TSMDocumenClient;
#define VANTOR_HAS_TSMDocumenClient 1
#endif
#if __has_include("Rest.Proxy.TSMDocumentATSeries.h")
class TSMDocumentATSeriesClient;
#define VANTOR_HAS_TSMDocumentATSeriesClient 1
#endif
#if __has_include("Rest.Proxy.TSMDrinkMc.h")
class TSMDrinkMcClient;
#define VANTOR_HAS_TSMDrinkMcClient 1
#endif
#if __has_include("Rest.Proxy.TSMEmail.h")
class TSMEmailClient;
#define VANTOR_HAS_TSMEmailClient 1
#endif
#if __has_include("Rest.Proxy.TSMEnt_Pro.h")
class TSMEnt_ProClient;
#define VANTOR_HAS_TSMEnt_ProClient 1
#endif
#if __has_include("Rest.Proxy.TSMEnterpr.h")
class TSMEnterprClient;
#define VANTOR_HAS_TSMEnterprClient 1
#endif
#if __has_include("Rest.Proxy.TSMEntity.h")
class TSMEntityClient;
#define VANTOR_HAS_TSMEntityClient 1
#endif
#if __has_include("Rest.Proxy.TSMEventTp.h")
class TSMEventTpClient;
#define VANTOR_HAS_TSMEventTpClient 1
#endif
#if __has_include("Rest.Proxy.TSMFAsst.h")
class TSMFAsstClient;
#define VANTOR_HAS_TSMFAsstClient 1
#endif
#if __has_include("Rest.Proxy.TSMFaQuest.h")
class TSMFaQuestClient;
#define VANTOR_HAS_TSMFaQuestClient 1
#endif
#if __has_include("Rest.Proxy.TSMFavSchC.h")
class TSMFavSchCClient;
#define VANTOR_HAS_TSMFavSchCClient 1
#endif
#if __has_include("Rest.Proxy.TSMFeed.h")
class TSMFeedClient;
#define VANTOR_HAS_TSMFeedClient 1
#endif
#if __has_include("Rest.Proxy.TSMFileExplorer.h")
class TSMFileExplorerClient;
#define VANTOR_HAS_TSMFileExplorerClient 1
#endif
#if __has_include("Rest.Proxy.TSMGDPRExport.h")
class TSMGDPRExportClient;
#define VANTOR_HAS_TSMGDPRExportClient 1
#endif
#if __has_include("Rest.Proxy.TSMGDPRLog.h")
class TSMGDPRLogClient;
#define VANTOR_HAS_TSMGDPRLogClient 1
#endif
#if __has_include("Rest.Proxy.TSMIdent.h")
class TSMIdentClient;
#define VANTOR_HAS_TSMIdentClient 1
#endif
#if __has_include("Rest.Proxy.TSMInvItem.h")
class TSMInvItemClient;
#define VANTOR_HAS_TSMInvItemClient 1
#endif
#if __has_include("Rest.Proxy.TSMInvSeCu.h")
class TSMInvSeCuClient;
#define VANTOR_HAS_TSMInvSeCuClient 1
#endif
#if __has_include("Rest.Proxy.TSMInvSeSu.h")
class TSMInvSeSuClient;
#define VANTOR_HAS_TSMInvSeSuClient 1
#endif
#if __has_include("Rest.Proxy.TSMInvoice.h")
class TSMInvoiceClient;
#define VANTOR_HAS_TSMInvoiceClient 1
#endif
#if __has_include("Rest.Proxy.TSMJob.h")
class TSMJobClient;
#define VANTOR_HAS_TSMJobClient 1
#endif
#if __has_include("Rest.Proxy.TSMMBPay.h")
class TSMMBPayClient;
#define VANTOR_HAS_TSMMBPayClient 1
#endif
#if __has_include("Rest.Proxy.TSMManager.h")
class TSMManagerClient;
#define VANTOR_HAS_TSMManagerClient 1
#endif
#if __has_include("Rest.Proxy.TSMMbrStat.h")
class TSMMbrStatClient;
#define VANTOR_HAS_TSMMbrStatClient 1
#endif
#if __has_include("Rest.Proxy.TSMMember.h")
class TSMMemberClient;
#define VANTOR_HAS_TSMMemberClient 1
#endif
#if __has_include("Rest.Proxy.TSMNotAcc.h")
class TSMNotAccClient;
#define VANTOR_HAS_TSMNotAccClient 1
#endif
#if __has_include("Rest.Proxy.TSMNotCoDC.h")
class TSMNotCoDCClient;
#define VANTOR_HAS_TSMNotCoDCClient 1
#endif
#if __has_include("Rest.Proxy.TSMNotDaCP.h")
class TSMNotDaCPClient;
#define VANTOR_HAS_TSMNotDaCPClient 1
#endif
#if __has_include("Rest.Proxy.TSMNotSchC.h")
class TSMNotSchCClient;
#define VANTOR_HAS_TSMNotSchCClient 1
#endif
#if __has_include("Rest.Proxy.TSMNotify.h")
class TSMNotifyClient;
#define VANTOR_HAS_TSMNotifyClient 1
#endif
#if __has_include("Rest.Proxy.TSMNutAsst.h")
class TSMNutAsstClient;
#define VANTOR_HAS_TSMNutAsstClient 1
#endif
#if __has_include("Rest.Proxy.TSMNutFeed.h")
class TSMNutFeedClient;
#define VANTOR_HAS_TSMNutFeedClient 1
#endif
#if __has_include("Rest.Proxy.TSMNutHabi.h")
class TSMNutHabiClient;
#define VANTOR_HAS_TSMNutHabiClient 1
#endif
#if __has_include("Rest.Proxy.TSMNutMTyp.h")
class TSMNutMTypClient;
#define VANTOR_HAS_TSMNutMTypClient 1
#endif
#if __has_include("Rest.Proxy.TSMNutPMbr.h")
class TSMNutPMbrClient;
#define VANTOR_HAS_TSMNutPMbrClient 1
#endif
#if __has_include("Rest.Proxy.TSMNutPStd.h")
class TSMNutPStdClient;
#define VANTOR_HAS_TSMNutPStdClient 1
#endif
#if __has_include("Rest.Proxy.TSMNutQues.h")
class TSMNutQuesClient;
#define VANTOR_HAS_TSMNutQuesClient 1
#endif
#if __has_include("Rest.Proxy.TSMNutTMbr.h")
class TSMNutTMbrClient;
#define VANTOR_HAS_TSMNutTMbrClient 1
#endif
#if __has_include("Rest.Proxy.TSMNutTStd.h")
class TSMNutTStdClient;
#define VANTOR_HAS_TSMNutTStdClient 1
#endif
#if __has_include("Rest.Proxy.TSMNutrio.h")
class TSMNutrioClient;
#define VANTOR_HAS_TSMNutrioClient 1
#endif
#if __has_include("Rest.Proxy.TSMNutrioMemberWallet.h")
class TSMNutrioMemberWalletClient;
#define VANTOR_HAS_TSMNutrioMemberWalletClient 1
#endif
#if __has_include("Rest.Proxy.TSMOccupat.h")
class TSMOccupatClient;
#define VANTOR_HAS_TSMOccupatClient 1
#endif
#if __has_include("Rest.Proxy.TSMOthProd.h")
class TSMOthProdClient;
#define VANTOR_HAS_TSMOthProdClient 1
#endif
#if __has_include("Rest.Proxy.TSMPack.h")
class TSMPackClient;
#define VANTOR_HAS_TSMPackClient 1
#endif
#if __has_include("Rest.Proxy.TSMPayMech.h")
class TSMPayMechClient;
#define VANTOR_HAS_TSMPayMechClient 1
#endif
#if __has_include("Rest.Proxy.TSMPaySeCu.h")
class TSMPaySeCuClient;
#define VANTOR_HAS_TSMPaySeCuClient 1
#endif
#if __has_include("Rest.Proxy.TSMPaySeSu.h")
class TSMPaySeSuClient;
#define VANTOR_HAS_TSMPaySeSuClient 1
#endif
#if __has_include("Rest.Proxy.TSMPayTerm.h")
class TSMPayTermClient;
#define VANTOR_HAS_TSMPayTermClient 1
#endif
#if __has_include("Rest.Proxy.TSMPayment.h")
class TSMPaymentClient;
#define VANTOR_HAS_TSMPaymentClient 1
#endif
#if __has_include("Rest.Proxy.TSMPenProd.h")
class TSMPenProdClient;
#define VANTOR_HAS_TSMPenProdClient 1
#endif
#if __has_include("Rest.Proxy.TSMPerPay.h")
class TSMPerPayClient;
#define VANTOR_HAS_TSMPerPayClient 1
#endif
#if __has_include("Rest.Proxy.TSMPerProd.h")
class TSMPerProdClient;
#define VANTOR_HAS_TSMPerProdClient 1
#endif
#if __has_include("Rest.Proxy.TSMPeriod.h")
class TSMPeriodClient;
#define VANTOR_HAS_TSMPeriodClient 1
#endif
#if __has_include("Rest.Proxy.TSMPhoto.h")
class TSMPhotoClient;
#define VANTOR_HAS_TSMPhotoClient 1
#endif
#if __has_include("Rest.Proxy.TSMProdGT.h")
class TSMProdGTClient;
#define VANTOR_HAS_TSMProdGTClient 1
#endif
#if __has_include("Rest.Proxy.TSMProdGrp.h")
class TSMProdGrpClient;
#define VANTOR_HAS_TSMProdGrpClient 1
#endif
#if __has_include("Rest.Proxy.TSMProdUni.h")
class TSMProdUniClient;
#define VANTOR_HAS_TSMProdUniClient 1
#endif
#if __has_include("Rest.Proxy.TSMProd_Wh.h")
class TSMProd_WhClient;
#define VANTOR_HAS_TSMProd_WhClient 1
#endif
#if __has_include("Rest.Proxy.TSMProduct.h")
class TSMProductClient;
#define VANTOR_HAS_TSMProductClient 1
#endif
#if __has_include("Rest.Proxy.TSMProspec.h")
class TSMProspecClient;
#define VANTOR_HAS_TSMProspecClient 1
#endif
#if __has_include("Rest.Proxy.TSMProxy.h")
class TSMProxyClient;
#define VANTOR_HAS_TSMProxyClient 1
#endif
#if __has_include("Rest.Proxy.TSMSaft.h")
class TSMSaftClient;
#define VANTOR_HAS_TSMSaftClient 1
#endif
#if __has_include("Rest.Proxy.TSMSaleMan.h")
class TSMSaleManClient;
#define VANTOR_HAS_TSMSaleManClient 1
#endif
#if __has_include("Rest.Proxy.TSMSaleManMemberWallet.h")
class TSMSaleManMemberWalletClient;
#define VANTOR_HAS_TSMSaleManMemberWalletClient 1
#endif
#if __has_include("Rest.Proxy.TSMSalesReport.h")
class TSMSalesReportClient;
#define VANTOR_HAS_TSMSalesReportClient 1
#endif
#if __has_include("Rest.Proxy.TSMSchADev.h")
class TSMSchADevClient;
#define VANTOR_HAS_TSMSchADevClient 1
#endif
#if __has_include("Rest.Proxy.TSMSchCEnt.h")
class TSMSchCEntClient;
#define VANTOR_HAS_TSMSchCEntClient 1
#endif
#if __has_include("Rest.Proxy.TSMSchCla.h")
class TSMSchClaClient;
#define VANTOR_HAS_TSMSchClaClient 1
#endif
#if __has_include("Rest.Proxy.TSMSchPPro.h")
class TSMSchPProClient;
#define VANTOR_HAS_TSMSchPProClient 1
#endif
#if __has_include("Rest.Proxy.TSMSchedul.h")
class TSMSchedulClient;
#define VANTOR_HAS_TSMSchedulClient 1
#endif
#if __has_include("Rest.Proxy.TSMSeason.h")
class TSMSeasonClient;
#define VANTOR_HAS_TSMSeasonClient 1
#endif
#if __has_include("Rest.Proxy.TSMSessioX.h")
class TSMSessioXClient;
#define VANTOR_HAS_TSMSessioXClient 1
#endif
#if __has_include("Rest.Proxy.TSMSession.h")
class TSMSessionClient;
#define VANTOR_HAS_TSMSessionClient 1
#endif
#if __has_include("Rest.Proxy.TSMSetting.h")
class TSMSettingClient;
#define VANTOR_HAS_TSMSettingClient 1
#endif
#if __has_include("Rest.Proxy.TSMSms.h")
class TSMSmsClient;
#define VANTOR_HAS_TSMSmsClient 1
#endif
#if __has_include("Rest.Proxy.TSMSpecific.h")
class TSMSpecificClient;
#define VANTOR_HAS_TSMSpecificClient 1
#endif
#if __has_include("Rest.Proxy.TSMStaff.h")
class TSMStaffClient;
#define VANTOR_HAS_TSMStaffClient 1
#endif
#if __has_include("Rest.Proxy.TSMStatusR.h")
class TSMStatusRClient;
#define VANTOR_HAS_TSMStatusRClient 1
#endif
#if __has_include("Rest.Proxy.TSMStock.h")
class TSMStockClient;
#define VANTOR_HAS_TSMStockClient 1
#endif
#if __has_include("Rest.Proxy.TSMStudio.h")
class TSMStudioClient;
#define VANTOR_HAS_TSMStudioClient 1
#endif
#if __has_include("Rest.Proxy.TSMSupplie.h")
class TSMSupplieClient;
#define VANTOR_HAS_TSMSupplieClient 1
#endif
#if __has_include("Rest.Proxy.TSMSurResp.h")
class TSMSurRespClient;
#define VANTOR_HAS_TSMSurRespClient 1
#endif
#if __has_include("Rest.Proxy.TSMSync.h")
class TSMSyncClient;
#define VANTOR_HAS_TSMSyncClient 1
#endif
#if __has_include("Rest.Proxy.TSMSyncLnk.h")
class TSMSyncLnkClient;
#define VANTOR_HAS_TSMSyncLnkClient 1
#endif
#if __has_include("Rest.Proxy.TSMSyncLog.h")
class TSMSyncLogClient;
#define VANTOR_HAS_TSMSyncLogClient 1
#endif
#if __has_include("Rest.Proxy.TSMTag.h")
class TSMTagClient;
#define VANTOR_HAS_TSMTagClient 1
#endif
#if __has_include("Rest.Proxy.TSMTagWkt.h")
class TSMTagWktClient;
#define VANTOR_HAS_TSMTagWktClient 1
#endif
#if __has_include("Rest.Proxy.TSMTaskX.h")
class TSMTaskXClient;
#define VANTOR_HAS_TSMTaskXClient 1
#endif
#if __has_include("Rest.Proxy.TSMTax.h")
class TSMTaxClient;
#define VANTOR_HAS_TSMTaxClient 1
#endif
#if __has_include("Rest.Proxy.TSMTaxEx.h")
class TSMTaxExClient;
#define VANTOR_HAS_TSMTaxExClient 1
#endif
#if __has_include("Rest.Proxy.TSMTaxHold.h")
class TSMTaxHoldClient;
#define VANTOR_HAS_TSMTaxHoldClient 1
#endif
#if __has_include("Rest.Proxy.TSMTeEmail.h")
class TSMTeEmailClient;
#define VANTOR_HAS_TSMTeEmailClient 1
#endif
#if __has_include("Rest.Proxy.TSMTeNotif.h")
class TSMTeNotifClient;
#define VANTOR_HAS_TSMTeNotifClient 1
#endif
#if __has_include("Rest.Proxy.TSMTePush.h")
class TSMTePushClient;
#define VANTOR_HAS_TSMTePushClient 1
#endif
#if __has_include("Rest.Proxy.TSMTeSms.h")
class TSMTeSmsClient;
#define VANTOR_HAS_TSMTeSmsClient 1
#endif
#if __has_include("Rest.Proxy.TSMTeTaskX.h")
class TSMTeTaskXClient;
#define VANTOR_HAS_TSMTeTaskXClient 1
#endif
#if __has_include("Rest.Proxy.TSMTitle.h")
class TSMTitleClient;
#define VANTOR_HAS_TSMTitleClient 1
#endif
#if __has_include("Rest.Proxy.TSMToken.h")
class TSMTokenClient;
#define VANTOR_HAS_TSMTokenClient 1
#endif
#if __has_include("Rest.Proxy.TSMTrainer.h")
class TSMTrainerClient;
#define VANTOR_HAS_TSMTrainerClient 1
#endif
#if __has_include("Rest.Proxy.TSMTrainerMemberWallet.h")
class TSMTrainerMemberWalletClient;
#define VANTOR_HAS_TSMTrainerMemberWalletClient 1
#endif
#if __has_include("Rest.Proxy.TSMTriggerX.h")
class TSMTriggerXClient;
#define VANTOR_HAS_TSMTriggerXClient 1
#endif
#if __has_include("Rest.Proxy.TSMULogin.h")
class TSMULoginClient;
#define VANTOR_HAS_TSMULoginClient 1
#endif
#if __has_include("Rest.Proxy.TSMUserX.h")
class TSMUserXClient;
#define VANTOR_HAS_TSMUserXClient 1
#endif
#if __has_include("Rest.Proxy.TSMWarning.h")
class TSMWarningClient;
#define VANTOR_HAS_TSMWarningClient 1
#endif
#if __has_include("Rest.Proxy.TSMWebSubscribe.h")
class TSMWebSubscribeClient;
#define VANTOR_HAS_TSMWebSubscribeClient 1
#endif
#if __has_include("Rest.Proxy.TSMWhouse.h")
class TSMWhouseClient;
#define VANTOR_HAS_TSMWhouseClient 1
#endif
#if __has_include("Rest.Proxy.TSMWkt.h")
class TSMWktClient;
#define VANTOR_HAS_TSMWktClient 1
#endif
#if __has_include("Rest.Proxy.TSMWktPMbr.h")
class TSMWktPMbrClient;
#define VANTOR_HAS_TSMWktPMbrClient 1
#endif
#if __has_include("Rest.Proxy.TSMWktPStd.h")
class TSMWktPStdClient;
#define VANTOR_HAS_TSMWktPStdClient 1
#endif
#if __has_include("Rest.Proxy.TSMWktWkDo.h")
class TSMWktWkDoClient;
#define VANTOR_HAS_TSMWktWkDoClient 1
#endif

// The request settings of the application server as the connection settings
// hold them now (a local server is reached without a URL path).
TDSRestConnectionSettings RestSettingsFromConfig(int aTimeoutMs);

class TRestConnection {
public:
    static constexpr int DefaultReadTimeout = 240000;

    TRestConnection() : TRestConnection(DefaultReadTimeout) {}
    // The time-out is the connect and the response time-out of every request.
    explicit TRestConnection(int aReadTimeout);
    ~TRestConnection();
    TRestConnection(const TRestConnection&) = delete;
    TRestConnection& operator=(const TRestConnection&) = delete;

    TDSRestConnection* DSRestConnection1() const { return FDSRestConnection1.get(); }
    int ReadTimeout() const { return FReadTimeout; }
    bool InstanceOwner() const { return FInstanceOwner; }

    // The proxy of class T, made on the first call; later calls give the same
    // one. The caller includes the proxy's header.
    template <typename T>
    T* Proxy() {
        static_assert(std::is_base_of_v<TDSRestClient, T>, "a proxy class");
        const std::type_index key(typeid(T));
        for (auto& p : FProxies)
            if (p.first == key) return static_cast<T*>(p.second.get());
        auto made = std::make_unique<T>(FDSRestConnection1.get(), FInstanceOwner);
        T* raw = made.get();
        FProxies.emplace_back(key, std::move(made));
        return raw;
    }
    // How many proxies the module has made so far.
    int ProxyCount() const { return int(FProxies.size()); }

    // Runs the connection's test request; its failure reaches the caller.
    bool TestConnection();

    // Named accessors of the generated proxies.
#ifdef VANTOR_HAS_TSMAIVerClient
    TSMAIVerClient* SMAIVerClient();
#endif
#ifdef VANTOR_HAS_TSMAIVerItClient
    TSMAIVerItClient* SMAIVerItClient();
#endif
#ifdef VANTOR_HAS_TSMAZ_EntClient
    TSMAZ_EntClient* SMAZ_EntClient();
#endif
#ifdef VANTOR_HAS_TSMAccBankClient
    TSMAccBankClient* SMAccBankClient();
#endif
#ifdef VANTOR_HAS_TSMAccCashClient
    TSMAccCashClient* SMAccCashClient();
#endif
#ifdef VANTOR_HAS_TSMAccDevClient
    TSMAccDevClient* SMAccDevClient();
#endif
#ifdef VANTOR_HAS_TSMAccMovClient
    TSMAccMovClient* SMAccMovClient();
#endif
#ifdef VANTOR_HAS_TSMAccReqClient
    TSMAccReqClient* SMAccReqClient();
#endif
#ifdef VANTOR_HAS_TSMAccZoneClient
    TSMAccZoneClient* SMAccZoneClient();
#endif
#ifdef VANTOR_HAS_TSMAccountClient
    TSMAccountClient* SMAccountClient();
#endif
#ifdef VANTOR_HAS_TSMAddressClient
    TSMAddressClient* SMAddressClient();
#endif
#ifdef VANTOR_HAS_TSMAgreemClient
    TSMAgreemClient* SMAgreemClient();
#endif
#ifdef VANTOR_HAS_TSMArchGrpClient
    TSMArchGrpClient* SMArchGrpClient();
#endif
#ifdef VANTOR_HAS_TSMArchiveClient
    TSMArchiveClient* SMArchiveClient();
#endif
#ifdef VANTOR_HAS_TSMAttachClient
    TSMAttachClient* SMAttachClient();
#endif
#ifdef VANTOR_HAS_TSMAuthClient
    TSMAuthClient* SMAuthClient();
#endif
#ifdef VANTOR_HAS_TSMBankClient
    TSMBankClient* SMBankClient();
#endif
#ifdef VANTOR_HAS_TSMCalendarEventClient
    TSMCalendarEventClient* SMCalendarEventClient();
#endif
#ifdef VANTOR_HAS_TSMChatMessageClient
    TSMChatMessageClient* SMChatMessageClient();
#endif
#ifdef VANTOR_HAS_TSMCivilStClient
    TSMCivilStClient* SMCivilStClient();
#endif
#ifdef VANTOR_HAS_TSMClassDtClient
    TSMClassDtClient* SMClassDtClient();
#endif
#ifdef VANTOR_HAS_TSMClassTicketClient
    TSMClassTicketClient* SMClassTicketClient();
#endif
#ifdef VANTOR_HAS_TSMClassTpClient
    TSMClassTpClient* SMClassTpClient();
#endif
#ifdef VANTOR_HAS_TSMClassXClient
    TSMClassXClient* SMClassXClient();
#endif
#ifdef VANTOR_HAS_TSMClosDayClient
    TSMClosDayClient* SMClosDayClient();
#endif
#ifdef VANTOR_HAS_TSMClubClient
    TSMClubClient* SMClubClient();
#endif
#ifdef VANTOR_HAS_TSMComDaiCClient
    TSMComDaiCClient* SMComDaiCClient();
#endif
#ifdef VANTOR_HAS_TSMCompanyClient
    TSMCompanyClient* SMCompanyClient();
#endif
#ifdef VANTOR_HAS_TSMContracClient
    TSMContracClient* SMContracClient();
#endif
#ifdef VANTOR_HAS_TSMCountryClient
    TSMCountryClient* SMCountryClient();
#endif
#ifdef VANTOR_HAS_TSMCronClient
    TSMCronClient* SMCronClient();
#endif
#ifdef VANTOR_HAS_TSMCurAcctClient
    TSMCurAcctClient* SMCurAcctClient();
#endif
#ifdef VANTOR_HAS_TSMCurrencClient
    TSMCurrencClient* SMCurrencClient();
#endif
#ifdef VANTOR_HAS_TSMCustomClient
    TSMCustomClient* SMCustomClient();
#endif
#ifdef VANTOR_HAS_TSMDaiClaClient
    TSMDaiClaClient* SMDaiClaClient();
#endif
#ifdef VANTOR_HAS_TSMDaiClaPClient
    TSMDaiClaPClient* SMDaiClaPClient();
#endif
#ifdef VANTOR_HAS_TSMDashBoardClient
    TSMDashBoardClient* SMDashBoardClient();
#endif
#ifdef VANTOR_HAS_TSMDebItemClient
    TSMDebItemClient* SMDebItemClient();
#endif
#ifdef VANTOR_HAS_TSMDebItmDClient
    TSMDebItmDClient* SMDebItmDClient();
#endif
#ifdef VANTOR_HAS_TSMDebRespClient
    TSMDebRespClient* SMDebRespClient();
#endif
#ifdef VANTOR_HAS_TSMDebitClient
    TSMDebitClient* SMDebitClient();
#endif
#ifdef VANTOR_HAS_TSMDirectDebitClient
    TSMDirectDebitClient* SMDirectDebitClient();
#endif
#ifdef VANTOR_HAS_TSMDiscGrpClient
    TSMDiscGrpClient* SMDiscGrpClient();
#endif
#ifdef VANTOR_HAS_TSMDiscounClient
    TSMDiscounClient* SMDiscounClient();
#endif
#ifdef VANTOR_HAS_TSMDocScStClient
    TSMDocScStClient* SMDocScStClient();
#endif
#ifdef VANTOR_HAS_TSMDocSctClient
    TSMDocSctClient* SMDocSctClient();
#endif
#ifdef VANTOR_HAS_TSMDocSeqClient
    TSMDocSeqClient* SMDocSeqClient();
#endif
#ifdef VANTOR_HAS_TSMDocSettClient
    TSMDocSettClient* SMDocSettClient();
#endif
#ifdef VANTOR_HAS_TSMDocumenClient
    TSMDocumenClient* SMDocumenClient();
#endif
#ifdef VANTOR_HAS_TSMDocumentATSeriesClient
    TSMDocumentATSeriesClient* SMDocumentATSeriesClient();
#endif
#ifdef VANTOR_HAS_TSMDrinkMcClient
    TSMDrinkMcClient* SMDrinkMcClient();
#endif
#ifdef VANTOR_HAS_TSMEmailClient
    TSMEmailClient* SMEmailClient();
#endif
#ifdef VANTOR_HAS_TSMEnt_ProClient
    TSMEnt_ProClient* SMEnt_ProClient();
#endif
#ifdef VANTOR_HAS_TSMEnterprClient
    TSMEnterprClient* SMEnterprClient();
#endif
#ifdef VANTOR_HAS_TSMEntityClient
    TSMEntityClient* SMEntityClient();
#endif
#ifdef VANTOR_HAS_TSMEventTpClient
    TSMEventTpClient* SMEventTpClient();
#endif
#ifdef VANTOR_HAS_TSMFAsstClient
    TSMFAsstClient* SMFAsstClient();
#endif
#ifdef VANTOR_HAS_TSMFaQuestClient
    TSMFaQuestClient* SMFaQuestClient();
#endif
#ifdef VANTOR_HAS_TSMFavSchCClient
    TSMFavSchCClient* SMFavSchCClient();
#endif
#ifdef VANTOR_HAS_TSMFeedClient
    TSMFeedClient* SMFeedClient();
#endif
#ifdef VANTOR_HAS_TSMFileExplorerClient
    TSMFileExplorerClient* SMFileExplorerClient();
#endif
#ifdef VANTOR_HAS_TSMGDPRExportClient
    TSMGDPRExportClient* SMGDPRExportClient();
#endif
#ifdef VANTOR_HAS_TSMGDPRLogClient
    TSMGDPRLogClient* SMGDPRLogClient();
#endif
#ifdef VANTOR_HAS_TSMIdentClient
    TSMIdentClient* SMIdentClient();
#endif
#ifdef VANTOR_HAS_TSMInvItemClient
    TSMInvItemClient* SMInvItemClient();
#endif
#ifdef VANTOR_HAS_TSMInvSeCuClient
    TSMInvSeCuClient* SMInvSeCuClient();
#endif
#ifdef VANTOR_HAS_TSMInvSeSuClient
    TSMInvSeSuClient* SMInvSeSuClient();
#endif
#ifdef VANTOR_HAS_TSMInvoiceClient
    TSMInvoiceClient* SMInvoiceClient();
#endif
#ifdef VANTOR_HAS_TSMJobClient
    TSMJobClient* SMJobClient();
#endif
#ifdef VANTOR_HAS_TSMMBPayClient
    TSMMBPayClient* SMMBPayClient();
#endif
#ifdef VANTOR_HAS_TSMManagerClient
    TSMManagerClient* SMManagerClient();
#endif
#ifdef VANTOR_HAS_TSMMbrStatClient
    TSMMbrStatClient* SMMbrStatClient();
#endif
#ifdef VANTOR_HAS_TSMMemberClient
    TSMMemberClient* SMMemberClient();
#endif
#ifdef VANTOR_HAS_TSMNotAccClient
    TSMNotAccClient* SMNotAccClient();
#endif
#ifdef VANTOR_HAS_TSMNotCoDCClient
    TSMNotCoDCClient* SMNotCoDCClient();
#endif
#ifdef VANTOR_HAS_TSMNotDaCPClient
    TSMNotDaCPClient* SMNotDaCPClient();
#endif
#ifdef VANTOR_HAS_TSMNotSchCClient
    TSMNotSchCClient* SMNotSchCClient();
#endif
#ifdef VANTOR_HAS_TSMNotifyClient
    TSMNotifyClient* SMNotifyClient();
#endif
#ifdef VANTOR_HAS_TSMNutAsstClient
    TSMNutAsstClient* SMNutAsstClient();
#endif
#ifdef VANTOR_HAS_TSMNutFeedClient
    TSMNutFeedClient* SMNutFeedClient();
#endif
#ifdef VANTOR_HAS_TSMNutHabiClient
    TSMNutHabiClient* SMNutHabiClient();
#endif
#ifdef VANTOR_HAS_TSMNutMTypClient
    TSMNutMTypClient* SMNutMTypClient();
#endif
#ifdef VANTOR_HAS_TSMNutPMbrClient
    TSMNutPMbrClient* SMNutPMbrClient();
#endif
#ifdef VANTOR_HAS_TSMNutPStdClient
    TSMNutPStdClient* SMNutPStdClient();
#endif
#ifdef VANTOR_HAS_TSMNutQuesClient
    TSMNutQuesClient* SMNutQuesClient();
#endif
#ifdef VANTOR_HAS_TSMNutTMbrClient
    TSMNutTMbrClient* SMNutTMbrClient();
#endif
#ifdef VANTOR_HAS_TSMNutTStdClient
    TSMNutTStdClient* SMNutTStdClient();
#endif
#ifdef VANTOR_HAS_TSMNutrioClient
    TSMNutrioClient* SMNutrioClient();
#endif
#ifdef VANTOR_HAS_TSMNutrioMemberWalletClient
    TSMNutrioMemberWalletClient* SMNutrioMemberWalletClient();
#endif
#ifdef VANTOR_HAS_TSMOccupatClient
    TSMOccupatClient* SMOccupatClient();
#endif
#ifdef VANTOR_HAS_TSMOthProdClient
    TSMOthProdClient* SMOthProdClient();
#endif
#ifdef VANTOR_HAS_TSMPackClient
    TSMPackClient* SMPackClient();
#endif
#ifdef VANTOR_HAS_TSMPayMechClient
    TSMPayMechClient* SMPayMechClient();
#endif
#ifdef VANTOR_HAS_TSMPaySeCuClient
    TSMPaySeCuClient* SMPaySeCuClient();
#endif
#ifdef VANTOR_HAS_TSMPaySeSuClient
    TSMPaySeSuClient* SMPaySeSuClient();
#endif
#ifdef VANTOR_HAS_TSMPayTermClient
    TSMPayTermClient* SMPayTermClient();
#endif
#ifdef VANTOR_HAS_TSMPaymentClient
    TSMPaymentClient* SMPaymentClient();
#endif
#ifdef VANTOR_HAS_TSMPenProdClient
    TSMPenProdClient* SMPenProdClient();
#endif
#ifdef VANTOR_HAS_TSMPerPayClient
    TSMPerPayClient* SMPerPayClient();
#endif
#ifdef VANTOR_HAS_TSMPerProdClient
    TSMPerProdClient* SMPerProdClient();
#endif
#ifdef VANTOR_HAS_TSMPeriodClient
    TSMPeriodClient* SMPeriodClient();
#endif
#ifdef VANTOR_HAS_TSMPhotoClient
    TSMPhotoClient* SMPhotoClient();
#endif
#ifdef VANTOR_HAS_TSMProdGTClient
    TSMProdGTClient* SMProdGTClient();
#endif
#ifdef VANTOR_HAS_TSMProdGrpClient
    TSMProdGrpClient* SMProdGrpClient();
#endif
#ifdef VANTOR_HAS_TSMProdUniClient
    TSMProdUniClient* SMProdUniClient();
#endif
#ifdef VANTOR_HAS_TSMProd_WhClient
    TSMProd_WhClient* SMProd_WhClient();
#endif
#ifdef VANTOR_HAS_TSMProductClient
    TSMProductClient* SMProductClient();
#endif
#ifdef VANTOR_HAS_TSMProspecClient
    TSMProspecClient* SMProspecClient();
#endif
#ifdef VANTOR_HAS_TSMProxyClient
    TSMProxyClient* SMProxyClient();
#endif
#ifdef VANTOR_HAS_TSMSaftClient
    TSMSaftClient* SMSaftClient();
#endif
#ifdef VANTOR_HAS_TSMSaleManClient
    TSMSaleManClient* SMSaleManClient();
#endif
#ifdef VANTOR_HAS_TSMSaleManMemberWalletClient
    TSMSaleManMemberWalletClient* SMSaleManMemberWalletClient();
#endif
#ifdef VANTOR_HAS_TSMSalesReportClient
    TSMSalesReportClient* SMSalesReportClient();
#endif
#ifdef VANTOR_HAS_TSMSchADevClient
    TSMSchADevClient* SMSchADevClient();
#endif
#ifdef VANTOR_HAS_TSMSchCEntClient
    TSMSchCEntClient* SMSchCEntClient();
#endif
#ifdef VANTOR_HAS_TSMSchClaClient
    TSMSchClaClient* SMSchClasClient();
#endif
#ifdef VANTOR_HAS_TSMSchPProClient
    TSMSchPProClient* SMSchPProClient();
#endif
#ifdef VANTOR_HAS_TSMSchedulClient
    TSMSchedulClient* SMSchedulClient();
#endif
#ifdef VANTOR_HAS_TSMSeasonClient
    TSMSeasonClient* SMSeasonClient();
#endif
#ifdef VANTOR_HAS_TSMSessioXClient
    TSMSessioXClient* SMSessioXClient();
#endif
#ifdef VANTOR_HAS_TSMSessionClient
    TSMSessionClient* SMSessionClient();
#endif
#ifdef VANTOR_HAS_TSMSettingClient
    TSMSettingClient* SMSettingClient();
#endif
#ifdef VANTOR_HAS_TSMSmsClient
    TSMSmsClient* SMSMSClient();
#endif
#ifdef VANTOR_HAS_TSMSpecificClient
    TSMSpecificClient* SMSpecificClient();
#endif
#ifdef VANTOR_HAS_TSMStaffClient
    TSMStaffClient* SMStaffClient();
#endif
#ifdef VANTOR_HAS_TSMStatusRClient
    TSMStatusRClient* SMStatusRClient();
#endif
#ifdef VANTOR_HAS_TSMStockClient
    TSMStockClient* SMStockClient();
#endif
#ifdef VANTOR_HAS_TSMStudioClient
    TSMStudioClient* SMStudioClient();
#endif
#ifdef VANTOR_HAS_TSMSupplieClient
    TSMSupplieClient* SMSupplieClient();
#endif
#ifdef VANTOR_HAS_TSMSurRespClient
    TSMSurRespClient* SMSurRespClient();
#endif
#ifdef VANTOR_HAS_TSMSyncClient
    TSMSyncClient* SMSyncClient();
#endif
#ifdef VANTOR_HAS_TSMSyncLnkClient
    TSMSyncLnkClient* SMSyncLnkClient();
#endif
#ifdef VANTOR_HAS_TSMSyncLogClient
    TSMSyncLogClient* SMSyncLogClient();
#endif
#ifdef VANTOR_HAS_TSMTagClient
    TSMTagClient* SMTagClient();
#endif
#ifdef VANTOR_HAS_TSMTagWktClient
    TSMTagWktClient* SMTagWktClient();
#endif
#ifdef VANTOR_HAS_TSMTaskXClient
    TSMTaskXClient* SMTaskXClient();
#endif
#ifdef VANTOR_HAS_TSMTaxClient
    TSMTaxClient* SMTaxClient();
#endif
#ifdef VANTOR_HAS_TSMTaxExClient
    TSMTaxExClient* SMTaxExClient();
#endif
#ifdef VANTOR_HAS_TSMTaxHoldClient
    TSMTaxHoldClient* SMTaxHoldClient();
#endif
#ifdef VANTOR_HAS_TSMTeEmailClient
    TSMTeEmailClient* SMTeEmailClient();
#endif
#ifdef VANTOR_HAS_TSMTeNotifClient
    TSMTeNotifClient* SMTeNotifClient();
#endif
#ifdef VANTOR_HAS_TSMTePushClient
    TSMTePushClient* SMTePushClient();
#endif
#ifdef VANTOR_HAS_TSMTeSmsClient
    TSMTeSmsClient* SMTeSmsClient();
#endif
#ifdef VANTOR_HAS_TSMTeTaskXClient
    TSMTeTaskXClient* SMTeTaskXClient();
#endif
#ifdef VANTOR_HAS_TSMTitleClient
    TSMTitleClient* SMTitleClient();
#endif
#ifdef VANTOR_HAS_TSMTokenClient
    TSMTokenClient* SMTokenClient();
#endif
#ifdef VANTOR_HAS_TSMTrainerClient
    TSMTrainerClient* SMTrainerClient();
#endif
#ifdef VANTOR_HAS_TSMTrainerMemberWalletClient
    TSMTrainerMemberWalletClient* SMTrainerMemberWalletClient();
#endif
#ifdef VANTOR_HAS_TSMTriggerXClient
    TSMTriggerXClient* SMTriggerXClient();
#endif
#ifdef VANTOR_HAS_TSMULoginClient
    TSMULoginClient* SMUloginClient();
#endif
#ifdef VANTOR_HAS_TSMUserXClient
    TSMUserXClient* SMUserXClient();
#endif
#ifdef VANTOR_HAS_TSMWarningClient
    TSMWarningClient* SMWarningClient();
#endif
#ifdef VANTOR_HAS_TSMWebSubscribeClient
    TSMWebSubscribeClient* SMWebSubscribeClient();
#endif
#ifdef VANTOR_HAS_TSMWhouseClient
    TSMWhouseClient* SMWhouseClient();
#endif
#ifdef VANTOR_HAS_TSMWktClient
    TSMWktClient* SMWktClient();
#endif
#ifdef VANTOR_HAS_TSMWktPMbrClient
    TSMWktPMbrClient* SMWktPMbrClient();
#endif
#ifdef VANTOR_HAS_TSMWktPStdClient
    TSMWktPStdClient* SMWktPStdClient();
#endif
#ifdef VANTOR_HAS_TSMWktWkDoClient
    TSMWktWkDoClient* SMWktWkDoClient();
#endif

private:
    void DataModuleCreate();
    void DataModuleDestroy();

    int FReadTimeout;
    bool FInstanceOwner = true;
    std::unique_ptr<TDSRestConnection> FDSRestConnection1;
    std::vector<std::pair<std::type_index, std::unique_ptr<TDSRestClient>>> FProxies;
};
