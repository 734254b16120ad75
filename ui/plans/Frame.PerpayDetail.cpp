/*
 * Shows one quota: a header coloured by its state, a few lines of text and four tabs, each with a
 * grid and a label for when there is nothing to list. RefreshFrame hands the quota to the view
 * model, fills the texts from its decorator and loads the tab in front; another tab loads when the
 * user turns to it. The tab index ties everything together, being the place in FGrids and FEmpty
 * as well as the view model's TTab. Links in two of the grids lead to unlocking a quota, after a
 * question, or to copying an address.
 */
#include "Frame.PerpayDetail.h"

#include "DB.Schema.h"
#include "Frame.MyDialog.h"
#include "Grid.View.h"
#include "PerPayDecor.h"
#include "Sys.Style.Vantor.h"
#include "Sys.VarPermissions.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.Style.h"
#include "ViewModel.PerPayDetail.h"
#include "ViewModel.PerPayV2.h"

#include <QClipboard>
#include <QPainter>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Two pills that overlap like chain links: one from x 1.5 to 9.5, the other from 6.5 to 14.5. With
// the 2 px pen the drawing reaches from 0.5 to 15.5, so nothing is cut off at the edge of the 16
// px image.
QImage PerPayDetailLinkPicture() {
    QImage img(16, 16, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x1E, 0x6F, 0xD9), 2));
    p.drawRoundedRect(QRectF(1.5, 5.5, 8, 5), 2.5, 2.5);
    p.drawRoundedRect(QRectF(6.5, 5.5, 8, 5), 2.5, 2.5);
    return img;
}

}  // namespace

TFramePerpayDetail::TFramePerpayDetail(QWidget* aOwner, iObserver* aObserver, std::function<void(bool)> aCloseDetail)
    : TfrFrame(aOwner), FVM(new TViewModelPerPayDetail(this, this)), FObserver(aObserver), FCloseDetail(std::move(aCloseDetail)) {
    setObjectName(QStringLiteral("frmPerpayDetail"));
    WatchTasks(&FVM->Tasks());
    // The picture is registered with the grid class under a name, not with one of the grids below,
    // so building this frame again registers the same name again.
    TDataGrid::SetPicture(QStringLiteral("paymentlink"), PerPayDetailLinkPicture());
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(6);

    FHeader = new QWidget(this);
    FHeader->setObjectName(QStringLiteral("rcHeaderTitle"));
    FHeader->setAutoFillBackground(true);
    auto* head = new QHBoxLayout(FHeader);
    FTitle = new QLabel(FHeader);
    FTitle->setObjectName(QStringLiteral("lblHeaderTitle"));
    QFont bold = FTitle->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    FTitle->setFont(bold);
    head->addWidget(FTitle, 1);
    auto* close = new QToolButton(FHeader);
    close->setObjectName(QStringLiteral("btnClose"));
    close->setText(QStringLiteral("✕"));
    head->addWidget(close);
    box->addWidget(FHeader);

    auto* info = new QVBoxLayout();
    info->setContentsMargins(16, 0, 16, 0);
    FProduct = new QLabel(this);
    FProduct->setObjectName(QStringLiteral("lblProductId"));
    FProduct->setFont(bold);
    FPeriod = new QLabel(this);
    FPeriod->setObjectName(QStringLiteral("lblBeginEndDateDesc"));
    FExcluded = new QLabel(this);
    FExcluded->setObjectName(QStringLiteral("lblExcludedDirectDebit"));
    TAppStyle::SetTextColor(FExcluded, QColor(0xC7, 0x00, 0x39));
    FRemarks = new QLineEdit(this);
    FRemarks->setObjectName(QStringLiteral("edRemarks"));
    FRemarks->setReadOnly(true);
    FLastChange = new QLabel(this);
    FLastChange->setObjectName(QStringLiteral("lblLastChange"));
    TAppStyle::SetTextColor(FLastChange, QColor(0x80, 0x80, 0x80));
    for (QWidget* w : std::initializer_list<QWidget*>{FProduct, FPeriod, FExcluded, FRemarks, FLastChange}) info->addWidget(w);
    box->addLayout(info);

    FTabs = new QTabWidget(this);
    FTabs->setObjectName(QStringLiteral("tcPerPayDetails"));
    const QString currency = TSysVarSettingsVantor::GetInstance().CurrencyCode();
    const QStringList captions{QStringLiteral("Valores (%1)").arg(currency), QStringLiteral("Documentos"),
                               QStringLiteral("Débitos Diretos"), QStringLiteral("Pagamentos por Link")};
    const QStringList empties{
        QString(), QStringLiteral("Nenhum documento emitido para esta quota."),
        QStringLiteral("Esta quota não consta de nenhum processamento de Débito Direto."),
        QStringLiteral("Não foi solicitado qualquer pagamento para esta quota.\r\nPara solicitar um pagamento, volte ao separador Quotas, "
                       "selecione a quota pretendida e clique em Pagamento por Link.")};
    const char* names[] = {"grdPerPayItem", "grdDocuments", "grdData", "grdMBPay"};
    const char* stretch[] = {"Description", "InvItemId.InvoiceId.EntityName", "", "ErrorMessage"};
    // The captions, empty texts, object names and stretch fields are read by the same index that
    // is cast to TTab, so all of them must keep the order of that enum. Moving a tab means moving
    // its entry in each array.
    for (int t = 0; t < 4; ++t) {
        auto* page = new QWidget(FTabs);
        auto* pageBox = new QVBoxLayout(page);
        pageBox->setContentsMargins(0, 4, 0, 0);
        FGrids[t] = new TDataGrid(page);
        FGrids[t]->setObjectName(QString::fromLatin1(names[t]));
        FGrids[t]->SetGridModel(FVM->Grid(TViewModelPerPayDetail::TTab(t)));
        // An empty string in the array means that no column is stretched, as for the third grid.
        if (*stretch[t]) FGrids[t]->SetStretchField(QString::fromLatin1(stretch[t]));
        ConfigGrid(FGrids[t]);
        pageBox->addWidget(FGrids[t], 1);
        FEmpty[t] = new QLabel(empties[t], page);
        FEmpty[t]->setObjectName(QStringLiteral("lblEmpty%1").arg(t));
        FEmpty[t]->setWordWrap(true);
        FEmpty[t]->setAlignment(Qt::AlignCenter);
        FEmpty[t]->hide();
        pageBox->addWidget(FEmpty[t]);
        FTabs->addTab(page, captions[t]);
    }
    TSysStyleVantor::TabPaintSimple(FTabs, 42, true);
    box->addWidget(FTabs, 1);

    // The argument false tells the host that nothing needs loading again.
    connect(close, &QToolButton::clicked, this, [this] {
        if (FCloseDetail) FCloseDetail(false);
    });
    // Connected after the tabs were added: QTabWidget reports a current tab as soon as the first
    // one goes in, and that would start a load before any quota is set.
    connect(FTabs, &QTabWidget::currentChanged, this, [this](int aTab) { LoadTab(aTab); });
    connect(FGrids[TViewModelPerPayDetail::tbDebits], &TDataGrid::LinkClicked, this,
            [this](int, const QString& aField, const QString& aHref) { DebitLinkClicked(aField, aHref); });
    connect(FGrids[TViewModelPerPayDetail::tbLinks], &TDataGrid::LinkClicked, this,
            [this](int, const QString&, const QString& aHref) { PaymentLinkClicked(aHref); });
}

// Without a decorator the texts go blank and the state counts as 0, so nothing of the quota shown
// before stays on screen.
void TFramePerpayDetail::RefreshFrame(TPerPay* aPerPay) {
    FVM->SetPerPay(aPerPay);
    TPerPayDecor* d = FVM->PerPayDecor();
    FProduct->setText(d ? d->ProductDescriptionUpper() : QString());
    FPeriod->setText(d ? d->BeginEndDateDesc() : QString());
    FExcluded->setText(d ? d->ExcludedDirectDebitDesc() : QString());
    FRemarks->setText(d ? d->Remarks() : QString());
    FLastChange->setText(d ? d->LastChanged() : QString());
    const int state = d ? d->PPStateId() : 0;
    const auto colour = PerPayPlan::BarColour(state, d ? d->BeginDate() : TDateTime(), TDateTime::Today());
    // The Window colour shows because the header was built with autoFillBackground. The title's
    // colour must follow the bar's: the OutOfRange bar takes the form's font colour, the others
    // the header's light text colour.
    QPalette pal = FHeader->palette();
    pal.setColor(QPalette::Window, TAppStyle::ColorOf(PerPayPlan::BarColourValue(colour)));
    FHeader->setPalette(pal);
    TAppStyle::SetTextColor(FTitle, colour == PerPayPlan::TBarColour::OutOfRange
                                        ? TAppStyle::SettingColor("FormFontColor", QColor(0x23, 0x2B, 0x31))
                                        : TAppStyle::SettingColor("FormTextHeaderColor", QColor(0xEF, 0xEF, 0xEF)));
    FTitle->setText(TPerPayDecor::StateText(state).toUpper());
    // Called directly because a new quota does not change the current tab, so currentChanged would
    // not fire.
    LoadTab(FTabs->currentIndex());
}

// Also takes the -1 that currentIndex gives when there is no tab.
void TFramePerpayDetail::LoadTab(int aTab) {
    if (aTab < 0 || aTab > 3) return;
    TDataGrid* grid = FGrids[aTab];
    QLabel* empty = FEmpty[aTab];
    // Hidden before the load starts, so that the empty text of an earlier quota is not read as the
    // answer for this one.
    empty->hide();
    FVM->LoadTab(
        TViewModelPerPayDetail::TTab(aTab),
        [grid, empty, aTab] {
            const bool rows = grid->model() && grid->model()->rowCount() > 0;
            if (rows) grid->SelectFirstRow();
            // A grid without rows is disabled. The values tab has no empty text, so its label
            // stays hidden even then.
            grid->setEnabled(rows);
            empty->setVisible(!rows && aTab != TViewModelPerPayDetail::tbValues);
        },
        [this](const QString& aText) { ShowBaseErrorMessage(aText); });
}

void TFramePerpayDetail::DebitLinkClicked(const QString& aField, const QString& aHref) {
    // Both role permissions are needed, and they are checked before the field, so a user lacking
    // one gets the refusal on any link of this grid.
    if (!TSysVarPermissions::HasRolesUIPermission(51) || !TSysVarPermissions::HasRolesUIPermission(63)) {
        ShowBaseInfoMessage(PerPayPlan::RoleRefusal);
        return;
    }
    if (aField != QLatin1String("DebItmDPayIdDesc")) return;
    // Text that is not a number becomes 0, which UnlockPerPay ignores.
    const qint64 id = aHref.toLongLong();
    // A second click while a question is open does nothing, so questions do not pile up.
    if (IsQuestionOpen()) return;
    ShowQuestion(
        TMyDialogType::mdtYesNoDelete, QStringLiteral("Desbloquear quota?"),
        QStringLiteral("Ao desbloquear a quota, caso a cobrança seja realizada com sucesso pelo banco, a fatura não será emitida "
                       "automaticamente pelo processamento de débito direto.\r\n\r\nAtenção: esta operação é irreversível."),
        QStringLiteral("Sim, desbloquear quota"), QStringLiteral("Não, voltar ao formulário"), [this, id] { UnlockPerPay(id); }, {}, 160);
}

// The grid is hidden while the view model works, so its links cannot be clicked again meanwhile.
// Both callbacks must show it again, or the tab would stay blank.
void TFramePerpayDetail::UnlockPerPay(qint64 aDebItmDId) {
    if (aDebItmDId == 0) return;
    TDataGrid* grid = FGrids[TViewModelPerPayDetail::tbDebits];
    grid->hide();
    FVM->SetDebitPerpayUnlocked(
        aDebItmDId,
        [this, grid](bool aSuccess, const QString& aMessage) {
            grid->show();
            // A success without a message stays silent; a failure is always reported, with a
            // general text when the answer brings none.
            if (aSuccess) {
                if (!aMessage.trimmed().isEmpty()) ShowBaseInfoMessage(aMessage);
            } else {
                ShowBaseInfoMessage(aMessage.trimmed().isEmpty() ? QStringLiteral("Ocorreu um erro na gravação!") : aMessage);
            }
        },
        [this, grid](const QString& aText) {
            grid->show();
            ShowBaseErrorMessage(aText);
        });
}

void TFramePerpayDetail::PaymentLinkClicked(const QString& aHref) {
    // A link that does not pass this test is ignored without a message, and the clipboard keeps
    // what it had.
    if (!TViewModelPerPayDetail::IsCopyableLink(aHref)) return;
    QGuiApplication::clipboard()->setText(aHref);
    ShowBaseSaveOkWithText(QStringLiteral("Copiado para a área de trabalho!"));
}
