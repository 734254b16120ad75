/*
 * Lists members with a birthday in a date range, filtered by club and status, and lets the user
 * tick rows. The constructor builds the filter row, the counters and the grid, then connects them
 * to the view model, which holds the rows and the filter values. LoadData checks the range and
 * starts the query; its callback resets the select-all box and refreshes the counters.
 */
#include "Frame.BirthdayMember.h"

#include "Frame.DateBox.h"

#include "Enum.Translator.h"
#include "Grid.View.h"
#include "Members.Layout.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.BirthdayMember.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

using namespace MembersLayout;

TFrameBirthdayMember::TFrameBirthdayMember(QWidget* aParent, bool aLoadOnCreate)
    : TfrFrame(aParent), FVM(new TViewModelBirthdayMember(this)) {
    PaintFrame(this);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(16, 8, 16, 8);
    box->addWidget(Title(QStringLiteral("Aniversariantes"), this));
    auto* filters = new QHBoxLayout;
    const QDate today = TDateTime::Today().Date();
    filters->addWidget(new QLabel(QStringLiteral("De"), this));
    FStart = new TDateEdit(today, this);
    FStart->setCalendarPopup(true);
    FStart->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    filters->addWidget(FStart);
    filters->addWidget(new QLabel(QStringLiteral("a"), this));
    // The starting range includes both ends, so today plus 7 days covers 8 calendar days.
    FEnd = new TDateEdit(today.addDays(7), this);
    FEnd->setCalendarPopup(true);
    FEnd->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    filters->addWidget(FEnd);
    filters->addSpacing(16);
    filters->addWidget(new QLabel(QStringLiteral("Clube:"), this));
    FClub = new QLabel(FVM->GetClubeFilterEnumBindingName(), this);
    filters->addWidget(FClub);
    filters->addSpacing(16);
    filters->addWidget(new QLabel(QStringLiteral("Estado:"), this));
    FStatus = new QComboBox(this);
    FStatus->addItem(QStringLiteral("Todos"), TViewModelBirthdayMember::AllId);
    // The status number travels as item data and the translated text is only shown, so the filter
    // does not depend on the wording.
    for (int s : {1, 2, 3, 4}) FStatus->addItem(TEnumTranslator::Translate(TMemberStatus(s)), s);
    // Index 0 is the entry for all, so index 1 preselects status 1.
    FStatus->setCurrentIndex(1);
    filters->addWidget(FStatus);
    FSearch = new QPushButton(QStringLiteral("Pesquisar"), this);
    filters->addWidget(FSearch);
    filters->addStretch();
    box->addLayout(filters);
    auto* counts = new QHBoxLayout;
    FSelectAll = new QCheckBox(QStringLiteral("Selecionar todos"), this);
    counts->addWidget(FSelectAll);
    FCount = new QLabel(this);
    FCount->setObjectName(QStringLiteral("lblCount"));
    QFont bold = FCount->font();
    bold.setBold(true);
    FCount->setFont(bold);
    counts->addWidget(FCount);
    counts->addStretch();
    FSelected = new QLabel(this);
    counts->addWidget(FSelected);
    box->addLayout(counts);
    // The status pictures of the grid: a dot in the status colour.
    for (const auto& [name, argb] : {std::pair<const char*, quint32>{"active", 0xFF00BAAD}, {"StandBy", 0xFFFFC300}, {"noActive", 0xFF1D1C1D}}) {
        // The image starts transparent and the circle is 12 wide with a margin of 2, which leaves
        // room for smooth edges.
        QImage dot(16, 16, QImage::Format_ARGB32_Premultiplied);
        dot.fill(Qt::transparent);
        QPainter p(&dot);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(argb));
        p.drawEllipse(QRectF(2, 2, 12, 12));
        // Painting has to end before the image is handed on.
        p.end();
        // Registered by name on the class, not on one grid, and before this grid is created.
        TDataGrid::SetPicture(QLatin1String(name), dot);
    }
    FGrid = new TDataGrid(this);
    FGrid->SetGridModel(FVM->adsData());
    FGrid->SetStretchField(QStringLiteral("MemberName"));
    box->addWidget(FGrid, 1);
    ConfigGrid(FGrid);

    connect(FSearch, &QPushButton::clicked, this, &TFrameBirthdayMember::LoadData);
    connect(FSelectAll, &QCheckBox::toggled, this, [this](bool aOn) {
        // The counters are refreshed right here and do not rely on the grid reporting each row.
        FVM->MarkAllRows(aOn);
        ShowCounts();
    });
    connect(FGrid, &TDataGrid::CheckChanged, this, &TFrameBirthdayMember::ShowCounts);
    // Connected after the preselection above, so only later changes of the box reach the view
    // model through this slot.
    connect(FStatus, &QComboBox::currentIndexChanged, this,
            [this] { FVM->SetMemberStatusEnumBinding(FStatus->currentData().toInt(), FStatus->currentText()); });
    WatchTasks(&FVM->Tasks());
    ShowCounts();
    // Must stay last: LoadData reads the date edits and view model, and its callback uses the box
    // and labels.
    if (aLoadOnCreate) LoadData();
}

TFrameBirthdayMember::~TFrameBirthdayMember() = default;

void TFrameBirthdayMember::LoadData() {
    // Equal dates pass and mean a single day; a reversed range stops before the query.
    if (FEnd->date() < FStart->date()) {
        ShowBaseErrorMessage(QStringLiteral("A data final é anterior à data inicial."));
        return;
    }
    // The end is moved to the last millisecond of its day, since a bare date means midnight: 10
    // March becomes 10 March 23:59:59.999, so the whole last day is included.
    FVM->GetBirthdayMemberForMailing(TSysVarSettingsVantor::GetInstance().CompanyId(), FVM->GetClubeFilterEnumBinding(),
                                     FVM->GetMemberStatusEnumBinding(), TDateTime::FromDate(FStart->date()),
                                     TDateTime::FromDate(FEnd->date()).AddMs(TDateTime::MsPerDay - 1), [this](const QString& aError) {
                                         // Without the blocker, clearing the box would fire
                                         // toggled and run MarkAllRows(false) on the rows just
                                         // loaded. Because that slot is silenced, ShowCounts is
                                         // called by hand, also after an error.
                                         const QSignalBlocker block(FSelectAll);
                                         FSelectAll->setChecked(false);
                                         ShowCounts();
                                         if (!aError.isEmpty()) ShowBaseErrorMessage(aError);
                                     });
}

// Both numbers come from the view model, so call this after anything that changes its rows or
// marks.
void TFrameBirthdayMember::ShowCounts() {
    FCount->setText(FVM->CountText());
    FSelected->setText(QStringLiteral("%1 selecionados").arg(FVM->GetCountSelected()));
}
