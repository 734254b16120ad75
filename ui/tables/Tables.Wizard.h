#pragma once
// The layout of a new record made in a wizard over the editor's tabs (the
// company's and the club's): the step bar instead of the header and the tab
// strip, and back after the first save.

class TFrameRecordEditor;

namespace TablesWizard {
void Enter(TFrameRecordEditor& aEditor);
void Leave(TFrameRecordEditor& aEditor);
}  // namespace TablesWizard
