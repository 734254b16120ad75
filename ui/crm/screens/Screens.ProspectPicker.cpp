// The prospect list as the member editor's picker of won prospects
// ("Importar Prospect Ganho"): small-search mode, won prospects only, no
// import button.

#include "Frame.Member.CRUD.h"
#include "Frame.ProspecSearchV2.h"
#include "Frame.SearchParts.h"

#include <QRadioButton>

namespace {

class TWonProspectPicker : public TFrameProspecSearchV2, public iProspectPicker {
public:
    TWonProspectPicker(QWidget* aOwner, std::function<void(TDBObject*)> aPicked, std::function<void()> aShow)
        : TFrameProspecSearchV2(aOwner, std::move(aPicked), {}, true, std::move(aShow), false) {
        rbWin->setChecked(true);
        rbLost->setChecked(false);
        rbOpen->setChecked(false);
    }
    QWidget* PickerWidget() override { return this; }
    void RefreshPicker() override { RefreshFrame(QString(), nullptr); }

protected:
    // The filters stay open beside the list: they follow its size, also
    // when it was hidden while it got it.
    void resizeEvent(QResizeEvent* aEvent) override {
        TFrameProspecSearchV2::resizeEvent(aEvent);
        if (!mvFilter->isHidden()) mvFilter->Open();
    }
};

const bool gInstalled = [] {
    TFrameMemberCRUD::SetProspectPickerFactory(
        [](QWidget* aOwner, std::function<void(TDBObject*)> aPicked, std::function<void()> aShow) -> iProspectPicker* {
            return new TWonProspectPicker(aOwner, std::move(aPicked), std::move(aShow));
        });
    return true;
}();

}  // namespace
