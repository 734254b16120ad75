/*
 * Checks how the settings load from, and write back to, the ini file on disk. A test usually puts
 * values into the file, calls Start() to reload the singleton from it, then compares what the
 * getters return with what the file now holds. Loading also writes: it fills in missing keys,
 * overwrites the forced ones and stamps the first start. The year and the date affect the outcome,
 * so the fixture replaces the program's clock, and the clock must be set before Start() wherever
 * the load depends on it.
 */
#include "Sys.InitApp.h"
#include "Sys.VarSettingsVantor.h"

#include <QFile>
#include <QSet>
#include <functional>
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

// Section of the ini file that holds the module's keys. Values kept per club go to a section with
// the club number appended, such as R7XVantor12.
const QString kModule = QStringLiteral("R7XVantor");

class SettingsVantor : public ::testing::Test {
protected:
    void SetUp() override {
        TSysInitApp::GetInstance().ResetForTests();
        TSysInitApp::GetInstance().SetAppInfo(TModuleId::R7XVantor, 4, 1, 161, "");
        QFile::remove(TSysVarConfig::IniFileName());
        // Needed before the first Start(), because that load stamps the rating date and looks at
        // the year for PrinterDrivers.
        SetNow(TDateTime::EncodeDateTime(2024, 6, 10, 10, 30));
    }
    void TearDown() override {
        // The installed clock captures this fixture by pointer, so it has to be removed before the
        // fixture is destroyed.
        TDateTime::SetClock({});
        QFile::remove(TSysVarConfig::IniFileName());
        TestSupport::RestoreIdentity();
    }
    void SetNow(TDateTime aNow) {
        FNow = aNow;
        // The lambda reads FNow at the time of the call, so the settings see the date of the
        // latest SetNow() without a restart.
        TDateTime::SetClock([this] { return FNow; });
    }
    // A fresh start of the program on the current file.
    TSysVarSettingsVantor& Start() {
        // The object is the same one every time: a reference from an earlier Start() stays valid
        // but shows the reloaded values. The file has been loaded when this returns, which the
        // forced-key test relies on when it reads the file before calling a getter.
        auto& s = TSysVarSettingsVantor::GetInstance();
        s.ResetForTests();
        return s;
    }
    // Opens the file anew at each call, so that a check sees what has reached the disk and not the
    // singleton's memory.
    static TIniFile File() { return TIniFile(TSysVarConfig::IniFileName()); }
    static QString Stored(const QString& aSection, const QString& aKey) {
        // The marker tells an absent key from one stored with an empty value, as WarningMessage is
        // by default.
        return File().ReadString(aSection, aKey, QStringLiteral("<missing>"));
    }
    static void Store(const QString& aSection, const QString& aKey, const QString& aValue) {
        // Changes the file behind the singleton's back, like a hand edit; the settings pick it up
        // at the next Start().
        TIniFile(TSysVarConfig::IniFileName()).WriteString(aSection, aKey, aValue);
    }

    TDateTime FNow;
};

TEST_F(SettingsVantor, NewFileGetsEveryKeyWithItsDefault) {
    auto& s = Start();
    EXPECT_EQ(s.ModuleSection(), kModule);

    // Defaults seen through the properties and as written to the new file.
    struct Case {
        // Key in the file and getter are given separately because their names can differ:
        // ButtonTextActiveFillColor is read through ButtonTextActiveColor().
        const char* Key;
        const char* Stored;
        std::function<QString(TSysVarSettingsVantor&)> Read;
        const char* Value;
    };
    // Numbers and flags are turned into text, so that one table can compare getters of different
    // types; a flag reads as "1" or "0".
    const auto num = [](int v) { return QString::number(v); };
    const auto flag = [](bool v) { return QString::number(v ? 1 : 0); };
    const Case cases[] = {
        {"NumberCopiesInvoice", "1", [&](auto& x) { return num(x.NumberCopiesInvoice()); }, "1"},
        {"PrinterColumn", "48", [&](auto& x) { return num(x.PrinterColumn()); }, "48"},
        {"PrinterRound", "###,##0.00", [](auto& x) { return x.PrinterRound(); }, "###,##0.00"},
        {"UseActivePrinter", "1", [&](auto& x) { return flag(x.UseActivePrinter()); }, "1"},
        {"SelectPrinter", "1", [&](auto& x) { return flag(x.SelectPrinter()); }, "1"},
        {"OpenCashBox", "0", [&](auto& x) { return flag(x.OpenCashBox()); }, "0"},
        {"IdleTime", "15", [&](auto& x) { return num(x.IdleTime()); }, "15"},
        {"LoginSubTitle", "Vantor", [](auto& x) { return x.LoginSubTitle(); }, "Vantor"},
        {"MenuSideColor", "$FF232b31", [](auto& x) { return x.MenuSideColor(); }, "$FF232b31"},
        {"MenuSideEmptyColor", "$00FFFFFF", [](auto& x) { return x.MenuSideEmptyColor(); }, "$00FFFFFF"},
        {"Graph01Color", "$FFF1E70D", [](auto& x) { return x.Graph01Color(); }, "$FFF1E70D"},
        {"Graph14Color", "$FF9E191B", [](auto& x) { return x.Graph14Color(); }, "$FF9E191B"},
        {"ClubName", "Clube indefinido", [](auto& x) { return x.ClubName(); }, "Clube indefinido"},
        {"CompanyName", "Empresa indefinida", [](auto& x) { return x.CompanyName(); }, "Empresa indefinida"},
        {"CompanyId", "0", [&](auto& x) { return num(x.CompanyId()); }, "0"},
        {"CurrencyCode", "EUR", [](auto& x) { return x.CurrencyCode(); }, "EUR"},
        {"KeystilePath", "C:\\Program Files (x86)\\QEN\\Keystile\\Keystile.exe", [](auto& x) { return x.KeystilePath(); },
         "C:\\Program Files (x86)\\QEN\\Keystile\\Keystile.exe"},
        {"GridLinkColor", "#266BA6", [](auto& x) { return x.GridLinkColor(); }, "#266BA6"},
        {"AssessmentGraphColor1", "$FF232B31", [](auto& x) { return x.AssessmentGraphColor1(); }, "$FF232B31"},
        {"WarningMessage", "", [](auto& x) { return x.WarningMessage(); }, ""},
        {"NoPictureColor", "$FFE9EBF0", [](auto& x) { return x.NoPictureColor(); }, "$FFE9EBF0"},
        {"Specific", "0", [&](auto& x) { return flag(x.Specific()); }, "0"},
        // forced keys are written with their fixed value
        {"MultiTab", "1", [&](auto& x) { return flag(x.MultiTab()); }, "1"},
        {"MainTitle", "Vantor Cloud", [](auto& x) { return x.MainTitle(); }, "Vantor Cloud"},
        {"ButtonTextActiveFillColor", "$FFEFEFEF", [](auto& x) { return x.ButtonTextActiveColor(); }, "$FFEFEFEF"},
        {"EventTypeAvailable", "$FFebf5fc", [](auto& x) { return x.EventTypeAvailable(); }, "$FFebf5fc"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Stored(kModule, c.Key), QString::fromUtf8(c.Stored)) << c.Key;
        EXPECT_EQ(c.Read(s), QString::fromUtf8(c.Value)) << c.Key;
    }

    const QStringList keys = File().ReadSection(kModule);
    // Adding or dropping a key in the load table or among the forced keys means changing this sum,
    // now 137. The next check compares it with the number of distinct names, so a key written
    // twice would show.
    EXPECT_EQ(keys.size(), 92 + 45);  // the load table and the forced keys, each once
    EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()).size(), keys.size());
    // These must not appear in the module section. DocumenSector belongs to the club sections, and
    // ButtonTextActiveColor is a getter's name whose key is spelt ButtonTextActiveFillColor.
    for (const char* memoryOnly : {"ATUser", "ATPass", "DeniedRoleUIForImport", "FormFontErrorColor",
                                   "ButtonTextActiveColor", "DocumenSector"})
        EXPECT_FALSE(keys.contains(QString::fromLatin1(memoryOnly))) << memoryOnly;

    // the rating section with the stamped first start
    EXPECT_EQ(Stored("Rating", "RatingDone"), "0");
    // The date comes from the fixture's clock, set to 10 June 2024, and is stored without the time
    // of day.
    EXPECT_EQ(Stored("Rating", "RatingAskedDate"), "2024.06.10");

    // The start value is a single dot, not an empty text, so a test for emptiness does not
    // recognise it.
    EXPECT_EQ(s.DeniedRoleUIForImport(), ".");
    EXPECT_EQ(s.FormFontErrorColor(), "$FFC70039");
    EXPECT_EQ(s.WktTherapeuticTraining(), "$FF00B980");
}

TEST_F(SettingsVantor, ForcedKeysReplaceStoredValuesAtEveryLoad) {
    struct Case {
        const char* Key;
        const char* Hand;  // a hand-edited value in the file
        const char* Fixed;
    };
    const Case cases[] = {
        {"MultiTab", "0", "1"},
        {"JustOneTabPerFormType", "0", "1"},
        {"MainTitle", "Outro", "Vantor Cloud"},
        {"ButtonTextInactiveFillColor", "$FF000000", "$FF232b31"},
        {"PPSSSelectedColor", "$FF000000", "$FFC0C0C0"},
    };
    // Written before the start, so the load meets keys that already exist; a forced key must be
    // replaced even then, whereas an ordinary key keeps its stored value.
    for (const Case& c : cases) Store(kModule, c.Key, c.Hand);
    auto& s = Start();
    // The fixed value must be in the file as well as in memory: MultiTab stored as "0" reads back
    // as "1".
    for (const Case& c : cases) EXPECT_EQ(Stored(kModule, c.Key), c.Fixed) << c.Key;
    EXPECT_TRUE(s.MultiTab());
    EXPECT_TRUE(s.JustOneTabPerFormType());
    EXPECT_EQ(s.ButtonTextInactiveColor(), "$FF232b31");
}

TEST_F(SettingsVantor, StoredValuesSurviveARestart) {
    // The three colours differ from each other, so two keys read into each other's fields would be
    // noticed.
    Store(kModule, "MenuSideSub1Color", "$11223344");
    Store(kModule, "MenuSideSub2Color", "$55667788");
    Store(kModule, "MenuSideEmptyColor", "$99AABBCC");
    Store(kModule, "IdleTime", "30");
    Store(kModule, "ActivePOSPrinter", "2");  // any non-zero integer is true
    Store(kModule, "PrinterColumn", "abc");   // not an integer: the default
    auto& s = Start();
    EXPECT_EQ(s.MenuSideSub1Color(), "$11223344");
    EXPECT_EQ(s.MenuSideSub2Color(), "$55667788");
    EXPECT_EQ(s.MenuSideEmptyColor(), "$99AABBCC");
    EXPECT_EQ(s.IdleTime(), 30);
    EXPECT_TRUE(s.ActivePOSPrinter());
    EXPECT_EQ(s.PrinterColumn(), 48);

    // a setter writes at once, so the value survives the next start
    s.SetIdleTime(5);
    s.SetUsePrinter("Balcão 1");
    EXPECT_EQ(Stored(kModule, "IdleTime"), "5");
    // Start() resets the singleton, so the 5 and the printer name below can only have come from
    // the file. The "ã" also checks that text outside ASCII survives the round trip.
    auto& again = Start();
    EXPECT_EQ(again.IdleTime(), 5);
    EXPECT_EQ(again.UsePrinter(), "Balcão 1");
}

TEST_F(SettingsVantor, MemoryOnlyValuesNeverReachTheFileAndResetAtLoad) {
    auto& s = Start();
    s.SetATUser("123456789/1");
    s.SetATPass("segredo-AT");
    s.SetDeniedRoleUIForImport("#50;");
    s.SetCompanyId(3);
    s.SetCurrencyCode("USD");
    s.SetCompanyTaxRegistrationNr("500000000");
    // Searches the raw bytes rather than single keys, so a value written under any key or section
    // would be found.
    const QByteArray file = [] {
        QFile f(TSysVarConfig::IniFileName());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    EXPECT_FALSE(file.contains("segredo-AT"));
    EXPECT_FALSE(file.contains("123456789/1"));
    EXPECT_FALSE(file.contains("USD"));
    // The load had written the default 0, and SetCompanyId(3) leaves it there: the key exists in
    // the file, but the setter changes memory alone.
    EXPECT_EQ(Stored(kModule, "CompanyId"), "0");

    // A reload on the running object, without the full reset of Start(). It empties the AT login
    // and puts the deny list back to its dot, but the tax registration number keeps the value set
    // above.
    s.LoadConfigIni();
    EXPECT_EQ(s.ATUser(), "");
    EXPECT_EQ(s.ATPass(), "");
    EXPECT_EQ(s.DeniedRoleUIForImport(), ".");
    EXPECT_EQ(s.CompanyTaxRegistrationNr(), "500000000");
}

TEST_F(SettingsVantor, PrinterDriversFollowsTheYear) {
    struct Case {
        int Year;
        const char* Stored;
        // Without a value the setter is not called, and the row shows the effect of the load
        // alone.
        std::optional<bool> Set;
        bool Reads;
        const char* File;
    };
    const Case cases[] = {
        {2021, "0", std::nullopt, false, "0"},
        {2021, "1", std::nullopt, true, "1"},
        {2021, "1", false, false, "0"},
        {2022, "0", std::nullopt, true, "1"},  // every load from 2022 writes true
        {2024, "0", false, true, "1"},         // the setter keeps true
    };
    for (const Case& c : cases) {
        // The year has to be in place before Start(), since the load itself decides by it. With
        // 2022 and a stored "0", the load turns the value to true and writes "1"; with 2021 the
        // "0" stays.
        SetNow(TDateTime::EncodeDateTime(c.Year, 3, 1));
        Store(kModule, "PrinterDrivers", c.Stored);
        auto& s = Start();
        if (c.Set) s.SetPrinterDrivers(*c.Set);
        EXPECT_EQ(s.PrinterDrivers(), c.Reads) << c.Year << " " << c.Stored;
        EXPECT_EQ(Stored(kModule, "PrinterDrivers"), c.File) << c.Year << " " << c.Stored;
    }
}

TEST_F(SettingsVantor, DefaultDocumentsFollowTheClubInUse) {
    auto& s = Start();
    // Selects the section for the document defaults, so it must come before the setters: club 12
    // leads to R7XVantor12.
    s.SetClubId(12);
    s.SetDocumenSector(5);
    EXPECT_EQ(Stored("R7XVantor12", "DocumenSector"), "5");
    EXPECT_EQ(s.DocumenSector(), 5);

    s.SetClubId(7);
    // Club 7 has nothing stored, so it gets the marker value -9999997 rather than club 12's 5, and
    // the marker is then found in its own section too.
    EXPECT_EQ(s.DocumenSector(), TSysVarSettingsVantor::NoDocumentDefault);
    EXPECT_EQ(Stored("R7XVantor7", "DocumenSector"), "-9999997");

    // 0 changes the value in memory only; the next read gives the stored one
    s.SetDocumenSector(0);
    EXPECT_EQ(Stored("R7XVantor7", "DocumenSector"), "-9999997");
    EXPECT_EQ(s.DocumenSector(), -9999997);
    // Going back to club 12 finds its 5 untouched by what was done under club 7.
    s.SetClubId(12);
    EXPECT_EQ(s.DocumenSector(), 5);

    // the other three keys live in the same club section
    s.SetDocumenSetting(8);
    s.SetDocumenSectorSupplie(9);
    s.SetDocumenSettingSupplie(10);
    EXPECT_EQ(Stored("R7XVantor12", "DocumenSetting"), "8");
    EXPECT_EQ(Stored("R7XVantor12", "DocumenSectorSupplie"), "9");
    EXPECT_EQ(Stored("R7XVantor12", "DocumenSettingSupplie"), "10");
    s.SetClubId(7);
    EXPECT_EQ(s.DocumenSettingSupplie(), -9999997);
    // The plain module section never receives the key, so a default cannot leak from one club to
    // another through it.
    EXPECT_FALSE(File().ValueExists(kModule, "DocumenSector"));
}

TEST_F(SettingsVantor, WarningMessageLineBreaks) {
    struct Case {
        const char* Stored;
        const char* Shown;
    };
    // Each "#" becomes a CR LF pair, so "##" gives two breaks. Text with a font colour tag is left
    // whole: in the third row both the "#" of the colour and the one before the 1 stay.
    const Case cases[] = {
        {"Linha um#Linha dois", "Linha um\r\nLinha dois"},
        {"##", "\r\n\r\n"},
        {"<font color=\"#FF0000\">Aviso</font> #1", "<font color=\"#FF0000\">Aviso</font> #1"},
        {"Font Color #1", "Font Color \r\n1"},  // the HTML test is case-sensitive
        {"sem marcas", "sem marcas"},
    };
    for (const Case& c : cases) {
        Store(kModule, "WarningMessage", c.Stored);
        auto& s = Start();
        EXPECT_EQ(s.WarningMessage(), QString::fromUtf8(c.Shown)) << c.Stored;
        // the file keeps the text as it was written
        EXPECT_EQ(Stored(kModule, "WarningMessage"), QString::fromUtf8(c.Stored));
    }
}

// The prompt appears once five whole days have passed since the stored date, unless it was
// answered. A date without a time counts from midnight: from 5 June to 10 June 10:30 is 5 days and
// 10.5 hours, which is enough, while from 6 June it is one day less.
TEST_F(SettingsVantor, RatingPromptDelay) {
    struct Case {
        const char* Asked;
        bool Done;
        bool Shows;
    };
    // now is 2024-06-10 10:30
    const Case cases[] = {
        {"2024.06.06", false, false},  // four whole days
        {"2024.06.05", false, true},   // five
        {"2024.05.01", false, true},
        {"2024.05.01", true, false},   // answered: never again
        {"2024.06.12", false, false},  // a date ahead of today
        {"06-05-2024", false, false},  // unreadable: counts as today
        {"2024.02.30", false, false},
        {"2024.06.05 23.59.59", false, false},  // with a time: 4 days 10.5 hours
    };
    for (const Case& c : cases) {
        // Both keys are rewritten for every row, so no row inherits the answer or date of the one
        // before.
        Store("Rating", "RatingAskedDate", c.Asked);
        Store("Rating", "RatingDone", c.Done ? "1" : "0");
        auto& s = Start();
        // Holds for the unreadable dates too: they count as today in the calculation, but their
        // text in the file is not replaced.
        EXPECT_EQ(s.RatingAskedDate(), c.Asked) << "a stored date is not stamped again";
        EXPECT_EQ(s.ShouldShowRating(), c.Shows) << c.Asked << (c.Done ? " done" : "");
    }
}

TEST_F(SettingsVantor, RatingPromptMarks) {
    auto& s = Start();
    EXPECT_FALSE(s.ShouldShowRating());  // stamped today at the first start

    // The stamp of 10 June carries no time, so 8:00 on 15 June already makes five whole days. The
    // clock moves without a restart because the settings ask for the time at each check.
    SetNow(TDateTime::EncodeDateTime(2024, 6, 15, 8, 0));
    EXPECT_TRUE(s.ShouldShowRating());
    // Starts the waiting time again from 15 June, which hides the prompt until another five days
    // are over.
    s.MarkRatingAsked();
    EXPECT_EQ(Stored("Rating", "RatingAskedDate"), "2024.06.15");
    EXPECT_FALSE(s.ShouldShowRating());

    SetNow(TDateTime::EncodeDateTime(2024, 6, 25));
    EXPECT_TRUE(s.ShouldShowRating());
    // Ten days have passed by now, so it is the answer and not the date that hides the prompt from
    // here on.
    s.MarkRatingDone();
    EXPECT_EQ(Stored("Rating", "RatingDone"), "1");
    EXPECT_FALSE(s.ShouldShowRating());
    // After a reload the flag has to come from the file, which shows that the answer outlasts the
    // running program.
    EXPECT_FALSE(Start().ShouldShowRating());
}

}  // namespace
