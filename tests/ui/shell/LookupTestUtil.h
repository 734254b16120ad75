#pragma once
// Picking in a lookup list as a user would, once its rows have come in.

#include "Frame.SmallSearchForPopup.h"
#include "ShellTestUtil.h"

namespace ShellTest {

// Waits for the list's rows and clicks the one with the text; false when
// there is none.
inline bool Pick(TFrameSmallSearchForPopup* aList, const QString& aText) {
    if (!Settle()) return false;
    const auto& rows = aList->Rows().Rows;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].Text == aText) {
            aList->PickRow(int(i));
            return true;
        }
    return false;
}

}  // namespace ShellTest
