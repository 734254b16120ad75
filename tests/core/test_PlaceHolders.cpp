/*
 * Checks the table of message placeholders and the merge that puts a value in their place. The
 * first test pins a sample of keys to their ordinals and exact texts. The second sends one
 * message, one value and one key per row through MergeMessage and compares the whole result, so
 * text around the placeholder is checked as well.
 */
#include "PlaceHolders.h"

#include <gtest/gtest.h>

namespace {

TEST(PlaceHolders, KeysKeepTheirOrdinalsAndTexts) {
    struct Case {
        TPlaceholdersKey Key;
        int Ordinal;
        const char* Text;
    };
    // The rows are a sample with gaps between the ordinals. A renumbering that moves one of these
    // keys fails, and the message shows its text.
    const Case cases[] = {
        {pkEntityFirstName, 0, "{{Entity.FirstName}}"},
        {pkUserXRecoverPass, 5, "{{UserX.RecoverPass}}"},
        {pkClubLocalName, 8, "{{Club.Local.Name}}"},
        {pkGymID, 10, "{{GymID}}"},
        {pkLinkD6QAppStore, 17, "{{Link.D6Q.App.Store}}"},
        {pkOtherValue, 18, "{{OtherValue}}"},
        {pkEventTypeDesc, 22, "{{Event.EventTypeDesc}}"},
        {pkOrderByEmail, 28, "{{OrderBy.Email}}"},
        {pkMBPayEndPointURL, 32, "{{MBPay.EndPointURL}}"},
        {pkMBPayAmount, 33, "{{MBPay.Amount}}"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(int(c.Key), c.Ordinal) << c.Text;
        EXPECT_EQ(TPlaceholders::Placeholder(c.Key), c.Text);
    }
}

TEST(PlaceHolders, MergeMessage) {
    struct Case {
        const char* Message;
        const char* Value;
        TPlaceholdersKey Key;
        const char* Expected;
    };
    // The name keys take only part of the value: from "Ana Maria Sousa" come "Ana", "Sousa" and,
    // for first and last together, "Ana Sousa". A single word is not doubled. Placeholders are
    // matched without regard to case, and those of other keys stay in the message.
    const Case cases[] = {
        {"Olá {{entity.firstname}}, {{Club.Name}} espera por si.", "Ana Maria Sousa", pkEntityFirstName,
         "Olá Ana, {{Club.Name}} espera por si."},
        {"{{Entity.LastName}}", "  Ana Maria Sousa  ", pkEntityLastName, "Sousa"},
        {"{{ENTITY.FIRSTLASTNAME}} / {{Entity.FirstLastName}}", "Ana Maria Sousa", pkEntityFirstLastName,
         "Ana Sousa / Ana Sousa"},
        {"{{Entity.FirstLastName}}", "Ana", pkEntityFirstLastName, "Ana"},
        // Other keys insert the value as given, every occurrence.
        {"{{Club.Name}} - {{club.name}}", "Ginásio  Central ", pkClubName, "Ginásio  Central  - Ginásio  Central "},
        {"Pague {{MBPay.Amount}} EUR", "12,50", pkMBPayAmount, "Pague 12,50 EUR"},
        {"Valor: {{OtherValue}}", "", pkOtherValue, "Valor: "},
        // The value is not merged again, even when it holds a placeholder.
        {"{{GymID}}", "{{GymID}}x", pkGymID, "{{GymID}}x"},
        // Without the placeholder the message is returned as it was.
        {"Sem marcadores {{Club.Email}}", "Ana Sousa", pkEntityFirstName, "Sem marcadores {{Club.Email}}"},
        {"", "x", pkClubName, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TPlaceholders::MergeMessage(QString::fromUtf8(c.Message), QString::fromUtf8(c.Value), c.Key),
                  QString::fromUtf8(c.Expected))
            << c.Message;
}

}  // namespace
