#include "Frame.SurveyResponse.Search.h"

#include "Crm.Widgets.h"
#include "Ui.Style.h"
#include "ViewModel.SurveyResponse.Search.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

QString TFrameSurveyResponseSearch::HelpAddress() { return QStringLiteral("https://ajuda.vantor.pt/questionarios-nps"); }

TFrameSurveyResponseSearch::TFrameSurveyResponseSearch(QWidget* aParent, qint64 aMemberId, bool aForPopupConfig)
    : TfrFrame(aParent),
      rcHeader(new QWidget(this)),
      lblTitle(CrmHeading(QStringLiteral("Lista de avalições NPS"), rcHeader, 16)),
      btnClose(CrmCloseButton(rcHeader, TAppStyle::SettingColor(QStringLiteral("FormTextHeaderColor"), Qt::white))),
      grdData(new QTableView(this)),
      grdDataSummary(new QTableView(this)),
      FMemberId(aMemberId),
      FVMSurveyResponseSearch(new TViewModelSurveyResponseSearch(this)) {
    WatchTasks(&FVMSurveyResponseSearch->Tasks());
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);

    rcHeader->setFixedHeight(42);
    rcHeader->setAutoFillBackground(true);
    QPalette pal = rcHeader->palette();
    pal.setColor(QPalette::Window, TAppStyle::SettingColor(QStringLiteral("FormHeaderColor"), QColor(0x23, 0x2B, 0x31)));
    rcHeader->setPalette(pal);
    auto* header = new QHBoxLayout(rcHeader);
    header->setContentsMargins(16, 0, 8, 0);
    const QColor headerText = TAppStyle::SettingColor(QStringLiteral("FormTextHeaderColor"), Qt::white);
    TAppStyle::SetTextColor(lblTitle, headerText);
    header->addWidget(lblTitle, 1);
    header->addWidget(btnClose);
    rows->addWidget(rcHeader);
    rcHeader->setVisible(aForPopupConfig);

    auto* html = new THtmlDelegate(grdData);
    for (TNPSLevel level : {TNPSLevel::npsDetractors, TNPSLevel::npsPassives, TNPSLevel::npsPromoters}) {
        const QString name = TViewModelSurveyResponseSearch::PictureOf(level);
        QString file = name.mid(3).toLower();
        html->AddPicture(name, CrmPixmap(QStringLiteral("nps-") + file, QSize(24, 24)));
    }
    grdData->setModel(FVMSurveyResponseSearch->Data());
    grdData->setItemDelegateForColumn(TSurveyResponseModel::colNPSDesc, html);
    grdData->setItemDelegateForColumn(TSurveyResponseModel::colNPSValueDesc, html);
    grdData->verticalHeader()->hide();
    grdData->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdData->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdData->setWordWrap(true);
    QHeaderView* columns = grdData->horizontalHeader();
    for (int c = 0; c < TSurveyResponseModel::colCount; ++c) {
        const TListField& f = TSurveyResponseModel::Field(c);
        if (f.Width > 0) {
            columns->setSectionResizeMode(c, QHeaderView::Fixed);
            grdData->setColumnWidth(c, f.Width);
        } else {
            columns->setSectionResizeMode(c, QHeaderView::Stretch);
        }
    }
    ConfigGrid(grdData);
    rows->addWidget(grdData, 1);

    grdDataSummary->setModel(FVMSurveyResponseSearch->Summary());
    // The grid look first: its row height would otherwise cut the one row below.
    ConfigGrid(grdDataSummary);
    grdDataSummary->verticalHeader()->hide();
    grdDataSummary->setFixedHeight(54);
    grdDataSummary->horizontalHeader()->setFixedHeight(30);
    grdDataSummary->verticalHeader()->setDefaultSectionSize(22);
    grdDataSummary->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdDataSummary->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdDataSummary->setColumnWidth(0, 180);
    grdDataSummary->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdDataSummary->setSelectionMode(QAbstractItemView::NoSelection);
    rows->addWidget(grdDataSummary);
}

void TFrameSurveyResponseSearch::RefreshFrame() { LoadData(); }

void TFrameSurveyResponseSearch::LoadData() {
    grdData->setUpdatesEnabled(false);
    grdDataSummary->setUpdatesEnabled(false);
    grdData->setEnabled(false);
    auto finish = [this](bool aLoaded) {
        grdData->setUpdatesEnabled(true);
        grdDataSummary->setUpdatesEnabled(true);
        grdData->resizeRowsToContents();
        const bool empty = FVMSurveyResponseSearch->Data()->rowCount() == 0;
        grdData->setEnabled(!empty);
        UpdateEffects(this);
        // The help is for a member who never answered, not for a failed load.
        if (aLoaded && empty)
            ShowBaseHelpHtmlMessage(QStringLiteral("<br><font color=\"#232B31\">O cliente ainda não respondeu a qualquer "
                                                   "questionário. </font><b><a href=\"%1\"><font color=\"#266BA6\">Ver mais "
                                                   "aqui</font></a></b>")
                                        .arg(HelpAddress()),
                                    QStringLiteral("Questionários NPS"));
    };
    FVMSurveyResponseSearch->GetAllNPSSurveyResponses(
        FMemberId, [finish] { finish(true); },
        [this, finish](const QString& aText) {
            ShowBaseInfoMessage(aText);
            finish(false);
        });
}
