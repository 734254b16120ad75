#include "ViewModel.ULogin.Search.h"

#include "DB.Client.ULogin.h"
#include "DB.Schema.h"
#include "Enum.Translator.h"
#include "ULoginDecor.h"

#include <algorithm>

// The grid's columns: the shown texts of the wrappers.
class TULoginGridModel : public TGridModel {
public:
    explicit TULoginGridModel(const TViewModelULoginSearch& aOwner, QObject* aParent)
        : TGridModel(
              {
                  TGridField(QStringLiteral("RecVersion"), QStringLiteral("Data"), 165, Qt::AlignLeft | Qt::AlignVCenter,
                             TGridFieldKind::DateTime),
                  TGridField(QStringLiteral("UserEmail"), QStringLiteral("E-Mail"), 256),
                  TGridField(QStringLiteral("MessageKind"), QStringLiteral("Messagem de erro"), 200),
                  TGridField(QStringLiteral("Module"), QStringLiteral("App"), 150),
                  TGridField(QStringLiteral("Version"), QStringLiteral("Versão App"), 120),
                  TGridField(QStringLiteral("OSName"), QStringLiteral("Sistema Operativo (SO)"), 145),
                  TGridField(QStringLiteral("OSVersion"), QStringLiteral("Versão SO"), 120),
                  TGridField(QStringLiteral("OSServicePack"), QStringLiteral("Service Pack"), 120),
                  TGridField(QStringLiteral("OSArchitecture"), QStringLiteral("Arquitectura"), 120),
              },
              aParent),
          FOwner(aOwner) {}
    int RowCount() const override { return FOwner.Count(); }
    QVariant Value(int aRow, int aField) const override {
        const TULoginDecor* d = FOwner.At(aRow);
        if (!d) return {};
        const QString& name = Field(aField).Name;
        if (name == QLatin1String("RecVersion")) return d->RecVersion().ToQDateTime();
        return d->Text(name);
    }

private:
    const TViewModelULoginSearch& FOwner;
};

TViewModelULoginSearch::TViewModelULoginSearch(QObject* aParent)
    : TViewModelBase(aParent), FModel(new TULoginGridModel(*this, this)) {}

TViewModelULoginSearch::~TViewModelULoginSearch() = default;

TGridModel* TViewModelULoginSearch::Model() const { return FModel; }

void TViewModelULoginSearch::SetModuleId(int aModuleId) {
    FModuleId.Id = aModuleId;
    FModuleId.Description = aModuleId == AllId || aModuleId < 0 || aModuleId >= EnumCount<TModuleId>()
                                ? AllModules
                                : TEnumTranslator::Translate(TModuleId(aModuleId));
    if (aModuleId != AllId && FModuleId.Description == AllModules) FModuleId.Id = AllId;
}

void TViewModelULoginSearch::SetMessageKindId(int aMessageKindId) {
    FMessageKindId.Id = aMessageKindId;
    FMessageKindId.Description = aMessageKindId == AllId || aMessageKindId < 0 || aMessageKindId >= EnumCount<TULoginMessage>()
                                     ? AllMessageKinds
                                     : TEnumTranslator::Translate(TULoginMessage(aMessageKindId));
    if (aMessageKindId != AllId && FMessageKindId.Description == AllMessageKinds) FMessageKindId.Id = AllId;
}

TViewModelULoginSearch::TLoaded TViewModelULoginSearch::GetAllULogin(const TQuery& aQuery) {
    TLoaded l;
    l.Client = std::make_shared<TDBClientULogin>();
    l.List = std::shared_ptr<TDBList<TULogin>>(l.Client
                                                    ->GetAllULogin(aQuery.BeginDate, aQuery.EndDate, aQuery.UserEmail, aQuery.EntityId, AllId,
                                                                   aQuery.MessageKindId, aQuery.ModuleId, AllId, AllId, AllId, AllId, AllId, true)
                                                    .release());
    return l;
}

void TViewModelULoginSearch::ShowULogin(TLoaded&& aLoaded) {
    FULoginDecorList.clear();
    FLoaded = std::move(aLoaded);
    if (FLoaded.List)
        for (TULogin* r : *FLoaded.List) FULoginDecorList.push_back(std::make_unique<TULoginDecor>(r, nullptr));
    // Newest first: the time column, ascending, turned by sorting it again.
    FCurrentSortedColumn = QStringLiteral("Recversion");
    FCurrentSortAscending = true;
    SortByColumn(QStringLiteral("Recversion"));
}

void TViewModelULoginSearch::Clear() {
    FULoginDecorList.clear();
    FLoaded = {};
    FModel->Reload();
}

const TULoginDecor* TViewModelULoginSearch::At(int aRow) const {
    return aRow >= 0 && aRow < Count() ? FULoginDecorList[size_t(aRow)].get() : nullptr;
}

bool TViewModelULoginSearch::SortByColumn(const QString& aColumn) {
    static const QStringList kColumns = {QStringLiteral("Recversion"), QStringLiteral("UserEmail"),  QStringLiteral("MessageKind"),
                                         QStringLiteral("Module"),     QStringLiteral("Version"),    QStringLiteral("OSName"),
                                         QStringLiteral("OSVersion"),  QStringLiteral("OSServicePack"), QStringLiteral("OSArchitecture")};
    // The grid names the time column by its field.
    const QString column = aColumn == QLatin1String("RecVersion") ? QStringLiteral("Recversion") : aColumn;
    const bool known = kColumns.contains(column);
    if (known) {
        const bool byTime = column == QLatin1String("Recversion");
        // Texts as texts (4.1.161 before 4.1.20); ties by the other key, both ascending.
        std::stable_sort(FULoginDecorList.begin(), FULoginDecorList.end(), [&](const auto& a, const auto& b) {
            const qint64 ta = a->RecVersion().Ms(), tb = b->RecVersion().Ms();
            if (byTime) {
                if (ta != tb) return ta < tb;
                return a->UserEmail() < b->UserEmail();
            }
            const QString xa = a->Text(column), xb = b->Text(column);
            if (xa != xb) return xa < xb;
            return ta < tb;
        });
        if (column != FCurrentSortedColumn) {
            FCurrentSortedColumn = column;
            FCurrentSortAscending = true;
        } else {
            FCurrentSortAscending = !FCurrentSortAscending;
        }
        if (!FCurrentSortAscending) std::reverse(FULoginDecorList.begin(), FULoginDecorList.end());
    }
    FModel->Reload();
    return known;
}
