/*
 * Builds a searchable check list under bold group headers, and on top of it one list for
 * permissions and one for clubs. A refresh loads a text into the view model, turns its bindings
 * into rows, fills the list and reports the state. A tick goes the other way: the item's row index
 * reaches RowChecked, which sets the permission in the view model by id. The result text is read
 * back from the view model, not from the items. The row index links both sides, so the view
 * model's list must keep its order from one fill to the next.
 */
#include "Frame.DeniedRoleUI.h"

#include "Ui.Style.h"
#include "ViewModel.DeniedRoleUI.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

namespace {
constexpr int kDeniedRowRole = Qt::UserRole + 1;  // the row's index; headers have none
}

TFrameDeniedList::TFrameDeniedList(QWidget* aParent, const QString& aTitle, const QString& aPrompt, TUpdate aUpdate)
    : TfrFrame(aParent), FUpdate(std::move(aUpdate)) {
    const QColor font = TAppStyle::SettingColor(QStringLiteral("FormFontColor"), QColor(0x33, 0x33, 0x33));
    const QColor stroke = TAppStyle::SettingColor(QStringLiteral("FormBackground2Color"), QColor(0xDD, 0xDD, 0xDD));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FTitle = new QLabel(this);
    FTitle->setObjectName(QStringLiteral("lblTitle"));
    FTitle->setTextFormat(Qt::RichText);
    FTitle->setText(aTitle);
    TAppStyle::SetTextColor(FTitle, font);
    layout->addWidget(FTitle);
    auto* box = new QFrame(this);
    box->setObjectName(QStringLiteral("rctList"));
    // The id selector keeps the border on this box; a bare border rule would pass down to the
    // search field and the list inside it.
    box->setStyleSheet(QStringLiteral("#rctList { border: 2px solid %1; border-radius: 4px; }").arg(stroke.name()));
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->setContentsMargins(4, 4, 4, 4);
    FSearch = new QLineEdit(box);
    FSearch->setObjectName(QStringLiteral("edtSearch"));
    FSearch->setPlaceholderText(aPrompt);
    FSearch->setClearButtonEnabled(true);
    boxLayout->addWidget(FSearch);
    FList = new QListWidget(box);
    FList->setObjectName(QStringLiteral("lbList"));
    FList->setFrameShape(QFrame::NoFrame);
    boxLayout->addWidget(FList, 1);
    layout->addWidget(box, 1);
    connect(FSearch, &QLineEdit::textChanged, this, &TFrameDeniedList::ApplySearch);
    connect(FList, &QListWidget::itemChanged, this, [this](QListWidgetItem* aItem) {
        // itemChanged fires for any change of an item's data, also for those Fill makes while it
        // builds the rows. Without FFilling each refresh would write back to the view model and
        // report changes the user never made.
        if (FFilling || !aItem->data(kDeniedRowRole).isValid()) return;
        RowChecked(aItem->data(kDeniedRowRole).toInt(), aItem->checkState() == Qt::Checked);
        Report(true);
    });
}

// A row's index is not its position in the list, because headers take places too: with one header
// on top, row 0 stands at position 1. So the items are scanned for the stored index; rows hidden
// by the search are found as well.
QListWidgetItem* TFrameDeniedList::ItemOfRow(int aRow) const {
    for (int i = 0; i < FList->count(); ++i)
        if (QListWidgetItem* item = FList->item(i); item->data(kDeniedRowRole).isValid() && item->data(kDeniedRowRole).toInt() == aRow)
            return item;
    return nullptr;
}

QStringList TFrameDeniedList::GroupHeaders() const {
    QStringList headers;
    // Only the missing row index marks a header, so one hidden by the search is listed too.
    for (int i = 0; i < FList->count(); ++i)
        if (!FList->item(i)->data(kDeniedRowRole).isValid()) headers << FList->item(i)->text();
    return headers;
}

// Replaces the whole list. Each item is added to the list first and set up afterwards, which is
// why FFilling must stay true until the last row is done.
void TFrameDeniedList::Fill(const QList<TRow>& aRows) {
    const QColor font = TAppStyle::SettingColor(QStringLiteral("FormFontColor"), QColor(0x33, 0x33, 0x33));
    FFilling = true;
    FList->setUpdatesEnabled(false);
    FList->clear();
    QString lastGroup;
    for (int i = 0; i < aRows.size(); ++i) {
        const TRow& row = aRows[i];
        // A header is made whenever the group differs from the row before, so rows of one group
        // must come together: groups A, A, B give two headers, A, B, A give three.
        if (row.Group != lastGroup) {
            auto* header = new QListWidgetItem(row.Group, FList);
            QFont f = FList->font();
            f.setBold(true);
            f.setPixelSize(14);
            header->setFont(f);
            header->setForeground(font);
            // Enabled but neither checkable nor selectable, so a header looks normal and takes no
            // tick.
            header->setFlags(Qt::ItemIsEnabled);
            header->setSizeHint(QSize(0, 38));
            lastGroup = row.Group;
        }
        auto* item = new QListWidgetItem(QStringLiteral("  ") + row.Description, FList);
        item->setData(kDeniedRowRole, i);
        item->setForeground(font);
        item->setSizeHint(QSize(0, 32));
        // A row that is not enabled still shows its tick, but the user cannot change it.
        Qt::ItemFlags flags = Qt::ItemIsUserCheckable;
        if (row.Enabled) flags |= Qt::ItemIsEnabled;
        item->setFlags(flags);
        item->setCheckState(row.Checked ? Qt::Checked : Qt::Unchecked);
    }
    FList->setUpdatesEnabled(true);
    FFilling = false;
    // New items start visible, so the text still in the search box is applied again.
    ApplySearch(FSearch->text());
}

// The change flag is set before the callback runs, and the callback may be empty.
void TFrameDeniedList::Report(bool aByUser) {
    SetHasUserChanges(aByUser);
    if (FUpdate) FUpdate(aByUser ? TStateObj::Modified : TStateObj::Unchanged);
}

void TFrameDeniedList::ApplySearch(const QString& aText) {
    const QString needle = aText.trimmed();
    // A header stays while one of its rows shows.
    QListWidgetItem* header = nullptr;
    bool headerHasRows = false;
    // Settles the header of the group just passed. It can run only after that group's last row,
    // hence the call at each new header and once more after the loop for the last group.
    auto closeHeader = [&] {
        if (header) header->setHidden(!headerHasRows);
    };
    for (int i = 0; i < FList->count(); ++i) {
        QListWidgetItem* item = FList->item(i);
        if (!item->data(kDeniedRowRole).isValid()) {
            closeHeader();
            header = item;
            headerHasRows = false;
            continue;
        }
        // Only the row's own text is searched: typing a group's name does not bring up its rows
        // unless they contain it.
        const bool shown = needle.isEmpty() || item->text().contains(needle, Qt::CaseInsensitive);
        item->setHidden(!shown);
        headerHasRows = headerHasRows || shown;
    }
    closeHeader();
}

// --------------------------------------------------------------------------- permissions

TFrameDeniedRoleUI::TFrameDeniedRoleUI(QWidget* aParent, const QString& aTitle, TUpdate aUpdate)
    : TFrameDeniedList(aParent, aTitle, QStringLiteral("Tipo de permissão"), std::move(aUpdate)),
      FViewModel(new TViewModelDeniedRoleUI(this)) {
    setObjectName(QStringLiteral("FrameDeniedRoleUI"));
}

void TFrameDeniedRoleUI::RefreshFrame(const QString& aDeniedRolesUI, bool aImportRoles, const QString& aRole) {
    FViewModel->LoadDeniedRoleUIList(aDeniedRolesUI, aRole);
    QList<TRow> rows;
    for (const TDeniedRoleUIBinding& b : FViewModel->DeniedRoleUIList()) rows.append({b.Group, b.Description, b.HasPermission, true});
    Fill(rows);
    // Comes after Fill, which reports nothing itself. An import ends as Modified, a plain load as
    // Unchanged.
    Report(aImportRoles);
}

QString TFrameDeniedRoleUI::GetDeniedRoleUIString() const { return FViewModel->GetDeniedRoleUIString(); }

void TFrameDeniedRoleUI::RowChecked(int aRow, bool aValue) {
    const auto& list = FViewModel->DeniedRoleUIList();
    // The index is the one Fill stored, the position in this same list; the bounds check drops an
    // index the list no longer has.
    if (aRow >= 0 && aRow < int(list.size())) FViewModel->SetHasPermission(list[size_t(aRow)].Id, aValue);
}

// --------------------------------------------------------------------------- clubs

TFrameDeniedClubUI::TFrameDeniedClubUI(QWidget* aParent, const QString& aTitle, TUpdate aUpdate)
    : TFrameDeniedList(aParent, aTitle, QStringLiteral("Clube"), std::move(aUpdate)), FViewModel(new TViewModelDeniedClubUI(this)) {
    setObjectName(QStringLiteral("FrameDeniedClubUI"));
}

void TFrameDeniedClubUI::RefreshFrame(const QString& aDeniedClubsUI) {
    FViewModel->LoadDeniedClubsUIList(aDeniedClubsUI);
    QList<TRow> rows;
    // Unlike the permission rows, which are always enabled, a club row takes its enabled state
    // from the binding.
    for (const TDeniedClubUIBinding& b : FViewModel->DeniedClubUIList()) rows.append({b.Group, b.Description, b.HasPermission, b.Enabled});
    Fill(rows);
    Report(false);
}

QString TFrameDeniedClubUI::GetDeniedClubUIString() const { return FViewModel->GetDeniedClubUIString(); }

void TFrameDeniedClubUI::RowChecked(int aRow, bool aValue) {
    const auto& list = FViewModel->DeniedClubUIList();
    if (aRow >= 0 && aRow < int(list.size())) FViewModel->SetHasPermission(list[size_t(aRow)].ClubId, aValue);
}
