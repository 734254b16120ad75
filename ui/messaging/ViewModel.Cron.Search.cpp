#include "ViewModel.Cron.Search.h"

#include "DB.Client.Cron.h"
#include "DB.JsonSerializer.h"
#include "DB.Schema.h"
#include "Sys.Exceptions.h"
#include "Sys.VarSettingsVantor.h"

#include <algorithm>
#include <utility>

// ---------------------------------------------------------------- rules

QString CronList::SortKey(const QString& aTitle) {
    QString key = aTitle;
    for (QChar& ch : key)
        if (ch >= u'A' && ch <= u'Z') ch = QChar(ch.unicode() + 32);
    return key;
}

void CronList::SortFirstVersion(QList<TCronListItem>& aItems) {
    std::stable_sort(aItems.begin(), aItems.end(), [](const TCronListItem& a, const TCronListItem& b) {
        const bool ra = a.CronActCount > 0, rb = b.CronActCount > 0;
        if (ra != rb) return ra;
        return SortKey(a.Title) < SortKey(b.Title);
    });
}

void CronList::SortSecondVersion(QList<TCronListItem>& aItems) {
    std::stable_sort(aItems.begin(), aItems.end(), [](const TCronListItem& a, const TCronListItem& b) {
        const QString ka = SortKey(a.Title), kb = SortKey(b.Title);
        if (ka != kb) return ka < kb;
        return (a.CronActCount > 0) && !(b.CronActCount > 0);
    });
}

QString CronList::StatusText(int aActions, int aEnabled, bool aEnabledPrefix) {
    const QString text = aActions > 0 ? Active : Inactive;
    return aEnabledPrefix ? QString::number(aEnabled) + u' ' + text : text;
}

QString CronList::StatusTag(int aActions, int aEnabled, bool aEnabledPrefix) {
    return QStringLiteral("<img src=\"%1\"> <z>%2</z>")
        .arg(aActions > 0 ? QStringLiteral("cronEnabled") : QStringLiteral("cronDisabled"), StatusText(aActions, aEnabled, aEnabledPrefix));
}

QString CronList::IdLink(qint64 aId, const QString& aColor) {
    return QStringLiteral("<a href=\"%1\"><font color=\"%2\">%3%1</font></a>").arg(QString::number(aId), aColor, IdPrefix);
}

bool CronList::AnchorId(const QString& aHref, qint64* aId) {
    bool ok = false;
    const qint64 id = aHref.trimmed().toLongLong(&ok);
    if (!ok) return false;
    if (aId) *aId = id;
    return true;
}

TCronListItem CronList::ItemOf(const TCron& aCron) {
    TCronListItem i;
    i.Id = aCron.Id();
    i.Title = aCron.Title();
    i.Description = aCron.Description();
    i.NrOfDays = aCron.NrOfDays();
    i.Enabled = aCron.Enabled();
    i.CronActCount = int(aCron.CronActList().Count());
    return i;
}

// ---------------------------------------------------------------- rows

namespace {

QList<TGridField> CronSearchFields(bool aSecondVersion) {
    QList<TGridField> f;
    if (aSecondVersion)
        f << TGridField(TCronRowsModel::SelectedField, QStringLiteral(" "), 40, Qt::AlignCenter, TGridFieldKind::Check, true, gftNone, false);
    f << TGridField(TCronRowsModel::LinkField, QStringLiteral("ID"), 78, Qt::AlignLeft | Qt::AlignVCenter, TGridFieldKind::Html)
      << TGridField(QStringLiteral("Title"), QStringLiteral("Automatismo"), 200)
      << TGridField(QStringLiteral("Description"), aSecondVersion ? QStringLiteral("Quando será executado?") : QStringLiteral("Quando"), 530)
      << TGridField(QStringLiteral("CronActCount"), QStringLiteral("Nº de ações"), 120, Qt::AlignCenter, TGridFieldKind::Integer)
      << TGridField(QStringLiteral("CronStatusTag"), QStringLiteral("Estado"), 140, Qt::AlignCenter, TGridFieldKind::Html)
      << TGridField(QStringLiteral("NrOfDays"), QStringLiteral("Dias"), 60, Qt::AlignCenter, TGridFieldKind::Integer, false)
      << TGridField(QStringLiteral("Id"), QStringLiteral("Id"), 60, Qt::AlignLeft | Qt::AlignVCenter, TGridFieldKind::Integer, false);
    return f;
}

}  // namespace

TCronRowsModel::TCronRowsModel(bool aSecondVersion, QObject* aParent)
    : TGridModel(CronSearchFields(aSecondVersion), aParent),
      FSecondVersion(aSecondVersion),
      FLinkColor(TSysVarSettingsVantor::GetInstance().GridLinkColor()) {}

QVariant TCronRowsModel::Value(int aRow, int aField) const {
    if (aRow < 0 || aRow >= RowCount()) return {};
    const TObjCron& r = FRows[size_t(aRow)];
    const int f = FSecondVersion ? aField : aField + 1;
    switch (f) {
    case 0: return r.IsSelected;
    case 1: return CronList::IdLink(r.Id, FLinkColor);
    case 2: return r.Title;
    case 3: return r.Description;
    case 4: return r.CronActCount;
    case 5: return r.CronStatusTag;
    case 6: return r.NrOfDays;
    case 7: return r.Id;
    default: return {};
    }
}

bool TCronRowsModel::SetChecked(int aRow, int aField, bool aChecked) {
    if (!FSecondVersion || aField != 0 || aRow < 0 || aRow >= RowCount()) return false;
    FRows[size_t(aRow)].IsSelected = aChecked;
    return true;
}

void TCronRowsModel::SetRows(std::vector<TObjCron> aRows) {
    FRows = std::move(aRows);
    Reload();
}

// ---------------------------------------------------------------- view models

namespace {

// A load's answer: the automations in order and the list that holds them.
struct TCronSearchAnswer {
    std::shared_ptr<TDBClientCron> Client;
    std::shared_ptr<TDBList<TCron>> List;
    QList<TCronListItem> Items;
};

TCronSearchAnswer CronSearchLoad(bool aAll, bool aEditableByUser, bool aSecondVersion) {
    TCronSearchAnswer a;
    a.Client = std::make_shared<TDBClientCron>();
    a.List = std::shared_ptr<TDBList<TCron>>(aAll ? a.Client->GetAll() : a.Client->GetAllBy(aEditableByUser ? 1 : 0));
    if (a.List)
        for (const TCron* c : *a.List)
            if (c) a.Items << CronList::ItemOf(*c);
    if (aSecondVersion)
        CronList::SortSecondVersion(a.Items);
    else
        CronList::SortFirstVersion(a.Items);
    return a;
}

}  // namespace

TViewModelCronSearchBase::TViewModelCronSearchBase(bool aSecondVersion, QObject* aParent)
    : TViewModelBase(aParent), FRows(new TCronRowsModel(aSecondVersion, this)) {}

void TViewModelCronSearchBase::Show(const QList<TCronListItem>& aItems, bool aEnabledPrefix) {
    std::vector<TObjCron> rows;
    rows.reserve(size_t(aItems.size()));
    for (const TCronListItem& i : aItems) {
        TObjCron r;
        r.Id = i.Id;
        r.Title = i.Title;
        r.Description = i.Description;
        r.CronActCount = i.CronActCount;
        r.Enabled = i.Enabled;
        r.NrOfDays = i.NrOfDays;
        r.CronStatusTag = CronList::StatusTag(i.CronActCount, i.Enabled, aEnabledPrefix);
        rows.push_back(std::move(r));
    }
    FRows->SetRows(std::move(rows));
}

TViewModelCronSearch::TViewModelCronSearch(QObject* aParent) : TViewModelCronSearchBase(false, aParent) {}

void TViewModelCronSearch::GetAll() {
    Tasks().Run(
        QStringLiteral("load"), [] { return CronSearchLoad(true, true, false); },
        [this](TCronSearchAnswer&& a) {
            Show(a.Items, false);
            emit Loaded(true, QString());
        },
        [this](const QString& aText) {
            Show({}, false);
            emit Loaded(false, aText);
        });
}

TViewModelCronSearchV2::TViewModelCronSearchV2(bool aShowEnable, QObject* aParent)
    : TViewModelCronSearchBase(true, aParent), FShowEnable(aShowEnable) {}

TViewModelCronSearchV2::~TViewModelCronSearchV2() = default;

void TViewModelCronSearchV2::GetAll(bool aEditableByUser) {
    Tasks().Run(
        QStringLiteral("load"), [aEditableByUser] { return CronSearchLoad(false, aEditableByUser, true); },
        [this](TCronSearchAnswer&& a) {
            FCronList.clear();
            if (a.List)
                for (TCron* c : *a.List) FCronList << c;
            FCronOwner = std::make_shared<std::pair<std::shared_ptr<TDBClientCron>, std::shared_ptr<TDBList<TCron>>>>(a.Client, a.List);
            Show(a.Items, FShowEnable);
            emit Loaded(true, QString());
        },
        [this](const QString& aText) {
            FCronList.clear();
            FCronOwner.reset();
            Show({}, FShowEnable);
            emit Loaded(false, aText);
        });
}

int TViewModelCronSearchV2::GetCountSelected() const { return FRows->RowCount() > 0 ? FRows->CheckedCount(0) : 0; }

QString TViewModelCronSearchV2::SelectedCaption(int aCount) { return QStringLiteral("(%1) Selecionados").arg(aCount); }

const TObjCron* TViewModelCronSearchV2::FirstSelected() const {
    for (const TObjCron& r : FRows->Rows())
        if (r.IsSelected) return &r;
    return nullptr;
}

TViewModelCronSearchV2::TCheck TViewModelCronSearchV2::CheckStart(qint64* aId) const {
    if (GetCountSelected() != 1) return TCheck::NotExactlyOne;
    const TObjCron* r = FirstSelected();
    if (!r) return TCheck::NoRows;
    if (aId) *aId = r->Id;
    return TCheck::Go;
}

TViewModelCronSearchV2::TCheck TViewModelCronSearchV2::CheckStop(qint64* aId) const {
    if (GetCountSelected() != 1) return TCheck::NotExactlyOne;
    const TObjCron* r = FirstSelected();
    if (!r) return TCheck::NoRows;
    if (r->CronActCount < 1) return TCheck::AlreadyStopped;
    if (aId) *aId = r->Id;
    return TCheck::Go;
}

void TViewModelCronSearchV2::StopCron(qint64 aId) {
    TCron* cron = nullptr;
    for (TCron* c : std::as_const(FCronList))
        if (c && c->Id() == aId) cron = c;
    if (!cron) {
        emit StopDone(false, SaveError);
        return;
    }
    if (cron->CronActList().IsEmpty()) {
        emit StopDone(false, AlreadyStopped);
        return;
    }
    // Stopping is removing every action; the list reloads after.
    cron->CronActList().Clear();
    TDBJsonSerializer writer;
    const QByteArray snapshot = writer.ToJson(cron).Text();
    Tasks().Run(
        QStringLiteral("stop"),
        [snapshot] {
            TDBJsonSerializer reader;
            const TCron* copy = reader.FromJson<TCron>(TJSONValue(snapshot));
            if (!copy) throw ESysError(QStringLiteral("Não foi possível preparar o automatismo para gravar."));
            const auto r = TDBClientCron().SaveUpdate(copy);
            return std::make_pair(r && r->Success(), r ? r->MessageX() : QString());
        },
        [this](std::pair<bool, QString>&& a) {
            const QString text = a.first ? Stopped : (a.second.trimmed().isEmpty() ? SaveError : a.second);
            emit StopDone(a.first, text);
        },
        [this](const QString& aText) { emit StopDone(false, aText); });
}
