// The help desk, the rating prompt and the start of the access-control
// program, against the stand-in (its outbox holds what reached support).

#include "Frame.HelpDesk.h"
#include "Frame.MyDialog.h"
#include "Frame.Rating.h"
#include "Shell.AccessProgram.h"
#include "Shell.Layer.h"
#include "ShellTestUtil.h"
#include "View.Main.R7XOffice.h"
#include "ViewModel.HelpDesk.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

class ShellSupport : public ShellTest::ShellStandIn {
protected:
    void SetUp() override {
        ShellStandIn::SetUp();
        auto& s = TSysVarSettingsVantor::GetInstance();
        // Read before the window is built, so that nothing the window does to these settings can
        // end up in the values put back later.
        FRatingDone = s.RatingDone();
        FRatingAsked = s.RatingAskedDate();
        FKeystile = s.KeystilePath();
        FWindow = std::make_unique<TViewMainR7XOffice>();
        // Records the address and reports success, so a test can compare FOpened and no browser is
        // started. The lambda holds the fixture, which therefore has to outlive the window.
        FWindow->OpenUrl = [this](const QString& aUrl) {
            FOpened << aUrl;
            return true;
        };
        FBefore = outboxFiles();
    }
    void TearDown() override {
        // The window goes first: it still holds the lambda over the fixture, and nothing it does
        // while closing may come after the settings are put back.
        FWindow.reset();
        auto& s = TSysVarSettingsVantor::GetInstance();
        s.SetRatingDone(FRatingDone);
        s.SetRatingAskedDate(FRatingAsked);
        s.SetKeystilePath(FKeystile);
        ShellStandIn::TearDown();
    }
    static QStringList outboxFiles() {
        return QDir(Outbox()).entryList({QStringLiteral("*.eml")}, QDir::Files, QDir::Name);
    }
    // A file that cannot be opened reads as empty text, so a check on its contents fails instead
    // of the test stopping here.
    static QString outboxText(const QString& aName) {
        QFile f(QDir(Outbox()).filePath(aName));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    // Compares by file name: with a and b there at SetUp and a, b and c now, the result is c. It
    // counts from SetUp and not from the previous call, so a later check in the same test also
    // covers everything sent earlier in it.
    QStringList NewMail() const {
        QStringList now = outboxFiles();
        for (const QString& f : FBefore) now.removeAll(f);
        return now;
    }

    std::unique_ptr<TViewMainR7XOffice> FWindow;
    QStringList FOpened;
    QStringList FBefore;
    bool FRatingDone = false;
    QString FRatingAsked;
    QString FKeystile;
};

TEST(ShellSupportMail, TheRequestEscapesWhatWasTypedAndBreaksLinesOnlyInTheBody) {
    // The club name carries a line break because it goes to two places: the subject has to stay on
    // one line and gets a space, while the heading in the body gets a <br>. The note mixes CR LF,
    // a lone CR and U+2028; each counts as one break, so its four pieces are joined by three <br>.
    const TSupportMail m = TViewModelHelpDesk::BuildHelpDeskMail(QStringLiteral("DEMO-Clube\nNorte"), QStringLiteral("Rui & Ana"),
                                                                 QStringLiteral("rui@demo.pt"), QStringLiteral("912345678"),
                                                                 QStringLiteral("Não abre a <b>agenda</b>\r\nDesde ontem\rHoje\u2028também"));
    EXPECT_EQ(m.Subject, QStringLiteral("Pedido de Suporte - DEMO-Clube Norte"));
    EXPECT_EQ(m.Body, QStringLiteral("<!DOCTYPE html><html><head><title>Pedido de Suporte</title></head><body><h3>DEMO-Clube<br>Norte</h3>"
                                     "<h4>Rui &amp; Ana | rui@demo.pt | 912345678</h4><p>Não abre a &lt;b&gt;agenda&lt;/b&gt;<br>"
                                     "Desde ontem<br>Hoje<br>também</p></body></html>"));
    // The rating mail has no markup, so breaks become spaces here, and CR LF gives one space, not
    // two.
    const TSupportMail r = TViewModelReasonRating::BuildRatingMail(2, QStringLiteral("Lento\r\nao abrir\nfichas"));
    EXPECT_EQ(r.Subject, QStringLiteral("Avaliação negativa - Pontuação: 2"));
    EXPECT_EQ(r.Body, QStringLiteral("PONTUAÇÃO: 2; MOTIVO: Lento ao abrir fichas"));
    // Control characters such as U+0001 count as blank along with spaces, tabs and line breaks; a
    // single letter is enough to make a text count.
    EXPECT_TRUE(IsBlankText(QStringLiteral(" \t\r\n\u0001")));
    EXPECT_FALSE(IsBlankText(QStringLiteral(" a ")));
}

TEST_F(ShellSupport, TheHelpDeskSendsOneRequestAndThanksTheUser) {
    FWindow->btnHelpDeskClick();
    ASSERT_TRUE(FWindow->IsHelpDeskShown());
    TFrameHelpDesk* desk = FWindow->HelpDesk();
    // Only the end of the text is fixed here, a hyphen and the club's name; what stands before it
    // is left open.
    EXPECT_TRUE(desk->edGymId()->text().endsWith(QLatin1Char('-') + TSysVarSettingsVantor::GetInstance().ClubName()));
    EXPECT_EQ(desk->edEmail()->text(), Login());

    // Blanks are no message: nothing goes out.
    desk->edPhone()->setText(QStringLiteral("912345678"));
    // The note is the one field that differs between this refused press and the accepted one
    // below, so the blank note is what stops the first.
    desk->mmNote()->setPlainText(QStringLiteral("   \n  "));
    desk->btnSendEmailClick();
    EXPECT_FALSE(desk->IsSending());
    ASSERT_TRUE(desk->IsPopupOpen(TfrFrame::TBasePopup::Info));
    EXPECT_EQ(desk->Dialog(TfrFrame::TBasePopup::Info)->MessageInfo(), QStringLiteral("Existem campos não preenchidos."));
    // Jobs are waited for before the outbox is read: a mail on its way would otherwise arrive
    // after the check for none had passed.
    EXPECT_TRUE(ShellTest::Settle());
    EXPECT_TRUE(NewMail().isEmpty());

    desk->mmNote()->setPlainText(QStringLiteral("A <b>agenda</b> não abre\nDesde ontem"));
    desk->btnSendEmailClick();
    // The button is disabled while the request is under way, but the next line calls the handler
    // directly, which a disabled button does not prevent. The handler has to turn the repeat away
    // itself, and the count of one mail below shows that it did.
    EXPECT_FALSE(desk->btnSendEmail()->isEnabled());
    desk->btnSendEmailClick();  // a second press while it sends does nothing
    ASSERT_TRUE(ShellTest::Settle());
    const QStringList mail = NewMail();
    // Has to stop the test on a wrong count, since first() may not be called on an empty list.
    ASSERT_EQ(mail.size(), 1);
    const QString text = outboxText(mail.first());
    EXPECT_TRUE(text.contains(QStringLiteral("&lt;b&gt;agenda&lt;/b&gt; não abre<br>Desde ontem"))) << text.toStdString();
    EXPECT_FALSE(FWindow->IsHelpDeskShown());
    EXPECT_EQ(FWindow->InfoDialog()->Title(), QStringLiteral("Obrigado pela mensagem."));
    // The form is hidden and not destroyed, so desk is still valid, and its button is ready for
    // the next request.
    EXPECT_TRUE(desk->btnSendEmail()->isEnabled());
}

TEST_F(ShellSupport, TheRatingPromptComesAfterItsWaitAndLeadsByTheStars) {
    auto& s = TSysVarSettingsVantor::GetInstance();
    // The wait ends on the fifth day: 5 days is shown, 4 is not. A date that cannot be read counts
    // as not due, and a rating already given wins over any number of days.
    const struct {
        const char* Case;
        int DaysAgo;  // -1: a date that does not read
        bool Done;
        bool Shown;
    } cases[] = {{"5 days", 5, false, true}, {"4 days", 4, false, false}, {"unreadable", -1, false, false}, {"done", 30, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        s.SetRatingDone(c.Done);
        s.SetRatingAskedDate(c.DaysAgo < 0 ? QStringLiteral("31/02/xx")
                                           : TDateTime::Today().Date().addDays(-c.DaysAgo).toString(QStringLiteral("yyyy.MM.dd")));
        // Dismisses the prompt an earlier pass left open, since "5 days" shows it and "4 days"
        // expects it hidden. The frame may not exist yet, hence the test for null; void() only
        // gives both branches the same type.
        FWindow->RatingFrame() ? FWindow->RatingFrame()->OnNotNow() : void();
        // The handler is called directly instead of waiting for the timer to run out. The timer is
        // started first so that the check below proves the handler stops it, whether or not the
        // prompt is shown.
        FWindow->RatingTimer()->start();
        FWindow->RatingTimerTimer();
        EXPECT_FALSE(FWindow->RatingTimer()->isActive());
        EXPECT_EQ(FWindow->IsRatingShown(), c.Shown);
    }
    // 3.5 stars round to 4: the review page, and never again.
    s.SetRatingDone(false);
    // Shows the prompt directly, so neither the timer nor the date asked plays a part from here
    // on.
    FWindow->ShowRatingFrame();
    FWindow->RatingFrame()->fmxRating()->SetValue(3.5);
    // One button has two roles: once stars are set its text turns to "Enviar" and the same click
    // handler sends the rating.
    EXPECT_EQ(FWindow->RatingFrame()->btnNotNow()->text(), QStringLiteral("Enviar"));
    FWindow->RatingFrame()->btnNotNowClick();
    // The result of the wait is not checked: if it runs out, the comparison below fails on an
    // empty list.
    ShellTest::WaitFor([this] { return !FOpened.isEmpty(); }, 2000);
    EXPECT_EQ(FOpened, QStringList{TViewMainR7XOffice::ReviewPageUrl});
    EXPECT_TRUE(s.RatingDone());
    EXPECT_FALSE(FWindow->IsRatingShown());

    // 2.5 stars round to 2: the reason form with two stars.
    s.SetRatingDone(false);
    FWindow->ShowRatingFrame();
    FWindow->RatingFrame()->fmxRating()->SetValue(2.5);
    FWindow->RatingFrame()->btnNotNowClick();
    ASSERT_TRUE(ShellTest::WaitFor([this] { return FWindow->IsReasonRatingShown(); }, 2000));
    TFrameReasonRating* reason = FWindow->ReasonRatingFrame();
    EXPECT_EQ(reason->RatingValue(), 2);
    // The copied stars show the rounded 2, not the 2.5 that was set, so the form agrees with the
    // value it will send.
    EXPECT_EQ(reason->fmxRatingCopy()->Value(), 2.0);
    reason->mmReason()->setPlainText(QStringLiteral("  \n "));
    EXPECT_FALSE(reason->btnSendReason()->isEnabled());
    reason->mmReason()->setPlainText(QStringLiteral("Muito lento\r\nnas fichas"));
    EXPECT_TRUE(reason->btnSendReason()->isEnabled());
    reason->btnSendReasonClick();
    // The form leaving the screen does not mean that the mail has been written, so the jobs are
    // waited for as well before the outbox is read.
    ASSERT_TRUE(ShellTest::WaitFor([this] { return !FWindow->IsReasonRatingShown(); }));
    ASSERT_TRUE(ShellTest::Settle());
    EXPECT_TRUE(s.RatingDone());
    const QStringList mail = NewMail();
    // Covers the whole test: the four-star path above must have sent no mail, or there would be
    // two.
    ASSERT_EQ(mail.size(), 1);
    const QString text = outboxText(mail.first());
    EXPECT_TRUE(text.contains(QStringLiteral("PONTUAÇÃO: 2; MOTIVO: Muito lento nas fichas"))) << text.toStdString();
    EXPECT_EQ(FWindow->InfoDialog()->MessageInfo(), QStringLiteral("Obrigado pela sua opinião."));
}

TEST_F(ShellSupport, CancellingTheReasonGoesBackToTheStars) {
    // Opens the reason form with three stars, without passing through the prompt.
    FWindow->ShowReasonFrame(3);
    FWindow->ReasonRatingFrame()->btnCancelReason()->click();
    ASSERT_TRUE(ShellTest::WaitFor([this] { return FWindow->IsRatingShown(); }, 2000));
    EXPECT_FALSE(FWindow->IsReasonRatingShown());
    // The prompt starts over with no stars; the three given to the reason form are not carried
    // back.
    EXPECT_EQ(FWindow->RatingFrame()->CurrentRating(), 0);
    // Halves go to the even neighbour: 1.5 gives 2 and 4.5 gives 4, where rounding halves up would
    // give 5. This decides between the review page and the reason form at 2.5 and 3.5.
    EXPECT_EQ(TFrameRating::RoundRating(1.5), 2);
    EXPECT_EQ(TFrameRating::RoundRating(4.5), 4);
}

TEST_F(ShellSupport, TheAccessProgramGetsItsArgumentsAndTheDigestOnItsInput) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString out = dir.filePath(QStringLiteral("seen.txt"));
    const QString program = dir.filePath(QStringLiteral("Keystile"));
    {
        // The block closes the file before the start: the script has to be written out in full,
        // and Linux refuses to execute a file still open for writing.
        QFile f(program);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // A shell script plays the program. It writes each argument in brackets on a line of its
        // own, so an argument split at a space would show as two lines, then reads one line from
        // its input and appends it.
        f.write(QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '[%s]\\n' \"$a\"; done > '%1'\nread d\nprintf 'stdin=%s\\n' \"$d\" >> '%1'\n")
                    .arg(out)
                    .toUtf8());
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    const QString digest = QStringLiteral("5F4DCC3B5AA765D61D8327DEB882CF99");
    TShellAccessProgram starter;
    QStringList failures;
    starter.Failed = [&](const QString& aText) { failures << aText; };
    // The club's name holds quotes, a dollar sign, a semicolon and spaces: it arrives as one
    // unchanged argument only if no shell interprets it on the way.
    const TAccessProgramLaunch launch = TShellAccessProgram::Launch(program, QStringLiteral("DEMO"), QStringLiteral("gestor@demo.vantor"),
                                                                     digest, 3, QStringLiteral("Clube \"Norte\" $HOME; x"));
    // Other processes can list a program's arguments, so the digest must not be among them; the
    // script's last line shows it arriving on the input instead.
    EXPECT_FALSE(launch.Arguments.join(QLatin1Char(' ')).contains(digest));
    ASSERT_TRUE(starter.Start(launch));
    EXPECT_FALSE(starter.Start(launch));  // one start at a time
    // Waits for the line the script writes last. The file exists as soon as the arguments are
    // written, so waiting for the file alone could read it half done.
    ASSERT_TRUE(ShellTest::WaitFor([&] {
        QFile f(out);
        return f.open(QIODevice::ReadOnly) && f.readAll().contains("stdin=");
    }));
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()),
              QStringLiteral("[DEMO]\n[gestor@demo.vantor]\n[3]\n[Clube \"Norte\" $HOME; x]\nstdin=%1\n").arg(digest));
    EXPECT_TRUE(failures.isEmpty());

    // A path that names nothing: the message, and nothing searched for.
    TSysVarSettingsVantor::GetInstance().SetKeystilePath(dir.filePath(QStringLiteral("missing/Keystile.exe")));
    FWindow->btnKWZClick();
    EXPECT_EQ(FWindow->InfoDialog()->MessageInfo(), TShellAccessProgram::FailureText);
    // A failed start leaves the stored path as it was set; it is neither cleared nor replaced by
    // another.
    EXPECT_EQ(TSysVarSettingsVantor::GetInstance().KeystilePath(), dir.filePath(QStringLiteral("missing/Keystile.exe")));
}

}  // namespace

// A layer's translucent shade, painted on the GUI thread in bands (no thread
// started for it), gives the pixels one fill of the whole window gives, at any
// size and colour.
TEST(ShellLayerShade, BandsBlendLikeOneFill) {
    // The alphas 1 and 254 lie next to the ends of the range, where a rounding difference could
    // show. The last colour has no alpha given and is therefore opaque. The width of 1 with a
    // height of 5000 makes a shape that is nearly all band edges.
    struct Case {
        QSize size;
        QColor shade;
    } cases[] = {{{1366, 768}, QColor(0x23, 0x2b, 0x31, 150)},
                 {{1920, 1080}, QColor(255, 255, 255, 1)},
                 {{300, 200}, QColor(10, 200, 30, 254)},
                 {{1, 5000}, QColor(0, 0, 0, 128)},
                 {{800, 600}, QColor(0x23, 0x2b, 0x31)}};
    for (const Case& c : cases) {
        QWidget host;
        host.resize(c.size);
        TShellLayer layer(&host, c.shade);
        layer.setGeometry(host.rect());
        // The pixels set below are opaque, so their values are the same premultiplied or not.
        QImage below(c.size, QImage::Format_ARGB32_Premultiplied);
        // Stripes below, so that every band blends with something else.
        for (int y = 0; y < below.height(); ++y)
            for (int x = 0; x < below.width(); ++x) below.setPixel(x, y, qRgb(x * 7 % 256, y * 3 % 256, (x + y) % 256));
        QImage banded = below;
        // On Linux this directory has one entry for each thread of the process. It is counted
        // right before and right after the painting, so a thread started elsewhere in the test
        // does not disturb the comparison.
        const int threads = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
        // With DrawChildren alone the widget's window background is left out; painted as well, it
        // could cover the stripes the shade has to blend with.
        layer.render(&banded, QPoint(), QRegion(), QWidget::DrawChildren);
        EXPECT_EQ(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), threads)
            << "a thread was started for the shade";
        QImage whole = below;
        // The painter is a temporary that ends with the statement, so the fill is finished before
        // the images are compared.
        QPainter(&whole).fillRect(whole.rect(), c.shade);
        EXPECT_EQ(banded, whole) << c.size.width() << "x" << c.size.height() << " alpha " << c.shade.alpha();
    }
}
