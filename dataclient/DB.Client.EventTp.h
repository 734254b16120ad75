#pragma once
// Event types of the agenda and tasks. The lists for the editors are the enabled
// types less the categories an editor cannot choose.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"

#include <QString>
#include <memory>

class TDBClientEventTp : public TDBClientT<TDBClientEventTp> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    TEventTp* Get(qint32 Id);
    std::unique_ptr<TDBList<TEventTp>> GetAll(bool aJustEnabled);
    std::unique_ptr<TSysResponseTest> SaveUpdate(const TEventTp* DBObject);
    std::unique_ptr<TSysResponseTest> Delete(const TEventTp* DBObject);
    std::unique_ptr<TDBList<TEventTp>> GetAllForGenericSearch();
    std::unique_ptr<TDBList<TEventTp>> GetAllEnabled();

    // The enabled types without the free-slot and read-only class categories
    // (and without personal-training sessions when asked); server order kept.
    std::unique_ptr<TDBList<TEventTp>> GetAllForEdit(bool aWithoutPTSession);
    // The enabled types a prospect's event may have: no category, follow-up, birthday.
    std::unique_ptr<TDBList<TEventTp>> GetAllForEditForProspec();
};
