#pragma once
// The member editor's callbacks as the program hands them: through the
// host's opener. Shared by the editor's factory and the report of what it
// still opens as a placeholder.

#include "Frame.Member.CRUD.h"
#include "Screen.Open.h"

struct TMemberEditorCallbacks {
    TFrameMemberCRUD::TFrameSales Sales;
    TFrameMemberCRUD::TFrameSalesPendProd SalesPendProd;
    TFrameMemberCRUD::TOpenDashboarDetail OpenDashboarDetail;
};

// Empty callbacks when the host has no opener (nobody to open anything).
TMemberEditorCallbacks MemberEditorCallbacks(const TScreenHost& aHost);
