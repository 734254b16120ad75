/*
 * Keeps the list of a club's templates, which the grid model reads in place, and one separate
 * template that is being added or edited. GetAllByClub fills the list through a task and reloads
 * the model. NewAttach or EditRow has to set up FAttach before LoadAttach and SaveUpdate change
 * it; as it is a copy, the list shows an edit only after the next load. Results come back through
 * callbacks, and for a load an empty error text means success.
 */
#include "ViewModel.Attach.h"

#include "DB.Client.Attach.h"
#include "DB.Schema.h"
#include "Enum.Translator.h"
#include "Sys.Response.Test.h"
#include "Sys.VarSettingsVantor.h"

#include <QFile>
#include <QFileInfo>

// Reads the view model's list through a reference, so the list must outlive the model and each
// change to it needs a Reload. The order of the fields in the constructor must match the case
// numbers in Value; a new field needs both.
class TAttachRowsModel : public TGridModel {
public:
    explicit TAttachRowsModel(const QList<TViewModelAttach::TAttachRow>& aRows)
        : TGridModel({TGridField(QStringLiteral("IdLink"), QStringLiteral("ID"), 100, Qt::AlignLeft | Qt::AlignVCenter,
                                 TGridFieldKind::Html),
                      TGridField(QStringLiteral("Description"), QStringLiteral("Nome a apresentar"), 320),
                      TGridField(QStringLiteral("Online"), QStringLiteral(" "), 150, Qt::AlignLeft | Qt::AlignVCenter,
                                 TGridFieldKind::Html),
                      TGridField(QStringLiteral("EnabledDesc"), QStringLiteral("Ativo"), 150),
                      TGridField(QStringLiteral("Enabled"), QStringLiteral(" "), 70, Qt::AlignCenter, TGridFieldKind::Integer, false),
                      TGridField(QStringLiteral("Id"), QStringLiteral("ID"), 100, Qt::AlignLeft | Qt::AlignVCenter,
                                 TGridFieldKind::Integer, false)}),
          FRows(aRows) {}
    int RowCount() const override { return int(FRows.size()); }
    QVariant Value(int aRow, int aField) const override {
        const TViewModelAttach::TAttachRow& r = FRows.at(aRow);
        switch (aField) {
        case 0: return TViewModelAttach::IdLink(r.Id);
        case 1: return r.Description;
        case 2: return TViewModelAttach::OnlineBadge(r);
        case 3: return TViewModelAttach::EnabledDesc(r.Enabled);
        case 4: return r.Enabled;
        case 5: return r.Id;
        }
        return {};
    }

private:
    const QList<TViewModelAttach::TAttachRow>& FRows;
};

TViewModelAttach::TViewModelAttach(QObject* aParent)
    : TViewModelBase(aParent), FRows(std::make_unique<TAttachRowsModel>(FAttachList)) {}

TViewModelAttach::~TViewModelAttach() = default;

TGridModel* TViewModelAttach::Rows() const { return FRows.get(); }

// The pointer leads into FAttachList and is good only until the next load replaces the list; a row
// out of range gives null.
const TViewModelAttach::TAttachRow* TViewModelAttach::Row(int aRow) const {
    return aRow >= 0 && aRow < FAttachList.size() ? &FAttachList.at(aRow) : nullptr;
}

QList<TViewModelAttach::TAttachRow> TViewModelAttach::SystemRows() {
    TAttachRow adhesion;
    // A negative number is what IsSystem tests, so both system rows need one.
    adhesion.Id = -1;
    adhesion.Description = TEnumTranslator::Translate(TSystemDocType::sdtAdhesionContract);
    adhesion.Enabled = 1;
    adhesion.Online = 1;
    TAttachRow debit = adhesion;
    debit.Id = -2;
    debit.Description = TEnumTranslator::Translate(TSystemDocType::sdtDDAuth);
    return {adhesion, debit};
}

QString TViewModelAttach::IdLink(qint64 aId) {
    const QString colour = TSysVarSettingsVantor::GetInstance().GridLinkColor();
    const QString id = QString::number(aId);
    // All arguments go into one call, so a percent sign inside one is not taken for a place
    // marker. Number 12 gives the link target 12 and the text DOC12; the first system row reads
    // DOC-1.
    return QStringLiteral("<a href=\"%1\"><font color=\"%2\">%3%4</font></a>").arg(id, colour, QStringLiteral("DOC"), id);
}

QString TViewModelAttach::OnlineBadge(const TAttachRow& aRow) {
    if (aRow.Online == 0 || aRow.Enabled != 1) return {};
    return QStringLiteral("<a><IMG src=\"online\"><font color=\"%1\"><b>Online<b/></font></a>").arg(QStringLiteral("#00BAAD"));
}

QString TViewModelAttach::EnabledDesc(qint32 aEnabled) {
    return aEnabled == 1 ? QStringLiteral("Ativo") : QStringLiteral("Inativo");
}

void TViewModelAttach::GetAllByClub(qint32 aClubId, bool aEnabled, std::function<void(const QString&)> aDone) {
    auto done = std::make_shared<std::function<void(const QString&)>>(std::move(aDone));
    Tasks().Run(
        QStringLiteral("load"),
        [aClubId, aEnabled] {
            // The system rows go in first, and a null list from the client still leaves these two.
            QList<TAttachRow> rows = SystemRows();
            TDBClientAttach client;
            const auto list = client.GetAllByClub(aClubId, aEnabled);
            if (list)
                for (const TAttach* a : *list) {
                    TAttachRow r;
                    r.Id = a->Id();
                    r.Description = a->Description().ValueOrDefault();
                    r.FileName = a->FileName();
                    r.Enabled = a->Enabled();
                    r.Online = a->Online();
                    r.FileAttach = a->FileAttach();
                    rows << r;
                }
            return rows;
        },
        [this, done](QList<TAttachRow>&& aRows) {
            FAttachList = std::move(aRows);
            FRows->Reload();
            if (*done) (*done)(QString());
        },
        [this, done](const QString& aText) {
            // A failed load empties the list, system rows included. An empty text would read as
            // success to the caller, so LoadError replaces it.
            FAttachList.clear();
            FRows->Reload();
            if (*done) (*done)(aText.isEmpty() ? LoadError : aText);
        });
}

void TViewModelAttach::NewAttach() {
    FAttach = TAttachRow();
    FAttach.Enabled = 1;
    FAttach.Online = 0;
}

bool TViewModelAttach::EditRow(int aRow) {
    const TAttachRow* r = Row(aRow);
    if (!r) return false;
    FAttach = *r;
    return true;
}

// The mark must be the first five bytes: with a space in front of it the file is refused.
bool TViewModelAttach::IsPdf(const QByteArray& aBytes) { return aBytes.startsWith("%PDF-"); }

bool TViewModelAttach::LoadAttach(const QString& aFilePath, QString& aErrorInfo) {
    aErrorInfo.clear();
    QFile file(aFilePath);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly)) bytes = file.readAll();
    // A failed open leaves bytes empty, and the error state catches a read that broke off after
    // some data.
    if (bytes.isEmpty() || file.error() != QFileDevice::NoError || !IsPdf(bytes)) {
        aErrorInfo = LoadError;
        return false;
    }
    const QString name = QFileInfo(aFilePath).fileName();
    if (name.size() > FileNameMax) {
        aErrorInfo = NameTooLong;
        return false;
    }
    // The template changes only from here on, after the checks, so a refused file leaves the
    // earlier one in place. A name of 50 characters passes, one of 51 does not.
    FAttach.FileName = name;
    FAttach.FileAttach = bytes;
    return true;
}

bool TViewModelAttach::SaveUpdate(qint32 aClubId, const QString& aTitle, bool aEnabled, bool aOnline,
                                  std::function<void(bool, const QString&)> aDone, std::function<void(const QString&)> aFailed) {
    if (aTitle.trimmed().isEmpty()) return false;
    // Trimming serves the blank check alone: the title is stored with its spaces, and of 34
    // characters the first 30 remain.
    FAttach.Description = aTitle.left(TitleMax);
    FAttach.Enabled = aEnabled ? 1 : 0;
    FAttach.Online = aOnline ? 1 : 0;
    // The task works on this copy, so a later NewAttach or EditRow cannot alter what is being
    // saved.
    const TAttachRow sent = FAttach;
    auto done = std::make_shared<std::function<void(bool, const QString&)>>(std::move(aDone));
    Tasks().Run(
        QStringLiteral("save"),
        [sent, aClubId] {
            TClub club;
            club.SetId(aClubId);
            TAttach a;
            a.SetId(sent.Id);
            a.SetDescription(sent.Description);
            a.SetFileName(sent.FileName);
            a.SetFileAttach(sent.FileAttach);
            a.SetEnabled(sent.Enabled);
            a.SetOnline(sent.Online);
            a.SetClubId(&club);
            TDBClientAttach client;
            const auto answer = client.SaveUpdate(&a);
            // The club is a local object, so the link to it is cut before both go out of scope.
            a.SetClubId(nullptr);
            // No answer at all is reported as a failure with an empty message.
            return std::make_pair(answer && answer->Success(), answer ? answer->MessageX() : QString());
        },
        [done](std::pair<bool, QString>&& aAnswer) {
            if (*done) (*done)(aAnswer.first, aAnswer.second);
        },
        std::move(aFailed));
    return true;
}
