// The staff screens in the gallery: the login panel of a trainer (its
// rows, the e-mail of a new login, the two questions, the permissions'
// two tabs) and the sign-in log (loaded, empty, with its filters open, a
// failed load, and as the support login sees it). The log is built by the
// program's own screen factory.

#include "DB.Client.Club.h"
#include "DB.Client.UserX.h"
#include "DB.Schema.h"
#include "Frame.SearchParts.h"
#include "Frame.ULogin.Search.h"
#include "Frame.UserX.CRUD.h"
#include "Frame.UserX.h"
#include "Gallery.h"
#include "Screen.Factory.h"
#include "Screen.Open.h"
#include "Sys.Connection.h"
#include "Sys.Deployment.h"
#include "Sys.TaskRunner.h"
#include "ViewModel.ULogin.Search.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <memory>

namespace {

// A trainer's page as a person editor shows it: the panel, read by a job of
// the host (as the editors' load jobs do).
class TStaffGalleryHost : public QWidget {
public:
    TStaffGalleryHost() : FTasks(new TTaskRunner(this)) {
        resize(TGallery::ShotSize);
        auto* rows = new QVBoxLayout(this);
        rows->setContentsMargins(24, 24, 24, 24);
        Panel = new TFrameUserXCRUD(this, nullptr, this);
        rows->addWidget(Panel, 1);
        FTrainer.SetId(TrainerId());
        FTrainer.SetName(QStringLiteral("Bruno Treinador"));
        Panel->LoadData(&FTrainer);
        const TFrameUserXCRUD::TWork work = Panel->LoadDataWork();
        const qint32 id = qint32(FTrainer.Id());
        FTasks->Run(
            QStringLiteral("load"), [work, id] { return work(id); }, [](TFrameUserXCRUD::TShow&& aShow) { aShow(); });
    }
    static qint64 TrainerId() {
        TDBClientUserX users;
        const TUserX* u = users.GetByUserEmail(QStringLiteral("treinador@demo.vantor"), false);
        return u && u->EntityId() ? u->EntityId()->Id() : 0;
    }
    TFrameUserXCRUD* Panel = nullptr;

private:
    TTaskRunner* FTasks;
    TTrainer FTrainer;
};

QWidget* StaffPanel(TGalleryContext& c) {
    if (!c.SignIn()) return nullptr;
    // The clubs of the sign-in, as the main window loads them after it (the club tab lists them).
    TSysConnection& session = TSysConnection::GetInstance();
    if (const TClubListPtr clubs = session.ClubList(); !clubs || clubs->Clubs.isEmpty()) {
        TDBClientClub reader;
        const auto all = reader.GetAll(true);
        TClubListAnswer answer;
        if (all)
            for (const TClub* club : *all) answer.Clubs.append(club);
        session.LoadClubList(answer);
    }
    return new TStaffGalleryHost();
}

bool StaffPanelReady(QWidget* aWidget) { return !static_cast<TStaffGalleryHost*>(aWidget)->Panel->Rows().isEmpty(); }

TFrameUserX* StaffFirstRow(QWidget* aWidget) {
    const QList<TFrameUserX*> rows = static_cast<TStaffGalleryHost*>(aWidget)->Panel->Rows();
    return rows.isEmpty() ? nullptr : rows.first();
}

void StaffOpenPermissions(QWidget* aWidget, int aTab) {
    TFrameUserXCRUD* panel = static_cast<TStaffGalleryHost*>(aWidget)->Panel;
    if (TFrameUserX* row = StaffFirstRow(aWidget)) row->btnPermission->click();
    panel->tcPermissions()->setCurrentIndex(aTab);
}

VANTOR_GALLERY_SHOT(QStringLiteral("staff-userx-rows"), &StaffPanel, &StaffPanelReady)
VANTOR_GALLERY_SHOT(QStringLiteral("staff-userx-add"), &StaffPanel, &StaffPanelReady, [](QWidget* w) {
    TFrameUserXCRUD* panel = static_cast<TStaffGalleryHost*>(w)->Panel;
    panel->btnAddUserX->click();
    panel->edUserEmail()->setText(QStringLiteral("bruno.treinos@demo.vantor"));
})
VANTOR_GALLERY_SHOT(QStringLiteral("staff-userx-resend-question"), &StaffPanel, &StaffPanelReady, [](QWidget* w) {
    if (TFrameUserX* row = StaffFirstRow(w)) row->btnResend->click();
})
VANTOR_GALLERY_SHOT(QStringLiteral("staff-userx-delete-question"), &StaffPanel, &StaffPanelReady, [](QWidget* w) {
    if (TFrameUserX* row = StaffFirstRow(w)) row->btnDelete->click();
})
VANTOR_GALLERY_SHOT(QStringLiteral("staff-userx-permissions-roles"), &StaffPanel, &StaffPanelReady,
                    [](QWidget* w) { StaffOpenPermissions(w, 0); })
VANTOR_GALLERY_SHOT(QStringLiteral("staff-userx-permissions-clubs"), &StaffPanel, &StaffPanelReady,
                    [](QWidget* w) { StaffOpenPermissions(w, 1); })

// The log as the main window opens it from a person's screen: the signed-in
// login's own attempts (the whole log is the support login's, and the
// gallery's server names none).
QWidget* StaffLog(TGalleryContext& c, TFrameFilterParams aParams, const QString& aEmail = QString()) {
    if (!c.SignIn()) return nullptr;
    const TScreenEntry* entry = TScreenFactory::Find(QStringLiteral("TFrameULoginSearch"));
    if (!entry) return nullptr;
    const TSysConnection& session = TSysConnection::GetInstance();
    aParams.EntityId = int(session.EntityId());
    aParams.EntityName = session.Name();
    TScreenHost host;
    TScreenArgs args;
    args.SetParams(aParams).Set(QStringLiteral("ModuleId"), TFrameFilterParams::AllId).Set(QStringLiteral("UserEmail"), aEmail);
    TfrFrame* frame = entry->Make(host, args);
    frame->resize(TGallery::ShotSize);
    return frame;
}

TFrameFilterParams StaffLogDays(int aDaysBack) {
    TFrameFilterParams p;
    p.EndDate = TDateTime::Today();
    p.StartDate = TDateTime::FromMs(p.EndDate.Ms() - qint64(aDaysBack) * 86400000);
    return p;
}

bool StaffLogReady(QWidget* aWidget) { return !static_cast<TFrameULoginSearch*>(aWidget)->ViewModel()->Tasks().IsBusy(); }

// The support login: a deployment file that names the signed-in login, for as long as the shot lives.
QWidget* StaffLogAsSupport(TGalleryContext& c) {
    if (!c.SignIn()) return nullptr;
    auto dir = std::make_shared<QTemporaryDir>();
    TSysDeployment& deployment = TSysDeployment::GetInstance();
    const QString before = deployment.FileName();
    QFile in(before);
    QByteArray text = in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("[Deployment]\n");
    if (!text.contains("[Deployment]")) text.prepend("[Deployment]\n");
    text.replace("[Deployment]\n", "[Deployment]\nSupportLogin=" + TSysConnection::GetInstance().Login().toUtf8() + "\n");
    const QString file = dir->filePath(QStringLiteral("deployment.ini"));
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size()) {
        c.Fail(QStringLiteral("não foi possível escrever o ficheiro de instalação"));
        return nullptr;
    }
    out.close();
    deployment.SetFileName(file);
    QWidget* w = StaffLog(c, StaffLogDays(400));
    if (w)
        QObject::connect(w, &QObject::destroyed, [before, dir] { TSysDeployment::GetInstance().SetFileName(before); });
    else
        deployment.SetFileName(before);
    return w;
}

VANTOR_GALLERY_SHOT(QStringLiteral("staff-ulogin-loaded"), [](TGalleryContext& c) { return StaffLog(c, StaffLogDays(400)); }, &StaffLogReady)
VANTOR_GALLERY_SHOT(
    QStringLiteral("staff-ulogin-empty"),
    [](TGalleryContext& c) {
        TFrameFilterParams p;
        p.StartDate = TDateTime::FromDate(2001, 1, 1);
        p.EndDate = TDateTime::FromDate(2001, 1, 2);
        return StaffLog(c, p);
    },
    &StaffLogReady)
VANTOR_GALLERY_SHOT(QStringLiteral("staff-ulogin-filters"), [](TGalleryContext& c) { return StaffLog(c, StaffLogDays(400)); }, &StaffLogReady,
                    [](QWidget* w) { static_cast<TFrameULoginSearch*>(w)->mtvFilter()->Open(); })
// A request the server refuses (an e-mail filter longer than any path it takes).
VANTOR_GALLERY_SHOT(
    QStringLiteral("staff-ulogin-error"), [](TGalleryContext& c) { return StaffLog(c, StaffLogDays(1), QString(20000, QLatin1Char('x'))); },
    &StaffLogReady)
VANTOR_GALLERY_SHOT(QStringLiteral("staff-ulogin-support"), &StaffLogAsSupport, &StaffLogReady)

}  // namespace
