// The prospect editor's header strip, offscreen: name and code, flames,
// stage and outcome pictures, and the conversion link of a won deal.

#include "../framework/FrameworkTestUtil.h"
#include "Crm.Widgets.h"
#include "Frame.HeaderProspecV2.h"

#include "DB.Schema.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Shows one in-memory prospect in the header strip and reads the labels, pictures and link back,
// with no server involved. Tests change the shared Prospec and call RefreshFrame to bring the new
// values to the screen, while flames, link permission and the conversion lock have methods of
// their own. The header is shown before each test because isVisible is false for any child of a
// hidden window. The fixture is built anew for each test, but the cases inside one test follow
// each other on the same header, so they also check that earlier values are replaced.
class HeaderProspec : public ::testing::Test {
protected:
    void SetUp() override {
        Header.resize(1000, 84);
        Header.show();
        Prospec->SetId(57);
        Prospec->SetName(QStringLiteral("Rita Fernandes"));
    }
    TFrameHeaderProspecV2 Header;
    TObjectArena Arena;
    // Must stay below Arena: members are initialised in the order of declaration, and this
    // initialiser already calls Arena.
    TProspec* Prospec = Arena.Make<TProspec>();
};

TEST_F(HeaderProspec, NameCodeAndCellPhone) {
    struct TCase {
        const char* Cell;
        QString Name;
    };
    // The phone is added in brackets only when there is one. The text "Não tem" counts as no
    // phone, just like an empty value.
    const TCase cases[] = {
        {"912345671", QStringLiteral("Rita Fernandes (912345671)")},
        {"Não tem", QStringLiteral("Rita Fernandes")},
        {"", QStringLiteral("Rita Fernandes")},
    };
    for (const TCase& c : cases) {
        Prospec->SetCellPhone(QString::fromUtf8(c.Cell));
        Header.RefreshFrame(Prospec);
        EXPECT_EQ(Header.lblName->text(), c.Name) << c.Cell;
        EXPECT_EQ(Header.lblCode->text(), QStringLiteral("ID: PRS57"));
    }
    // A null prospect is allowed and clears what the last case left in the strip.
    Header.RefreshFrame(nullptr);
    EXPECT_EQ(Header.lblName->text(), QString());
    EXPECT_EQ(Header.lblCode->text(), QString());
    EXPECT_FALSE(Header.lblCustomId->isVisible());
}

// Names in the strip are plain text: a name that looks like markup shows as it is.
TEST_F(HeaderProspec, NamesAreShownAsText) {
    Prospec->SetName(QStringLiteral("<b>Ana</b> & Filhos"));
    Header.RefreshFrame(Prospec);
    // A QLabel detects rich text by default and would draw this name in bold without its tags, so
    // the format must be set to plain text.
    EXPECT_EQ(Header.lblName->textFormat(), Qt::PlainText);
    EXPECT_EQ(Header.lblName->text(), QStringLiteral("<b>Ana</b> & Filhos"));
}

TEST_F(HeaderProspec, FlamesLightUpToTheRating) {
    struct TCase {
        THotLead Rating;
        bool Lit[3];
    };
    const TCase cases[] = {
        {THotLead::hlNone, {false, false, false}},
        {THotLead::hlCool, {true, false, false}},
        {THotLead::hlHot, {true, true, false}},
        {THotLead::hlVeryHot, {true, true, true}},
    };
    for (const TCase& c : cases) {
        Header.SetFlames(c.Rating);
        EXPECT_EQ(Header.Rating(), c.Rating);
        // Flames are numbered from 1 and the array from 0, so Lit[0] belongs to flame 1.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Header.IsFlameLit(i + 1), c.Lit[i]) << int(c.Rating) << " flame " << i + 1;
    }
    // Another value changes nothing.
    Header.SetFlames(static_cast<THotLead>(9));
    EXPECT_EQ(Header.Rating(), THotLead::hlVeryHot);
    // The lit flames are drawn in another colour than the unlit ones.
    Header.SetFlames(THotLead::hlCool);
    EXPECT_NE(Header.glyFlame1->Tint(), Header.glyFlame2->Tint());
}

TEST_F(HeaderProspec, AClickOnAFlameSaysWhichOne) {
    // The spy must exist before the clicks, as it records only signals sent after it was
    // connected.
    QSignalSpy clicked(&Header, &TFrameHeaderProspecV2::FlameClicked);
    QTest::mouseClick(Header.rcFlame3, Qt::LeftButton);
    QTest::mouseClick(Header.rcFlame1, Qt::LeftButton);
    ASSERT_EQ(clicked.count(), 2);
    // The first index is the emission and the second its argument. Clicking 3 before 1 shows that
    // the number comes from the flame and not from the order of clicks.
    EXPECT_EQ(clicked.at(0).at(0).toInt(), 3);
    EXPECT_EQ(clicked.at(1).at(0).toInt(), 1);
}

TEST_F(HeaderProspec, StatusPicturesAndConversionLink) {
    auto* customer = Arena.Make<TCustom>();
    customer->SetId(11);
    customer->SetCustomCod(QStringLiteral("S00004"));
    struct TCase {
        const char* Name;
        TProspectStatus Status;
        TProspectStage Stage;
        TCustom* Customer;
        QString Picture;
        QString Arrow;
        bool LinkShown;
        QString Link;
        int Tag;
    };
    // The outcome takes precedence over the stage: only the open deal shows its stage picture,
    // while won and lost deals in psgNegotiating show psWin and psLost.
    const TCase cases[] = {
        {"open", TProspectStatus::psOpen, TProspectStage::psgScheduled, nullptr, QStringLiteral("psgScheduled"), QString(), false,
         QString(), 0},
        {"won", TProspectStatus::psWin, TProspectStage::psgNegotiating, nullptr, QStringLiteral("psWin"),
         QStringLiteral("arrow-win"), true, QStringLiteral("Converter em cliente"), 0},
        {"won and converted", TProspectStatus::psWin, TProspectStage::psgNegotiating, customer, QStringLiteral("psWin"),
         QStringLiteral("arrow-win"), true, QStringLiteral("Convertido - S00004"), 1},
        {"lost", TProspectStatus::psLost, TProspectStage::psgNegotiating, nullptr, QStringLiteral("psLost"),
         QStringLiteral("arrow-lost"), false, QString(), 0},
    };
    for (const TCase& c : cases) {
        Prospec->SetProspectStatusId(int(c.Status));
        Prospec->SetProspectStageId(int(c.Stage));
        // The customer is set in every case, null included, so that the lost deal does not keep
        // the one from the converted case before it.
        Prospec->SetCustomId(c.Customer);
        Header.RefreshFrame(Prospec);
        EXPECT_EQ(Header.imgStatusAndStage->PictureName(), c.Picture) << c.Name;
        EXPECT_EQ(Header.imgLostWin->IconName(), c.Arrow) << c.Name;
        EXPECT_EQ(Header.lblCustomId->isVisible(), c.LinkShown) << c.Name;
        EXPECT_EQ(Header.lblCustomId->isEnabled(), c.LinkShown) << c.Name;
        if (c.LinkShown) {
            EXPECT_EQ(Header.lblCustomId->text(), c.Link) << c.Name;
            // The tag tells the two uses of the link apart: 0 offers the conversion and 1 means a
            // customer already exists.
            EXPECT_EQ(Header.lblCustomId->Tag, c.Tag) << c.Name;
        }
    }
}

TEST_F(HeaderProspec, ALockedLinkStaysHiddenWhateverTheEditState) {
    Prospec->SetProspectStatusId(int(TProspectStatus::psWin));
    Header.RefreshFrame(Prospec);
    Header.SetLinkAllowed(false);
    EXPECT_FALSE(Header.lblCustomId->isEnabled());
    Header.SetLinkAllowed(true);
    EXPECT_TRUE(Header.lblCustomId->isEnabled());
    Header.LockFrameForConvert();
    // Allowing the link after the lock must have no effect: the lock outranks the edit state,
    // whichever call comes last.
    Header.SetLinkAllowed(true);
    EXPECT_FALSE(Header.lblCustomId->isVisible());
    EXPECT_FALSE(Header.lblCustomId->isEnabled());
    EXPECT_EQ(Header.lblCustomId->text(), QStringLiteral("Convertido - ..."));
}

}  // namespace
