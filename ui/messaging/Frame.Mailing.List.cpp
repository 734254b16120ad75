#include "Frame.Mailing.List.h"
#include "Ui.PopupRule.h"

#include "Frame.DateBox.h"

#include "DB.Schema.h"
#include "Enum.Translator.h"
#include "Frame.SearchParts.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "Grid.View.h"
#include "SmallSearch.Load.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.Style.h"
#include "ViewModel.Mailing.List.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

// The document of an e-mail body: nothing it names is loaded, no remote
// address, no file, no data URL. Qt's own document loads files and data URLs
// itself when the view's loader gives nothing, and its image layout reads a
// path itself when the document gives no picture: every picture is an empty
// one of ours.
class TMailBodyDocument : public QTextDocument {
public:
    explicit TMailBodyDocument(QObject* aParent) : QTextDocument(aParent) {
        setResourceProvider([](const QUrl&) { return QVariant(); });
    }

protected:
    QVariant loadResource(int aType, const QUrl&) override {
        if (aType != QTextDocument::ImageResource) return {};
        static const QImage none = [] {
            QImage i(1, 1, QImage::Format_ARGB32);
            i.fill(Qt::transparent);
            return i;
        }();
        return none;
    }
};

class TMailBodyBrowser : public QTextBrowser {
public:
    explicit TMailBodyBrowser(QWidget* aParent) : QTextBrowser(aParent) {
        setOpenLinks(false);
        setOpenExternalLinks(false);
        setSearchPaths({});
        setDocument(new TMailBodyDocument(this));
    }
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

namespace {

QDate MailingListDay(const TDateTime& aValue) { return aValue.IsZero() ? QDate::currentDate() : aValue.ToQDateTime().date(); }

QLabel* MailingListCaption(const QString& aText, QWidget* aParent) {
    auto* l = new QLabel(aText, aParent);
    TAppStyle::SetTextColor(l, TAppStyle::SettingColor("FormFontColor", QColor(0x33, 0x33, 0x33)));
    return l;
}

}  // namespace

TFrameMailingList::TFrameMailingList(QWidget* aOwner, iDestroyFrame* aDestroyFrame, const TFrameFilterParams& aFrameFilterParams,
                                     TViewModelMailingList* aViewModel, const TMailingListSetup& aSetup)
    : TfrFrame(aOwner), FDestroyFrame(aDestroyFrame), FFrameFilterParamsGlobal(aFrameFilterParams), FViewModel(aViewModel), FSetup(aSetup) {
    FViewModel->setParent(this);
    WatchTasks(&FViewModel->Tasks());
    if (FSetup.WhiteBackground) {
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, TAppStyle::SettingColor("FormBackgroundColor", Qt::white));
        setPalette(p);
    }
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    FBackground = new QWidget(this);
    FBackground->setObjectName(QStringLiteral("rcBackground"));
    outer->addWidget(FBackground);
    auto* rows = new QVBoxLayout(FBackground);
    rows->setContentsMargins(16, 12, 16, 12);
    auto* header = new QHBoxLayout();
    lblTitle = new QLabel(QStringLiteral("Histórico de mensagens"), FBackground);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont title = lblTitle->font();
    title.setPixelSize(18);
    title.setBold(true);
    lblTitle->setFont(title);
    TAppStyle::SetTextColor(lblTitle, TAppStyle::SettingColor("FormFontColor", QColor(0x33, 0x33, 0x33)));
    header->addWidget(lblTitle, 1);
    btnFilterMaster = new QPushButton(QStringLiteral("Filtro"), FBackground);
    btnFilterMaster->setObjectName(QStringLiteral("btnFilterMaster"));
    btnFilterMaster->setMinimumWidth(100);
    btnFilterMaster->setCursor(Qt::PointingHandCursor);
    TAppStyle::SetTextColor(btnFilterMaster, TAppStyle::SettingColor(FSetup.WhiteBackground ? "MenuIconColor" : "MenuSideColor", QColor(0x33, 0x33, 0x33)));
    header->addWidget(btnFilterMaster);
    rows->addLayout(header);
    lblCount = new QLabel(FViewModel->CountText(), FBackground);
    lblCount->setObjectName(QStringLiteral("lblCount"));
    QFont bold = lblCount->font();
    bold.setBold(true);
    lblCount->setFont(bold);
    rows->addWidget(lblCount);
    grdData = new TDataGrid(FBackground);
    grdData->setObjectName(QStringLiteral("grdData"));
    grdData->SetGridModel(FViewModel->Model());
    grdData->SetRowHeight(40);
    grdData->setEnabled(false);
    rows->addWidget(grdData, 1);
    ConfigGrid(grdData);

    BuildDrawer();
    BuildDetail();
    connect(btnFilterMaster, &QPushButton::clicked, mtvFilter, &TFilterDrawer::Open);
    connect(mtvFilter, &TFilterDrawer::ResultsClicked, this, [this] { LoadData(false); });
    if (FSetup.IdOpensDetail) grdData->SetOpenLinkField(QStringLiteral("Id"));
    connect(grdData, &TDataGrid::LinkClicked, this, [this](int aSourceRow, const QString& aField, const QString&) {
        if (FSetup.IdOpensDetail && aField == QLatin1String("Id")) ShowDetail(aSourceRow);
    });
    connect(FViewModel, &TViewModelMailingList::Loaded, this, [this] {
        if (FViewModel->ShownCount() > 0) grdData->SelectFirstRow();
    });
    connect(FViewModel, &TViewModelMailingList::LoadFailed, this, [this](const QString& aText) { ShowBaseErrorMessage(aText); });
    connect(FViewModel, &TViewModelMailingList::LoadEnded, this, &TFrameMailingList::LoadEnded);
}

TFrameMailingList::~TFrameMailingList() = default;

void TFrameMailingList::BuildDrawer() {
    mtvFilter = new TFilterDrawer(this);
    mtvFilter->setObjectName(QStringLiteral("mtvFilter"));
    QVBoxLayout* f = mtvFilter->Filters();
    f->addWidget(MailingListCaption(QStringLiteral("Data de agendamento"), mtvFilter));
    for (QDateEdit** edit : {&deBeginDate, &deEndDate}) {
        *edit = new TDateEdit(mtvFilter);
        (*edit)->setObjectName(edit == &deBeginDate ? QStringLiteral("deBeginDate") : QStringLiteral("deEndDate"));
        (*edit)->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
        (*edit)->setCalendarPopup(true);
        (*edit)->setDate(QDate::currentDate());
        f->addWidget(*edit);
    }
    f->addWidget(MailingListCaption(QStringLiteral("Estado da mensagem"), mtvFilter));
    if (FSetup.StatusEnum.isEmpty()) {
        cmbMailingStatusId = new QComboBox(mtvFilter);
        cmbMailingStatusId->setObjectName(QStringLiteral("cmbMailingStatusId"));
        f->addWidget(cmbMailingStatusId);
    } else {
        ffrmStatusOS = new TFrameSmallSearchForPopup(mtvFilter, this, QStringLiteral("Description"), false, QString(), false, true,
                                                     FSetup.AllStatusText, MailingHistory::kAll);
        ffrmStatusOS->setObjectName(QStringLiteral("ffrmStatusOS"));
        ffrmStatusOS->SetClassName(FSetup.StatusEnum);
        ffrmStatus = new TFrameSearchWithButtonAndPopup(mtvFilter, QStringLiteral("MyLightGrayButton"), 100, false);
        ffrmStatus->setObjectName(QStringLiteral("ffrmStatus"));
        ffrmStatus->ffrmObjectSearch = ffrmStatusOS;
        ffrmStatus->Init();
        ffrmStatus->setMinimumHeight(36);
        connect(ffrmStatus->btnObjctId, &QAbstractButton::clicked, this, [this] {
            ffrmStatus->StartSearch();
            ffrmStatusOS->RefreshFrame(TSmallSearchType::ByEnum, true, FViewModel->GetMailingStatusEnumBinding(), TLookupId::None);
        });
        f->addWidget(ffrmStatus);
    }
    QLabel* recipient = MailingListCaption(QStringLiteral("Destinatário"), mtvFilter);
    f->addWidget(recipient);
    edtToEmailCellPhone = new QLineEdit(mtvFilter);
    edtToEmailCellPhone->setObjectName(QStringLiteral("edtToEmailCellPhone"));
    edtToEmailCellPhone->setPlaceholderText(QStringLiteral("E-mail ou telemóvel"));
    edtToEmailCellPhone->setClearButtonEnabled(true);
    f->addWidget(edtToEmailCellPhone);
    if (!FSetup.RecipientFilter) {
        recipient->hide();
        edtToEmailCellPhone->hide();
        edtToEmailCellPhone->setEnabled(false);
    }
    f->addWidget(MailingListCaption(QStringLiteral("Clube"), mtvFilter));
    ffrmClub = new TClubPicker(mtvFilter, this);
    ffrmClub->setObjectName(QStringLiteral("ffrmClub"));
    ffrmClub->OpenRequested = [this] {
        if (ffrmClub->IsSearchOpen()) {
            ffrmClub->CloseSearch();
            return;
        }
        ffrmClub->OpenSearch(FViewModel->GetClubEnumBinding(), TSysVarSettingsVantor::GetInstance().CompanyId());
    };
    ffrmClub->Picked = [this](TDBObject* aClub) {
        if (auto* club = dynamic_cast<TClub*>(aClub)) FViewModel->SetClubEnumBinding1(qint32(club->Id()), club->Name());
        else FViewModel->SetClubEnumBinding1(MailingHistory::kAll, MailingHistory::AllM);
        ShowPicks();
    };
    f->addWidget(ffrmClub);
    f->addStretch(1);
    mtvFilter->Close();
}

void TFrameMailingList::BuildDetail() {
    lytSMSInformation = new QFrame(this);
    lytSMSInformation->setObjectName(QStringLiteral("lytSMSInformation"));
    lytSMSInformation->setAutoFillBackground(true);
    lytSMSInformation->setStyleSheet(QStringLiteral("#lytSMSInformation { background: #FFFFFF; border: 1px solid #C8CCD0; border-radius: 6px; }"));
    auto* box = new QVBoxLayout(lytSMSInformation);
    box->setContentsMargins(20, 14, 20, 14);
    auto* head = new QHBoxLayout();
    auto* caption = new QLabel(QStringLiteral("Detalhes da mensagem"), lytSMSInformation);
    QFont bold = caption->font();
    bold.setBold(true);
    bold.setPixelSize(16);
    caption->setFont(bold);
    TAppStyle::SetTextColor(caption, TAppStyle::SettingColor("FormHeaderColor", QColor(0x33, 0x33, 0x33)));
    head->addWidget(caption, 1);
    btnCloseDetail = new QPushButton(QStringLiteral("Fechar"), lytSMSInformation);
    btnCloseDetail->setObjectName(QStringLiteral("btnCloseDetail"));
    head->addWidget(btnCloseDetail);
    PopupRule::FollowCloseButton(lytSMSInformation, btnCloseDetail);
    box->addLayout(head);
    auto line = [this, box](const char* aName) {
        auto* l = new QLabel(lytSMSInformation);
        l->setObjectName(QString::fromLatin1(aName));
        l->setTextFormat(Qt::PlainText);
        box->addWidget(l);
        return l;
    };
    lblContact = line("lblContact");
    lblRecipient = line("lblRecipient");
    if (FSetup.HtmlDetail) lblAssunto = line("lblAssunto");
    box->addWidget(new QLabel(QStringLiteral("Mensagem:"), lytSMSInformation));
    if (FSetup.HtmlDetail) {
        tbBody = new TMailBodyBrowser(lytSMSInformation);
        tbBody->setObjectName(QStringLiteral("tbBody"));
        box->addWidget(tbBody, 1);
    } else {
        mmMessage = new QPlainTextEdit(lytSMSInformation);
        mmMessage->setObjectName(QStringLiteral("mmMessage"));
        mmMessage->setReadOnly(true);
        box->addWidget(mmMessage, 1);
    }
    lblSendIn = line("lblSendIn");
    lblSentIn = line("lblSentIn");
    lblStatus = line("lblStatus");
    lytSMSInformation->hide();
    connect(btnCloseDetail, &QPushButton::clicked, this, &TFrameMailingList::HideDetail);
}

void TFrameMailingList::StartList() {
    ShowPicks();
    LoadData(true);
}

void TFrameMailingList::ShowPicks() {
    ffrmClub->SetText(FViewModel->Club().Description);
    if (ffrmStatus) ffrmStatus->btnObjctId->setText(FViewModel->Status().Description);
}

void TFrameMailingList::RefreshFrame(const TFrameFilterParams& aFrameFilterParams) {
    FFrameFilterParamsGlobal = aFrameFilterParams;
    LoadData(true);
}

void TFrameMailingList::LoadData(bool aSetParamsFilter) {
    if (aSetParamsFilter) {
        edtToEmailCellPhone->clear();
        deBeginDate->setDate(MailingListDay(FFrameFilterParamsGlobal.StartDate));
        deEndDate->setDate(MailingListDay(FFrameFilterParamsGlobal.EndDate));
        if (FSetup.ApplyRecordClub)
            FViewModel->SetClubEnumBinding1(qint32(FFrameFilterParamsGlobal.ClubId), FFrameFilterParamsGlobal.ClubName);
        ShowPicks();
    }
    mtvFilter->Close();
    FBackground->setEnabled(false);
    StartCursor();
    TMailingQuery q;
    q.SendInStartDate = TDateTime::FromQDateTime(deBeginDate->date().startOfDay());
    q.SendInEndDate = TDateTime::FromQDateTime(deEndDate->date().startOfDay());
    q.EntityId = qint32(FFrameFilterParamsGlobal.EntityId == 0 ? MailingHistory::kAll : FFrameFilterParamsGlobal.EntityId);
    q.StatusId = cmbMailingStatusId ? qint32(cmbMailingStatusId->currentData().toInt()) : FViewModel->GetMailingStatusEnumBinding();
    q.ClubId = FViewModel->GetClubEnumBinding();
    q.FilterClient = FSetup.RecipientFilter ? edtToEmailCellPhone->text() : QString();
    FViewModel->Load(q);
}

void TFrameMailingList::LoadEnded() {
    grdData->setEnabled(FViewModel->ShownCount() > 0);
    FBackground->setEnabled(!IsDetailShown());
    lblCount->setText(FViewModel->CountText());
    StopCursor();
}

void TFrameMailingList::SearchObject(TSearchedObject& aObject) {
    if (!aObject.Entry || !ffrmStatus) return;
    const QString name = aObject.Entry->EnumName();
    // The extra "all" item names no enumeration.
    if (name != FSetup.StatusEnum && !(name.isEmpty() && ffrmStatus->IsSearching())) return;
    const qint32 id = qint32(aObject.Entry->Id());
    FViewModel->SetMailingStatusEnumBinding1(id, id == MailingHistory::kAll ? FSetup.AllStatusText : aObject.Entry->Description());
    ffrmStatus->EndSearch();
    ShowPicks();
}

void TFrameMailingList::DestroyFrame(QWidget*) {
    if (FDestroyFrame) FDestroyFrame->DestroyFrame(parentWidget());
}

bool TFrameMailingList::IsDetailShown() const { return lytSMSInformation && lytSMSInformation->isVisible(); }

void TFrameMailingList::ShowDetail(int aRow) {
    if (FViewModel->ShownCount() == 0) return;
    const TMailingDetail d = FViewModel->Detail(aRow);
    lblContact->setText(d.Contact);
    lblRecipient->setText(d.Recipient);
    lblSendIn->setText(d.SendIn);
    lblSentIn->setText(d.SentIn);
    lblStatus->setText(d.Status);
    if (lblAssunto) lblAssunto->setText(d.Subject);
    if (tbBody) {
        if (d.MessageIsHtml) tbBody->document()->setHtml(d.Message);
        else tbBody->document()->setPlainText(d.Message);
    }
    if (mmMessage) mmMessage->setPlainText(d.Message);
    FBackground->setEnabled(false);
    PlaceDetail();
    lytSMSInformation->show();
    lytSMSInformation->raise();
}

void TFrameMailingList::HideDetail() {
    lytSMSInformation->hide();
    FBackground->setEnabled(true);
}

void TFrameMailingList::PlaceDetail() {
    const QSize size(qMin(width() - 40, FSetup.HtmlDetail ? 720 : 520), qMin(height() - 40, FSetup.HtmlDetail ? 560 : 420));
    lytSMSInformation->setGeometry(QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size));
}

void TFrameMailingList::resizeEvent(QResizeEvent* aEvent) {
    TfrFrame::resizeEvent(aEvent);
    if (IsDetailShown()) PlaceDetail();
}
