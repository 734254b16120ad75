#include "Rest.Connection.h"

#include "SysVarRestConnection.h"

TRestConnection::TRestConnection(int aReadTimeout) : FReadTimeout(aReadTimeout) { DataModuleCreate(); }

TRestConnection::~TRestConnection() {
    DataModuleDestroy();
    FDSRestConnection1.reset();
}

TDSRestConnectionSettings RestSettingsFromConfig(int aTimeoutMs) {
    auto& config = TSysVarRestConnection::GetInstance();
    TDSRestConnectionSettings s;
    s.TimeoutMs = aTimeoutMs;
    s.Connection = config.Connection();
    s.Context = config.Context();
    s.Host = config.Host();
    s.Port = config.Port();
    s.Protocol = config.Protocol();
    s.UserName = config.UserNameGymId();
    s.Password = config.Password();
    s.ConnectedCloud = config.ConnectedCloud();
    s.UrlPath = s.ConnectedCloud ? config.UrlPath() : QString();
    return s;
}

void TRestConnection::DataModuleCreate() {
    FInstanceOwner = true;
    // The settings are read now, so a module always reflects the current settings.
    FDSRestConnection1 = std::make_unique<TDSRestConnection>(RestSettingsFromConfig(FReadTimeout));
    FDSRestConnection1->SetConnectTimeout(FReadTimeout);
    FDSRestConnection1->SetResponseTimeout(FReadTimeout);
}

void TRestConnection::DataModuleDestroy() {
    // Proxies hold commands bound to the connection: they go first.
    FProxies.clear();
}

bool TRestConnection::TestConnection() {
    FDSRestConnection1->TestConnection();
    return true;
}

// Named accessors: one per generated proxy class.
#ifdef VANTOR_HAS_TSMAIVerClient
#include "Rest.Proxy.TSMAIVer.h"
TSMAIVerClient* TRestConnection::SMAIVerClient() { return Proxy<TSMAIVerClient>(); }
#endif
#ifdef VANTOR_HAS_TSMAIVerItClient
#include "Rest.Proxy.TSMAIVerIt.h"
TSMAIVerItClient* TRestConnection::SMAIVerItClient() { return Proxy<TSMAIVerItClient>(); }
#endif
#ifdef VANTOR_HAS_TSMAZ_EntClient
#include "Rest.Proxy.TSMAZ_Ent.h"
TSMAZ_EntClient* TRestConnection::SMAZ_EntClient() { return Proxy<TSMAZ_EntClient>(); }
#endif
#ifdef VANTOR_HAS_TSMAccBankClient
#include "Rest.Proxy.TSMAccBank.h"
TSMAccBankClient* TRestConnection::SMAccBankClient() { return Proxy<TSMAccBankClient>(); }
#endif
#ifdef VANTOR_HAS_TSMAccCashClient
#include "Rest.Proxy.TSMAccCash.h"
TSMAccCashClient* TRestConnection::SMAccCashClient() { return Proxy<TSMAccCashClient>(); }
#endif
#ifdef VANTOR_HAS_TSMAccDevClient
#include "Rest.Proxy.TSMAccDev.h"
TSMAccDevClient* TRestConnection::SMAccDevClient() { return Proxy<TSMAccDevClient>(); }
#endif
#ifdef VANTOR_HAS_TSMAccMovClient
#include "Rest.Proxy.TSMAccMov.h"
TSMAccMovClient* TRestConnection::SMAccMovClient() { return Proxy<TSMAccMovClient>(); }
#endif
#ifdef VANTOR_HAS_TSMAccReqClient
#include "Rest.Proxy.TSMAccReq.h"
TSMAccReqClient* TRestConnection::SMAccReqClient() { return Proxy<TSMAccReqClient>(); }
#endif
#ifdef VANTOR_HAS_TSMAccZoneClient
#include "Rest.Proxy.TSMAccZone.h"
TSMAccZoneClient* TRestConnection::SMAccZoneClient() { return Proxy<TSMAccZoneClient>(); }
#endif
#ifdef VANTOR_HAS_TSMAccountClient
#include "Rest.Proxy.TSMAccount.h"
TSMAccountClient* TRestConnection::SMAccountClient() { return Proxy<TSMAccountClient>(); }
#endif
#ifdef VANTOR_HAS_TSMAddressClient
#include "Rest.Proxy.TSMAddress.h"
TSMAddressClient* TRestConnection::SMAddressClient() { return Proxy<TSMAddressClient>(); }
#endif
#ifdef VANTOR_HAS_TSMAgreemClient
#include "Rest.Proxy.TSMAgreem.h"
TSMAgreemClient* TRestConnection::SMAgreemClient() { return Proxy<TSMAgreemClient>(); }
#endif
#ifdef VANTOR_HAS_TSMArchGrpClient
#include "Rest.Proxy.TSMArchGrp.h"
TSMArchGrpClient* TRestConnection::SMArchGrpClient() { return Proxy<TSMArchGrpClient>(); }
#endif
#ifdef VANTOR_HAS_TSMArchiveClient
#include "Rest.Proxy.TSMArchive.h"
TSMArchiveClient* TRestConnection::SMArchiveClient() { return Proxy<TSMArchiveClient>(); }
#endif
#ifdef VANTOR_HAS_TSMAttachClient
#include "Rest.Proxy.TSMAttach.h"
TSMAttachClient* TRestConnection::SMAttachClient() { return Proxy<TSMAttachClient>(); }
#endif
#ifdef VANTOR_HAS_TSMAuthClient
#include "Rest.Proxy.TSMAuth.h"
TSMAuthClient* TRestConnection::SMAuthClient() { return Proxy<TSMAuthClient>(); }
#endif
#ifdef VANTOR_HAS_TSMBankClient
#include "Rest.Proxy.TSMBank.h"
TSMBankClient* TRestConnection::SMBankClient() { return Proxy<TSMBankClient>(); }
#endif
#ifdef VANTOR_HAS_TSMCalendarEventClient
#include "Rest.Proxy.TSMCalendarEvent.h"
TSMCalendarEventClient* TRestConnection::SMCalendarEventClient() { return Proxy<TSMCalendarEventClient>(); }
#endif
#ifdef VANTOR_HAS_TSMChatMessageClient
#include "Rest.Proxy.TSMChatMessage.h"
TSMChatMessageClient* TRestConnection::SMChatMessageClient() { return Proxy<TSMChatMessageClient>(); }
#endif
#ifdef VANTOR_HAS_TSMCivilStClient
#include "Rest.Proxy.TSMCivilSt.h"
TSMCivilStClient* TRestConnection::SMCivilStClient() { return Proxy<TSMCivilStClient>(); }
#endif
#ifdef VANTOR_HAS_TSMClassDtClient
#include "Rest.Proxy.TSMClassDt.h"
TSMClassDtClient* TRestConnection::SMClassDtClient() { return Proxy<TSMClassDtClient>(); }
#endif
#ifdef VANTOR_HAS_TSMClassTicketClient
#include "Rest.Proxy.TSMClassTicket.h"
TSMClassTicketClient* TRestConnection::SMClassTicketClient() { return Proxy<TSMClassTicketClient>(); }
#endif
#ifdef VANTOR_HAS_TSMClassTpClient
#include "Rest.Proxy.TSMClassTp.h"
TSMClassTpClient* TRestConnection::SMClassTpClient() { return Proxy<TSMClassTpClient>(); }
#endif
#ifdef VANTOR_HAS_TSMClassXClient
#include "Rest.Proxy.TSMClassX.h"
TSMClassXClient* TRestConnection::SMClassXClient() { return Proxy<TSMClassXClient>(); }
#endif
#ifdef VANTOR_HAS_TSMClosDayClient
#include "Rest.Proxy.TSMClosDay.h"
TSMClosDayClient* TRestConnection::SMClosDayClient() { return Proxy<TSMClosDayClient>(); }
#endif
#ifdef VANTOR_HAS_TSMClubClient
#include "Rest.Proxy.TSMClub.h"
TSMClubClient* TRestConnection::SMClubClient() { return Proxy<TSMClubClient>(); }
#endif
#ifdef VANTOR_HAS_TSMComDaiCClient
#include "Rest.Proxy.TSMComDaiC.h"
TSMComDaiCClient* TRestConnection::SMComDaiCClient() { return Proxy<TSMComDaiCClient>(); }
#endif
#ifdef VANTOR_HAS_TSMCompanyClient
#include "Rest.Proxy.TSMCompany.h"
TSMCompanyClient* TRestConnection::SMCompanyClient() { return Proxy<TSMCompanyClient>(); }
#endif
#ifdef VANTOR_HAS_TSMContracClient
#include "Rest.Proxy.TSMContrac.h"
TSMContracClient* TRestConnection::SMContracClient() { return Proxy<TSMContracClient>(); }
#endif
#ifdef VANTOR_HAS_TSMCountryClient
#include "Rest.Proxy.TSMCountry.h"
TSMCountryClient* TRestConnection::SMCountryClient() { return Proxy<TSMCountryClient>(); }
#endif
#ifdef VANTOR_HAS_TSMCronClient
#include "Rest.Proxy.TSMCron.h"
TSMCronClient* TRestConnection::SMCronClient() { return Proxy<TSMCronClient>(); }
#endif
#ifdef VANTOR_HAS_TSMCurAcctClient
#include "Rest.Proxy.TSMCurAcct.h"
TSMCurAcctClient* TRestConnection::SMCurAcctClient() { return Proxy<TSMCurAcctClient>(); }
#endif
#ifdef VANTOR_HAS_TSMCurrencClient
#include "Rest.Proxy.TSMCurrenc.h"
TSMCurrencClient* TRestConnection::SMCurrencClient() { return Proxy<TSMCurrencClient>(); }
#endif
#ifdef VANTOR_HAS_TSMCustomClient
#include "Rest.Proxy.TSMCustom.h"
TSMCustomClient* TRestConnection::SMCustomClient() { return Proxy<TSMCustomClient>(); }
#endif
#ifdef VANTOR_HAS_TSMDaiClaClient
#include "Rest.Proxy.TSMDaiCla.h"
TSMDaiClaClient* TRestConnection::SMDaiClaClient() { return Proxy<TSMDaiClaClient>(); }
#endif
#ifdef VANTOR_HAS_TSMDaiClaPClient
#include "Rest.Proxy.TSMDaiClaP.h"
TSMDaiClaPClient* TRestConnection::SMDaiClaPClient() { return Proxy<TSMDaiClaPClient>(); }
#endif
#ifdef VANTOR_HAS_TSMDashBoardClient
#include "Rest.Proxy.TSMDashBoard.h"
TSMDashBoardClient* TRestConnection::SMDashBoardClient() { return Proxy<TSMDashBoardClient>(); }
#endif
#ifdef VANTOR_HAS_TSMDebItemClient
#include "Rest.Proxy.TSMDebItem.h"
TSMDebItemClient* TRestConnection::SMDebItemClient() { return Proxy<TSMDebItemClient>(); }
#endif
#ifdef VANTOR_HAS_TSMDebItmDClient
#include "Rest.Proxy.TSMDebItmD.h"
TSMDebItmDClient* TRestConnection::SMDebItmDClient() { return Proxy<TSMDebItmDClient>(); }
#endif
#ifdef VANTOR_HAS_TSMDebRespClient
#include "Rest.Proxy.TSMDebResp.h"
TSMDebRespClient* TRestConnection::SMDebRespClient() { return Proxy<TSMDebRespClient>(); }
#endif
#ifdef VANTOR_HAS_TSMDebitClient
#include "Rest.Proxy.TSMDebit.h"
TSMDebitClient* TRestConnection::SMDebitClient() { return Proxy<TSMDebitClient>(); }
#endif
#ifdef VANTOR_HAS_TSMDirectDebitClient
#include "Rest.Proxy.TSMDirectDebit.h"
TSMDirectDebitClient* TRestConnection::SMDirectDebitClient() { return Proxy<TSMDirectDebitClient>(); }
#endif
#ifdef VANTOR_HAS_TSMDiscGrpClient
#include "Rest.Proxy.TSMDiscGrp.h"
TSMDiscGrpClient* TRestConnection::SMDiscGrpClient() { return Proxy<TSMDiscGrpClient>(); }
#endif
#ifdef VANTOR_HAS_TSMDiscounClient
#include "Rest.Proxy.TSMDiscoun.h"
TSMDiscounClient* TRestConnection::SMDiscounClient() { return Proxy<TSMDiscounClient>(); }
#endif
#ifdef VANTOR_HAS_TSMDocScStClient
#include "Rest.Proxy.TSMDocScSt.h"
TSMDocScStClient* TRestConnection::SMDocScStClient() { return Proxy<TSMDocScStClient>(); }
#endif
#ifdef VANTOR_HAS_TSMDocSctClient
#include "Rest.Proxy.TSMDocSct.h"
TSMDocSctClient* TRestConnection::SMDocSctClient() { return Proxy<TSMDocSctClient>(); }
#endif
#ifdef VANTOR_HAS_TSMDocSeqClient
#include "Rest.Proxy.TSMDocSeq.h"
TSMDocSeqClient* TRestConnection::SMDocSeqClient() { return Proxy<TSMDocSeqClient>(); }
#endif
#ifdef VANTOR_HAS_TSMDocSettClient
#include "Rest.Proxy.TSMDocSett.h"
TSMDocSettClient* TRestConnection::SMDocSettClient() { return Proxy<TSMDocSettClient>(); }
#endif
#ifdef VANTOR_HAS_TSMDocumenClient
#include "Rest.Proxy.TSMDocumen.h"
TSMDocumenClient* TRestConnection::SMDocumenClient() { return Proxy<TSMDocumenClient>(); }
#endif
#ifdef VANTOR_HAS_TSMDocumentATSeriesClient
#include "Rest.Proxy.TSMDocumentATSeries.h"
TSMDocumentATSeriesClient* TRestConnection::SMDocumentATSeriesClient() { return Proxy<TSMDocumentATSeriesClient>(); }
#endif
#ifdef VANTOR_HAS_TSMDrinkMcClient
#include "Rest.Proxy.TSMDrinkMc.h"
TSMDrinkMcClient* TRestConnection::SMDrinkMcClient() { return Proxy<TSMDrinkMcClient>(); }
#endif
#ifdef VANTOR_HAS_TSMEmailClient
#include "Rest.Proxy.TSMEmail.h"
TSMEmailClient* TRestConnection::SMEmailClient() { return Proxy<TSMEmailClient>(); }
#endif
#ifdef VANTOR_HAS_TSMEnt_ProClient
#include "Rest.Proxy.TSMEnt_Pro.h"
TSMEnt_ProClient* TRestConnection::SMEnt_ProClient() { return Proxy<TSMEnt_ProClient>(); }
#endif
#ifdef VANTOR_HAS_TSMEnterprClient
#include "Rest.Proxy.TSMEnterpr.h"
TSMEnterprClient* TRestConnection::SMEnterprClient() { return Proxy<TSMEnterprClient>(); }
#endif
#ifdef VANTOR_HAS_TSMEntityClient
#include "Rest.Proxy.TSMEntity.h"
TSMEntityClient* TRestConnection::SMEntityClient() { return Proxy<TSMEntityClient>(); }
#endif
#ifdef VANTOR_HAS_TSMEventTpClient
#include "Rest.Proxy.TSMEventTp.h"
TSMEventTpClient* TRestConnection::SMEventTpClient() { return Proxy<TSMEventTpClient>(); }
#endif
#ifdef VANTOR_HAS_TSMFAsstClient
#include "Rest.Proxy.TSMFAsst.h"
TSMFAsstClient* TRestConnection::SMFAsstClient() { return Proxy<TSMFAsstClient>(); }
#endif
#ifdef VANTOR_HAS_TSMFaQuestClient
#include "Rest.Proxy.TSMFaQuest.h"
TSMFaQuestClient* TRestConnection::SMFaQuestClient() { return Proxy<TSMFaQuestClient>(); }
#endif
#ifdef VANTOR_HAS_TSMFavSchCClient
#include "Rest.Proxy.TSMFavSchC.h"
TSMFavSchCClient* TRestConnection::SMFavSchCClient() { return Proxy<TSMFavSchCClient>(); }
#endif
#ifdef VANTOR_HAS_TSMFeedClient
#include "Rest.Proxy.TSMFeed.h"
TSMFeedClient* TRestConnection::SMFeedClient() { return Proxy<TSMFeedClient>(); }
#endif
#ifdef VANTOR_HAS_TSMFileExplorerClient
#include "Rest.Proxy.TSMFileExplorer.h"
TSMFileExplorerClient* TRestConnection::SMFileExplorerClient() { return Proxy<TSMFileExplorerClient>(); }
#endif
#ifdef VANTOR_HAS_TSMGDPRExportClient
#include "Rest.Proxy.TSMGDPRExport.h"
TSMGDPRExportClient* TRestConnection::SMGDPRExportClient() { return Proxy<TSMGDPRExportClient>(); }
#endif
#ifdef VANTOR_HAS_TSMGDPRLogClient
#include "Rest.Proxy.TSMGDPRLog.h"
TSMGDPRLogClient* TRestConnection::SMGDPRLogClient() { return Proxy<TSMGDPRLogClient>(); }
#endif
#ifdef VANTOR_HAS_TSMIdentClient
#include "Rest.Proxy.TSMIdent.h"
TSMIdentClient* TRestConnection::SMIdentClient() { return Proxy<TSMIdentClient>(); }
#endif
#ifdef VANTOR_HAS_TSMInvItemClient
#include "Rest.Proxy.TSMInvItem.h"
TSMInvItemClient* TRestConnection::SMInvItemClient() { return Proxy<TSMInvItemClient>(); }
#endif
#ifdef VANTOR_HAS_TSMInvSeCuClient
#include "Rest.Proxy.TSMInvSeCu.h"
TSMInvSeCuClient* TRestConnection::SMInvSeCuClient() { return Proxy<TSMInvSeCuClient>(); }
#endif
#ifdef VANTOR_HAS_TSMInvSeSuClient
#include "Rest.Proxy.TSMInvSeSu.h"
TSMInvSeSuClient* TRestConnection::SMInvSeSuClient() { return Proxy<TSMInvSeSuClient>(); }
#endif
#ifdef VANTOR_HAS_TSMInvoiceClient
#include "Rest.Proxy.TSMInvoice.h"
TSMInvoiceClient* TRestConnection::SMInvoiceClient() { return Proxy<TSMInvoiceClient>(); }
#endif
#ifdef VANTOR_HAS_TSMJobClient
#include "Rest.Proxy.TSMJob.h"
TSMJobClient* TRestConnection::SMJobClient() { return Proxy<TSMJobClient>(); }
#endif
#ifdef VANTOR_HAS_TSMMBPayClient
#include "Rest.Proxy.TSMMBPay.h"
TSMMBPayClient* TRestConnection::SMMBPayClient() { return Proxy<TSMMBPayClient>(); }
#endif
#ifdef VANTOR_HAS_TSMManagerClient
#include "Rest.Proxy.TSMManager.h"
TSMManagerClient* TRestConnection::SMManagerClient() { return Proxy<TSMManagerClient>(); }
#endif
#ifdef VANTOR_HAS_TSMMbrStatClient
#include "Rest.Proxy.TSMMbrStat.h"
TSMMbrStatClient* TRestConnection::SMMbrStatClient() { return Proxy<TSMMbrStatClient>(); }
#endif
#ifdef VANTOR_HAS_TSMMemberClient
#include "Rest.Proxy.TSMMember.h"
TSMMemberClient* TRestConnection::SMMemberClient() { return Proxy<TSMMemberClient>(); }
#endif
#ifdef VANTOR_HAS_TSMNotAccClient
#include "Rest.Proxy.TSMNotAcc.h"
TSMNotAccClient* TRestConnection::SMNotAccClient() { return Proxy<TSMNotAccClient>(); }
#endif
#ifdef VANTOR_HAS_TSMNotCoDCClient
#include "Rest.Proxy.TSMNotCoDC.h"
TSMNotCoDCClient* TRestConnection::SMNotCoDCClient() { return Proxy<TSMNotCoDCClient>(); }
#endif
#ifdef VANTOR_HAS_TSMNotDaCPClient
#include "Rest.Proxy.TSMNotDaCP.h"
TSMNotDaCPClient* TRestConnection::SMNotDaCPClient() { return Proxy<TSMNotDaCPClient>(); }
#endif
#ifdef VANTOR_HAS_TSMNotSchCClient
#include "Rest.Proxy.TSMNotSchC.h"
TSMNotSchCClient* TRestConnection::SMNotSchCClient() { return Proxy<TSMNotSchCClient>(); }
#endif
#ifdef VANTOR_HAS_TSMNotifyClient
#include "Rest.Proxy.TSMNotify.h"
TSMNotifyClient* TRestConnection::SMNotifyClient() { return Proxy<TSMNotifyClient>(); }
#endif
#ifdef VANTOR_HAS_TSMNutAsstClient
#include "Rest.Proxy.TSMNutAsst.h"
TSMNutAsstClient* TRestConnection::SMNutAsstClient() { return Proxy<TSMNutAsstClient>(); }
#endif
#ifdef VANTOR_HAS_TSMNutFeedClient
#include "Rest.Proxy.TSMNutFeed.h"
TSMNutFeedClient* TRestConnection::SMNutFeedClient() { return Proxy<TSMNutFeedClient>(); }
#endif
#ifdef VANTOR_HAS_TSMNutHabiClient
#include "Rest.Proxy.TSMNutHabi.h"
TSMNutHabiClient* TRestConnection::SMNutHabiClient() { return Proxy<TSMNutHabiClient>(); }
#endif
#ifdef VANTOR_HAS_TSMNutMTypClient
#include "Rest.Proxy.TSMNutMTyp.h"
TSMNutMTypClient* TRestConnection::SMNutMTypClient() { return Proxy<TSMNutMTypClient>(); }
#endif
#ifdef VANTOR_HAS_TSMNutPMbrClient
#include "Rest.Proxy.TSMNutPMbr.h"
TSMNutPMbrClient* TRestConnection::SMNutPMbrClient() { return Proxy<TSMNutPMbrClient>(); }
#endif
#ifdef VANTOR_HAS_TSMNutPStdClient
#include "Rest.Proxy.TSMNutPStd.h"
TSMNutPStdClient* TRestConnection::SMNutPStdClient() { return Proxy<TSMNutPStdClient>(); }
#endif
#ifdef VANTOR_HAS_TSMNutQuesClient
#include "Rest.Proxy.TSMNutQues.h"
TSMNutQuesClient* TRestConnection::SMNutQuesClient() { return Proxy<TSMNutQuesClient>(); }
#endif
#ifdef VANTOR_HAS_TSMNutTMbrClient
#include "Rest.Proxy.TSMNutTMbr.h"
TSMNutTMbrClient* TRestConnection::SMNutTMbrClient() { return Proxy<TSMNutTMbrClient>(); }
#endif
#ifdef VANTOR_HAS_TSMNutTStdClient
#include "Rest.Proxy.TSMNutTStd.h"
TSMNutTStdClient* TRestConnection::SMNutTStdClient() { return Proxy<TSMNutTStdClient>(); }
#endif
#ifdef VANTOR_HAS_TSMNutrioClient
#include "Rest.Proxy.TSMNutrio.h"
TSMNutrioClient* TRestConnection::SMNutrioClient() { return Proxy<TSMNutrioClient>(); }
#endif
#ifdef VANTOR_HAS_TSMNutrioMemberWalletClient
#include "Rest.Proxy.TSMNutrioMemberWallet.h"
TSMNutrioMemberWalletClient* TRestConnection::SMNutrioMemberWalletClient() { return Proxy<TSMNutrioMemberWalletClient>(); }
#endif
#ifdef VANTOR_HAS_TSMOccupatClient
#include "Rest.Proxy.TSMOccupat.h"
TSMOccupatClient* TRestConnection::SMOccupatClient() { return Proxy<TSMOccupatClient>(); }
#endif
#ifdef VANTOR_HAS_TSMOthProdClient
#include "Rest.Proxy.TSMOthProd.h"
TSMOthProdClient* TRestConnection::SMOthProdClient() { return Proxy<TSMOthProdClient>(); }
#endif
#ifdef VANTOR_HAS_TSMPackClient
#include "Rest.Proxy.TSMPack.h"
TSMPackClient* TRestConnection::SMPackClient() { return Proxy<TSMPackClient>(); }
#endif
#ifdef VANTOR_HAS_TSMPayMechClient
#include "Rest.Proxy.TSMPayMech.h"
TSMPayMechClient* TRestConnection::SMPayMechClient() { return Proxy<TSMPayMechClient>(); }
#endif
#ifdef VANTOR_HAS_TSMPaySeCuClient
#include "Rest.Proxy.TSMPaySeCu.h"
TSMPaySeCuClient* TRestConnection::SMPaySeCuClient() { return Proxy<TSMPaySeCuClient>(); }
#endif
#ifdef VANTOR_HAS_TSMPaySeSuClient
#include "Rest.Proxy.TSMPaySeSu.h"
TSMPaySeSuClient* TRestConnection::SMPaySeSuClient() { return Proxy<TSMPaySeSuClient>(); }
#endif
#ifdef VANTOR_HAS_TSMPayTermClient
#include "Rest.Proxy.TSMPayTerm.h"
TSMPayTermClient* TRestConnection::SMPayTermClient() { return Proxy<TSMPayTermClient>(); }
#endif
#ifdef VANTOR_HAS_TSMPaymentClient
#include "Rest.Proxy.TSMPayment.h"
TSMPaymentClient* TRestConnection::SMPaymentClient() { return Proxy<TSMPaymentClient>(); }
#endif
#ifdef VANTOR_HAS_TSMPenProdClient
#include "Rest.Proxy.TSMPenProd.h"
TSMPenProdClient* TRestConnection::SMPenProdClient() { return Proxy<TSMPenProdClient>(); }
#endif
#ifdef VANTOR_HAS_TSMPerPayClient
#include "Rest.Proxy.TSMPerPay.h"
TSMPerPayClient* TRestConnection::SMPerPayClient() { return Proxy<TSMPerPayClient>(); }
#endif
#ifdef VANTOR_HAS_TSMPerProdClient
#include "Rest.Proxy.TSMPerProd.h"
TSMPerProdClient* TRestConnection::SMPerProdClient() { return Proxy<TSMPerProdClient>(); }
#endif
#ifdef VANTOR_HAS_TSMPeriodClient
#include "Rest.Proxy.TSMPeriod.h"
TSMPeriodClient* TRestConnection::SMPeriodClient() { return Proxy<TSMPeriodClient>(); }
#endif
#ifdef VANTOR_HAS_TSMPhotoClient
#include "Rest.Proxy.TSMPhoto.h"
TSMPhotoClient* TRestConnection::SMPhotoClient() { return Proxy<TSMPhotoClient>(); }
#endif
#ifdef VANTOR_HAS_TSMProdGTClient
#include "Rest.Proxy.TSMProdGT.h"
TSMProdGTClient* TRestConnection::SMProdGTClient() { return Proxy<TSMProdGTClient>(); }
#endif
#ifdef VANTOR_HAS_TSMProdGrpClient
#include "Rest.Proxy.TSMProdGrp.h"
TSMProdGrpClient* TRestConnection::SMProdGrpClient() { return Proxy<TSMProdGrpClient>(); }
#endif
#ifdef VANTOR_HAS_TSMProdUniClient
#include "Rest.Proxy.TSMProdUni.h"
TSMProdUniClient* TRestConnection::SMProdUniClient() { return Proxy<TSMProdUniClient>(); }
#endif
#ifdef VANTOR_HAS_TSMProd_WhClient
#include "Rest.Proxy.TSMProd_Wh.h"
TSMProd_WhClient* TRestConnection::SMProd_WhClient() { return Proxy<TSMProd_WhClient>(); }
#endif
#ifdef VANTOR_HAS_TSMProductClient
#include "Rest.Proxy.TSMProduct.h"
TSMProductClient* TRestConnection::SMProductClient() { return Proxy<TSMProductClient>(); }
#endif
#ifdef VANTOR_HAS_TSMProspecClient
#include "Rest.Proxy.TSMProspec.h"
TSMProspecClient* TRestConnection::SMProspecClient() { return Proxy<TSMProspecClient>(); }
#endif
#ifdef VANTOR_HAS_TSMProxyClient
#include "Rest.Proxy.TSMProxy.h"
TSMProxyClient* TRestConnection::SMProxyClient() { return Proxy<TSMProxyClient>(); }
#endif
#ifdef VANTOR_HAS_TSMSaftClient
#include "Rest.Proxy.TSMSaft.h"
TSMSaftClient* TRestConnection::SMSaftClient() { return Proxy<TSMSaftClient>(); }
#endif
#ifdef VANTOR_HAS_TSMSaleManClient
#include "Rest.Proxy.TSMSaleMan.h"
TSMSaleManClient* TRestConnection::SMSaleManClient() { return Proxy<TSMSaleManClient>(); }
#endif
#ifdef VANTOR_HAS_TSMSaleManMemberWalletClient
#include "Rest.Proxy.TSMSaleManMemberWallet.h"
TSMSaleManMemberWalletClient* TRestConnection::SMSaleManMemberWalletClient() { return Proxy<TSMSaleManMemberWalletClient>(); }
#endif
#ifdef VANTOR_HAS_TSMSalesReportClient
#include "Rest.Proxy.TSMSalesReport.h"
TSMSalesReportClient* TRestConnection::SMSalesReportClient() { return Proxy<TSMSalesReportClient>(); }
#endif
#ifdef VANTOR_HAS_TSMSchADevClient
#include "Rest.Proxy.TSMSchADev.h"
TSMSchADevClient* TRestConnection::SMSchADevClient() { return Proxy<TSMSchADevClient>(); }
#endif
#ifdef VANTOR_HAS_TSMSchCEntClient
#include "Rest.Proxy.TSMSchCEnt.h"
TSMSchCEntClient* TRestConnection::SMSchCEntClient() { return Proxy<TSMSchCEntClient>(); }
#endif
#ifdef VANTOR_HAS_TSMSchClaClient
#include "Rest.Proxy.TSMSchCla.h"
TSMSchClaClient* TRestConnection::SMSchClasClient() { return Proxy<TSMSchClaClient>(); }
#endif
#ifdef VANTOR_HAS_TSMSchPProClient
#include "Rest.Proxy.TSMSchPPro.h"
TSMSchPProClient* TRestConnection::SMSchPProClient() { return Proxy<TSMSchPProClient>(); }
#endif
#ifdef VANTOR_HAS_TSMSchedulClient
#include "Rest.Proxy.TSMSchedul.h"
TSMSchedulClient* TRestConnection::SMSchedulClient() { return Proxy<TSMSchedulClient>(); }
#endif
#ifdef VANTOR_HAS_TSMSeasonClient
#include "Rest.Proxy.TSMSeason.h"
TSMSeasonClient* TRestConnection::SMSeasonClient() { return Proxy<TSMSeasonClient>(); }
#endif
#ifdef VANTOR_HAS_TSMSessioXClient
#include "Rest.Proxy.TSMSessioX.h"
TSMSessioXClient* TRestConnection::SMSessioXClient() { return Proxy<TSMSessioXClient>(); }
#endif
#ifdef VANTOR_HAS_TSMSessionClient
#include "Rest.Proxy.TSMSession.h"
TSMSessionClient* TRestConnection::SMSessionClient() { return Proxy<TSMSessionClient>(); }
#endif
#ifdef VANTOR_HAS_TSMSettingClient
#include "Rest.Proxy.TSMSetting.h"
TSMSettingClient* TRestConnection::SMSettingClient() { return Proxy<TSMSettingClient>(); }
#endif
#ifdef VANTOR_HAS_TSMSmsClient
#include "Rest.Proxy.TSMSms.h"
TSMSmsClient* TRestConnection::SMSMSClient() { return Proxy<TSMSmsClient>(); }
#endif
#ifdef VANTOR_HAS_TSMSpecificClient
#include "Rest.Proxy.TSMSpecific.h"
TSMSpecificClient* TRestConnection::SMSpecificClient() { return Proxy<TSMSpecificClient>(); }
#endif
#ifdef VANTOR_HAS_TSMStaffClient
#include "Rest.Proxy.TSMStaff.h"
TSMStaffClient* TRestConnection::SMStaffClient() { return Proxy<TSMStaffClient>(); }
#endif
#ifdef VANTOR_HAS_TSMStatusRClient
#include "Rest.Proxy.TSMStatusR.h"
TSMStatusRClient* TRestConnection::SMStatusRClient() { return Proxy<TSMStatusRClient>(); }
#endif
#ifdef VANTOR_HAS_TSMStockClient
#include "Rest.Proxy.TSMStock.h"
TSMStockClient* TRestConnection::SMStockClient() { return Proxy<TSMStockClient>(); }
#endif
#ifdef VANTOR_HAS_TSMStudioClient
#include "Rest.Proxy.TSMStudio.h"
TSMStudioClient* TRestConnection::SMStudioClient() { return Proxy<TSMStudioClient>(); }
#endif
#ifdef VANTOR_HAS_TSMSupplieClient
#include "Rest.Proxy.TSMSupplie.h"
TSMSupplieClient* TRestConnection::SMSupplieClient() { return Proxy<TSMSupplieClient>(); }
#endif
#ifdef VANTOR_HAS_TSMSurRespClient
#include "Rest.Proxy.TSMSurResp.h"
TSMSurRespClient* TRestConnection::SMSurRespClient() { return Proxy<TSMSurRespClient>(); }
#endif
#ifdef VANTOR_HAS_TSMSyncClient
#include "Rest.Proxy.TSMSync.h"
TSMSyncClient* TRestConnection::SMSyncClient() { return Proxy<TSMSyncClient>(); }
#endif
#ifdef VANTOR_HAS_TSMSyncLnkClient
#include "Rest.Proxy.TSMSyncLnk.h"
TSMSyncLnkClient* TRestConnection::SMSyncLnkClient() { return Proxy<TSMSyncLnkClient>(); }
#endif
#ifdef VANTOR_HAS_TSMSyncLogClient
#include "Rest.Proxy.TSMSyncLog.h"
TSMSyncLogClient* TRestConnection::SMSyncLogClient() { return Proxy<TSMSyncLogClient>(); }
#endif
#ifdef VANTOR_HAS_TSMTagClient
#include "Rest.Proxy.TSMTag.h"
TSMTagClient* TRestConnection::SMTagClient() { return Proxy<TSMTagClient>(); }
#endif
#ifdef VANTOR_HAS_TSMTagWktClient
#include "Rest.Proxy.TSMTagWkt.h"
TSMTagWktClient* TRestConnection::SMTagWktClient() { return Proxy<TSMTagWktClient>(); }
#endif
#ifdef VANTOR_HAS_TSMTaskXClient
#include "Rest.Proxy.TSMTaskX.h"
TSMTaskXClient* TRestConnection::SMTaskXClient() { return Proxy<TSMTaskXClient>(); }
#endif
#ifdef VANTOR_HAS_TSMTaxClient
#include "Rest.Proxy.TSMTax.h"
TSMTaxClient* TRestConnection::SMTaxClient() { return Proxy<TSMTaxClient>(); }
#endif
#ifdef VANTOR_HAS_TSMTaxExClient
#include "Rest.Proxy.TSMTaxEx.h"
TSMTaxExClient* TRestConnection::SMTaxExClient() { return Proxy<TSMTaxExClient>(); }
#endif
#ifdef VANTOR_HAS_TSMTaxHoldClient
#include "Rest.Proxy.TSMTaxHold.h"
TSMTaxHoldClient* TRestConnection::SMTaxHoldClient() { return Proxy<TSMTaxHoldClient>(); }
#endif
#ifdef VANTOR_HAS_TSMTeEmailClient
#include "Rest.Proxy.TSMTeEmail.h"
TSMTeEmailClient* TRestConnection::SMTeEmailClient() { return Proxy<TSMTeEmailClient>(); }
#endif
#ifdef VANTOR_HAS_TSMTeNotifClient
#include "Rest.Proxy.TSMTeNotif.h"
TSMTeNotifClient* TRestConnection::SMTeNotifClient() { return Proxy<TSMTeNotifClient>(); }
#endif
#ifdef VANTOR_HAS_TSMTePushClient
#include "Rest.Proxy.TSMTePush.h"
TSMTePushClient* TRestConnection::SMTePushClient() { return Proxy<TSMTePushClient>(); }
#endif
#ifdef VANTOR_HAS_TSMTeSmsClient
#include "Rest.Proxy.TSMTeSms.h"
TSMTeSmsClient* TRestConnection::SMTeSmsClient() { return Proxy<TSMTeSmsClient>(); }
#endif
#ifdef VANTOR_HAS_TSMTeTaskXClient
#include "Rest.Proxy.TSMTeTaskX.h"
TSMTeTaskXClient* TRestConnection::SMTeTaskXClient() { return Proxy<TSMTeTaskXClient>(); }
#endif
#ifdef VANTOR_HAS_TSMTitleClient
#include "Rest.Proxy.TSMTitle.h"
TSMTitleClient* TRestConnection::SMTitleClient() { return Proxy<TSMTitleClient>(); }
#endif
#ifdef VANTOR_HAS_TSMTokenClient
#include "Rest.Proxy.TSMToken.h"
TSMTokenClient* TRestConnection::SMTokenClient() { return Proxy<TSMTokenClient>(); }
#endif
#ifdef VANTOR_HAS_TSMTrainerClient
#include "Rest.Proxy.TSMTrainer.h"
TSMTrainerClient* TRestConnection::SMTrainerClient() { return Proxy<TSMTrainerClient>(); }
#endif
#ifdef VANTOR_HAS_TSMTrainerMemberWalletClient
#include "Rest.Proxy.TSMTrainerMemberWallet.h"
TSMTrainerMemberWalletClient* TRestConnection::SMTrainerMemberWalletClient() { return Proxy<TSMTrainerMemberWalletClient>(); }
#endif
#ifdef VANTOR_HAS_TSMTriggerXClient
#include "Rest.Proxy.TSMTriggerX.h"
TSMTriggerXClient* TRestConnection::SMTriggerXClient() { return Proxy<TSMTriggerXClient>(); }
#endif
#ifdef VANTOR_HAS_TSMULoginClient
#include "Rest.Proxy.TSMULogin.h"
TSMULoginClient* TRestConnection::SMUloginClient() { return Proxy<TSMULoginClient>(); }
#endif
#ifdef VANTOR_HAS_TSMUserXClient
#include "Rest.Proxy.TSMUserX.h"
TSMUserXClient* TRestConnection::SMUserXClient() { return Proxy<TSMUserXClient>(); }
#endif
#ifdef VANTOR_HAS_TSMWarningClient
#include "Rest.Proxy.TSMWarning.h"
TSMWarningClient* TRestConnection::SMWarningClient() { return Proxy<TSMWarningClient>(); }
#endif
#ifdef VANTOR_HAS_TSMWebSubscribeClient
#include "Rest.Proxy.TSMWebSubscribe.h"
TSMWebSubscribeClient* TRestConnection::SMWebSubscribeClient() { return Proxy<TSMWebSubscribeClient>(); }
#endif
#ifdef VANTOR_HAS_TSMWhouseClient
#include "Rest.Proxy.TSMWhouse.h"
TSMWhouseClient* TRestConnection::SMWhouseClient() { return Proxy<TSMWhouseClient>(); }
#endif
#ifdef VANTOR_HAS_TSMWktClient
#include "Rest.Proxy.TSMWkt.h"
TSMWktClient* TRestConnection::SMWktClient() { return Proxy<TSMWktClient>(); }
#endif
#ifdef VANTOR_HAS_TSMWktPMbrClient
#include "Rest.Proxy.TSMWktPMbr.h"
TSMWktPMbrClient* TRestConnection::SMWktPMbrClient() { return Proxy<TSMWktPMbrClient>(); }
#endif
#ifdef VANTOR_HAS_TSMWktPStdClient
#include "Rest.Proxy.TSMWktPStd.h"
TSMWktPStdClient* TRestConnection::SMWktPStdClient() { return Proxy<TSMWktPStdClient>(); }
#endif
#ifdef VANTOR_HAS_TSMWktWkDoClient
#include "Rest.Proxy.TSMWktWkDo.h"
TSMWktWkDoClient* TRestConnection::SMWktWkDoClient() { return Proxy<TSMWktWkDoClient>(); }
#endif
