#pragma once
// Products and plans through their common base product. Code and
// description go to the server as they are, unlike the other
// catalogue clients.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"

#include <QString>
#include <memory>

class TDBClientProduct : public TDBClientT<TDBClientProduct> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    // The id of a row that stands for all rows.
    static constexpr qint32 kAllRowsId = -9999999;

    TProduct* Get(qint32 Id, bool Detailed);
    std::unique_ptr<TDBList<TProduct>> GetAll(bool Detailed);
    std::unique_ptr<TDBList<TProduct>> GetByDescription(const QString& aDescription);
    TProduct* GetByCode(const QString& aCode, bool Detailed);

    // For the product filters: "Todos", "Todos os Planos" and "Todos os
    // Produtos/Serviços" (all with the all-rows id, told apart by
    // PeriodicProduct -9999999, 1 and 0), then the server's products. The three
    // rows live with the data client, like the decoded ones.
    std::unique_ptr<TDBList<TProduct>> GetAllForFilter(bool Detailed);
};
