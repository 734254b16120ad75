#include "DB.Client.Product.h"

namespace ProductOps {

const TDBClientOp kGet{"Get", {{"Id", TDBArgKind::Int32}, {"Detailed", TDBArgKind::Boolean}}, TDBResultKind::Object, &TProduct::StaticMeta};
const TDBClientOp kGetAll{"GetAll", {{"Detailed", TDBArgKind::Boolean}}, TDBResultKind::List, &TProduct::StaticMeta};
const TDBClientOp kGetByDescription{"GetByDescription", {{"aDescription", TDBArgKind::String}}, TDBResultKind::List, &TProduct::StaticMeta};
const TDBClientOp kGetByCode{"GetByCode", {{"aCode", TDBArgKind::String}, {"Detailed", TDBArgKind::Boolean}}, TDBResultKind::Object, &TProduct::StaticMeta};

// The server's list with the "all" rows the filters start with.
const TDBClientOp kGetAllForFilter{.Name = "GetAllForFilter", .Params = {{"Detailed", TDBArgKind::Boolean}}, .Result = TDBResultKind::List, .ResultClass = &TProduct::StaticMeta,
                                   .Body = [](TDBClient& c, const std::vector<TDBClientValue>& a) { return DBResultOf(DBClientAs<TDBClientProduct>(c).GetAllForFilter(DBArg<bool>(a, 0))); }};

}  // namespace ProductOps

const TDBClientClass& TDBClientProduct::ClientClass() {
    static const TDBClientClass cls{"TDBClientProduct", "TSMProduct",
                                    {&ProductOps::kGet, &ProductOps::kGetAll, &ProductOps::kGetByDescription, &ProductOps::kGetByCode},
                                    [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientProduct>()); },
                                 {&ProductOps::kGetAllForFilter}};
    return cls;
}

TProduct* TDBClientProduct::Get(qint32 Id, bool Detailed) {
    return CallObject<TProduct>(ProductOps::kGet, {Id, Detailed});
}

std::unique_ptr<TDBList<TProduct>> TDBClientProduct::GetAll(bool Detailed) {
    return CallList<TProduct>(ProductOps::kGetAll, {Detailed});
}

std::unique_ptr<TDBList<TProduct>> TDBClientProduct::GetByDescription(const QString& aDescription) {
    return CallList<TProduct>(ProductOps::kGetByDescription, {aDescription});
}

TProduct* TDBClientProduct::GetByCode(const QString& aCode, bool Detailed) {
    return CallObject<TProduct>(ProductOps::kGetByCode, {aCode, Detailed});
}

std::unique_ptr<TDBList<TProduct>> TDBClientProduct::GetAllForFilter(bool Detailed) {
    std::unique_ptr<TDBList<TProduct>> server = GetAll(Detailed);
    auto result = std::make_unique<TDBList<TProduct>>();
    struct TAllRow {
        const char* Description;
        qint32 PeriodicProduct;
    };
    static const TAllRow kAllRows[] = {{"Todos", kAllRowsId},
                                       {"Todos os Planos", 1},
                                       {"Todos os Produtos/Serviços", 0}};
    for (const TAllRow& row : kAllRows) {
        TProduct* product = GarbageCollector().Add(std::make_unique<TProduct>());
        product->SetId(kAllRowsId);
        product->SetDescription(QString::fromUtf8(row.Description));
        product->SetPeriodicProduct(row.PeriodicProduct);
        result->Add(product);
    }
    // A null answer leaves only the three rows.
    if (server)
        for (TProduct* product : *server) result->Add(product);
    return result;
}
