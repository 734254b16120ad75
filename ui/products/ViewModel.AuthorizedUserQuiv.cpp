/*
 * Loads one server setting whose value is a delimited list of card numbers, lets the list be
 * edited in memory and writes it back whole. Load copies the setting into FSetting and splits its
 * value into FCards; Add and Remove touch only FCards and raise FModified. Save joins FCards again
 * and sends the text with the id and record version that FSetting kept, so a Load has to come
 * first for those to be the stored ones.
 */
#include "ViewModel.AuthorizedUserQuiv.h"

#include "DB.Client.Setting.h"
#include "DB.Schema.h"
#include "Sys.DelimitedList.h"
#include "Sys.Response.Test.h"
#include "Sys.TaskRunner.h"

namespace {

const QString kQuivSection = QStringLiteral("SrcQuiv");
const QString kQuivField = QStringLiteral("AuthorizedUser");

// Stands in whenever no stored setting is held, so FSetting is not null and Save can read it
// without a check.
std::shared_ptr<TSetting> QuivEmptySetting() {
    auto s = std::make_shared<TSetting>();
    s->SetKeySection(kQuivSection);
    s->SetKeyField(kQuivField);
    return s;
}

}  // namespace

TViewModelAuthorizedUserQuiv::TViewModelAuthorizedUserQuiv(QObject* aParent) : TViewModelBase(aParent), FSetting(QuivEmptySetting()) {}

TViewModelAuthorizedUserQuiv::~TViewModelAuthorizedUserQuiv() = default;

QString TViewModelAuthorizedUserQuiv::CountText(int aCount) { return QString::fromUtf8("%1 Cartões").arg(aCount); }

bool TViewModelAuthorizedUserQuiv::CanAdd(const QString& aText) {
    // Outer spaces do not count towards the limit: 20 characters with a space on each side pass,
    // 21 without spaces do not.
    const QString t = aText.trimmed();
    return !t.isEmpty() && t.size() <= CardLength;
}

bool TViewModelAuthorizedUserQuiv::Add(const QString& aText) {
    const QString t = aText.trimmed();
    // With "AB12" listed, "ab12" is refused and the first spelling stays.
    if (!CanAdd(t) || FCards.contains(t, Qt::CaseInsensitive)) return false;
    FCards << t;
    FModified = true;
    return true;
}

bool TViewModelAuthorizedUserQuiv::Remove(int aIndex, const QString& aText) {
    // Row and text must both match, here with exact letter case, so a row remembered before the
    // list shifted cannot remove its neighbour.
    if (aIndex < 0 || aIndex >= FCards.size() || FCards.at(aIndex) != aText) return false;
    FCards.removeAt(aIndex);
    FModified = true;
    return true;
}

QString TViewModelAuthorizedUserQuiv::KeyValue() const { return DelimitedList::Write(FCards); }

void TViewModelAuthorizedUserQuiv::Load(TDone aDone) {
    // Emptied before the read starts, so a failed load leaves no cards from an earlier one.
    FCards.clear();
    FModified = false;
    struct TRead {
        std::shared_ptr<TSetting> Setting;
    };
    Tasks().Run(
        QStringLiteral("load"),
        [] {
            TDBClientSetting client;
            TRead r;
            // The client lives only inside this step, so the fields are copied into a setting that
            // can leave it. Without a stored setting r.Setting stays null and the next step puts
            // the empty one in its place.
            if (const TSetting* s = client.Get(kQuivSection, kQuivField)) {
                r.Setting = std::make_shared<TSetting>();
                r.Setting->SetId(s->Id());
                r.Setting->SetKeySection(s->KeySection());
                r.Setting->SetKeyField(s->KeyField());
                r.Setting->SetKeyValue(s->KeyValue());
                r.Setting->SetKeyValueType(s->KeyValueType());
                r.Setting->SetDescription(s->Description());
                r.Setting->SetEditableByUser(s->EditableByUser());
                r.Setting->SetRecVersion(s->RecVersion());
            }
            return r;
        },
        [this, aDone](TRead&& r) {
            FSetting = r.Setting ? r.Setting : QuivEmptySetting();
            FCards = DelimitedList::Read(FSetting->KeyValue());
            if (aDone) aDone(true, QString());
        },
        [this, aDone](const QString& aError) {
            FSetting = QuivEmptySetting();
            if (aDone) aDone(false, aError);
        });
}

void TViewModelAuthorizedUserQuiv::Save(TDone aDone, std::function<void(const QString&)> aFailed) {
    // The text to send is fixed before the task starts; cards added while it runs are not part of
    // it.
    auto sent = std::make_shared<TSetting>();
    sent->SetId(FSetting->Id());
    sent->SetKeySection(kQuivSection);
    sent->SetKeyField(kQuivField);
    sent->SetKeyValue(KeyValue());
    sent->SetKeyValueType(FSetting->KeyValueType());
    sent->SetDescription(FSetting->Description());
    sent->SetEditableByUser(FSetting->EditableByUser());
    sent->SetRecVersion(FSetting->RecVersion());
    struct TAnswer {
        bool Success = false;
        QString Message;
    };
    Tasks().Run(
        QStringLiteral("save"),
        [sent] {
            TDBClientSetting client;
            TAnswer a;
            const std::unique_ptr<TSysResponseTest> r = client.SaveAuthorizedUserQuiv(sent.get());
            // No answer counts as a refusal with an empty message.
            if (r) {
                a.Success = r->Success();
                a.Message = r->MessageX();
            }
            return a;
        },
        [aDone](TAnswer&& a) {
            if (aDone) aDone(a.Success, a.Message);
        },
        [this, aFailed](const QString& aError) {
            FSetting = QuivEmptySetting();
            if (aFailed) aFailed(aError);
        });
}
