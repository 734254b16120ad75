// Printing and e-mailing of member documents: the names and templates per
// kind, a report answer turned into a private file (never the data folder)
// or an e-mail scheduled on the stand-in (one .eml with the attachment under
// a bare name), and the texts the screen shows.

#include "DataClientStandIn.h"
#include "DB.Client.Email.h"
#include "DB.Schema.Views.h"
#include "Frame.ReportPreview.h"
#include "Frame.h"
#include "FrameworkTestUtil.h"
#include "Member.DocumentOut.h"
#include "Sys.TaskRunner.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QThread>

#include <atomic>

#include <gtest/gtest.h>

namespace {

// The flag and the bytes are set independently, so a test can pair a refusal with a file or a
// success with no bytes. The caller owns the answer and lends it to Deliver as a raw pointer, so
// it has to outlive the job that reads it.
std::unique_ptr<TReportResponse> DocOutAnswer(bool aSuccess, const QByteArray& aFile) {
    auto answer = std::make_unique<TReportResponse>();
    answer->SetSuccess(aSuccess);
    answer->SetReportFile(aFile);
    return answer;
}

// A header and an end marker without a page: enough where the bytes are just copied and compared.
// A test that opens the document takes DocOutRealPdf instead.
const QByteArray kDocOutPdf = QByteArrayLiteral("%PDF-1.4\n% member document\n%%EOF\n");

// Gives the text of the ESysError that Deliver throws, or a null string when it returns normally;
// the outcome is then dropped at once. An exception of another type passes through and fails the
// test.
QString DocOutError(const TMemberDocumentTarget& aTarget, const TReportResponse* aAnswer, TDBClientEmail* aEmail = nullptr) {
    try {
        MemberDocumentOut::Deliver(aTarget, aAnswer, aEmail);
    } catch (const ESysError& e) {
        return e.Message();
    }
    return QString();
}

// Two kinds share template -41, so the template id alone does not tell the documents apart; the
// word in the file name does.
TEST(MemberDocumentOut, WordTemplateAndAttachmentNamePerKind) {
    struct TCase {
        TMemberDocumentKind Kind;
        const char* Word;
        qint32 Template;
    } cases[] = {
        {TMemberDocumentKind::WorkoutPlan, "PlanoTreino", -40},
        {TMemberDocumentKind::PhysicalAssessment, "AvaliacaoFisica", -41},
        {TMemberDocumentKind::NutritionAssessment, "AvaliacaoNutricional", -41},
        {TMemberDocumentKind::MealPlan, "PlanoAlimentar", -30},
        {TMemberDocumentKind::Recommendation, "Recomendacao", -31},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(MemberDocumentOut::Word(c.Kind), QLatin1String(c.Word));
        EXPECT_EQ(MemberDocumentOut::TemplateId(c.Kind), c.Template) << c.Word;
        // With the number given, the name is fixed: member code, underscore, word, number.
        // WorkoutPlan with 0 gives "S00004_PlanoTreino0.pdf", so zero is written as one digit and
        // not left out.
        EXPECT_EQ(MemberDocumentOut::AttachmentName(c.Kind, QStringLiteral("S00004"), 0), QStringLiteral("S00004_") + QLatin1String(c.Word) + QStringLiteral("0.pdf"));
    }
    EXPECT_EQ(MemberDocumentOut::AttachmentName(TMemberDocumentKind::MealPlan, QStringLiteral("S1"), 999999), QStringLiteral("S1_PlanoAlimentar999999.pdf"));
    // The random number: 0..999999 in decimal, without leading zeros.
    const QRegularExpression form(QStringLiteral("^S00004_PlanoTreino(0|[1-9][0-9]{0,5})\\.pdf$"));
    // Collects the distinct names, so a repeated number shows as a smaller set.
    QSet<QString> names;
    for (int i = 0; i < 50; ++i) {
        const QString name = MemberDocumentOut::AttachmentName(TMemberDocumentKind::WorkoutPlan, QStringLiteral("S00004"));
        EXPECT_TRUE(form.match(name).hasMatch()) << name.toStdString();
        names.insert(name);
    }
    // Fifty draws from a million numbers may repeat now and then, so exactly 50 names would be a
    // flaky demand. More than 40 still fails a constant or a badly mixed number.
    EXPECT_GT(names.size(), 40);
}

TEST(MemberDocumentOut, PrintMakesAPrivateFileOutsideTheDataFolder) {
    const auto answer = DocOutAnswer(true, kDocOutPdf);
    // The last value of the target chooses the way out: false asks for a file, true for an e-mail.
    // No e-mail client is passed, since printing needs none.
    TMemberDocumentOutcome outcome = MemberDocumentOut::Deliver({TMemberDocumentKind::PhysicalAssessment, 5, QStringLiteral("S00004"), false}, answer.get());
    // An assertion and not an expectation, because the path is read through this pointer below.
    ASSERT_TRUE(outcome.File);
    EXPECT_FALSE(outcome.Scheduled);
    const QString path = outcome.File->Path();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), kDocOutPdf);
    // Closed before the outcome lets go of the file further down, since Windows refuses to delete
    // a file that is still open here.
    file.close();
    // The mask keeps the read and write bits of group and others; the result is empty when none of
    // the four is set. The owner's own bits are not looked at.
    EXPECT_EQ(QFileInfo(path).permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther), QFile::Permissions());
    EXPECT_TRUE(path.startsWith(QDir::tempPath()));
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // The empty check comes first because every path starts with an empty string, and the test
    // would then fail on a system that reports no data folder.
    EXPECT_FALSE(!data.isEmpty() && path.startsWith(data)) << path.toStdString();
    // Drops the reference this test holds. The printed file lives as long as its holder, so the
    // path must be gone from the disk right after.
    outcome.File.reset();
    EXPECT_FALSE(QFile::exists(path));
}

TEST(MemberDocumentOut, AnswerWithoutSuccessOrFileIsAPrintError) {
    // Carries valid bytes, so the missing success flag must be enough on its own to refuse the
    // answer. The next one is the reverse: success, but nothing to print or attach.
    const auto failed = DocOutAnswer(false, kDocOutPdf);
    const auto empty = DocOutAnswer(true, QByteArray());
    // Both ways out must refuse with the same text. No server is set up in this test, so the
    // answer has to be checked before any e-mail is tried.
    for (const bool email : {false, true}) {
        const TMemberDocumentTarget target{TMemberDocumentKind::WorkoutPlan, 5, QStringLiteral("S00004"), email};
        EXPECT_EQ(DocOutError(target, nullptr), MemberDocumentOut::PrintError);
        EXPECT_EQ(DocOutError(target, failed.get()), MemberDocumentOut::PrintError);
        EXPECT_EQ(DocOutError(target, empty.get()), MemberDocumentOut::PrintError);
    }
}

// A frame whose runner runs the jobs, and what reached the preview.
struct TDocOutHost {
    // Declared before Tasks, so the runner is destroyed while the frame that shows its outcomes
    // still exists.
    TfrFrame Frame;
    // Held by pointer so that a test can destroy the runner early, as a closing editor does, and
    // keep the frame.
    std::unique_ptr<TTaskRunner> Tasks = std::make_unique<TTaskRunner>();
    // Each entry holds a reference, which keeps the printed file on the disk while the test looks
    // at it.
    QList<std::shared_ptr<TPrintedFile>> Shown;
    // The returned function points back to this host, so the host must stay in place until the
    // jobs have ended.
    TMemberDocumentPreview Preview() {
        return [this](std::shared_ptr<TPrintedFile> aFile) { Shown.append(std::move(aFile)); };
    }
};

TEST(MemberDocumentOut, RunShowsTheFileTheTextOrTheError) {
    TDocOutHost host;
    const auto answer = DocOutAnswer(true, kDocOutPdf);
    // The job runs on a worker and reads the answer by reference. The wait below is therefore
    // needed before the answer can go out of scope, not just before the checks.
    MemberDocumentOut::Run(*host.Tasks, QStringLiteral("print"),
        [&answer] { return MemberDocumentOut::Deliver({TMemberDocumentKind::MealPlan, 5, QStringLiteral("S1"), false}, answer.get()); }, &host.Frame,
        host.Preview());
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    ASSERT_EQ(host.Shown.size(), 1);
    // A printed document speaks for itself in the preview, so no information popup may open beside
    // it.
    EXPECT_FALSE(host.Frame.IsPopupOpen(TfrFrame::TBasePopup::Info));

    // Scheduled: the text, no preview.
    MemberDocumentOut::Run(*host.Tasks, QStringLiteral("print"), [] { return TMemberDocumentOutcome{nullptr, true}; }, &host.Frame, host.Preview());
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    // Still the one file of the first run: an outcome that was scheduled carries no file and must
    // not call the preview.
    EXPECT_EQ(host.Shown.size(), 1);
    EXPECT_EQ(FrameworkTest::PopupText(host.Frame, TfrFrame::TBasePopup::Info), MemberDocumentOut::Sent);

    // Deliver throws on this answer inside the worker. The error has to cross to the GUI thread
    // and end as the text of the frame's error popup.
    const auto failed = DocOutAnswer(false, QByteArray());
    MemberDocumentOut::Run(*host.Tasks, QStringLiteral("print"),
        [&failed] { return MemberDocumentOut::Deliver({TMemberDocumentKind::MealPlan, 5, QStringLiteral("S1"), true}, failed.get()); }, &host.Frame,
        host.Preview());
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    EXPECT_EQ(FrameworkTest::PopupText(host.Frame, TfrFrame::TBasePopup::Error), MemberDocumentOut::PrintError);
}

// The job is held on a flag until its runner is gone, so its result is certain to arrive too late.
TEST(MemberDocumentOut, ResultOfAClosedEditorIsDropped) {
    TDocOutHost host;
    // Atomic because the test's thread sets it while the worker polls it.
    std::atomic_bool release{false};
    const auto answer = DocOutAnswer(true, kDocOutPdf);
    MemberDocumentOut::Run(*host.Tasks, QStringLiteral("print"),
        [&] {
            while (!release) QThread::msleep(2);
            return MemberDocumentOut::Deliver({TMemberDocumentKind::WorkoutPlan, 5, QStringLiteral("S1"), false}, answer.get());
        },
        &host.Frame, host.Preview());
    // Must come before the release; the other way round the result could arrive first and the test
    // would prove nothing. The job spins until the flag is set, so a runner that waited for it on
    // destruction would hang here.
    host.Tasks.reset();  // the editor closes while the report is on its way
    release = true;
    // The wait does not go through the destroyed runner. It lets the job finish, so that the
    // locals it captured by reference are still there while it runs.
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    EXPECT_TRUE(host.Shown.isEmpty());
}

// Against the stand-in: the e-mail in the outbox.
class MemberDocumentOutStandIn : public DCTest::TStandInFixture {
protected:
    // Searches the subfolders too and sorts the paths, because a directory iterator promises no
    // order and the lists are compared as a whole.
    static QStringList Mails() {
        QStringList files;
        QDirIterator it(Outbox(), {QStringLiteral("*.eml")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) files << it.next();
        files.sort();
        return files;
    }
    // Subtracts the earlier list from the present one and reads the single mail left. With none or
    // several it returns a marker such as "<0 new mails>", which matches no expectation and
    // explains the failure in the log. Take aBefore right before the sending.
    static QString NewMailText(const QStringList& aBefore) {
        QStringList now = Mails();
        for (const QString& f : aBefore) now.removeAll(f);
        if (now.size() != 1) return QStringLiteral("<%1 new mails>").arg(now.size());
        QFile file(now.first());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    // An unknown code gives 0, since an empty result converts to zero; the tests assert a positive
    // id before they use it.
    static qint32 MemberId(const char* aCode) {
        return Scalar(QStringLiteral("SELECT \"Id\" FROM \"Custom\" WHERE \"CustomCod\" = ?"), {QLatin1String(aCode)}).toInt();
    }
};

// A one-page PDF, as the report server sends it.
QByteArray DocOutRealPdf() {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block ends the painter first and the writer second, in reverse order of
        // declaration. The closing part of the PDF is written only then, so the bytes are complete
        // once the block is left.
        QPdfWriter writer(&buffer);
        QPainter painter(&writer);
        painter.drawText(100, 100, QStringLiteral("Plano de treino"));
    }
    return bytes;
}

TEST(MemberDocumentOut, PrintedPlanShowsInThePreviewAndGoesWhenItCloses) {
    TDocOutHost host;
    TFrameReportPreview preview;
    const auto answer = DocOutAnswer(true, DocOutRealPdf());
    MemberDocumentOut::Run(*host.Tasks, QStringLiteral("print"),
        [&answer] { return MemberDocumentOut::Deliver({TMemberDocumentKind::WorkoutPlan, 5, QStringLiteral("S1"), false}, answer.get()); },
        &host.Frame, MemberDocumentOut::PreviewIn(&preview, QStringLiteral("PLANO DE TREINO")));
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    ASSERT_TRUE(preview.File());
    // The path is copied as text now, because the preview gives up its file when it closes and the
    // last check still needs the name.
    const QString path = preview.File()->Path();
    // One page proves that the document was really opened, not just handed over.
    EXPECT_EQ(preview.Document()->pageCount(), 1);
    EXPECT_TRUE(QFile::exists(path));
    // Closing must release the last reference to the file, which deletes it from the disk.
    preview.CloseReportPreview();
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(MemberDocumentOutStandIn, EmailGoesToTheOutboxUnderItsNameAndOnlyWithAnAddress) {
    const qint32 member = MemberId("S00004");
    ASSERT_GT(member, 0);
    // The address is written here so that the test does not depend on what the database held for
    // this member.
    Exec(QStringLiteral("UPDATE main.\"Entity\" SET \"Email\" = ? WHERE \"Id\" = ?"), {QStringLiteral("s4@exemplo.pt"), member});
    const auto answer = DocOutAnswer(true, kDocOutPdf);

    QStringList before = Mails();
    const TMemberDocumentOutcome sent = MemberDocumentOut::Deliver({TMemberDocumentKind::WorkoutPlan, member, QStringLiteral("S00004"), true}, answer.get());
    EXPECT_TRUE(sent.Scheduled);
    // The e-mail way leaves no file behind for the caller to show or delete.
    EXPECT_FALSE(sent.File);
    const QString mail = NewMailText(before);
    EXPECT_TRUE(mail.contains(QStringLiteral("s4@exemplo.pt"))) << mail.toStdString();
    // The number is random, so the pattern accepts one to six digits; the quote after the equals
    // sign is optional because a mail header may carry the name with or without it.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("filename=\"?S00004_PlanoTreino[0-9]{1,6}\\.pdf")).match(mail).hasMatch()) << mail.toStdString();

    // A name with folders arrives as a bare file name.
    before = Mails();
    TDBClientEmail email;
    // Goes past Deliver, which builds its own names, to send a name with both kinds of separator.
    // Everything up to the last one, here the backslash, must be cut, leaving
    // "S00004_Recomendacao7.pdf".
    const auto odd = email.ScheduleGenericEmail(member, 1, -31, answer.get(), QStringLiteral("../../etc\\S00004_Recomendacao7.pdf"));
    ASSERT_TRUE(DCTest::Written(odd.get()));
    const QString oddMail = NewMailText(before);
    EXPECT_TRUE(oddMail.contains(QStringLiteral("S00004_Recomendacao7.pdf"))) << oddMail.toStdString();
    EXPECT_FALSE(oddMail.contains(QStringLiteral("../"))) << oddMail.toStdString();

    // Without an address: the server's text, nothing in the outbox.
    Exec(QStringLiteral("UPDATE main.\"Entity\" SET \"Email\" = NULL WHERE \"Id\" = ?"), {member});
    before = Mails();
    // The answer itself is good, so the error is the server's refusal and not PrintError: Deliver
    // has to pass that text on unchanged.
    EXPECT_EQ(DocOutError({TMemberDocumentKind::PhysicalAssessment, member, QStringLiteral("S00004"), true}, answer.get()),
              QStringLiteral("Entidade sem email!"));
    // Comparing the whole lists shows that the refusal added no mail and removed none.
    EXPECT_EQ(Mails(), before);
}

TEST_F(MemberDocumentOutStandIn, SubjectFollowsTheTemplate) {
    const qint32 member = MemberId("S00003");
    ASSERT_GT(member, 0);
    Exec(QStringLiteral("UPDATE main.\"Entity\" SET \"Email\" = ? WHERE \"Id\" = ?"), {QStringLiteral("s3@exemplo.pt"), member});
    const auto answer = DocOutAnswer(true, kDocOutPdf);
    QSet<QString> subjects;
    // One kind for each template: NutritionAssessment is left out because it shares -41 with
    // PhysicalAssessment and would bring no subject of its own.
    for (TMemberDocumentKind kind : {TMemberDocumentKind::WorkoutPlan, TMemberDocumentKind::PhysicalAssessment,
                                     TMemberDocumentKind::MealPlan, TMemberDocumentKind::Recommendation}) {
        const QStringList before = Mails();
        EXPECT_TRUE(MemberDocumentOut::Deliver({kind, member, QStringLiteral("S00003"), true}, answer.get()).Scheduled);
        const QString mail = NewMailText(before);
        // The (?m) option lets the anchors match at every line of the mail, and the optional
        // carriage return accepts both kinds of line ending.
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("(?m)^Subject: (.*)\\r?$")).match(mail);
        ASSERT_TRUE(m.hasMatch()) << mail.toStdString();
        subjects.insert(m.captured(1));
    }
    // Equal subjects fall together in the set, so four entries mean that each template brought a
    // different one.
    EXPECT_EQ(subjects.size(), 4);
}

}  // namespace
