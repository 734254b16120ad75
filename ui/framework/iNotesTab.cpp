#include "iNotesTab.h"

namespace {
NotesTab::TMaker& NotesTabMaker() {
    static NotesTab::TMaker maker;
    return maker;
}
}  // namespace

namespace NotesTab {
void SetMaker(TMaker aMaker) { NotesTabMaker() = std::move(aMaker); }
bool HasMaker() { return bool(NotesTabMaker()); }
TMaker Maker() { return NotesTabMaker(); }
iNotesTab* Make(QWidget* aParent, const TNotesTabHost& aHost) { return NotesTabMaker() ? NotesTabMaker()(aParent, aHost) : nullptr; }
}  // namespace NotesTab

QString NotesTab::Caption(const QString& aCaption, const QString& aCount) {
    return aCount.isEmpty() ? aCaption : QStringLiteral("%1 (%2)").arg(aCaption, aCount);
}
