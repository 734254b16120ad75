#include "ViewModel.NutPStd.Search.h"

#include "DB.Client.NutPStd.h"
#include "DB.Schema.h"
#include "NutPStdDecor.h"
#include "Sys.Connection.h"
#include "Sys.VarSettingsVantor.h"

struct TViewModelNutPStdSearch::TLoaded {
    std::shared_ptr<TDBClientNutPStd> Client;
    std::shared_ptr<TDBList<TNutPStd>> List;
};

class TViewModelNutPStdSearch::TRows final : public TGridModel {
public:
    explicit TRows(const TViewModelNutPStdSearch& aOwner)
        : TGridModel({TGridField(QStringLiteral("IsSelected"), QStringLiteral(" "), 30, Qt::AlignCenter, TGridFieldKind::Check, false),
                      TGridField(QStringLiteral("IdLink"), QStringLiteral("ID"), 96, Qt::AlignLeft | Qt::AlignVCenter, TGridFieldKind::Html),
                      TGridField(QStringLiteral("Title"), QStringLiteral("Plano"), 300),
                      TGridField(QStringLiteral("NutrioName2"), QStringLiteral("Nutricionista"), 300),
                      TGridField(QStringLiteral("Id"), QStringLiteral("Id"), 60, Qt::AlignLeft | Qt::AlignVCenter,
                                 TGridFieldKind::Integer, false)}),
          FOwner(aOwner) {}
    int RowCount() const override { return FOwner.Count(); }
    QVariant Value(int aRow, int aField) const override {
        const TNutPStdDecor* d = FOwner.DecorAt(aRow);
        if (!d) return {};
        switch (aField) {
        case 0: return d->IsSelected();
        case 1: return IdLink(d->NutPStd()->Id(), TSysVarSettingsVantor::GetInstance().GridLinkColor());
        case 2: return d->Title();
        case 3: return d->NutrioName2();
        case 4: return d->Id();
        default: return {};
        }
    }

private:
    const TViewModelNutPStdSearch& FOwner;
};

TViewModelNutPStdSearch::TViewModelNutPStdSearch(QObject* aParent)
    : TViewModelBase(aParent), FRows(std::make_unique<TRows>(*this)) {
    const TSysConnection& session = TSysConnection::GetInstance();
    if (session.EntityType() == &TNutrio::StaticMeta) {
        FNutrioId = int(session.EntityId());
        FNutrioDescription = session.Name();
    }
}

TViewModelNutPStdSearch::~TViewModelNutPStdSearch() {
    FDecors.clear();
}

QString TViewModelNutPStdSearch::IdLink(qint64 aId, const QString& aColor) {
    return QStringLiteral("<a href=\"%1\"><font color=\"%2\">%3%1</font></a>").arg(aId).arg(aColor, QStringLiteral("PNB"));
}

TGridModel* TViewModelNutPStdSearch::Rows() const { return FRows.get(); }

int TViewModelNutPStdSearch::Count() const { return int(FDecors.size()); }

TNutPStdDecor* TViewModelNutPStdSearch::DecorAt(int aRow) const {
    return aRow >= 0 && aRow < Count() ? FDecors.at(size_t(aRow)).get() : nullptr;
}

TNutPStd* TViewModelNutPStdSearch::NutPStdAt(int aRow) const {
    const TNutPStdDecor* d = DecorAt(aRow);
    return d ? d->NutPStd() : nullptr;
}

QString TViewModelNutPStdSearch::GetNutPStdCount() const { return QStringLiteral("%1 Planos Alimentares").arg(Count()); }

int TViewModelNutPStdSearch::GetCountNutPStdSelected() const {
    int n = 0;
    for (const auto& d : FDecors) n += d->IsSelected() ? 1 : 0;
    return n;
}

void TViewModelNutPStdSearch::SetNutrio(int aId, const QString& aDescription) {
    FNutrioId = aId;
    FNutrioDescription = aDescription;
}

void TViewModelNutPStdSearch::GetNutPStdByDescription(const QString& aDescription, int aNutrioId,
                                                      std::function<void(bool, const QString&)> aDone) {
    Tasks().Run(
        QStringLiteral("load"),
        [aDescription, aNutrioId] {
            auto l = std::make_shared<TLoaded>();
            l->Client = std::make_shared<TDBClientNutPStd>();
            l->List = l->Client->GetByDescription(aDescription, aNutrioId);
            if (!l->List) l->List = std::make_shared<TDBList<TNutPStd>>();
            return l;
        },
        [this, aDone](std::shared_ptr<TLoaded>&& aLoaded) {
            FDecors.clear();
            FLoaded = aLoaded;
            for (TNutPStd* p : *FLoaded->List) FDecors.push_back(std::make_unique<TNutPStdDecor>(p, nullptr));
            FRows->Reload();
            if (aDone) aDone(true, QString());
        },
        [this, aDone](const QString& aText) {
            // The list stays empty; the screen says why.
            FDecors.clear();
            FLoaded.reset();
            FRows->Reload();
            if (aDone) aDone(false, aText);
        });
}
