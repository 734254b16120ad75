/*
 * Declares a client whose one query asks for the sign-ins between two dates, with filters for
 * user, entity, module, platform and version, and hands the caller a list to own.
 */
#pragma once
// The log of sign-in sessions.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"

#include <QString>
#include <memory>

class TDBClientULogin : public TDBClientT<TDBClientULogin> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    std::unique_ptr<TDBList<TULogin>> GetAllULogin(TDateTime aBeginDate, TDateTime aEndDate, const QString& aUserEmail, qint32 aEntityId, qint32 aUserXId, qint32 aMessageKindId, qint32 aModuleId, qint32 aPlatform, qint32 aArchitecture, qint32 aVersionMajor, qint32 aVersionMinor, qint32 aVersionReleaseX, bool aRemoveNonClientModuleMoves);
};
