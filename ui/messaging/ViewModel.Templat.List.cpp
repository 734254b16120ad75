#include "ViewModel.Templat.List.h"

#include "DB.JsonSerializer.h"
#include "DB.Object.h"
#include "Sys.VarSettingsVantor.h"

#include <utility>

namespace {

QList<TGridField> TemplatColumns(const QList<TGridField>& aOwn) {
    QList<TGridField> fields{
        TGridField(TTemplatRowsModel::SelectedField, QStringLiteral(" "), 40, Qt::AlignCenter, TGridFieldKind::Check, true, gftNone, false),
        TGridField(TTemplatRowsModel::LinkField, QStringLiteral("ID"), 96, Qt::AlignLeft | Qt::AlignVCenter, TGridFieldKind::Html),
    };
    fields << aOwn;
    return fields;
}

}  // namespace

// ---------------------------------------------------------------- rows

TTemplatRowsModel::TTemplatRowsModel(const QString& aLinkPrefix, const QList<TGridField>& aFields, QObject* aParent)
    : TGridModel(TemplatColumns(aFields), aParent),
      FLinkPrefix(aLinkPrefix),
      FLinkColor(TSysVarSettingsVantor::GetInstance().GridLinkColor()) {}

QString TTemplatRowsModel::IdLink(qint32 aId, const QString& aColor, const QString& aPrefix) {
    return QStringLiteral("<a href=\"%1\"><font color=\"%2\">%3%1</font></a>").arg(QString::number(aId), aColor, aPrefix);
}

QVariant TTemplatRowsModel::Value(int aRow, int aField) const {
    if (aRow < 0 || aRow >= RowCount()) return {};
    const TTemplatRow& r = FRows[size_t(aRow)];
    if (aField == 0) return r.IsSelected;
    if (aField == 1) return IdLink(r.Id, FLinkColor, FLinkPrefix);
    return r.Cells.value(aField - 2);
}

bool TTemplatRowsModel::SetChecked(int aRow, int aField, bool aChecked) {
    if (aField != 0 || aRow < 0 || aRow >= RowCount()) return false;
    FRows[size_t(aRow)].IsSelected = aChecked;
    return true;
}

void TTemplatRowsModel::SetRows(std::vector<TTemplatRow> aRows) {
    FRows = std::move(aRows);
    for (TTemplatRow& r : FRows) r.IsSelected = false;
    Reload();
}

// ---------------------------------------------------------------- view model

TViewModelTemplat::TViewModelTemplat(const QString& aLinkPrefix, const QList<TGridField>& aFields, TTemplatCalls aCalls,
                                     QObject* aParent)
    : TViewModelBase(aParent), FRows(new TTemplatRowsModel(aLinkPrefix, aFields, this)), FCalls(std::move(aCalls)) {}

TViewModelTemplat::~TViewModelTemplat() = default;

int TViewModelTemplat::GetCountSelected() const { return FRows->CheckedCount(0); }

QString TViewModelTemplat::SelectedCaption(int aCount) { return QStringLiteral("(%1) Selecionados").arg(aCount); }

TViewModelTemplat::TDeleteCheck TViewModelTemplat::CheckDelete(qint32* aId) const {
    if (GetCountSelected() != 1) return TDeleteCheck::NotExactlyOne;
    if (FRows->RowCount() == 0) return TDeleteCheck::NoRows;
    for (const TTemplatRow& r : FRows->Rows())
        if (r.IsSelected) {
            if (aId) *aId = r.Id;
            return TDeleteCheck::Ask;
        }
    return TDeleteCheck::NoRows;
}

QString TViewModelTemplat::RefusalText(const QString& aMessage) { return aMessage.trimmed().isEmpty() ? SaveError : aMessage; }

bool TViewModelTemplat::IsBusy() const { return const_cast<TViewModelTemplat*>(this)->Tasks().IsBusy(); }

void TViewModelTemplat::LoadData() {
    Tasks().Run(
        QStringLiteral("list"), [list = FCalls.List] { return list(); },
        [this](std::vector<TTemplatRow>&& aRows) {
            FRows->SetRows(std::move(aRows));
            FIsLoaded = true;
            emit Loaded(true, QString());
        },
        [this](const QString& aText) {
            FIsLoaded = false;
            emit Loaded(false, aText);
        });
}

void TViewModelTemplat::OpenTemplat(qint32 aId) {
    if (aId == 0) {
        SetCurrent(MakeNew(), {});
        emit Opened(true, QString());
        return;
    }
    Tasks().Run(
        QStringLiteral("open"), [get = FCalls.Get, aId] { return get(aId); },
        [this](TTemplatFetched&& f) {
            if (!f.Object) {
                emit Opened(false, QString());
                return;
            }
            SetCurrent(f.Object, std::move(f.Owner));
            emit Opened(true, QString());
        },
        [this](const QString& aText) { emit Opened(false, aText); });
}

void TViewModelTemplat::SetCurrent(TDBObject* aObject, std::shared_ptr<void> aOwner) {
    // The old template (and its client) goes once the new one is in place.
    std::shared_ptr<void> old = std::exchange(FCurrentOwner, std::move(aOwner));
    FCurrent = aObject;
    Prepared();
    emit CurrentChanged();
}

void TViewModelTemplat::SaveCurrent() {
    if (!FCurrent) return;
    TDBJsonSerializer writer;
    const QByteArray snapshot = writer.ToJson(FCurrent).Text();
    Tasks().Run(
        QStringLiteral("save"), [save = FCalls.Save, snapshot] { return save(snapshot); },
        [this](TTemplatAnswer&& a) {
            if (a.Success) {
                emit Saved(TSaveOutcome::Saved, a.Message);
                LoadData();
            } else {
                emit Saved(TSaveOutcome::Refused, RefusalText(a.Message));
            }
        },
        [this](const QString& aText) { emit Saved(TSaveOutcome::Failed, aText); });
}

void TViewModelTemplat::DeleteTemplat(qint32 aId) {
    Tasks().Run(
        QStringLiteral("delete"), [del = FCalls.Delete, aId] { return del(aId); },
        [this](TTemplatAnswer&& a) {
            emit DeleteDone(a.Success, a.Success ? Deleted : a.Message);
            if (a.Success) LoadData();
        },
        [this](const QString& aText) { emit DeleteDone(false, aText); });
}

TDateTime TemplatToday(int aHour, int aMinute, int aSecond, int aMs) {
    return TDateTime::Today().AddMs(((qint64(aHour) * 60 + aMinute) * 60 + aSecond) * 1000 + aMs);
}
