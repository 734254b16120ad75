// The cloud folder's rules without a server: the pattern, the club of a
// path, the selection of a listing, the links, the proposed name and the
// save of a download.

#include "ViewModel.Dropbox.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Builds one listing entry with the path in two forms, lower case in Path and as typed in
// PathDisplay, so a rule can match on the first and show the second. The caller owns the entry.
std::unique_ptr<TDP_File_Info> CloudEntry(const QString& aPath, bool aFolder = false) {
    auto e = std::make_unique<TDP_File_Info>();
    e->SetPath(aPath.toLower());
    e->SetPathDisplay(aPath);
    // Without a slash lastIndexOf gives -1, so mid starts at 0 and the whole path becomes the
    // name.
    e->SetFileName(aPath.mid(aPath.lastIndexOf(u'/') + 1));
    e->SetFileId(QStringLiteral("id:") + aPath);
    e->SetIsFolder(aFolder);
    return e;
}

// Flattens a selection to strings, with " [x]" after an entry that has no permission, so one
// comparison checks which entries stay, their order and their marks.
QStringList CloudNames(const TDP_File_InfoList& aList) {
    QStringList out;
    for (const auto& e : aList) out << e->PathDisplay() + (e->HasPermitions() ? QString() : QStringLiteral(" [x]"));
    return out;
}

}  // namespace

TEST(DropboxRules, PatternEscapesTheIdAndTheSection) {
    struct TCase {
        QString Id;
        QString Path;
        bool Match;
    };
    // "77-S0077" fails for the id 7 because a dash must follow the id, and "Comercial/sub/a.pdf"
    // fails because the file must lie directly in the section's folder.
    const TCase cases[] = {
        {"7", "/QENDropBox/Club1/7-S0007/Comercial/a.pdf", true},
        {"7", "/qendropbox/club2/7-outro código/comercial/b.pdf", true},
        {"7", "/QENDropBox/Club1/77-S0077/Comercial/a.pdf", false},
        {"7", "/QENDropBox/Club1/7-S0007/Comercial/sub/a.pdf", false},
        {"7", "/QENDropBox/Club1/7-S0007/Professor/a.pdf", false},
        {"7", "/Other/Club1/7-S0007/Comercial/a.pdf", false},
        // Characters of a regular expression in the id are taken as they are.
        {"7.", "/QENDropBox/Club1/7x-S/Comercial/a.pdf", false},
        {"7.", "/QENDropBox/Club1/7.-S/Comercial/a.pdf", true},
        {"(7|8)", "/QENDropBox/Club1/8-S/Comercial/a.pdf", false},
        {"(7|8)", "/QENDropBox/Club1/(7|8)-S/Comercial/a.pdf", true},
        {".*", "/QENDropBox/Club1/9-S/Comercial/a.pdf", false},
    };
    for (const TCase& c : cases) {
        // The section goes in as "Comercial" while the path is matched in lower case, so the
        // pattern must not depend on the section's case. An invalid expression matches nothing in
        // Qt, so the rows that expect a match also prove that the escaped ids compile.
        const QRegularExpression re(TViewModelDropbox::Pattern(c.Id, QStringLiteral("Comercial")));
        EXPECT_EQ(re.match(c.Path.toLower()).hasMatch(), c.Match) << c.Id.toStdString() << " " << c.Path.toStdString();
    }
}

TEST(DropboxRules, ClubOfPathTakesTheDigitsOfTheClubFolder) {
    qint64 club = 0;
    EXPECT_TRUE(TViewModelDropbox::ClubOfPath(QStringLiteral("/qendropbox/club12/7-s/comercial/a.pdf"), club));
    EXPECT_EQ(club, 12);
    // Digits are joined across letters: "c1l2" gives 1 and 2, read as 12.
    EXPECT_TRUE(TViewModelDropbox::ClubOfPath(QStringLiteral("/qendropbox/c1l2/7-s/comercial/a.pdf"), club));
    EXPECT_EQ(club, 12);
    EXPECT_FALSE(TViewModelDropbox::ClubOfPath(QStringLiteral("/qendropbox/clube/7-s/comercial/a.pdf"), club));
    // Here the only digit is in the client's folder, and it must not pass for a club.
    EXPECT_FALSE(TViewModelDropbox::ClubOfPath(QStringLiteral("/7-s/comercial/a.pdf"), club));
}

TEST(DropboxRules, SelectionLeavesOutSubFoldersAndMarksOtherClubs) {
    // Of seven entries three stay. The folder "old", the file inside it, the file under "Geral"
    // (no digits, so no club) and the one of client 8 drop out. The Club2 file stays but is
    // marked, and a "|" in a file name is no reason to drop it.
    TDP_File_InfoList listing;
    listing.push_back(CloudEntry(QStringLiteral("/QENDropBox/Club1/7-S7/Comercial/a.pdf")));
    listing.push_back(CloudEntry(QStringLiteral("/QENDropBox/Club1/7-S7/Comercial/old"), true));
    listing.push_back(CloudEntry(QStringLiteral("/QENDropBox/Club1/7-S7/Comercial/old/b.pdf")));
    listing.push_back(CloudEntry(QStringLiteral("/QENDropBox/Club2/7-S7/Comercial/outro clube.pdf")));
    listing.push_back(CloudEntry(QStringLiteral("/QENDropBox/Geral/7-S7/Comercial/sem digitos.pdf")));
    listing.push_back(CloudEntry(QStringLiteral("/QENDropBox/Club1/8-S8/Comercial/outro cliente.pdf")));
    listing.push_back(CloudEntry(QStringLiteral("/QENDropBox/Club1/7-S7/Comercial/a|b.pdf")));
    const auto onlyClub1 = [](qint64 aClub) { return aClub == 1; };
    const TDP_File_InfoList shown = TViewModelDropbox::Select(listing, QStringLiteral("7"), QStringLiteral("Comercial"), onlyClub1);
    // From the last of the listing to the first.
    EXPECT_EQ(CloudNames(shown), (QStringList{"/QENDropBox/Club1/7-S7/Comercial/a|b.pdf", "/QENDropBox/Club2/7-S7/Comercial/outro clube.pdf [x]",
                                              "/QENDropBox/Club1/7-S7/Comercial/a.pdf"}));
}

TEST(DropboxRules, LinksCarryTheRowAndParseBack) {
    EXPECT_EQ(TViewModelDropbox::DownloadLink(3, true), QStringLiteral("<a href=\"download:3\"><IMG src=\"import\"></a>"));
    EXPECT_EQ(TViewModelDropbox::DeleteLink(3, true), QStringLiteral("<a href=\"delete:3\"><IMG src=\"delete\"></a>"));
    EXPECT_EQ(TViewModelDropbox::DownloadLink(3, false), QStringLiteral("<a href=\"desabled\"><IMG src=\"desabledDownload\"></a>"));
    EXPECT_EQ(TViewModelDropbox::DeleteLink(3, false), QStringLiteral("<a href=\"desabled\"><IMG src=\"desabledDelete\"></a>"));
    using A = TViewModelDropbox::TLinkAction;
    // Text after the colon must be a whole number from zero up: empty, "x|y" and "-1" all parse to
    // None. The link of a disabled button is told apart as Denied.
    const std::pair<QString, TViewModelDropbox::TLink> cases[] = {
        {"download:3", {A::Download, 3}}, {"delete:0", {A::Delete, 0}}, {"desabled", {A::Denied, -1}},
        {"delete:", {A::None, -1}},       {"download:x|y", {A::None, -1}}, {"delete:-1", {A::None, -1}},
        {"javascript:x", {A::None, -1}},
    };
    for (const auto& c : cases) {
        const TViewModelDropbox::TLink l = TViewModelDropbox::ParseLink(c.first);
        EXPECT_EQ(int(l.Action), int(c.second.Action)) << c.first.toStdString();
        // Row has a meaning only for Download and Delete, so the -1 of the other cases is a
        // filler.
        if (l.Action != A::None && l.Action != A::Denied) {
            EXPECT_EQ(l.Row, c.second.Row);
        }
    }
    EXPECT_EQ(TViewModelDropbox::ProposedName(QStringLiteral("a/b/c.pdf")), QStringLiteral("c.pdf"));
    EXPECT_EQ(TViewModelDropbox::ProposedName(QStringLiteral("c|d.pdf")), QStringLiteral("c|d.pdf"));
    // The root is spelled "QENDropbox" here and "QENDropBox" in the listings above. Paths are
    // matched in lower case, where both are the same folder.
    EXPECT_EQ(TViewModelDropbox::UploadPath(1, QStringLiteral("7"), QStringLiteral("S7"), QStringLiteral("Professor"), QStringLiteral("x.pdf")),
              QStringLiteral("/QENDropbox/Club1/7-S7/Professor/x.pdf"));
}

TEST(DropboxRules, SavedDownloadReplacesOnlyOnSuccessAndTheTemporaryFileGoes) {
    QTemporaryDir dir;
    // The QFile closes when the lambda returns, so the bytes are on disk before SaveDownloaded
    // reads them. EXPECT is used because a gtest ASSERT cannot stand in a function that returns a
    // value.
    const auto write = [&dir](const QString& aName, const QByteArray& aBytes) {
        QFile f(dir.filePath(aName));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(aBytes);
        return f.fileName();
    };
    const QString target = write(QStringLiteral("kept.pdf"), "old");
    const QString temp = write(QStringLiteral("tmp1"), "new");
    ASSERT_TRUE(TViewModelDropbox::SaveDownloaded(temp, target));
    EXPECT_FALSE(QFile::exists(temp));
    QFile t(target);
    ASSERT_TRUE(t.open(QIODevice::ReadOnly));
    EXPECT_EQ(t.readAll(), QByteArray("new"));
    t.close();
    // A target that cannot be written keeps nothing half-written.
    const QString temp2 = write(QStringLiteral("tmp2"), "newer");
    // The parent folder does not exist, so the target cannot be created. The temporary file must
    // go on this path as well as on success.
    EXPECT_FALSE(TViewModelDropbox::SaveDownloaded(temp2, dir.filePath(QStringLiteral("missing/folder/x.pdf"))));
    EXPECT_FALSE(QFile::exists(temp2));
}
