#pragma once
// The check before an assessment is saved (physical or nutrition): the staff
// member, then height and weight after rounding to two decimals, the last
// line without a line break. One table for both editors; each test builds
// its own record from a case.

#include <gtest/gtest.h>

#include <QString>

namespace AssessmentRequired {

// aValidate(hasStaff, height, weight, error): the editor's check.
template <typename TValidate>
void ExpectCases(const QString& aStaffLine, TValidate aValidate) {
    const QString head = QStringLiteral("Campos de preenchimento obrigatório: \r\n\r\n");
    struct TCase {
        const char* Name;
        bool Staff;
        double Height, Weight;
        QString Expected;  // empty: passes
    };
    const TCase cases[] = {
        {"complete", true, 1.75, 70, {}},
        {"height 0.004 rounds to 0", true, 0.004, 70, head + QStringLiteral("- Altura\r\n")},
        {"height 0.006 passes", true, 0.006, 70, {}},
        {"weight 0.004 rounds to 0", true, 1.7, 0.004, head + QStringLiteral("- Peso")},
        {"no staff", false, 1.7, 70, head + aStaffLine},
        {"all three, the last without a line break", false, 0, 0, head + aStaffLine + QStringLiteral("- Altura\r\n- Peso")},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        QString error = QStringLiteral("before");
        const bool ok = aValidate(c.Staff, c.Height, c.Weight, error);
        EXPECT_EQ(ok, c.Expected.isEmpty());
        EXPECT_EQ(error, c.Expected.isEmpty() ? QStringLiteral("before") : c.Expected);
    }
}

}  // namespace AssessmentRequired
